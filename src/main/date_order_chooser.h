#pragma once

#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"
#include "platform/ui/shape.h"

namespace kvelbor {

class TForm1;

// "Možnosti seřazení": the choice of the date order for a sort by the date.
// "Rok, měsíc, den" sorts the active journal oldest first (the main window's
// md1Click), "Nejnovější > nejstarší" newest first (md2Click); each then
// closes the window. "Zavřít" and Esc close it without sorting.
class Tmoznostidatumu : public platform::Form {
 public:
  explicit Tmoznostidatumu(TForm1& main);

  platform::Panel* Panel1 = nullptr;    // "Seřazení datumu podle:"
  platform::Button* Button3 = nullptr;  // "Rok, měsíc, den"
  platform::Button* Button7 = nullptr;  // "Nejnovější > nejstarší"
  platform::Shape* Shape1 = nullptr;    // the separator
  platform::Button* Button1 = nullptr;  // "Zavřít"

 private:
  // Closes the window, then sorts: a sort that fails leaves the window
  // closed all the same, with the error reported.
  void closeAndSort(void (TForm1::*sort)(platform::Component*));

  TForm1& main_;
};

}  // namespace kvelbor
