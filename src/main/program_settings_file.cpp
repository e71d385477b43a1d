/*
 * Reads and writes the program's INI settings file and runs the main window's load and save steps
 * around it. Most keys come from fixed tables of section, key and field name. The write side and
 * the read side walk the same tables, so a key added to a table is both written and read. Window
 * placement, recent-file menu items and help switches are handled directly. The column layout and
 * firm data are written and read only while uns is "0". Saving keeps going after a failed write
 * and reports only the first failure.
 */
#include "main/program_settings_file.h"

#include <optional>
#include <vector>

#include "main/main_window.h"
#include "main/recent_file_lists.h"
#include "main/settings_fields.h"
#include "main/settings_values.h"
#include "platform/io/ini_file.h"
#include "platform/ui/application.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kWindow = "Program";
constexpr const char* kOptions = "Nastavení";
constexpr const char* kHelp = "Nápověda";
constexpr const char* kRecentFiles = "Poslední soubory";
constexpr const char* kView = "Zobrazení";
constexpr const char* kToolBarButtonFlag = "Zobrazení ikon";

// The File menu position of the first recent-file item, which names its key.
constexpr int kFirstRecentPosition = 24;

// These are the Status values stored under [Program]. On reading, 0 means no state was stored.
constexpr int kStatusNormal = 1;
constexpr int kStatusMinimised = 2;
constexpr int kStatusMaximised = 3;

// These two keys are written outside the tables. The preview key, field krizek, is read back only
// while uns is "0".
const FieldKey kFirstPreview{"Okno - Náhled", "První spuštění", "krizek"};
const FieldKey kIconSet{"Vzhled", "Ikony", "vzhledf"};

std::string numbered(const char* family, int n) { return family + std::to_string(n); }

// [Nastavení] after its four numbers and switches, in write order.
const std::vector<FieldKey>& optionKeys() {
  static const std::vector<FieldKey> keys = {
      {kOptions, "Automatické ukládání", "ulozlabel"},
      {kOptions, "Zavírání programu na ESC", "esclabel"},
      {kOptions, "Spuštění programu po startu Windows", "startlabel"},
      {kOptions, "Asociace souborů ( .ucet )", "asociacelabel"},
      {kOptions, "Uložení s heslem", "ulozsheslemlabel"},
      {kOptions, "Ukládat soubory", "upsu"},
      {kOptions, "Ukládat část nastavení", "uns"},
      {kOptions, "Počet položek ", "pocetp"},  // the key ends with a blank
      {kOptions, "Stav uložení souboru", "prubeh"},
      {kOptions, "Rozepisovat záznamy", "rzaznamylabel"},
      {kOptions, "Vyplňovat automaticky", "vyplnlabel"},
  };
  return keys;
}

// [Zobrazení] after the recent-file items: seven switches, then four texts.
const std::vector<FieldKey>& viewKeys() {
  static const std::vector<FieldKey> keys = {
      {kView, "panel ( Standardní )", "np1"},
      {kView, "panel ( Formát )", "np2"},
      {kView, "Stavový řádek", "np3"},
      {kView, "panel ( Informace )", "np4"},
      {kView, "Názvy tlačítek", "CheckBox1"},
      {kView, "Názvy tlačítek+klávesové zkratky", "CheckBox2"},
      {kView, "Velká písmena", "CheckBox3"},
      {kView, "Uvítací obrazovka", "logotext"},
      {kView, "Ikonky v menu", "ikonkylabel"},
      {kView, "Celé jméno souboru", "cjslabel"},
      {kView, "Nastavení DPH", "tndphlabel"},
  };
  return keys;
}

// [Nevyplňovat] "1".."23": the entry defaults.
const std::vector<FieldKey>& entryDefaultKeys() {
  // The first four defaults take keys "1".."4" from the vector's size as each one is pushed.
  // nz1..nz19 continue at "5".."23", so nz19 gets key "23".
  static const std::vector<FieldKey> keys = [] {
    std::vector<FieldKey> k;
    for (const char* field : {"n1tpn", "n2tpn", "n1tpp", "n2tpp"})
      k.push_back({"Nevyplňovat", std::to_string(k.size() + 1), field});
    for (int n = 1; n <= 19; ++n) k.push_back({"Nevyplňovat", std::to_string(n + 4), numbered("nz", n)});
    return k;
  }();
  return keys;
}

// [Nastavení informací]: the firm data.
const std::vector<FieldKey>& firmKeys() {
  static const std::vector<FieldKey> keys = [] {
    const char* section = "Nastavení informací";
    std::vector<FieldKey> k = {{section, "NÁZEV", "nazev"}, {section, "ADRESA", "adresa"}, {section, "MĚSTO", "mesto"}};
    // These calls build the keys "PSČ 1".."PSČ 4" for pscn1..pscn4; pscn5 has its own key below.
    for (int n = 1; n <= 4; ++n) k.push_back({section, numbered("PSČ ", n), numbered("pscn", n)});
    k.push_back({section, "PSŠ 5", "pscn5"});
    k.push_back({section, "IČO", "ico"});
    k.push_back({section, "DIČ", "dic"});
    return k;
  }();
  return keys;
}

// A minimised or maximised window writes only its Status, with no Top, Left, Width or Height keys.
void writeWindowPlacement(const TForm1& form, IniFile& ini) {
  switch (form.windowState()) {
    case WindowState::Normal:
      ini.writeInteger(kWindow, "Top", form.top());
      ini.writeInteger(kWindow, "Left", form.left());
      ini.writeInteger(kWindow, "Width", form.width());
      ini.writeInteger(kWindow, "Height", form.height());
      ini.writeInteger(kWindow, "Status", kStatusNormal);
      break;
    case WindowState::Minimized:
      ini.writeInteger(kWindow, "Status", kStatusMinimised);
      break;
    case WindowState::Maximized:
      ini.writeInteger(kWindow, "Status", kStatusMaximised);
      break;
  }
}

// A window closed in the normal state reopens with its size, centred on the
// screen; one closed minimised or maximised reopens so. Without a state the
// window keeps its initial placement.
void readWindowPlacement(TForm1& form, const IniFile& ini) {
  const int status = ini.readInteger(kWindow, "Status", 0);
  if (status == 0) return;
  // A missing Top, Left, Width or Height key falls back to the window's current value.
  form.setTop(ini.readInteger(kWindow, "Top", form.top()));
  form.setLeft(ini.readInteger(kWindow, "Left", form.left()));
  // A size that is not positive cannot be a window's: it keeps the current one.
  const int width = ini.readInteger(kWindow, "Width", form.width());
  if (width > 0) form.setWidth(width);
  const int height = ini.readInteger(kWindow, "Height", form.height());
  if (height > 0) form.setHeight(height);
  switch (status) {
    case kStatusNormal:
      form.setWindowState(WindowState::Normal);
      form.setPosition(FormPosition::ScreenCenter);
      break;
    case kStatusMinimised:
      form.setWindowState(WindowState::Minimized);
      break;
    case kStatusMaximised:
      // The window keeps the stored size as its normal size.
      form.setWindowState(WindowState::Maximized);
      break;
    // A Status other than 1, 2 or 3 still applies the stored bounds but sets no window state.
    default:
      break;
  }
}

}  // namespace

// Values are written in a fixed order: placement, the [Nastavení] numbers, then the option table,
// help, recent files, view, entry defaults and, while uns is "0", the column layout, toolbar
// button flags and firm data. commit() comes last.
void writeProgramSettings(const TForm1& form, const std::string& path) {
  IniFile ini(path, IniFile::Start::Fresh);
  writeWindowPlacement(form, ini);

  ini.writeInteger(kOptions, "Poslední soubory", form.SpinEdit1->value());
  // The tax-base switch is stored as its item index. Reading uses readTaxBaseSwitch rather than a
  // plain integer read.
  ini.writeInteger(kOptions, "Základ daně", form.commands.dan->itemIndex());
  ini.writeString(kOptions, "DPH", form.ndph->caption());
  ini.writeInteger(kOptions, "Automatické ukládání( počet minut )", form.SpinEdit2->value());
  for (const FieldKey& key : optionKeys()) writeField(form, ini, key);

  ini.writeBool(kHelp, "Html Help", form.commands.HtmlHelp1->checked());
  ini.writeBool(kHelp, "Win Help", form.commands.WinHelp1->checked());
  writeField(form, ini, kFirstPreview);
  writeField(form, ini, kIconSet);

  const auto& recent = form.commands.posledni;
  // Recent-file captions go under keys counted from kFirstRecentPosition, e.g. the third item
  // under "26". Their visibility goes under "Poslední soubor 3" in [Zobrazení]. Reading uses the
  // same two numberings.
  for (std::size_t i = 0; i < recent.size(); ++i)
    ini.writeString(kRecentFiles, std::to_string(kFirstRecentPosition + i), recent[i]->caption());
  for (std::size_t i = 0; i < recent.size(); ++i)
    ini.writeBool(kView, "Poslední soubor " + std::to_string(i + 1), recent[i]->visible());
  for (const FieldKey& key : viewKeys()) writeField(form, ini, key);
  for (const FieldKey& key : entryDefaultKeys()) writeField(form, ini, key);

  if (form.uns->caption() == "0") {
    writeColumnLayout(form, ini);
    // Each of the 50 toolbar button flags gets its own section, named "1".."50", all under the
    // same key.
    for (int n = 1; n <= 50; ++n) ini.writeBool(std::to_string(n), kToolBarButtonFlag, form.m[n]->checked());
    for (const FieldKey& key : firmKeys()) writeField(form, ini, key);
  }
  ini.commit();
}

// Reading follows a different order from writing: the recent items come before the tax base and
// option table. ndph and pocetp go through readChoiceField with a value check instead of
// readField.
void readProgramSettings(TForm1& form, const std::string& path) {
  const IniFile ini(path);
  readWindowPlacement(form, ini);

  // A missing key falls back to the control's current value. Recent-item visibility and both help
  // switches fall back to true instead.
  form.SpinEdit1->setValue(ini.readInteger(kOptions, "Poslední soubory", form.SpinEdit1->value()));
  const auto& recent = form.commands.posledni;
  for (std::size_t i = 0; i < recent.size(); ++i)
    recent[i]->setCaption(ini.readString(kRecentFiles, std::to_string(kFirstRecentPosition + i), ""));
  for (std::size_t i = 0; i < recent.size(); ++i)
    recent[i]->setVisible(ini.readBool(kView, "Poslední soubor " + std::to_string(i + 1), true));

  readTaxBaseSwitch(form, ini, kOptions, "Základ daně");
  readChoiceField(form, ini, {kOptions, "DPH", "ndph"}, isVatPayerValue);
  form.SpinEdit2->setValue(ini.readInteger(kOptions, "Automatické ukládání( počet minut )", form.SpinEdit2->value()));
  for (const FieldKey& key : optionKeys()) {
    // pocetp is the only option key read with a check; isItemCountValue decides whether its stored
    // value is accepted.
    if (key.field == "pocetp")
      readChoiceField(form, ini, key, isItemCountValue);
    else
      readField(form, ini, key);
  }

  for (const FieldKey& key : viewKeys()) readField(form, ini, key);
  for (const FieldKey& key : entryDefaultKeys()) readField(form, ini, key);
  form.commands.HtmlHelp1->setChecked(ini.readBool(kHelp, "Html Help", true));
  form.commands.WinHelp1->setChecked(ini.readBool(kHelp, "Win Help", true));

  // uns was read from the option table just above, so the stored value decides whether the column
  // layout, firm data and preview flag are read.
  if (form.uns->caption() == "0") {
    readColumnLayout(form, ini);
    for (const FieldKey& key : firmKeys()) readField(form, ini, key);
    readField(form, ini, kFirstPreview);
  }
}

// ---------------------------------------------------------------- the main window's steps

void TForm1::LoadSettings() {
  ResetDocument();
  readProgramSettings(*this, programFolder_ + kProgramSettingsFile);

  // The file has been read into the fields by now; the calls that follow apply those fields to the
  // window.
  runColourButtonClicks();
  ikonkyClick();
  zakazClick();
  srsClick();
  danChange();
  nastavsirkusClick();
  menubuttonClick();
  ApplyToolbarHints();
  applyViewSwitches();

  // The two recent-file lists come from files of their own, separate from the settings file. They
  // fill ListBox1 and ListBox2 before the menu shows them.
  loadRecentFileList(ListBox1->items(), programFolder_ + kShortNamesFile);
  loadRecentFileList(ListBox2->items(), programFolder_ + kFullPathsFile);
  showRecentFilesInMenu(commands, ListBox1->items(), ListBox2->items());

  placeTitlePanelBelowToolBars();

  // The help command picks its format from the ticks of HtmlHelp1 and
  // WinHelp1 when it runs (HTML Help when both are ticked).

  if (ulozlabel->caption() == "Aktivováno") startAutomaticSaving();
}

// All three writes are tried even after one fails, and only the first failure's text is kept.
// Exceptions other than IniWriteError and FileWriteError are not caught here and leave the method.
void TForm1::SaveSettingsOnClose() {
  // A folder that cannot be written fails every file alike: the user hears
  // of it once, and the close goes on.
  std::optional<std::string> failure;
  auto attempt = [&failure](auto&& write) {
    try {
      write();
    } catch (const IniWriteError& error) {
      if (!failure) failure = error.what();
    } catch (const FileWriteError& error) {
      if (!failure) failure = error.what();
    }
  };
  attempt([this] { writeProgramSettings(*this, programFolder_ + kProgramSettingsFile); });
  attempt([this] { saveRecentFileList(ListBox1->items(), programFolder_ + kShortNamesFile); });
  attempt([this] { saveRecentFileList(ListBox2->items(), programFolder_ + kFullPathsFile); });
  if (failure) app_.messageBox(*failure, "Chyba", MessageButtons::Ok, MessageIcon::Error);
}

// puoClick saves the same three files that closing saves.
void TForm1::puoClick(Component*) { SaveSettingsOnClose(); }

}  // namespace kvelbor
