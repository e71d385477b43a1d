#pragma once

#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/scrolling_text.h"

namespace kvelbor {

// "Poděkování", opened from the about window: a scrolling text that thanks
// the makers of the libraries the program stands on and the people who
// helped. Its opener starts the text; "Ok" stops it and closes, Esc closes.
class TPodekovani : public platform::Form {
 public:
  TPodekovani();

  platform::ScrollingText* Text = nullptr;
  platform::Button* Button1 = nullptr;  // "Ok"
};

}  // namespace kvelbor
