// Two program windows, or another program, on the file of one document: a
// save never writes over what another writer saved since this window read
// or last wrote the file without asking, and a file another program window
// has open opens only after a question.
#include <string>

#include "main/main_window.h"
#include "platform/ui/application.h"

namespace kvelbor {

using namespace platform;

namespace {

std::string changedFileQuestion(const std::string& path) {
  return "Soubor „" + path +
         "“ byl od otevření změněn jiným oknem programu nebo jiným programem. Uložíte-li jej, tyto změny se ztratí. "
         "Přesto uložit?";
}

std::string openElsewhereQuestion(const std::string& path) {
  return "Soubor „" + path + "“ je již otevřen v jiném okně programu. Otevřít jej přesto?";
}

}  // namespace

bool TForm1::mayWriteDocumentTo(const std::string& path) {
  if (!documentFile_.changedByOthers(path)) return true;
  // The automatic save leaves the document modified; the question comes
  // with the next save the user asks for, or at the close.
  if (automaticSave_) return false;
  return app_.messageBox(changedFileQuestion(path), "Uložit", MessageButtons::YesNo, MessageIcon::Warning) ==
         MessageResult::Yes;
}

bool TForm1::mayOpenDocument(const std::string& path) {
  if (!documentFile_.openElsewhere(path)) return true;
  return app_.messageBox(openElsewhereQuestion(path), "Otevřít", MessageButtons::YesNo, MessageIcon::Question) ==
         MessageResult::Yes;
}

}  // namespace kvelbor
