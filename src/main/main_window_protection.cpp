// The program password and the commands that protect the program and its
// documents.
#include "datafile/data_file_io.h"

#include <optional>
#include <string>

#include "datafile/diskette_copy.h"
#include "datafile/password_dialogs.h"
#include "datafile/program_settings_file.h"
#include "datafile/settings_deletion.h"
#include "journal/state_texts.h"
#include "main/main_window.h"
#include "main/recent_file_lists.h"
#include "main/settings_folder_lock.h"
#include "platform/io/file_identity.h"
#include "platform/io/lock_file_count.h"
#include "platform/io/paths.h"
#include "platform/io/safe_file.h"
#include "platform/ui/application.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {

using namespace platform;

void TForm1::connectProtectionCommands() {
  commands.Heslo->onClick = [this](Component*) { runPasswordChooser(*this, registryStore_); };
  commands.DisketaA1->onClick = [this](Component* sender) { DisketaA1Click(sender); };
  commands.smazatm->onClick = [this](Component* sender) { smazatmClick(sender); };
}

void TForm1::CheckProgramPasswordSet() {
  if (const std::optional<bool> set = programPasswordSet(registryStore_))
    kontrolazobrazeniheslalabel->setCaption(*set ? state::kYes : state::kNo);
}

bool TForm1::AskProgramPassword() { return runProgramPasswordPrompt(*this, registryStore_); }


// The copy changes nothing about the open document: its own file, names,
// stamps and modified state stay as they are. It is written as every data
// file of the document is (putDocumentFile): a copy onto the document's own
// file is the file this window wrote last.
void TForm1::DisketaA1Click(Component*) {
  const std::optional<std::string> name = askDisketteFileName(*this);
  if (!name) return;
  odeslatA->setText(*name);
  Odeslat->setCaption("OK");
  const std::string path = disketteCopyPath(disketteFolder(), *name);
  if (fileExists(path) &&
      app_.messageBox("Soubor " + extractFileName(path) + " již existuje.\r\rChcete jej přepsat ?", "Otázka",
                      MessageButtons::YesNo, MessageIcon::Question) != MessageResult::Yes)
    return;
  try {
    DataFileEncoding encoding;
    putDocumentFile(path, encoding, DocumentWrite::Copy);
  } catch (const FileNameTooLongError&) {
    app_.messageBox(std::string(kDataFileNameTooLongText), "Chyba", MessageButtons::Ok, MessageIcon::Error);
  } catch (const FileWriteError&) {
    // Whether the copy could not be made or failed part way (a full or
    // read-only medium, the file size limit), an older copy stays as it was.
    app_.messageBox(
        "Při odeslání dat na disketu nastala chyba.\r\rZkontrolujte, zda máte připojenou disketovou mechaniku nebo "
        "vloženou disketu.",
        "Chyba", MessageButtons::Ok, MessageIcon::Error);
  }
}

namespace {

// The caption of the button that gives up waiting to delete the settings files.
constexpr const char* kKeepConfigurationFiles = "Nemazat konfigurační soubory";

}  // namespace

// The settings in force stay in memory and are written again on close; no
// document file and no companion INI is touched.
void TForm1::smazatmClick(Component*) {
  DeletionActions actions;
  actions.deleteConfiguration = [this] {
    // The files go only under the lock of their writers, so that no other
    // window is halfway through its write meanwhile; a lock file that cannot
    // be opened leaves them all.
    const SettingsFolderLock lock(app_.desktop(), programFolder_ + kProgramSettingsLockFile, settingsLockPatience_,
                                  kKeepConfigurationFiles);
    ConfigurationDeletion deletion;
    if (lock.gaveUp()) {
      deletion.outcome = ConfigurationDeletion::Outcome::GivenUp;
      return deletion;
    }
    if (!lock.held()) {
      // Told here at every press; the window's later settings writes,
      // which meet the same lock file, say nothing more of it.
      settingsLockReported_ = true;
      deletion.outcome = ConfigurationDeletion::Outcome::Refused;
      deletion.cause = lock.unusable().value_or("");
      return deletion;
    }
    // The other windows learn of the deletion from the count in the lock
    // file, whenever they look: a deletion they could not learn of would
    // not stay, so where the lock file cannot be written, none is deleted.
    const std::string lockFile = programFolder_ + kProgramSettingsLockFile;
    std::optional<LockFileCount> count;
    try {
      count.emplace(lockFile);
    } catch (const FileWriteError& error) {
      deletion.outcome = ConfigurationDeletion::Outcome::Refused;
      deletion.cause = error.cause();
      return deletion;
    }
    bool removed = false;
    for (const char* file : {kProgramSettingsFile, kShortNamesFile, kFullPathsFile}) {
      const std::string path = programFolder_ + file;
      if (!entryIdentity(path)) continue;
      if (deleteFileIfExists(path))
        removed = true;
      else
        deletion.stayed.push_back(path);
    }
    // Where every file there stayed, nothing was deleted: no window forgets
    // what it saved or changed. Else the deletion took place (also where no
    // file was there), and the count goes up only now, so that no window
    // learns of one that did not happen.
    if (!removed && !deletion.stayed.empty()) return deletion;
    try {
      settingsDeletionMark_ = count->raise();
    } catch (const FileWriteError& error) {
      deletion.untold = error.cause();
    }
    forgetSettingsBeforeDeletion(true);
    return deletion;
  };
  // A document that had a password has changed: it is saved without one.
  actions.deletePasswords = [this] {
    if (!heslosouboru->text().empty()) markDocumentModified();
    ulozsouborlabel->setCaption(state::kNo);
    heslosouboru->setText({});
    hesloakce->items().clear();
    deleteProgramPasswordKey(registryStore_);
  };
  runDeletionWindow(*this, actions);
}

}  // namespace kvelbor
