#pragma once

#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"

namespace kvelbor {

class TForm1;

// The font chooser "Písmo" of the main window: a list of the installed fonts,
// each shown in its own face, and a sample in the chosen font. "OK" gives
// the sample's font to the journals through the main window's font combo;
// "Výchozí" goes back to "MS Sans Serif"; Esc leaves without applying.
// Closing it, by any way, runs the main window's command enabling.
class Tpismoprogram : public platform::Form {
 public:
  // Opens over the journals' current font, which the list shows among the
  // installed fonts when it is not installed here.
  explicit Tpismoprogram(TForm1& main);

  platform::ComboBox* ComboBox1 = nullptr;
  platform::Panel* ukazka = nullptr;
  platform::Button* Button1 = nullptr;  // "OK"
  platform::Button* Button2 = nullptr;  // "Výchozí"

 private:
  TForm1& main_;
};

}  // namespace kvelbor
