#include "main/document_write_turn.h"

namespace kvelbor {

DocumentWriteTurn::DocumentWriteTurn(platform::Desktop& desktop, const std::string& markFolder,
                                     const std::string& file, std::chrono::milliseconds patience, bool mayWait)
    : note_(desktop, kDocumentWaitText, kDocumentNoAnswerText),
      turn_(markFolder, file, [&, patience, mayWait](std::chrono::milliseconds waited) {
        return mayWait && note_.wait(waited, patience, kDocumentGiveUpCaption);
      }) {
  // Waited for or given up: the save's own work shows no wait.
  note_.end();
}

DocumentWriteTurn& DocumentWriteTurns::take(platform::Desktop& desktop, const std::string& markFolder,
                                            const std::string& file, std::chrono::milliseconds patience, bool mayWait,
                                            std::optional<DocumentWriteTurn>& own) {
  if (spans_ == 0) return own.emplace(desktop, markFolder, file, patience, mayWait);
  if (!kept_ || keptFile_ != file || !kept_->mayWrite() || !kept_->covers(file)) {
    // The old turn goes first: a lock on a new open of the same file would
    // wait for it.
    kept_.reset();
    kept_ = std::make_unique<DocumentWriteTurn>(desktop, markFolder, file, patience, mayWait);
    keptFile_ = file;
  }
  return *kept_;
}

void DocumentWriteTurns::letGo() {
  kept_.reset();
  keptFile_.clear();
}

}  // namespace kvelbor
