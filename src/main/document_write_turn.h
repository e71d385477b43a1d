#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "main/wait_note.h"
#include "platform/io/file_write_turn.h"
#include "platform/io/safe_file.h"

namespace kvelbor {

// The text the desktop shows while a save waits for another window's save
// of the same file.
inline constexpr const char* kDocumentWaitText = "Čeká se, až jiné okno programu dokončí uložení souboru...";
// What it shows once the save has waited its patience out.
inline constexpr const char* kDocumentNoAnswerText =
    "Čeká se, až jiné okno programu dokončí uložení souboru...\n\nJiné okno programu neodpovídá.";
// The caption of the button that gives the save up.
inline constexpr const char* kDocumentGiveUpCaption = "Neukládat";

// A save's turn to check and write its file (platform::FileWriteTurn) `file`,
// the file the document's name led to as the save's write began, held from
// construction to destruction. A save that must wait for another
// window's shows the desktop that it waits; once `patience` has passed, the
// note also says that the other window does not answer and offers to give
// the save up. A save that may not wait (the automatic one) gives way at
// once.
class DocumentWriteTurn {
 public:
  DocumentWriteTurn(platform::Desktop& desktop, const std::string& markFolder, const std::string& file,
                    std::chrono::milliseconds patience, bool mayWait);
  DocumentWriteTurn(const DocumentWriteTurn&) = delete;
  DocumentWriteTurn& operator=(const DocumentWriteTurn&) = delete;

  // Whether the save may go on (see platform::FileWriteTurn::mayWrite).
  bool mayWrite() const { return turn_.mayWrite(); }
  // Whether the turn is still that of the file `file`.
  bool covers(const std::string& file) const { return turn_.covers(file); }
  // Puts a write's new file in place of the file `expected` describes, and
  // of no other (false where another is there by then); the turn goes on
  // with the new file.
  bool putInPlace(platform::StagedFile& staged, const std::optional<platform::FileIdentity>& expected) {
    return turn_.putInPlace(staged, expected);
  }

 private:
  WaitNote note_;
  platform::FileWriteTurn turn_;
};

// The turns a window takes for its writes of its document. One save writes
// the data file twice, each time with its companion INI; while a span is
// open the turn is kept from the first of those writes to the last, so that
// another window's save comes before or after the whole save and never finds
// it half done. The kept turn is let go for every question and message on
// the way, and taken again by the next write.
class DocumentWriteTurns {
 public:
  class Span {
   public:
    explicit Span(DocumentWriteTurns& turns) : turns_(turns) { ++turns_.spans_; }
    ~Span() {
      if (--turns_.spans_ == 0) turns_.letGo();
    }
    Span(const Span&) = delete;
    Span& operator=(const Span&) = delete;

   private:
    DocumentWriteTurns& turns_;
  };

  // The turn to write `file` (the file the document's name leads to, as the
  // write found it): within a span the kept one, taken anew where none is
  // kept for that file now; otherwise `own`, which the caller holds for the
  // span of its write.
  DocumentWriteTurn& take(platform::Desktop& desktop, const std::string& markFolder, const std::string& file,
                          std::chrono::milliseconds patience, bool mayWait, std::optional<DocumentWriteTurn>& own);
  // Lets go of the kept turn, if any.
  void letGo();

 private:
  int spans_ = 0;
  std::unique_ptr<DocumentWriteTurn> kept_;
  std::string keptFile_;
};

}  // namespace kvelbor
