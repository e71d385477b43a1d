#pragma once

#include <string>

#include "platform/ui/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"

namespace kvelbor {

class TForm1;

// "O programu Kvelbor": the program's name and version, who makes it, links
// to its web site and its support mailbox, an animated picture and the
// thanks. The title scrolls through the caption, one character every 120 ms.
// "OK" closes it and enables "Uložit jako"; closing it by any way runs the
// main window's command enabling.
class Toprogramu : public platform::Form {
 public:
  explicit Toprogramu(TForm1& main);

  // The text the caption scrolls through, from the first character on, as
  // the next tick shows it.
  const std::string& runningCaption() const { return runningCaption_; }

  platform::Animation* RxGIFAnimator3 = nullptr;
  platform::Label* verze = nullptr;
  platform::Label* Label8 = nullptr;   // the support mailbox: starts a message
  platform::Label* Label22 = nullptr;  // the web site: opens it
  platform::Button* ok = nullptr;       // "OK"
  platform::Button* Button1 = nullptr;  // "... Poděkování ..."
  platform::Timer* Timer1 = nullptr;    // scrolls the caption

 private:
  void FormCreate();
  void Timer1Timer();
  void okClick();
  void Button1Click();
  void Label8Click();
  void Label22Click();

  TForm1& main_;
  std::string runningCaption_;
};

}  // namespace kvelbor
