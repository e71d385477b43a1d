#include "main/document_write_turn.h"

namespace kvelbor {

DocumentWriteTurn::DocumentWriteTurn(platform::Desktop& desktop, const std::string& markFolder,
                                     const std::string& path, std::chrono::milliseconds patience, bool mayWait)
    : note_(desktop, kDocumentWaitText, kDocumentNoAnswerText),
      turn_(markFolder, path, [&, patience, mayWait](std::chrono::milliseconds waited) {
        return mayWait && note_.wait(waited, patience, kDocumentGiveUpCaption);
      }) {
  // Waited for or given up: the save's own work shows no wait.
  note_.end();
}

}  // namespace kvelbor
