#pragma once

#include <chrono>
#include <string>

#include "main/wait_note.h"
#include "platform/io/open_file_marks.h"

namespace kvelbor {

// The text the desktop shows while a save waits for another window's save
// of the same file.
inline constexpr const char* kDocumentWaitText = "Čeká se, až jiné okno programu dokončí uložení souboru...";
// What it shows once the save has waited its patience out.
inline constexpr const char* kDocumentNoAnswerText =
    "Čeká se, až jiné okno programu dokončí uložení souboru...\n\nJiné okno programu neodpovídá.";
// The caption of the button that gives the save up.
inline constexpr const char* kDocumentGiveUpCaption = "Neukládat";

// A save's turn to check and write its file (platform::FileWriteTurn), held
// from construction to destruction. A save that must wait for another
// window's shows the desktop that it waits; once `patience` has passed, the
// note also says that the other window does not answer and offers to give
// the save up. A save that may not wait (the automatic one) gives way at
// once.
class DocumentWriteTurn {
 public:
  DocumentWriteTurn(platform::Desktop& desktop, const std::string& markFolder, const std::string& path,
                    std::chrono::milliseconds patience, bool mayWait);
  DocumentWriteTurn(const DocumentWriteTurn&) = delete;
  DocumentWriteTurn& operator=(const DocumentWriteTurn&) = delete;

  // Whether the save may go on (see platform::FileWriteTurn::mayWrite).
  bool mayWrite() const { return turn_.mayWrite(); }

 private:
  WaitNote note_;
  platform::FileWriteTurn turn_;
};

}  // namespace kvelbor
