#pragma once

#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace kvelbor {

class TForm1;

// "Informace", the hint shown before the print preview while the main
// window's `krizek` is "Ano". Its box "Zobrazovat při dalším spuštění"
// (ticked or cleared also by a click on its label) decides, when "Ok" is
// pressed, whether the hint comes again: "Ok" (also Return, as the default
// button) writes "Ano" or "Ne" into `krizek`. Esc closes it and leaves
// `krizek` as it was.
class TOkno : public platform::Form {
 public:
  explicit TOkno(TForm1& main);

  platform::CheckBox* krizek = nullptr;
  platform::Label* Label2 = nullptr;    // "Zobrazovat při dalším spuštění"
  platform::Button* Button1 = nullptr;  // "Ok"
};

// The print-preview hint as the preview commands show it before the preview:
// the system's information sound, then the hint without a close box, its box
// ticked, modally; it is freed when it closes.
void showPreviewHint(TForm1& main);

}  // namespace kvelbor
