#pragma once

#include <string>

#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/timer.h"

namespace kvelbor {

// The window shown while the program starts: no border, always on top,
// centred, with the version and a progress bar that advances one step every
// 16 ms. It closes itself after a fixed time and ignores the keyboard.
class Tlogo : public platform::Form {
 public:
  // The Windows family ("9X" or anything else) sets the timing: "9X" 58
  // steps and 4400 ms, otherwise 70 steps and 1800 ms.
  explicit Tlogo(const std::string& windowsFamily);

  platform::Label* verze = nullptr;
  platform::Label* spoustim = nullptr;
  platform::ProgressBar* ProgressBar1 = nullptr;
  // Advances the progress.
  platform::Timer* Timer1 = nullptr;
  // Closes the window.
  platform::Timer* Timer2 = nullptr;
};

}  // namespace kvelbor
