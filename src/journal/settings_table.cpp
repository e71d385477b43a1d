/*
 * Builds, once and on first use, the static table of every program setting row. Each add function
 * appends the rows of one group of INI sections through the Rows helper, which fills in the field,
 * kind, first value, section and key. The order of those calls is the order programSettings
 * returns. The column layout rows form one contiguous slice, recorded by two indices, so
 * columnLayoutSettings can hand them out; the loop right after they are added marks them
 * programWide. findProgramSetting scans the finished table from the top.
 */
#include "journal/settings_table.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "journal/column_sets.h"
#include "journal/settings_values.h"
#include "journal/state_texts.h"

namespace kvelbor {

using namespace platform;

namespace {

// numbered("nz", 7) gives "nz7".
std::string numbered(std::string_view family, int n) { return std::string(family) + std::to_string(n); }
std::string flag(bool on) { return on ? "1" : "0"; }

// The longest text of a record (`ns19`), which [Šířka] keeps among the widths.
constexpr int kLongestTextFirst = 30;
// Together with kLongestTextFirst, this is the range of the ns19 spin row, used instead of the
// width table's own entry.
constexpr int kLongestTextMin = 10;
constexpr int kLongestTextMax = 50;

// The File menu position of the first recent-file item, which names its key.
constexpr int kFirstRecentPosition = 24;
// With the first position 24, the ten recent-file keys run from "24" to "33".
constexpr int kRecentFileItems = 10;

// Rows of one section.
class Rows {
 public:
  // Keeps a reference to the table's vector. Each returned Setting& is valid only until the next
  // row is added, because emplace_back may reallocate, so callers set row fields straight away.
  explicit Rows(std::vector<Setting>& rows) : rows_(rows) {}

  Setting& text(std::string section, std::string key, std::string field, SettingKind kind, std::string first) {
    Setting& row = rows_.emplace_back();
    row.field = std::move(field);
    row.kind = kind;
    row.first = std::move(first);
    row.section = std::move(section);
    row.key = std::move(key);
    return row;
  }
  Setting& label(std::string section, std::string key, std::string field, std::string first) {
    return text(std::move(section), std::move(key), std::move(field), SettingKind::Label, std::move(first));
  }
  Setting& spin(std::string section, std::string key, std::string_view field, int first, int minimum, int maximum) {
    // The minimum and maximum go into the row, and the first value is kept as decimal text like
    // every other row's.
    Setting& row = text(std::move(section), std::move(key), std::string(field), SettingKind::SpinEdit,
                        std::to_string(first));
    row.minimum = minimum;
    row.maximum = maximum;
    return row;
  }
  // A Boolean whose absent key reads as true.
  Setting& boolean(std::string section, std::string key, std::string field, SettingKind kind, bool first) {
    Setting& row = text(std::move(section), std::move(key), std::move(field), kind, flag(first));
    // Because absent is "1", a missing key turns the tick on instead of keeping the component's
    // state.
    row.absent = "1";
    return row;
  }

 private:
  std::vector<Setting>& rows_;
};

void addOptions(Rows& rows) {
  const std::string section = "Nastavení";
  // These option rows have no absent value, so a missing key keeps the component's value. Four of
  // them also carry a check that refuses any value it does not accept.
  rows.spin(section, "Poslední soubory", "SpinEdit1", 5, 0, 10);
  rows.text(section, "Základ daně", "dan", SettingKind::ItemIndex, "0").valid = isTaxBaseItem;
  rows.label(section, "DPH", "ndph", "1").valid = isVatPayerValue;
  rows.spin(section, "Automatické ukládání( počet minut )", "SpinEdit2", 5, 1, 120);
  rows.label(section, "Automatické ukládání", "ulozlabel", state::kOff);
  rows.label(section, "Zavírání programu na ESC", "esclabel", state::kOn);
  rows.label(section, "Spuštění programu po startu Windows", "startlabel", state::kOff);
  rows.label(section, "Asociace souborů ( .ucet )", "asociacelabel", state::kOff);
  rows.label(section, "Uložení s heslem", "ulozsheslemlabel", state::kOff);
  rows.label(section, "Ukládat soubory", "upsu", "1");
  rows.label(section, "Ukládat část nastavení", std::string(kPerDocumentField), "0").valid = isPerDocumentValue;
  rows.label(section, "Počet položek ", "pocetp", "3").valid = isItemCountValue;  // the key ends with a blank
  rows.label(section, "Stav uložení souboru", "prubeh", state::kYes);
  rows.label(section, "Rozepisovat záznamy", "rzaznamylabel", state::kOn);
  rows.label(section, "Vyplňovat automaticky", "vyplnlabel", state::kOn);
}

void addHelpPreviewAndIcons(Rows& rows) {
  rows.boolean("Nápověda", "Html Help", "HtmlHelp1", SettingKind::MenuTick, true);
  rows.boolean("Nápověda", "Win Help", "WinHelp1", SettingKind::MenuTick, false);
  rows.label("Okno - Náhled", "První spuštění", "krizek", "Ano").read = SettingRead::ProgramWideOnly;
  // The icon set is read back like the tool bar flags, so the choice made in
  // "Vlastní" holds at the next start.
  rows.label("Vzhled", "Ikony", "vzhledf", "1").valid = [](std::string_view set) { return set == "1" || set == "2"; };
}

void addRecentFilesAndView(Rows& rows) {
  // Each recent-file caption row has the absent value "", so a missing key clears the caption
  // instead of keeping the component's text.
  for (int n = 1; n <= kRecentFileItems; ++n)
    rows.text("Poslední soubory", std::to_string(kFirstRecentPosition + n - 1), numbered("posledni", n),
              SettingKind::MenuCaption, numbered("Poslední soubor ", n))
        .absent = "";
  const std::string view = "Zobrazení";
  for (int n = 1; n <= kRecentFileItems; ++n)
    rows.boolean(view, numbered("Poslední soubor ", n), numbered("posledni", n), SettingKind::Shown, n <= 5);
  rows.boolean(view, "panel ( Standardní )", "np1", SettingKind::CheckBox, true);
  rows.boolean(view, "panel ( Formát )", "np2", SettingKind::CheckBox, true);
  rows.boolean(view, "Stavový řádek", "np3", SettingKind::CheckBox, true);
  rows.boolean(view, "panel ( Informace )", "np4", SettingKind::CheckBox, true);
  rows.boolean(view, "Názvy tlačítek", "CheckBox1", SettingKind::CheckBox, true);
  rows.boolean(view, "Názvy tlačítek+klávesové zkratky", "CheckBox2", SettingKind::CheckBox, false);
  rows.boolean(view, "Velká písmena", "CheckBox3", SettingKind::CheckBox, false);
  rows.label(view, "Uvítací obrazovka", "logotext", state::kOn);
  rows.label(view, "Ikonky v menu", "ikonkylabel", state::kOn);
  rows.label(view, "Celé jméno souboru", "cjslabel", state::kOff);
  rows.label(view, "Nastavení DPH", "tndphlabel", state::kOn);
}

// The entry defaults [Nevyplňovat] "1".."23".
void addEntryDefaults(Rows& rows) {
  const std::string section = "Nevyplňovat";
  int key = 0;
  // The key counter runs across both loops: these four fields take keys 1 to 4, and nz1 to nz19
  // take keys 5 to 23.
  for (const char* field : {"n1tpn", "n2tpn", "n1tpp", "n2tpp"}) rows.label(section, std::to_string(++key), field, "3");
  static constexpr std::array<const char*, 4> kLastFour = {"3", "3", "4", "7"};
  for (int n = 1; n <= 19; ++n)
    rows.label(section, std::to_string(++key), numbered("nz", n), n <= 15 ? "Z" : kLastFour[n - 16]);
}

// [Seřazení] numbers the journals prehlednd, prehled, prehledpl, prehledpln.
constexpr Journal kSortOrder[] = {Journal::NonPayerNonTax, Journal::NonPayerTaxBase, Journal::PayerTaxBase,
                                  Journal::PayerNonTax};

void addColumnLayout(Rows& rows) {
  // The 37 amount columns in the numbering of both files: the journals in the
  // order prehled, prehlednd, prehledpl, prehledpln, each with all of its columns.
  int title = 0;
  // The order of allJournals fixes the key numbering of [Názvy] from 1 upwards. Each title row
  // names the warning label that readSetting renames.
  for (const JournalInfo& journal : allJournals())
    for (const AmountColumn& column : columnSetInfo(journal.widestSet).amountColumns)
      rows.text("Názvy", std::to_string(++title), std::string(column.titleField), SettingKind::Title,
                std::string(column.defaultTitle))
          .warning = column.warningField;

  // Key K of [Šířka]: ns1..ns40 for 1..40, then pn1..pn83 for 41..123.
  const auto widths = columnWidthFields();
  // Finds a width spin by its ns name. Every ns number looked up here must be present in
  // columnWidthFields.
  auto columnWidth = [&](int n) {
    const std::string name = numbered("ns", n);
    return std::find_if(widths.begin(), widths.end(), [&](const SpinField& f) { return f.name == name; });
  };
  for (int n = 1; n <= 40; ++n) {
    // Key 19 is built from the constants above rather than the width table, keeping the same key
    // and field.
    if (n == 19) {
      rows.spin("Šířka", "19", "ns19", kLongestTextFirst, kLongestTextMin, kLongestTextMax);
      continue;
    }
    const auto width = columnWidth(n);
    rows.spin("Šířka", std::to_string(n), width->name, width->value, width->minimum, width->maximum);
  }
  // Status widths carry on from key 41, and ns41 and ns42 take the next two keys. If
  // statusWidthFields held 83 entries, they would take 41 to 123, and ns41 and ns42 would take 124
  // and 125.
  int key = 40;
  for (const SpinField& width : statusWidthFields())
    rows.spin("Šířka", std::to_string(++key), width.name, width.value, width.minimum, width.maximum);
  // The last two columns of the payer non-tax journal follow as 124 and 125.
  for (int n = 41; n <= 42; ++n) {
    const auto width = columnWidth(n);
    rows.spin("Šířka", std::to_string(++key), width->name, width->value, width->minimum, width->maximum);
  }

  // Colour rows are stored as integers, with the platform colour constant as the first value in
  // decimal.
  for (const DisplayColour& colour : displayColours())
    rows.text("Barva", std::string(colour.key), std::string(colour.button), SettingKind::Colour,
              std::to_string(colour.first));

  // Keys come in pairs for each journal in kSortOrder: "1a" and "1b" for the first, up to "4a" and
  // "4b".
  for (std::size_t i = 0; i < std::size(kSortOrder); ++i) {
    const JournalInfo& journal = journalInfo(kSortOrder[i]);
    // The check captures the journal by value, so the lambda stays valid inside the static table.
    rows.label("Seřazení", std::to_string(i + 1) + "a", std::string(journal.sortCodeField), "0").valid =
        [j = journal.journal](std::string_view code) { return isSortCode(j, code); };
    rows.label("Seřazení", std::to_string(i + 1) + "b", std::string(journal.dateDirectionField), "0");
  }
}

// The shown flags of the fifty tool bar items, sections "1".."50".
void addToolBarFlags(Rows& rows) {
  // Fifty sections with one key each; as boolean rows, a missing key shows the item.
  for (int n = 1; n <= 50; ++n)
    rows.boolean(std::to_string(n), "Zobrazení ikon", numbered("m", n), SettingKind::CheckBox, true);
}

void addFirmData(Rows& rows) {
  const std::string section = "Nastavení informací";
  // Firm data rows are plain edits with empty first values and no absent value, so a missing key
  // keeps what the edit holds.
  auto edit = [&](std::string key, std::string field) {
    rows.text(section, std::move(key), std::move(field), SettingKind::Edit, "");
  };
  edit("NÁZEV", "nazev");
  edit("ADRESA", "adresa");
  edit("MĚSTO", "mesto");
  for (int n = 1; n <= 4; ++n) edit(numbered("PSČ ", n), numbered("pscn", n));
  edit("PSŠ 5", "pscn5");
  edit("IČO", "ico");
  edit("DIČ", "dic");
}

// The journals' styles, alignment and font, as the companion INI keeps them
// for a document: the program keeps them too, so that what the settings
// dialog chose holds at the next start. A key that is not there keeps the
// plain, centred text.
void addJournalTextLook(Rows& rows) {
  // Each look row is marked FromExistingFile, and of the alignment buttons only the centred one
  // starts down.
  for (const auto& [section, key, field, first] :
       {std::tuple{"Styl písma", "Tučné", "tucnes", "0"}, std::tuple{"Styl písma", "Kurzíva", "kurzivas", "0"},
        std::tuple{"Styl písma", "podtržené", "podtrzenes", "0"}, std::tuple{"Zarovnání textu", "Vlevo", "doleva", "0"},
        std::tuple{"Zarovnání textu", "Na střed", "nastred", "1"}, std::tuple{"Zarovnání textu", "Vpravo", "doprava", "0"}})
    rows.text(section, key, field, SettingKind::ButtonDown, first).read = SettingRead::FromExistingFile;
  rows.text("Písmo", "Název", "prehled", SettingKind::FontName, "MS Sans Serif").read = SettingRead::FromExistingFile;
}

struct Table {
  std::vector<Setting> rows;
  std::size_t layoutBegin = 0;
  std::size_t layoutEnd = 0;
};

const Table& table() {
  // A function-local static initialiser builds the table once, and C++ makes that initialisation
  // thread-safe. The vector is not changed afterwards, so references and spans into it stay valid.
  static const Table built = [] {
    Table t;
    Rows rows(t.rows);
    addOptions(rows);
    addHelpPreviewAndIcons(rows);
    addRecentFilesAndView(rows);
    addEntryDefaults(rows);
    t.layoutBegin = t.rows.size();
    addColumnLayout(rows);
    t.layoutEnd = t.rows.size();
    for (std::size_t i = t.layoutBegin; i < t.layoutEnd; ++i) t.rows[i].programWide = true;
    // The tool bar flags and the firm data belong to the program whatever
    // `uns` says.
    addToolBarFlags(rows);
    addFirmData(rows);
    addJournalTextLook(rows);
    return t;
  }();
  return built;
}

}  // namespace

const std::vector<Setting>& programSettings() { return table().rows; }

std::span<const Setting> columnLayoutSettings() {
  const Table& t = table();
  // A span over the static vector, valid for the rest of the program's life.
  return std::span<const Setting>(t.rows).subspan(t.layoutBegin, t.layoutEnd - t.layoutBegin);
}

// The first match wins. A field with two rows, such as posledni1 with its caption and shown rows,
// returns the caption row because it is added first.
const Setting* findProgramSetting(std::string_view field) {
  for (const Setting& row : programSettings())
    if (row.field == field) return &row;
  return nullptr;
}

std::span<const DisplayColour> displayColours() {
  // The order of these entries is the order of the [Barva] rows in the table.
  static constexpr DisplayColour colours[] = {
      {"barvaor", "Aktuálního záznamu", clHighlight},
      {"barvasr", "Stavového řádku", clBtnFace},
      {"barvapozadi", "Pozadí", clWhite},
      {"barvat", "Pozadí titulku", clBtnFace},
      {"barvans", "Pozadí názvů sloupců", clBtnFace},
      {"barvapi", "Pozadí panelu ( Informace )", clBtnFace},
      {"barvap", "Písma", clBlack},
      {"barvapt", "Písma titulku", clNavy},
      {"barvapns", "Písma názvů sloupců", clRed},
      {"barvappi", "Písma panelu ( Informace )", clBlack},
  };
  return colours;
}

}  // namespace kvelbor
