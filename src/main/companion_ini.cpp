/*
 * Writes and reads a data file's companion INI, whose path comes from the data file's name. The
 * write stores the window's fields, view switches, button states, font name and totals, adds the
 * column layout only when uns is "1", then commits. The read restores the same values, keeping the
 * reset view and recomputing the totals when the file is absent. It then replays the main window's
 * handlers so that the controls and journals match what was read. recomputeColumnTotals sums every
 * journal's amount columns into the window's total fields.
 */
#include "main/companion_ini.h"

#include "journal/column_sets.h"
#include "journal/column_totals.h"
#include "main/main_window.h"
#include "main/recent_file_lists.h"
#include "main/settings_fields.h"
#include "main/settings_values.h"
#include "journal/window_fields.h"
#include "journal/zero_fill.h"
#include "platform/errors.h"
#include "platform/io/ini_file.h"
#include "platform/io/paths.h"
#include "platform/io/safe_file.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kOptions = "Nastavení";
constexpr const char* kView = "Zobrazení";
constexpr const char* kStandardBar = "panel ( Standardní )";
constexpr const char* kFormatBar = "panel ( Formát )";
constexpr const char* kStatusLine = "Stavový řádek";
constexpr const char* kFont = "Písmo";
constexpr const char* kTotals = "Údaje";

// Each FieldKey gives a section, a key and a window field name; pocetp, uns and stavnaliste are
// read below through their captions. writeField and readField use the key to move that field to
// and from the file.
const FieldKey kItemCount{"Počet", "Položky", "pocetp"};
const FieldKey kVatPayer{kOptions, "DPH", "ndph"};
const FieldKey kPerDocument{kOptions, "Ukládat část nastavení", "uns"};
const FieldKey kInfoStrip{kView, "panel ( Informace )", "stavnaliste"};
const FieldKey kCreated{"Informace", "1", "sv"};
const FieldKey kLastSaved{"Informace", "2", "pz"};

// A check button of the Format tool bar whose down state the file keeps.
struct ButtonKey {
  const char* section;
  const char* key;
  // A pointer to a member lets one table serve both the write and the read, through
  // commands.*button.
  ToolButton* MainWindowCommands::*button;
};

using C = MainWindowCommands;
constexpr ButtonKey kStyleKeys[] = {
    {"Styl písma", "Tučné", &C::tucnes},
    {"Styl písma", "Kurzíva", &C::kurzivas},
    {"Styl písma", "podtržené", &C::podtrzenes},
};
constexpr ButtonKey kAlignmentKeys[] = {
    {"Zarovnání textu", "Vlevo", &C::doleva},
    {"Zarovnání textu", "Na střed", &C::nastred},
    {"Zarovnání textu", "Vpravo", &C::doprava},
};

// Keys are numbered from 1, so index 0 gives "Částka 1".
std::string totalKey(std::size_t index) { return "Částka " + std::to_string(index + 1); }

}  // namespace

std::string companionIniPath(const std::string& dataFile) {
  const std::string name = extractFileName(dataFile);
  const std::size_t dot = name.find('.');
  return extractFilePath(dataFile) + (dot == std::string::npos ? std::string() : name.substr(0, dot)) + ".ini";
}

void TForm1::WriteCompanionIni(const std::string& dataFile) {
  IniFile ini(companionIniPath(dataFile));
  writeField(*this, ini, kItemCount);
  writeField(*this, ini, kVatPayer);
  ini.writeInteger(kOptions, "Daň", commands.dan->itemIndex());
  writeField(*this, ini, kPerDocument);

  ini.writeBool(kView, kStandardBar, commands.standardni1->checked());
  ini.writeBool(kView, kFormatBar, commands.Format1->checked());
  ini.writeBool(kView, kStatusLine, dolnilista->visible());
  writeField(*this, ini, kInfoStrip);
  // For style and alignment buttons, only the down state is kept.
  for (const ButtonKey& k : kStyleKeys) ini.writeBool(k.section, k.key, (commands.*k.button)->down());
  for (const ButtonKey& k : kAlignmentKeys) ini.writeBool(k.section, k.key, (commands.*k.button)->down());
  ini.writeString(kFont, "Název", prehled->font().name());
  writeField(*this, ini, kCreated);
  writeField(*this, ini, kLastSaved);
  const auto totals = columnTotals();
  // Each total is stored under its position in columnTotals(), so a change in that order would
  // load old values into other fields.
  for (std::size_t i = 0; i < totals.size(); ++i) ini.writeString(kTotals, totalKey(i), totals[i]->text());

  // The column layout is written only while per-document settings are on.
  if (uns->caption() == "1") writeColumnLayout(*this, ini);
  ini.commit();

  // The recent-file menu is rebuilt from the two list boxes. ulozsouborlabel is set to "ANO" once
  // the companion has been written.
  showRecentFilesInMenu(commands, ListBox1->items(), ListBox2->items());
  ulozsouborlabel->setCaption("ANO");
}

void TForm1::ReadCompanionIni(const std::string& dataFile) {
  const std::string path = companionIniPath(dataFile);
  const bool present = fileExists(path);
  // The font in use before reading serves as the default for a missing font key, and is restored
  // when the stored font is not installed.
  const std::string fontBefore = prehled->font().name();
  {
    // The INI lives only inside this block, so it is released before the font change and the click
    // handlers below run.
    const IniFile ini(path);
    ulozsouborlabel->setCaption("ANO");

    readChoiceField(*this, ini, kItemCount, isItemCountValue);
    readChoiceField(*this, ini, kVatPayer, isVatPayerValue);
    readField(*this, ini, kPerDocument);
    readTaxBaseSwitch(*this, ini, kOptions, "Daň");

    // A data file that arrives without its companion keeps the view and the
    // plain, centred text that the reset before opening gave it; reading
    // every switch as on would turn the journals bold, italic, underlined
    // and aligned to the left.
    if (present) {
      // The defaults of true apply only when the file exists but lacks a key.
      commands.standardni1->setChecked(ini.readBool(kView, kStandardBar, true));
      commands.Format1->setChecked(ini.readBool(kView, kFormatBar, true));
      dolnilista->setVisible(ini.readBool(kView, kStatusLine, true));
      for (const ButtonKey& k : kStyleKeys) (commands.*k.button)->setDown(ini.readBool(k.section, k.key, true));
      for (const ButtonKey& k : kAlignmentKeys) (commands.*k.button)->setDown(ini.readBool(k.section, k.key, true));
    }
    readField(*this, ini, kInfoStrip);
    prehled->font().setName(ini.readString(kFont, "Název", fontBefore));
    readField(*this, ini, kCreated);
    readField(*this, ini, kLastSaved);
    if (present) {
      const auto totals = columnTotals();
      for (std::size_t i = 0; i < totals.size(); ++i)
        totals[i]->setText(ini.readString(kTotals, totalKey(i), totals[i]->text()));
    } else {
      // Without a companion file, the totals are computed from the journal grids instead.
      recomputeColumnTotals();
    }

    if (uns->caption() == "1") {
      readColumnLayout(*this, ini);
      // The colour button clicks are replayed so that the colours just read take effect in the
      // journals.
      runColourButtonClicks();
    }
  }

  // The journals take the stored font when it is installed; otherwise they
  // keep the one they have.
  ComboBox* fonts = commands.ComboBox1;
  // indexOf gives a negative value when the stored name is not among the installed fonts.
  const int font = fonts->items().indexOf(prehled->font().name());
  if (font >= 0) {
    fonts->setItemIndex(font);
    // onChange is fired explicitly so that the font handler applies the choice to the journals.
    fire(fonts->onChange, fonts);
  } else {
    prehled->font().setName(fontBefore);
  }

  commands.standardni->setVisible(commands.standardni1->checked());
  commands.format->setVisible(commands.Format1->checked());
  // Each tool bar's holder is 25 high while the bar is shown and 0 while it is hidden.
  phorni1->setHeight(commands.standardni->visible() ? 25 : 0);
  phorni2->setHeight(commands.format->visible() ? 25 : 0);
  commands.Informace1->setChecked(stavnaliste->caption() == "ANO");
  commands.Stavovyradek1->setChecked(dolnilista->visible());

  // The first alignment button down applies its alignment; every style
  // button down applies its style.
  for (const ButtonKey& k : kAlignmentKeys) {
    if ((commands.*k.button)->down()) {
      (commands.*k.button)->click();
      // Only the first alignment found down is applied. If Vlevo and Na střed are both stored as
      // down, Vlevo wins.
      break;
    }
  }
  for (const ButtonKey& k : kStyleKeys)
    if ((commands.*k.button)->down()) (commands.*k.button)->click();

  ikonkyClick();
  ApplyToolbarHints();
  zakazClick();
  srsClick();
  nastavsirkusClick();
  titulekprogramuClick();
  danChange();

  // The next Save writes to the file just opened.
  SaveDialog1->setFileName(dataFile);
  // The title panel is placed last, after the heights of phorni1 and phorni2 are set above.
  placeTitlePanelBelowToolBars();
}

void TForm1::recomputeColumnTotals() {
  for (const JournalInfo& journal : allJournals()) {
    ColumnSet set = journal.widestSet;
    if (journal.journal == Journal::NonPayerTaxBase)
      set = columnSetFor("1", 0, pocetp->caption()).value_or(ColumnSet::NonPayerTaxBase3);
    StringGrid& grid = *named<StringGrid>(std::string(journal.grid));
    // Empty amount cells count as 0, as the journal shows them.
    zeroFill(set, grid);
    try {
      // A ConversionError skips only this journal; the loop goes on with the others.
      storeWindowFields(*this, kvelbor::columnTotals(set, grid));
    } catch (const ConversionError&) {
      // A damaged amount cell: the journal's totals stay as they were.
    }
  }
}

}  // namespace kvelbor
