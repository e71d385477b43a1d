// The life of the main window: its creation step, the deferred start-up step,
// the command-line file, a second program window, and the close.
#include "main/main_window.h"

#include <stdlib.h>

#include <sstream>
#include <string_view>
#include <vector>

#include "datafile/program_settings_file.h"
#include "journal/state_texts.h"
#include "main/splash_window.h"
#include "platform/io/paths.h"
#include "platform/io/safe_file.h"
#include "platform/ui/application.h"
#include "platform/ui/modal_run.h"
#include "settings/format_choosers.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kUnnamedDocument = "Nový.ucet";
// Where the window that started this program asks this one's window to
// open: "left,top".
constexpr std::string_view kOpenerPlacement = "KVELBOR_OPENER_PLACEMENT";
constexpr int kSecondWindowOffset = 30;
constexpr const char* kCloseWithoutCompanionQuestion =
    "Účet je uložen, jen jeho soubor s nastavením nelze zapsat.\r\rMá se program přesto ukončit ?";
constexpr const char* kCloseAfterFailedSaveQuestion =
    "Změny účtu se nepodařilo uložit.\r\rMá se program přesto ukončit bez uložení změn ? Změny provedené v tomto "
    "okně se ztratí.";

}  // namespace

// ---------------------------------------------------------------- creation

void TForm1::FormCreate(Component*) {
  CheckProgramPasswordSet();
  if (kontrolazobrazeniheslalabel->caption() == state::kYes && !AskProgramPassword()) {
    // The prompt was cancelled: the program ends before any window shows.
    app_.setExitCode(1);
    app_.terminate();
    return;
  }

  // Record rows are 19 pixels high; the spare row at the end is hidden.
  for (StringGrid* journal : journals()) {
    journal->setRowHeight(0, 19);
    journal->setRowHeight(journal->rowCount() - 1, 0);
    journal->setRow(0);
  }
  prehled2->setRow(prehled->row());
  prehled3->setRow(prehledpl->row());

  SnapshotRowCounts();
  // The font list is ready before the settings are read, so the stored font
  // is found in it, reaches all four journals and stays selected.
  ComboBox* fonts = commands.ComboBox1;
  showFontNames(*fonts, app_.desktop().fontFamilies(), 16);
  fonts->font().setSize(9);
  fonts->setItemIndex(fonts->items().indexOf("MS Sans Serif"));
  commands.dan->setOwnerDraw(true);
  commands.dan->setItemHeight(16);
  commands.dan->setDropDownCount(16);
  if (settingsFileExists())
    LoadSettings();
  else
    ResetDocument();

  if (logotext->caption() == state::kOn) showSplash();

  ccesta->setCaption(unnamedDocumentPath());
  titulekprogramuClick();

  zakazClick();
  danChange();
  // The keys start on the journal shown, where the open of a document puts
  // them too, not on the first tool bar's switch.
  if (const std::optional<Journal> journal = activeJournal())
    setActiveControl(named<StringGrid>(std::string(journalInfo(*journal).grid)));
  nastavsirkusClick();
  placeBesideOpener();
  // What the settings files hold is what the window shows now; only what
  // changes from here on is written back.
  rememberStoredSettings();
  // Finishes start-up once the window is shown.
  Timer6->setEnabled(true);
}

void TForm1::showSplash() {
  // There is no Windows version to tell the family by, so slogotext keeps
  // its value and with it the splash timing.
  //
  // The main window belongs to the application only once its creation step
  // has run, so the splash, which must run a modal loop now, is owned by the
  // application directly.
  Tlogo& splash = app_.make<Tlogo>(slogotext->caption());
  runThenFree(splash, [&] {
    app_.processMessages();
    splash.showModal();
  });
}

void TForm1::Timer6Timer(Component*) {
  scrollToLeftEdge();
  if (horzScrollPosition() == 0) Timer6->setEnabled(false);
  // The file opens on the first tick only, also when the scroll position
  // keeps the timer running for another.
  if (app_.arguments().empty() || commandLineFileOpened_) return;
  commandLineFileOpened_ = true;
  OpenCommandLineFile();
}

void TForm1::OpenCommandLineFile() {
  const DocumentFlow flow(*this);
  const std::string path = longPathName(app_.arguments().front());
  const DocumentFileGuard::OpenSpan open(documentFile_);
  // Not opened after all: the window keeps the unnamed document it started with.
  if (!mayOpenDocument(path)) {
    commandLineReadAhead_ = {};
    return;
  }
  prepareOpen(true, true);
  kontrolao->setCaption("2");
  ReadCommandLineFile(path);
  // What the open did not take (an older file's read, say) is let go.
  commandLineReadAhead_ = {};
  finishOpen();
}

// ---------------------------------------------------------------- second window

void TForm1::NovylistClick(Component*) {
  // The program once more, without an argument, so it starts with the
  // unnamed document; a failed start is not reported. Its window opens
  // offset from this one, so that it does not hide it.
  std::vector<std::string> environment;
  if (windowState() == WindowState::Normal)
    environment.push_back(std::string(kOpenerPlacement) + "=" + std::to_string(left() + kSecondWindowOffset) + "," +
                          std::to_string(top() + kSecondWindowOffset));
  app_.desktop().startProcess({app_.exeName()}, environment);
}

void TForm1::placeBesideOpener() {
  const std::string name(kOpenerPlacement);
  const std::optional<std::string> at = processEnvironment()(name);
  if (!at) return;
  // The request is this window's alone: a program this one starts in turn
  // does not inherit it.
  ::unsetenv(name.c_str());
  int x = 0;
  int y = 0;
  char comma = 0;
  std::istringstream in(*at);
  if (!(in >> x >> comma >> y) || comma != ',' || windowState() != WindowState::Normal) return;
  setPosition(FormPosition::Designed);
  setLeft(x);
  setTop(y);
}

// ---------------------------------------------------------------- close

void TForm1::KonecClick(Component*) { close(); }

void TForm1::FormKeyDown(Component*, int& key, int) {
  if (key != vk::Escape) return;
  // Esc first gives up a wait for a row pick, and does nothing more.
  if (CancelRowPick()) {
    key = 0;
    return;
  }
  if (esclabel->caption() == state::kOn) close();
}

void TForm1::FormCloseQuery(Component*, bool& canClose) {
  const DocumentFlow flow(*this);
  companionIniFailed_ = false;
  saveFailed_ = false;
  closeWithoutWriting_ = false;
  if (documentModified()) {
    // A save over another writer's file asks whether to close without it.
    const FlagSpan closing(closing_);
    const std::string& mode = upsu->caption();
    if (mode == "1" && !isUnnamedDocument()) {
      // A named document is saved without a question; when that save does
      // not happen the window stays open, so no change is lost, unless the
      // user chose to close it without writing over another writer's save.
      canClose = saveDocument() || closeWithoutWriting_;
      if (closeWithoutWriting_) SnapshotRowCounts();
    } else if (mode == "0" || mode == "1") {
      AskSaveChangesOnClose();
      canClose = konecprogramu->caption() != state::kYes;
    }
    // The data file was written and only its companion INI was not: the
    // next open rebuilds that from the journals, so the user may leave
    // instead of being asked to save again and again.
    // Ano gives the book's own settings up, so a bare Enter answers Ne.
    if (!canClose && companionIniFailed_)
      canClose = app_.messageBox({.caption = "Ukončení programu",
                                  .text = kCloseWithoutCompanionQuestion,
                                  .icon = MessageIcon::Question,
                                  .buttons = MessageButtons::YesNo,
                                  .owner = app_.activeForm(),
                                  .focused = MessageResult::No}) == MessageResult::Yes;
    // A book that cannot be written would otherwise keep its window open
    // at every close; one the user cancelled stays open as asked.
    else if (!canClose && saveFailed_)
      canClose = askCloseAfterFailedSave();
  }
  // Also when the close was cancelled.
  SaveSettingsOnClose();
}

void TForm1::AskSaveChangesOnClose() {
  const MessageResult answer = app_.messageBox("Obsah účtu byl změněn.\r\rMají se provedené změny uložit ???",
                                               "Ukončení programu", MessageButtons::YesNoCancel,
                                               MessageIcon::Warning);
  switch (answer) {
    case MessageResult::Yes:
      // A save that is cancelled or fails keeps the program open with the
      // document still modified; one the user gave up rather than write
      // over another writer's save closes it as "Ne" does.
      if (saveDocumentAs()) {
        konecprogramu->setCaption(state::kNo);
      } else if (closeWithoutWriting_) {
        SnapshotRowCounts();
        konecprogramu->setCaption(state::kNo);
      } else {
        konecprogramu->setCaption(state::kYes);
      }
      break;
    case MessageResult::No:
      SnapshotRowCounts();
      konecprogramu->setCaption(state::kNo);
      break;
    default:
      konecprogramu->setCaption(state::kYes);
      break;
  }
}

bool TForm1::askCloseAfterFailedSave() {
  const MessageBoxRequest question{.caption = "Ukončení programu",
                                   .text = kCloseAfterFailedSaveQuestion,
                                   .icon = MessageIcon::Warning,
                                   .buttons = MessageButtons::YesNo,
                                   .owner = app_.activeForm(),
                                   .focused = MessageResult::No};
  if (app_.messageBox(question) != MessageResult::Yes) return false;
  SnapshotRowCounts();
  return true;
}

// ---------------------------------------------------------------- document state

void TForm1::SnapshotRowCounts() {
  const auto all = journals();
  for (std::size_t k = 0; k < all.size(); ++k) rowCountSnapshot_[k] = all[k]->rowCount();
}

bool TForm1::IsModified() const {
  const auto all = journals();
  for (std::size_t k = 0; k < all.size(); ++k)
    if (all[k]->rowCount() != rowCountSnapshot_[k]) return true;
  return false;
}

bool TForm1::documentModified() const { return IsModified() || konecse->caption() == state::kModified; }

std::string TForm1::unnamedDocumentPath() const { return programFolder_ + kUnnamedDocument; }

bool TForm1::isUnnamedDocument() const {
  return zcesta->caption() == kUnnamedDocument && ccesta->caption() == unnamedDocumentPath();
}

// ---------------------------------------------------------------- steps provided elsewhere

bool TForm1::settingsFileExists() const { return fileExists(programFolder_ + kProgramSettingsFile); }


}  // namespace kvelbor
