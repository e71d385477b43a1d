// Data files of the older generations: the dispatch to their readers, the
// readers, which load the file as the current reader does and then take over
// the settings file the older version kept beside it. The next save writes
// the document in the current generation and retires that settings file.
#include <string>

#include "datafile/old_settings.h"
#include "datafile/older_generations.h"
#include "journal/state_texts.h"
#include "main/main_window.h"
#include "platform/io/paths.h"
#include "platform/io/safe_file.h"
#include "platform/ui/application.h"
#include "platform/ui/color_button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"
#include "settings/format_choosers.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kConvertedSuffix = "\rVšechna možná nastavení ze souboru budou převedena do této verze.";

}  // namespace

void TForm1::ReadDetectedFile() {
  const std::string& generation = verze->caption();
  if (generation == generationText(FileGeneration::V1_4))
    ReadAccountFile();
  else if (generation == generationText(FileGeneration::V1_3))
    ReadAccountFile13();
  else
    ReadOldAccountFile();
}

bool TForm1::ReadOldAccountFile() {
  return readOlderFile(verze->caption() == generationText(FileGeneration::V1_0) ? FileGeneration::V1_0
                                                                                 : FileGeneration::V1_1);
}

bool TForm1::ReadAccountFile13() { return readOlderFile(FileGeneration::V1_3); }

bool TForm1::readOlderFile(FileGeneration generation) {
  const std::string path = OpenDialog1->fileName();
  const bool generation13 = generation == FileGeneration::V1_3;
  const bool v10 = generation == FileGeneration::V1_0;
  const auto fail = [&](const std::string& text) {
    // A recent entry's open has kept the names of the document before it.
    if (kontrolao->caption() == "1") ResetToNewDocument();
    app_.messageBox(text, "Chyba", MessageButtons::Ok, MessageIcon::Error);
    return false;
  };
  std::string bytes;
  // The file the window reads, as it was opened: what changes it from then
  // on is another writer's.
  std::optional<FileIdentity> identity;
  if (!readFileBytes(path, bytes, identity)) return fail(std::string(kDataFileOpenErrorText));

  if (generation13) {
    app_.messageBox(std::string("Otevíráte soubor, který byl vytvořen v Kvelbor verze 1.3") + kConvertedSuffix,
                    "Informace", MessageButtons::Ok, MessageIcon::Information);
  } else {
    app_.messageBox(std::string("Otevíráte soubor, který byl vytvořen v Kvelbor verze ") +
                        (v10 ? "1.0." : "1.1 nebo 1.1.1 nebo 1.2.") + kConvertedSuffix,
                    "Informace", MessageButtons::Ok, MessageIcon::Information);
    app_.messageBox(
        "Po otevření souboru si každý záznam editujte a upravte, zda se jedná o hotovost nebo peněžní ústav.\r\r"
        "Pokud tak neučiníte, program nebude SPRÁVNĚ pracovat s hodnotami v záznamech !!!",
        "Upozornění", MessageButtons::Ok, MessageIcon::Warning);
  }

  // The whole file is checked before anything of it is used.
  DecodedDocument file;
  try {
    file = decodeOlderDataFile(bytes, generation);
  } catch (const DataFileOpenError& error) {
    return fail(error.what());
  }
  if (generation13 && !passFilePassword(file.verifier)) return false;

  const FieldTexts fields =
      applyDecodedDocument(file, {*prehled, *prehled2, *prehlednd, *prehledpl, *prehled3, *prehledpln});
  for (const auto& [name, text] : fields) named<Edit>(name)->setText(text);
  importOldSettings(generation);

  zcesta->setCaption(extractFileName(path));
  ccesta->setCaption(path);
  // An older file holds the non-payer tax-base journal of three items.
  ndph->setCaption("1");
  commands.dan->setItemIndex(0);
  pocetp->setCaption("3");
  danChange();
  titulekprogramuClick();
  zakazClick();
  FillEmptyAmountCells();
  // The totals are the sums of the records the file holds.
  recomputeColumnTotals();
  // Save writes the converted document over the file just opened.
  SaveDialog1->setFileName(path);
  tookDocumentFile(path, identity);
  if (generation13) krClick();
  return true;
}

void TForm1::importOldSettings(FileGeneration generation) {
  const bool generation13 = generation == FileGeneration::V1_3;
  const OldSettings old = readOldSettings(cesta2->caption(), generation);
  MainWindowCommands& c = commands;

  c.standardni1->setChecked(old.standardToolBar);
  c.Format1->setChecked(old.formatToolBar);
  showStatusArea(old.statusLine);
  if (old.infoStrip) stavnaliste->setCaption(*old.infoStrip);
  showToolBarsAsTicked();

  if (old.alignment) {
    switch (*old.alignment) {
      case Alignment::Left: dolevaClick(); break;
      case Alignment::Center: nastredClick(); break;
      case Alignment::Right: dopravaClick(); break;
    }
  }
  // Each style handler switches its style over: it runs where the style
  // differs from the wanted one.
  const struct {
    bool wanted;
    FontStyle bit;
    void (TForm1::*toggle)(Component*);
  } styles[] = {{old.bold, fsBold, &TForm1::tucnesClick},
                {old.italic, fsItalic, &TForm1::kurzivasClick},
                {old.underline, fsUnderline, &TForm1::podtrzenesClick}};
  for (const auto& style : styles)
    if (style.wanted != ((prehled->font().style() & style.bit) != 0)) (this->*style.toggle)(nullptr);

  // The journals take the stored font, installed here or not; a file that
  // names none leaves them the one they have.
  ComboBox* fonts = c.ComboBox1;
  if (!old.fontName.empty()) {
    selectFontName(*fonts, old.fontName);
    fire(fonts->onChange, fonts);
  }

  if (generation13) {
    // These colours reach the first journal and the two status bars only;
    // the colour buttons show them without painting anything else.
    prehled->setSelectedColor(old.currentRecord);
    stav->setColor(old.statusLine1);
    stav2->setColor(old.statusLine2);
    prehled->font().setColor(old.font);
    c.barvaor->setActiveColor(old.currentRecord);
    c.barvasr->setActiveColor(old.statusLine1);
    c.barvap->setActiveColor(old.font);
    ulozsouborlabel->setCaption(state::kYes);
  } else {
    c.barvaor->setActiveColor(old.currentRecord);
    c.barvasr->setActiveColor(old.statusLine1);
    c.barvap->setActiveColor(old.font);
    runColourButtonClicks();
  }
  zakazClick();
  placeTitlePanelBelowToolBars();
}

}  // namespace kvelbor
