// Two program windows, or another program, on the file of one document:
// every write of the data file takes the file's turn among the program
// windows, and never writes over what another writer saved since this window
// read or last wrote the file without asking; a file another program window
// has open opens only after a question.
#include <string>

#include "main/document_write_turn.h"
#include "main/main_window.h"
#include "platform/io/paths.h"
#include "platform/io/safe_file.h"
#include "platform/ui/application.h"

namespace kvelbor {

using namespace platform;

namespace {

// How many writes of one save may meet another program's file put in place
// between their check and their write before the save fails.
constexpr int kMaxDocumentWriteRounds = 100;

std::string changedFileQuestion(const std::string& path) {
  return "Soubor „" + path +
         "“ byl od otevření změněn jiným oknem programu nebo jiným programem. Uložíte-li jej, tyto změny se ztratí. "
         "Přesto uložit?";
}

// The name `path` leads to `now`, another file than `own`, which the window
// read or last wrote.
std::string movedNameQuestion(const std::string& path, const std::string& now, const std::string& own) {
  return "Soubor „" + path + "“ nyní vede k jinému souboru než při otevření nebo posledním uložení v tomto okně: "
         "k souboru „" + now + "“ místo „" + own + "“. Ano nahradí soubor „" + now +
         "“ dokumentem z tohoto okna a jeho dosavadní obsah se ztratí. Přesto uložit?";
}

// The name `path` holds the file a write of this save left there, as
// another writer's file it displaced, kept at `keptAt`, could not go back.
std::string ownWriteLeftQuestion(const std::string& path, const std::string& keptAt) {
  return "Na místě souboru „" + path + "“ je nyní dokument z tohoto okna, jak jej zapsalo toto uložení. Soubor, "
         "který tam předtím uložilo jiné okno programu nebo jiný program, je uložen jako „" + keptAt +
         "“. Přesto uložit?";
}

constexpr const char* kAtCloseAnswers =
    "\r\rNe zavře okno bez uložení změn provedených v tomto okně, Storno okno ponechá otevřené.";

std::string unguardedNotice(const std::string& path, const std::string& why) {
  return "Soubor „" + path + "“ není v tomto okně chráněn před souběžnou prací jiných oken programu.\r\r" + why;
}

std::string openElsewhereQuestion(const std::string& path) {
  return "Soubor „" + path + "“ je již otevřen v jiném okně programu. Otevřít jej přesto?";
}

}  // namespace

bool TForm1::writeDocumentFile(const std::string& path, DataFileEncoding* encoding) {
  DataFileEncoding ownEncoding;
  // No other window's save waits while the user reads why a write failed.
  try {
    return putDocumentFile(path, encoding ? *encoding : ownEncoding, DocumentWrite::Save);
  } catch (const FileNameTooLongError&) {
    documentWriteTurns_.letGo();
    app_.messageBox(std::string(kDataFileNameTooLongText), "Chyba", MessageButtons::Ok, MessageIcon::Error);
  } catch (const FilePlaceError& error) {
    documentWriteTurns_.letGo();
    app_.messageBox(dataFilePlaceErrorText(error.cause()), "Chyba", MessageButtons::Ok, MessageIcon::Error);
  } catch (const FileWriteError&) {
    documentWriteTurns_.letGo();
    app_.messageBox(std::string(kDataFileSaveErrorText), "Chyba", MessageButtons::Ok, MessageIcon::Error);
  }
  // The previous file is left as it was.
  saveFailed_ = true;
  return false;
}

bool TForm1::putDocumentFile(const std::string& path, DataFileEncoding& encoding, DocumentWrite write) {
  // Made before the turn is taken, so that the turn lasts no longer than the
  // check and the write.
  encoding.bytes(documentView());
  // The other writer's file the user allowed to be written over.
  std::optional<FileIdentity> allowed;
  // Where another writer's file that a write of this save displaced could
  // not go back: where it is kept, and the file that write left at the name.
  std::string keptAt;
  std::optional<FileIdentity> leftAtName;
  for (int round = 0; round < kMaxDocumentWriteRounds; ++round) {
    // The name is followed once: the turn, the check and the new file are
    // all on the file it leads to now, whatever it leads to meanwhile.
    const std::string file = resolvedPath(path);
    std::optional<FileIdentity> found;
    std::optional<DisplacedFileKeptError> kept;
    {
      // The automatic save never waits: it leaves the file to the save under
      // way, as it leaves a file another writer changed.
      std::optional<DocumentWriteTurn> own;
      DocumentWriteTurn& turn = documentWriteTurns_.take(app_.desktop(), documentFile_.markFolder(), file,
                                                         documentWritePatience_, !automaticSave_, own);
      if (!turn.mayWrite()) return false;
      found = fileIdentity(file);
      if (!documentFile_.writtenByOthers(path, file, found) || sameContent(found, allowed)) {
        if (documentWritePauses_.beforeInPlace) documentWritePauses_.beforeInPlace();
        StagedFile staged(path, file, encoding.bytes(documentView()));
        staged.setSwapPause(documentWritePauses_.afterSwap);
        // The file as this window wrote it, whatever takes its name later.
        const std::optional<FileIdentity> written = staged.written();
        try {
          // Another program's file put there since the check stays, or goes
          // back at once, and is asked about.
          if (!turn.putInPlace(staged, found)) continue;
          if (documentWritePauses_.afterInPlace) documentWritePauses_.afterInPlace();
          if (write == DocumentWrite::Save)
            documentFile_.took(path, file, written);
          else
            documentFile_.wroteCopy(path, file, written);
          return true;
        } catch (const DisplacedFileKeptError& error) {
          // Told once the turn is let go; the name is looked at again.
          kept = error;
          leftAtName = written;
        }
      }
    }
    documentWriteTurns_.letGo();
    if (kept) {
      keptAt = kept->keptAt();
      app_.messageBox(dataFilePlaceErrorText(kept->cause()), "Chyba", MessageButtons::Ok, MessageIcon::Error);
      continue;
    }
    // Asked outside the turn, so that no other window's save waits for the
    // answer; the file is looked at again once the turn is back.
    if (!askWriteOverOthers(path, file, sameContent(found, leftAtName) ? keptAt : std::string())) return false;
    allowed = found;
  }
  throw FileWriteError(fileWriteErrorText(path));
}

TForm1::CompanionWrite TForm1::putCompanionIni(const std::string& path) {
  if (documentWritePauses_.beforeCompanion) documentWritePauses_.beforeCompanion();
  const std::string file = resolvedPath(path);
  std::optional<DocumentWriteTurn> own;
  const DocumentWriteTurn& turn =
      documentWriteTurns_.take(app_.desktop(), documentFile_.markFolder(), file, documentWritePatience_, true, own);
  if (!turn.mayWrite()) return CompanionWrite::GivenUp;
  if (documentFile_.writtenByOthers(path, file, fileIdentity(file))) return CompanionWrite::Superseded;
  WriteCompanionIni(path);
  return CompanionWrite::Written;
}

bool TForm1::askWriteOverOthers(const std::string& path, const std::string& file, const std::string& keptAt) {
  // The automatic save leaves the document modified; the question comes
  // with the next save the user asks for, or at the close.
  if (automaticSave_) return false;
  // Ano writes over what another writer saved, and at close Ne gives the
  // window's own changes up: a bare Enter does neither.
  // Where the name leads to another file now, the question names both;
  // where it holds what this save wrote, it says so.
  const std::string& ownFile = documentFile_.file();
  const std::string text = !keptAt.empty()   ? ownWriteLeftQuestion(path, keptAt)
                           : file == ownFile ? changedFileQuestion(path)
                                             : movedNameQuestion(path, file, ownFile);
  MessageBoxRequest question{.caption = "Uložit",
                             .text = text,
                             .icon = MessageIcon::Warning,
                             .buttons = MessageButtons::YesNo,
                             .owner = app_.activeForm(),
                             .focused = MessageResult::No};
  if (!closing_) return app_.messageBox(question) == MessageResult::Yes;
  question.text = text + kAtCloseAnswers;
  question.buttons = MessageButtons::YesNoCancel;
  question.focused = MessageResult::Cancel;
  switch (app_.messageBox(question)) {
    case MessageResult::Yes:
      return true;
    case MessageResult::No:
      closeWithoutWriting_ = true;
      return false;
    default:
      return false;
  }
}

bool TForm1::mayOpenDocument(const std::string& path) {
  if (!documentFile_.markForOpen(path)) return true;
  return app_.messageBox(openElsewhereQuestion(path), "Otevřít", MessageButtons::YesNo, MessageIcon::Question) ==
         MessageResult::Yes;
}

void TForm1::tookDocumentFile(const std::string& path, std::optional<FileIdentity> identity) {
  documentFile_.took(path, resolvedPath(path), identity);
  if (const std::string why = documentFile_.unguarded(); !why.empty())
    app_.messageBox(unguardedNotice(path, why), "Otevřít", MessageButtons::Ok, MessageIcon::Warning);
}

}  // namespace kvelbor
