#pragma once

#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/timer.h"

namespace kvelbor {

// The window shown after a data file was written, when the progress is not
// shown in the information strip: a bar that fills in 63 ticks of its timer,
// after which the window closes itself. It starts its timer when shown.
class Tstavukladani : public platform::Form {
 public:
  static constexpr int kSteps = 63;

  Tstavukladani();

  platform::Label* Label1 = nullptr;
  platform::ProgressBar* delka = nullptr;
  platform::Timer* Timer1 = nullptr;
};

}  // namespace kvelbor
