#pragma once

#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/scrolling_text.h"

namespace kvelbor {

class TForm1;

// "Dotace": asks for voluntary support of the program, with a scrolling text
// that its opener starts. Esc closes it; closing it by any way runs the main
// window's command enabling.
class Tdotaceokno : public platform::Form {
 public:
  explicit Tdotaceokno(TForm1& main);

  platform::ScrollingText* text = nullptr;
  platform::Label* Label1 = nullptr;
  platform::Label* Label2 = nullptr;
};

}  // namespace kvelbor
