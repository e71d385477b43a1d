#pragma once

#include <chrono>
#include <string>

namespace kvelbor::platform {
class Desktop;
}

namespace kvelbor {

// The note a window shows while it waits for another program window: the
// busy pointer and a text, shown at the first wait. Once a wait has lasted
// its patience, the note also says that the other window does not answer and
// offers a button to give the wait up.
class WaitNote {
 public:
  // `noAnswerText` replaces `text` once the patience is over.
  WaitNote(platform::Desktop& desktop, const char* text, const char* noAnswerText)
      : desktop_(desktop), text_(text), noAnswerText_(noAnswerText) {}
  WaitNote(const WaitNote&) = delete;
  WaitNote& operator=(const WaitNote&) = delete;
  ~WaitNote() { end(); }

  // Shows the note and lets the window go on meanwhile; false when the user
  // gave the wait up.
  bool wait();
  // The same after `waited`; from `patience` on, the note offers to give up
  // with a button of the caption given.
  bool wait(std::chrono::milliseconds waited, std::chrono::milliseconds patience, const std::string& giveUpCaption);
  // The wait is over: the note goes.
  void end();

 private:
  platform::Desktop& desktop_;
  const char* text_;
  const char* noAnswerText_;
  bool shown_ = false;
  bool offered_ = false;
};

}  // namespace kvelbor
