/*
 * Drives the desktop's busy note with two flags, so each desktop call happens once per wait. The
 * note begins at the first wait and the give-up offer at the first wait past patience. end()
 * removes the note only if it was shown.
 */
#include "main/wait_note.h"

#include <utility>

#include "platform/ui/desktop.h"

namespace kvelbor {

// A patience of milliseconds::max() is never reached by a waited time of 0, so this form never
// offers giving up.
bool WaitNote::wait() { return wait(std::chrono::milliseconds(0), std::chrono::milliseconds::max(), {}); }

bool WaitNote::wait(std::chrono::milliseconds waited, std::chrono::milliseconds patience,
                    const std::string& giveUpCaption) {
  if (!std::exchange(shown_, true)) desktop_.beginWaiting(text_);
  if (waited >= patience && !std::exchange(offered_, true)) desktop_.offerGivingUp(noAnswerText_, giveUpCaption);
  return desktop_.stillWaiting();
}

void WaitNote::end() {
  if (std::exchange(shown_, false)) desktop_.endWaiting();
}

}  // namespace kvelbor
