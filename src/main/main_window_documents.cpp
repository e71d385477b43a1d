// The document of the main window: new, open, save, save as, automatic
// saving, the save questions, the steps after every save, the reset to the
// unnamed document and the recent-file list of the File menu.
#include <string>
#include <utility>

#include "datafile/data_file_io.h"
#include "datafile/older_generations.h"
#include "datafile/password_dialogs.h"
#include "journal/state_texts.h"
#include "main/main_window.h"
#include "main/recent_file_lists.h"
#include "main/recent_file_update.h"
#include "main/save_progress_window.h"
#include "platform/io/paths.h"
#include "platform/io/safe_file.h"
#include "platform/text/dates.h"
#include "platform/ui/application.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/modal_run.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kUnnamedDocument = "Nový.ucet";
constexpr const char* kSaveQuestion = "Obsah účtu byl změněn.\r\rMají se provedené změny uložit ???";
// What cesta2 holds while the document has no old-version settings file.
constexpr const char* kNoOldSettingsFile = "Cesta2";

std::string recentFileNotFoundText(const std::string& path) {
  return "Při otevírání souboru nastala chyba.\rSoubor \"" + path +
         "\" nebyl nalezen.\rZkontrolujte, zda v názvu souboru není chyba a ověřte, zda je správné umístění "
         "souboru.\r\rPřesvěčte se, zda soubor nebyl přejmenován, přesunut nebo odstraněn.\rPokud víte, že "
         "soubor existuje, otevřete ho z menu-Soubor -> Otevřít";
}

void emptyGrid(StringGrid& grid) {
  for (int row = 0; row < grid.rowCount(); ++row) grid.clearRow(row);
  grid.setRowCount(1);
}

}  // namespace

void TForm1::connectDocumentCommands() {
  commands.novystavnaucte->onClick = [this](Component* sender) { novystavnaucteClick(sender); };
  commands.Otevrit->onClick = [this](Component* sender) { OtevritClick(sender); };
  commands.Ulozit->onClick = [this](Component* sender) { UlozitClick(sender); };
  commands.Ulozitjako->onClick = [this](Component* sender) { UlozitjakoClick(sender); };
  for (int n = 1; n <= kRecentFileItems; ++n)
    commands.posledni[static_cast<std::size_t>(n - 1)]->onClick = [this, n](Component*) { posledniClick(n); };
  Timer1->onTimer = [this](Component* sender) { Timer1Timer(sender); };
  Timer3->onTimer = [this](Component* sender) { Timer3Timer(sender); };
}

// ---------------------------------------------------------------- modified state

void TForm1::markDocumentModified() { konecse->setCaption(state::kModified); }

// ---------------------------------------------------------------- new document

void TForm1::novystavnaucteClick(Component*) {
  const DocumentFlow flow(*this);
  // A cancelled question, or a save that did not happen, keeps the document
  // as it is, still modified.
  if (documentModified() && !askSaveChanges("Upozornění")) return;
  ResetToNewDocument();
  SnapshotRowCounts();
}

bool TForm1::askSaveChanges(const std::string& caption) {
  switch (app_.messageBox(kSaveQuestion, caption, MessageButtons::YesNoCancel, MessageIcon::Warning)) {
    case MessageResult::Yes:
      return saveDocumentAs();
    case MessageResult::No:
      return true;
    default:
      return false;
  }
}

void TForm1::onzClick(Component*) { ResetToNewDocument(); }

void TForm1::ResetToNewDocument() {
  OpenDialog1->setTitle("Otevřít");
  OpenDialog1->setFileName({});
  SaveDialog1->setFileName({});
  zcesta->setCaption(kUnnamedDocument);
  ccesta->setCaption(unnamedDocumentPath());
  ResetBeforeOpen();
  for (StringGrid* g : {prehled2, prehled3, prehled, prehlednd, prehledpl, prehledpln, prehledcelek}) emptyGrid(*g);
  titulekprogramuClick();
  zakazClick();
  titulekprogramuClick();
  ulozsouborlabel->setCaption(state::kNo);
  heslosouboru->setText({});
  cesta2->setCaption(kNoOldSettingsFile);
  danChange();
  fire(commands.ComboBox1->onChange, commands.ComboBox1);
  documentFile_.forget();
}

// ---------------------------------------------------------------- open

void TForm1::OtevritClick(Component*) {
  const DocumentFlow flow(*this);
  sp1->setCaption(state::kNo);
  if (documentModified() && !askSaveChanges("Otevřít")) return;
  OpenAccountFile();
}

void TForm1::prepareOpen(bool forgetNames, bool keepOldVerifierCell) {
  if (forgetNames) {
    zcesta->setCaption(kUnnamedDocument);
    ccesta->setCaption(unnamedDocumentPath());
    documentFile_.forget();
  }
  zakazClick();
  titulekprogramuClick();
  ResetBeforeOpen();
  for (StringGrid* g : {prehled2, prehled3, prehled, prehlednd, prehledpl, prehledpln}) emptyGrid(*g);
  // The verifier cell of an older file survives the emptying of the read grid.
  if (keepOldVerifierCell) {
    hesloakce->items().clear();
    hesloakce->items().add(std::string(prehledcelek->cell(16, 0)));
  }
  emptyGrid(*prehledcelek);
  if (keepOldVerifierCell) prehledcelek->setCell(16, 0, hesloakce->items().item(0));
}

void TForm1::finishOpen() {
  SnapshotRowCounts();
  vyplnbuttonClick();
  danChange();
  konecse->setCaption("konecse");
  zakazClick();
  scrollToLeftEdge();
}

void TForm1::OpenAccountFile() {
  // The file is chosen while the window still shows its document, which
  // stays, its name and changes included, when the dialog is cancelled or
  // the chosen file is not to be opened after all.
  OpenDialog1->setTitle("Otevřít");
  OpenDialog1->setFileName({});
  const DocumentFileGuard::OpenSpan open(documentFile_);
  if (!OpenDialog1->execute() || !mayOpenDocument(OpenDialog1->fileName())) return;
  prepareOpen(true, false);
  kontrolao->setCaption("0");
  DetectFileVersion();
  ReadDetectedFile();
  finishOpen();
}

void TForm1::ReadCommandLineFile(const std::string& path) {
  OpenDialog1->setFileName(path);
  DetectFileVersion();
  ReadDetectedFile();
}

// The dialogs take the file's path as their file name when it comes from the
// recent-file list or the command line; the file's content and the settings
// files beside it tell its generation.
void TForm1::DetectFileVersion() {
  const std::string& source = kontrolao->caption();
  if (source == "1") {
    SaveDialog1->setFileName(cesta->caption());
    OpenDialog1->setFileName(cesta->caption());
  } else if (source == "2") {
    SaveDialog1->setFileName(OpenDialog1->fileName());
  }
  const std::string path = OpenDialog1->fileName();
  // The start of the file is enough to tell a current one.
  std::string content;
  readFileHead(path, kGenerationHeadBytes, content);
  const DetectedGeneration detected = detectFileGeneration(path, content, fileExists);
  verze->setCaption(std::string(generationText(detected.generation)));
  cesta2->setCaption(detected.oldSettingsFile.empty() ? kNoOldSettingsFile : detected.oldSettingsFile);
}

bool TForm1::ReadAccountFile() {
  std::string path = OpenDialog1->fileName();
  if (kontrolao->caption() == "1") {
    path = cesta->caption();
    OpenDialog1->setFileName(path);
    if (!fileExists(path)) {
      ResetToNewDocument();
      app_.messageBox(recentFileNotFoundText(path), "Chyba", MessageButtons::Ok, MessageIcon::Error);
      return false;
    }
  }

  // The whole file is checked before anything of it is used: a missing,
  // unreadable or damaged file leaves the empty unnamed document. (A recent
  // entry's open has kept the names of the document before it.)
  DecodedDocument file;
  // The file the window reads, as it was opened: what changes it from then
  // on is another writer's.
  std::optional<FileIdentity> identity;
  try {
    std::optional<DecodedDocument> readAhead = commandLineReadAhead_.take(path, identity);
    file = readAhead ? std::move(*readAhead) : readDataFile(path, identity);
  } catch (const DataFileOpenError& error) {
    if (kontrolao->caption() == "1") ResetToNewDocument();
    app_.messageBox(error.what(), "Chyba", MessageButtons::Ok, MessageIcon::Error);
    return false;
  }

  if (!passFilePassword(file.verifier)) return false;

  const FieldTexts fields =
      applyDecodedDocument(std::move(file), {*prehled, *prehled2, *prehlednd, *prehledpl, *prehled3, *prehledpln});
  for (const auto& [name, text] : fields) named<Edit>(name)->setText(text);

  zcesta->setCaption(extractFileName(path));
  ccesta->setCaption(path);
  // Save writes to the file just opened, never to the one before it.
  SaveDialog1->setFileName(path);
  titulekprogramuClick();
  ReadCompanionIni(path);
  tookDocumentFile(path, identity);
  return true;
}

bool TForm1::passFilePassword(const std::string& verifier) {
  heslosouboru->setText(verifier);
  if (verifier.empty())
    akceheslo->setCaption("BEZ HESLA");
  else
    CheckFilePassword();
  const std::string& outcome = akceheslo->caption();
  if (outcome == "HESLO NENÍ SHODNÉ") {
    ResetToNewDocument();
    return false;
  }
  // A cancelled check has reset the document already.
  return outcome == "HESLO JE SHODNÉ" || outcome == "BEZ HESLA";
}

// ---------------------------------------------------------------- save

void TForm1::UlozitjakoClick(Component*) { saveDocumentAs(); }

// A document saved over its own file is no longer modified; one whose save
// failed still is. (Automatic saving leaves the flag as it is.)
void TForm1::UlozitClick(Component*) {
  if (saveDocument()) konecse->setCaption("konecse");
}

bool TForm1::saveDocumentAs() {
  const DocumentFlow flow(*this);
  // Its write of the chosen file and the save after it are one save for
  // the other windows (the dialogs come before any write takes the turn),
  // and for the recent-file list.
  const DocumentWriteTurns::Span turn(documentWriteTurns_);
  const RecentFileSaves::Span listed(recentSaves_);
  if (ulozsheslemlabel->caption() != state::kOn) {
    stavpriukladani->setCaption("bez hesla");
  } else {
    const bool hasPassword = ulozsouborlabel->caption() == state::kYes;
    const MessageResult answer =
        app_.messageBox(hasPassword ? "Heslo pro soubor je nastaveno, chcete změnit dosavadní heslo ?"
                                    : "Heslo pro soubor není nastaveno, chcete uložit soubor s heslem ?",
                        "Možnosti uložení souboru", MessageButtons::YesNo, MessageIcon::Information);
    const bool yes = answer == MessageResult::Yes;
    stavpriukladani->setCaption(hasPassword ? (yes ? "zmena hesla" : "heslo nezmeneno")
                                            : (yes ? "nastavit heslo" : "bez hesla"));
  }
  ChooseFilePassword();
  // The document counts as saved only once its new file was written.
  if (!saveAccountFileAs() || !saveDocument()) return false;
  konecse->setCaption("konecse");
  return true;
}

bool TForm1::saveAccountFileAs() {
  const std::string previous = SaveDialog1->fileName();
  if (!SaveDialog1->execute()) return false;
  if (!writeDocumentFile(SaveDialog1->fileName())) {
    // The document keeps the path it had.
    SaveDialog1->setFileName(previous);
    return false;
  }
  return completeSave();
}

bool TForm1::saveDocument() {
  const DocumentFlow flow(*this);
  // Both writes are one save for the other windows and the recent-file list.
  const DocumentWriteTurns::Span turn(documentWriteTurns_);
  const RecentFileSaves::Span listed(recentSaves_);
  // A named document is written over its own file only.
  if (!isUnnamedDocument()) SaveDialog1->setFileName(ccesta->caption());
  // Written twice, each time with the steps after a save; the second write
  // takes the bytes of the first unless the document changed in between.
  DataFileEncoding encoding;
  if (!saveAccountFile(encoding) || !saveAccountFile(encoding)) return false;
  deleteOldSettingsFile();
  return true;
}

bool TForm1::saveAccountFile(DataFileEncoding& encoding) {
  const std::string path = SaveDialog1->fileName();
  if (path.empty() || !writeDocumentFile(path, &encoding)) return false;
  return completeSave();
}

bool TForm1::autoSaveUnnamed() {
  const DocumentWriteTurns::Span turn(documentWriteTurns_);
  const RecentFileSaves::Span listed(recentSaves_);
  SaveDialog1->setFileName(unnamedDocumentPath());
  if (!writeDocumentFile(SaveDialog1->fileName()) || !completeSave()) return false;
  return saveDocument();
}

// The settings file of an older generation, which the companion INI now
// replaces, goes only once the data file and its companion INI were written;
// the folder-wide one stays while another cash book of the folder still
// needs it.
void TForm1::deleteOldSettingsFile() {
  const std::string old = cesta2->caption();
  if (old.empty() || old.front() != '/') return;
  const bool folderWide = old == oldSettingsFilePath(SaveDialog1->fileName(), FileGeneration::V1_0);
  if (!folderWide || !folderSettingsStillNeeded(SaveDialog1->fileName())) deleteFileIfExists(old);
  cesta2->setCaption(kNoOldSettingsFile);
}

DocumentView TForm1::documentView() {
  const FieldReader fields = [this](std::string_view name) { return named<Edit>(std::string(name))->text(); };
  return DocumentView{*prehled, *prehled2, *prehlednd, *prehledpl, *prehled3, *prehledpln, fields};
}

bool TForm1::completeSave() {
  const std::string file = SaveDialog1->fileName();
  if (!extractFileName(file).empty()) {
    zcesta->setCaption(extractFileName(file));
    ccesta->setCaption(file);
  }
  titulekprogramuClick();
  commands.Ulozit->setEnabled(true);
  commands.ulozit1->setEnabled(true);
  const std::string stamp = formatSaveStamp(app_.now());
  if (sv->caption() == "?") sv->setCaption(stamp);
  pz->setCaption(stamp);
  showSaveProgress();
  SnapshotRowCounts();
  rememberSave(file);
  try {
    switch (putCompanionIni(file)) {
      case CompanionWrite::Written:
        break;
      case CompanionWrite::Superseded:
        // Another window's save of the file, with its companion, came
        // after this one; for this window the save is done all the same.
        companionIniDone();
        break;
      case CompanionWrite::GivenUp:
        documentWriteTurns_.letGo();
        markDocumentModified();
        companionIniFailed_ = true;
        return false;
    }
  } catch (const IniWriteError& error) {
    // The data file is written, but without its companion the document is
    // not saved whole: the save stops here and the document counts as
    // modified, so that closing asks about it.
    documentWriteTurns_.letGo();
    app_.messageBox(error.what(), "Chyba", MessageButtons::Ok, MessageIcon::Error);
    markDocumentModified();
    companionIniFailed_ = true;
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- save progress

void TForm1::showSaveProgress() {
  if (prubeh->caption() == state::kYes) {
    delka->setMax(Tstavukladani::kSteps);
    for (Control* c : std::initializer_list<Control*>{Label22, od1, od2, delka}) c->setVisible(true);
    Timer3->setEnabled(true);
    return;
  }
  showModalThenFree(make<Tstavukladani>());
}

void TForm1::Timer3Timer(Component*) {
  delka->setPosition(delka->position() + 1);
  if (delka->position() < Tstavukladani::kSteps) return;
  delka->setPosition(0);
  Timer3->setEnabled(false);
  for (Control* c : std::initializer_list<Control*>{Label22, od1, od2, delka}) c->setVisible(false);
}

// ---------------------------------------------------------------- automatic saving

void TForm1::startAutomaticSaving() {
  autoSaveDeadline_ = addMinutes(app_.now(), SpinEdit2->value());
  Timer1->setEnabled(true);
}

void TForm1::Timer1Timer(Component*) {
  if (!autoSaveDeadline_) {
    startAutomaticSaving();
    return;
  }
  if (app_.now() < *autoSaveDeadline_) return;
  // The save waits for the flow under way and runs at the first tick after it.
  if (documentFlowUnderWay()) return;

  Timer1->setEnabled(false);
  {
    const FlagSpan automatic(automaticSave_);
    if (isUnnamedDocument())
      autoSaveUnnamed();
    else if (zcesta->caption() != kUnnamedDocument && ccesta->caption() != unnamedDocumentPath())
      saveDocument();
  }
  startAutomaticSaving();
}

// ---------------------------------------------------------------- recent files

// The File menu shows exactly the chosen number of recent items; the
// separator before them stays with no item too.
void TForm1::menubuttonClick(Component*) {
  const int shown = SpinEdit1->value();
  if (shown == 0) commands.N3->setVisible(true);
  commands.Konec->setVisible(true);
  commands.N5->setVisible(true);
  for (int i = 0; i < kRecentFileItems; ++i) commands.posledni[static_cast<std::size_t>(i)]->setVisible(i < shown);
  showRecentFilesInMenu(commands, ListBox1->items(), ListBox2->items());
}

// The file clicked is the one that opens: its path is taken now, before
// the save the question may offer moves the entries.
void TForm1::posledniClick(int n) {
  ps->setCaption(std::to_string(n));
  sp1->setCaption(state::kYes);
  PickRecentPath();
  OpenRecentEntry();
}

void TForm1::OpenRecentEntry() {
  const DocumentFlow flow(*this);
  sp1->setCaption(state::kYes);
  if (!documentModified() || askSaveChanges("Otevřít")) OpenRecentFile();
  sp1->setCaption(state::kNo);
}

void TForm1::PickRecentPath() {
  const std::string& chosen = ps->caption();
  for (int n = 1; n <= kRecentFileItems; ++n) {
    if (chosen == std::to_string(n)) {
      cesta->setCaption(commands.posledni[static_cast<std::size_t>(n - 1)]->hint());
      return;
    }
  }
  cesta->setCaption({});
}

// Opens the entry picked at the click (`cesta`).
void TForm1::OpenRecentFile() {
  const DocumentFileGuard::OpenSpan open(documentFile_);
  if (!mayOpenDocument(cesta->caption())) return;
  prepareOpen(false, false);
  kontrolao->setCaption("1");
  DetectFileVersion();
  ReadDetectedFile();
  finishOpen();
  SaveDialog1->setFileName(cesta->caption());
  OpenDialog1->setFileName(cesta->caption());
}

// ---------------------------------------------------------------- steps provided elsewhere

// The password dialogs before Save as; cancelling them does not stop the
// save, and "bez hesla" keeps a password the document has.
void TForm1::ChooseFilePassword() {
  const std::string& answer = stavpriukladani->caption();
  if (answer == "nastavit heslo")
    runFilePasswordEntry(*this);
  else if (answer == "zmena hesla")
    runFilePasswordChange(*this);
}

// A cancelled check leaves the empty unnamed document.
void TForm1::CheckFilePassword() {
  runFilePasswordCheck(*this);
  if (akceheslo->caption() == "HESLO NENÍ SHODNÉ, HESLO BYLO ZRUŠENO") onzClick();
}

}  // namespace kvelbor
