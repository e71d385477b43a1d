/*
 * Keeps a document's window settings in an .ini file named after its data file.
 * buildCompanionSettings lays out the settings table once, and each row names a section, a key, a
 * window field and a kind. writeCompanionIni writes every row and readCompanionIni reads the rows
 * it may read. Both then handle the column layout only when the per-document flag label holds "1".
 * The companion path comes from the resolved data-file path, and reading falls back to the path as
 * given.
 */
#include "datafile/companion_ini.h"

#include <vector>

#include "journal/settings_io.h"
#include "journal/settings_values.h"
#include "journal/column_sets.h"
#include "journal/window_fields.h"
#include "platform/io/ini_file.h"
#include "platform/io/paths.h"
#include "platform/io/safe_file.h"
#include "platform/ui/label.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

using namespace platform;

namespace {

std::vector<Setting> buildCompanionSettings() {
  std::vector<Setting> rows;
  // The returned reference is valid only until the next emplace_back, so each caller sets valid or
  // read on it within the same statement.
  auto add = [&rows](std::string section, std::string key, std::string field, SettingKind kind) -> Setting& {
    Setting& row = rows.emplace_back();
    row.section = std::move(section);
    row.key = std::move(key);
    row.field = std::move(field);
    row.kind = kind;
    return row;
  };
  // The view, styles and alignment come only from a file that is there. An
  // absent key of the view reads as shown; of a style or an alignment as off
  // (the centre takes over when no alignment is on, see readCompanionIni).
  auto fromFile = [&add](std::string section, std::string key, std::string field, SettingKind kind) {
    Setting& row = add(std::move(section), std::move(key), std::move(field), kind);
    row.read = SettingRead::FromExistingFile;
    row.absent = kind == SettingKind::ButtonDown ? "0" : "1";
  };

  add("Počet", "Položky", "pocetp", SettingKind::Label).valid = isItemCountValue;
  add("Nastavení", "DPH", "ndph", SettingKind::Label).valid = isVatPayerValue;
  add("Nastavení", "Daň", "dan", SettingKind::ItemIndex).valid = isTaxBaseItem;
  add("Nastavení", "Ukládat část nastavení", std::string(kPerDocumentField), SettingKind::Label).valid =
      isPerDocumentValue;
  fromFile("Zobrazení", "panel ( Standardní )", "standardni1", SettingKind::MenuTick);
  fromFile("Zobrazení", "panel ( Formát )", "Format1", SettingKind::MenuTick);
  fromFile("Zobrazení", "Stavový řádek", "Stavovyradek1", SettingKind::MenuTick);
  add("Zobrazení", "panel ( Informace )", "stavnaliste", SettingKind::Label);
  fromFile("Styl písma", "Tučné", "tucnes", SettingKind::ButtonDown);
  fromFile("Styl písma", "Kurzíva", "kurzivas", SettingKind::ButtonDown);
  fromFile("Styl písma", "podtržené", "podtrzenes", SettingKind::ButtonDown);
  fromFile("Zarovnání textu", "Vlevo", "doleva", SettingKind::ButtonDown);
  fromFile("Zarovnání textu", "Na střed", "nastred", SettingKind::ButtonDown);
  fromFile("Zarovnání textu", "Vpravo", "doprava", SettingKind::ButtonDown);
  add("Písmo", "Název", "prehled", SettingKind::FontName);
  add("Informace", "1", "sv", SettingKind::Label);
  add("Informace", "2", "pz", SettingKind::Label);
  // The column totals in the numbering of the column titles, for older
  // readers: an opened document sums its own records.
  int total = 0;
  // Totals are numbered consecutively across the widest column sets of all journals. If the first
  // journal has three amount columns, the next journal's first one is "Částka 4". These rows are
  // written but never read back.
  for (const JournalInfo& journal : allJournals())
    for (const AmountColumn& column : columnSetInfo(journal.widestSet).amountColumns)
      add("Údaje", "Částka " + std::to_string(++total), std::string(column.totalField), SettingKind::Edit).read =
          SettingRead::Never;
  return rows;
}

// Looks up the flag label on the given window by kPerDocumentField.
bool perDocument(const Component& window) {
  return namedComponent<Label>(window, kPerDocumentField).caption() == "1";
}

}  // namespace

std::string companionIniPath(const std::string& dataFile) {
  const std::string name = extractFileName(dataFile);
  // The name is cut at its first point, so "kniha.old.dat" in folder /d/ gives "/d/kniha.ini".
  const std::size_t dot = name.find('.');
  return extractFilePath(dataFile) + (dot == std::string::npos ? std::string() : name.substr(0, dot)) + ".ini";
}

std::string companionIniOf(const std::string& dataFile) { return companionIniPath(resolvedPath(dataFile)); }

// Prefers the companion of the resolved path, then the one beside the path as given. When neither
// exists, it returns the resolved one.
std::string companionIniToRead(const std::string& dataFile) {
  std::string own = companionIniOf(dataFile);
  if (fileExists(own)) return own;
  std::string besideName = companionIniPath(dataFile);
  return fileExists(besideName) ? besideName : own;
}

std::span<const Setting> companionSettings() {
  // The table is built once, on the first call, and later calls share the same rows.
  static const std::vector<Setting> rows = buildCompanionSettings();
  return rows;
}

void writeCompanionIni(const Component& window, const std::string& dataFile) {
  IniFile ini(companionIniOf(dataFile));
  for (const Setting& setting : companionSettings()) writeSetting(window, ini, setting);
  if (perDocument(window))
    for (const Setting& setting : columnLayoutSettings()) writeSetting(window, ini, setting);
  // Whoever may read the data file may read its companion, and no one else.
  if (const std::optional<mode_t> mode = filePermissions(dataFile))
    ini.commit(*mode);
  else
    ini.commit();
}

bool readCompanionIni(Component& window, const std::string& dataFile) {
  const std::string path = companionIniToRead(dataFile);
  // present decides which rows are read and whether the alignment fixup runs, and it is also the
  // return value. The IniFile is constructed even for a missing path.
  const bool present = fileExists(path);
  const IniFile ini(path);
  for (const Setting& setting : companionSettings()) {
    // Rows marked Never, the totals, are always skipped. Rows marked FromExistingFile, the view,
    // styles and alignments, are skipped when no file exists, so the window keeps its own states
    // for them.
    if (setting.read == SettingRead::Never || (setting.read == SettingRead::FromExistingFile && !present)) continue;
    readSetting(window, ini, setting);
  }
  // A file that turns neither side alignment on leaves the text centred.
  if (present) {
    auto button = [&window](std::string_view field) -> ToolButton& {
      return dynamic_cast<ToolButton&>(settingComponent(window, field));
    };
    if (!button("doleva").down() && !button("doprava").down()) button("nastred").setDown(true);
  }
  // `uns` as just read decides.
  if (perDocument(window))
    for (const Setting& setting : columnLayoutSettings()) readSetting(window, ini, setting);
  return present;
}

}  // namespace kvelbor
