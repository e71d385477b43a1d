#include "main/document_write_turn.h"

#include <utility>

#include "platform/ui/desktop.h"

namespace kvelbor {

DocumentWriteTurn::DocumentWriteTurn(platform::Desktop& desktop, const std::string& markFolder,
                                     const std::string& path, std::chrono::milliseconds patience, bool mayWait)
    : desktop_(desktop), turn_(markFolder, path, [&, patience, mayWait](std::chrono::milliseconds waited) {
        return keepWaiting(waited, patience, mayWait);
      }) {
  // Waited for or given up: the save's own work shows no wait.
  if (waitShown_) desktop_.endWaiting();
}

bool DocumentWriteTurn::keepWaiting(std::chrono::milliseconds waited, std::chrono::milliseconds patience,
                                    bool mayWait) {
  if (!mayWait) return false;
  if (!std::exchange(waitShown_, true)) desktop_.beginWaiting(kDocumentWaitText);
  if (waited >= patience && !std::exchange(offered_, true))
    desktop_.offerGivingUp(kDocumentNoAnswerText, kDocumentGiveUpCaption);
  return desktop_.stillWaiting();
}

}  // namespace kvelbor
