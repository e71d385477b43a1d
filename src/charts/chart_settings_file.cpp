/*
 * Reads and writes one chart kind's ChartSettings in an INI file through a single key table.
 * keyTable lists every key with its section and the ChartSettings member it holds: a Boolean, an
 * integer or colour, or one of the 43 colour slots. applies drops the rows that belong only to pie
 * charts or only to the other kinds. As a result, the reader and writer visit the same keys in the
 * same order.
 */
#include "charts/chart_settings_file.h"

#include <vector>

namespace kvelbor {

using namespace platform;

namespace {

enum class KindScope { All, PieOnly, OthersOnly };

// A row of the table: an integer or colour key, or a Boolean key.
struct Row {
  std::string_view section;
  std::string key;
  // Serves integer and colour members alike, so Color must be int for these pointers to convert. A
  // set boolField is checked first, then a nonzero slot, and only then this field.
  int ChartSettings::*intField = nullptr;
  bool ChartSettings::*boolField = nullptr;
  int slot = 0;  // 1..43 for the colour slots
  KindScope scope = KindScope::All;
  // When set, a missing key keeps the current value rather than reading as 0; only "Velikost
  // stínu" uses it.
  bool defaultIsCurrent = false;
};

constexpr std::string_view kLegend = "Legenda";
constexpr std::string_view kGraph = "Graf";
constexpr std::string_view kMore = "Další nastavení";
constexpr std::string_view kOptions = "Nastavení grafu";
constexpr std::string_view kLegendPosition = "Pozice legendy";
constexpr std::string_view kPrint = "Tisk";

// Every key in the order the writer writes them. Colours and integers read
// 0 when missing, Booleans true.
const std::vector<Row>& keyTable() {
  // Built once. The short initialisers are positional, so a Boolean row passes nullptr for
  // intField.
  static const std::vector<Row> rows = [] {
    std::vector<Row> r{
        {kLegend, "Barva pozadí", &ChartSettings::legendColor},
        {kLegend, "Barva linek", &ChartSettings::dividingLinesColor},
        {kLegend, "Barva stínu", &ChartSettings::legendShadowColor},
        {kLegend, "Zobrazení linek", nullptr, &ChartSettings::dividingLinesVisible},
        {kLegend, "Zobrazení legendy", nullptr, &ChartSettings::showInLegend},
        {.section = kLegend, .key = "Velikost stínu", .intField = &ChartSettings::legendShadowSize,
         .defaultIsCurrent = true},
        {kGraph, "Barva pozadí - Míchání barev -> Počáteční", &ChartSettings::gradientStart},
        {kGraph, "Barva pozadí - Míchání barev -> Konečná", &ChartSettings::gradientEnd},
        {kGraph, "Barva pozadí - Obyčejná barva", &ChartSettings::panelColor},
        {kGraph, "Barva popisku grafu", &ChartSettings::marksBackColor},
        {kGraph, "Zobrazení - Barvy", nullptr, &ChartSettings::gradientVisible},
    };
    // Keys "1. Barva výseče" through "43. Barva výseče", mapped to slots b1..b43.
    for (int slot = 1; slot <= kChartColourSlots; ++slot)
      r.push_back({.section = kMore, .key = std::to_string(slot) + ". Barva výseče", .slot = slot});
    // fourthOption is stored under "Použití vzoru" for pie charts and under "Tmavá 3D strana" for
    // the others, so each file holds just one of these keys. The "Tisk" keys reuse the
    // legend-position key names but sit in their own section.
    const Row tail[] = {
        {kOptions, "3D zobrazeni", nullptr, &ChartSettings::view3D},
        {kOptions, "Popis grafu", nullptr, &ChartSettings::marksVisible},
        {kOptions, "Další popis", nullptr, &ChartSettings::marksWithValue},
        {.section = kOptions, .key = "Použití vzoru", .boolField = &ChartSettings::fourthOption,
         .scope = KindScope::PieOnly},
        {.section = kOptions, .key = "Kruh", .boolField = &ChartSettings::circled, .scope = KindScope::PieOnly},
        {.section = kOptions, .key = "Tmavá 3D strana", .boolField = &ChartSettings::fourthOption,
         .scope = KindScope::OthersOnly},
        {kLegendPosition, "Nahoře", nullptr, &ChartSettings::legendTop},
        {kLegendPosition, "Dole", nullptr, &ChartSettings::legendBottom},
        {kLegendPosition, "Vpravo", nullptr, &ChartSettings::legendRight},
        {kLegendPosition, "Vlevo", nullptr, &ChartSettings::legendLeft},
        {kPrint, "Dole", nullptr, &ChartSettings::printPortrait},
        {kPrint, "Vpravo", nullptr, &ChartSettings::printLandscape},
        {kPrint, "Vlevo", nullptr, &ChartSettings::printWithoutBackground},
    };
    r.insert(r.end(), std::begin(tail), std::end(tail));
    return r;
  }();
  return rows;
}

bool applies(const Row& row, ChartKind kind) {
  switch (row.scope) {
    case KindScope::All: return true;
    case KindScope::PieOnly: return kind == ChartKind::Pie;
    case KindScope::OthersOnly: return kind != ChartKind::Pie;
  }
  // Reached only for a value outside the three enumerators.
  return true;
}

}  // namespace

std::string_view chartSettingsFileName(ChartKind kind) {
  switch (kind) {
    case ChartKind::Pie: return "Výsečový graf.ini";
    case ChartKind::Column: return "Sloupcový graf.ini";
    case ChartKind::Bar: return "Pruhový graf.ini";
    case ChartKind::Line: return "Spojnicový graf.ini";
  }
  // A kind outside the four enumerators gives an empty name.
  return {};
}

// Starts from current, so members whose rows do not apply to the kind keep their present values,
// e.g. circled for non-pie kinds. An empty file yields colours and slots of 0, every Boolean true
// and the current shadow size. Both print flags are then true, so the landscape fallback below
// does not fire.
ChartSettings readChartSettings(const IniFile& file, ChartKind kind, const ChartSettings& current) {
  ChartSettings s = current;
  for (const Row& row : keyTable()) {
    if (!applies(row, kind)) continue;
    if (row.boolField)
      s.*row.boolField = file.readBool(row.section, row.key, true);
    else if (row.slot > 0)
      s.slots[static_cast<std::size_t>(row.slot - 1)] = file.readInteger(row.section, row.key, 0);
    else
      s.*row.intField = file.readInteger(row.section, row.key, row.defaultIsCurrent ? current.*row.intField : 0);
  }
  // A file that ticks neither orientation prints on the landscape page.
  if (!s.printPortrait && !s.printLandscape) s.printLandscape = true;
  return s;
}

// Walks the same table and the same applies filter as readChartSettings, so it writes exactly the
// keys that the reader reads for this kind.
void writeChartSettings(IniFile& file, ChartKind kind, const ChartSettings& settings) {
  for (const Row& row : keyTable()) {
    if (!applies(row, kind)) continue;
    if (row.boolField)
      file.writeBool(row.section, row.key, settings.*row.boolField);
    else if (row.slot > 0)
      file.writeInteger(row.section, row.key, settings.slots[static_cast<std::size_t>(row.slot - 1)]);
    else
      file.writeInteger(row.section, row.key, settings.*row.intField);
  }
}

}  // namespace kvelbor
