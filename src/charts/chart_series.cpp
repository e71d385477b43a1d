/*
 * Turns the main window's column titles and totals into chart points and keeps each point's colour
 * in a slot. chartInput reads 37 titles and builds 43 amount texts by summing named totals.
 * chartColumnSet maps the window's switches to a column set, and chartPointSources gives that
 * set's fixed run of points. fill clears a chart model and appends one point per table row: the
 * value and label come from the input, and the colour comes from the palette or from stored slots.
 * storePointColours copies the chart's colours back into the same slots.
 */
#include "charts/chart_series.h"

#include <cstddef>
#include <vector>

#include "platform/text/decimal.h"

namespace kvelbor {

using namespace platform;

namespace {

// The main window's column titles, in the order of n1..n37.
constexpr std::string_view kTitleFields[kChartTitleSlots] = {
    "label7",   "label8",   "label10",  "label11",  "label12",  "label16",  "label17",  "label18",
    "label19",  "label20",  "labeln1",  "labeln2",  "labeln3",  "labeln4",  "labelp1",  "labelp2",
    "labelp3",  "labelp4",  "labelp5",  "labelp6",  "labelp7",  "labelp8",  "labelp9",  "labelp10",
    "labelp11", "labelp12", "labelp13", "labelp14", "labelp15", "labelp16", "labelp17", "labelp18",
    "labelp19", "labelp20", "labelp21", "labelp22", "labelp23"};

// h1..h43: the totals each value adds up; a leading "-" subtracts.
constexpr std::string_view kValueTerms[kChartValueSlots] = {
    "Penize1", "penize2", "penize3", "penize4", "penize5",
    "Penize1 -penize2",
    "penizep1", "penizep2", "penizep3", "penizep4", "penizep5",
    "penizen1", "penizen2", "penizen3", "penizen4",
    "penizen1 penizen2",
    "penizen3 penizen4",
    "penize1p", "penize2p", "penize3p", "penize4p", "penize5p",
    "penizep1p", "penizep2p", "penizep3p", "penizep4p", "penizep5p", "penizep6p", "penizep7p",
    "penize1p -penize2p",
    "penizeppn1", "penizeppn3", "penizeppn4", "penizeppn5",
    "penizeppn2", "penizeppn6", "penizeppn7", "penizeppn8", "penizeppn9", "penizeppn10", "penizeppn11",
    "penizeppn1 penizeppn3 penizeppn4 penizeppn5",
    "penizeppn2 penizeppn6 penizeppn7 penizeppn8 penizeppn9 penizeppn10 penizeppn11"};

// paletteColour maps palette positions 1..12 to entries 0..11. Position 0, used by the last total
// point of every set, falls outside this range and gives white.
constexpr Color kPalette[12] = {clMaroon, clBlue,  clYellow,    clLime, clRed,  clGreen,
                                clBtnFace, clHighlight, clFuchsia, clAqua, clInactiveCaption, clBlack};

// The non-payer tax-base journal at item count 8; smaller counts leave out
// the last item columns (rows 6..10), never the total.
constexpr ChartPointSource kNonPayerTaxBase[] = {
    {1, 0, 1, 1, 1},  {2, 0, 2, 2, 2},  {3, 0, 3, 3, 3},   {4, 0, 4, 4, 4},    {5, 0, 5, 5, 5},  {6, 0, 7, 6, 7},
    {7, 0, 8, 7, 8},  {8, 0, 9, 8, 9},  {9, 0, 10, 9, 10}, {10, 0, 11, 10, 11}, {0, 1, 6, 0, 6},
};
// Each row is title, totalLabel, value, palette, slot. Columns n11..n14 read h12..h15. They are
// followed by total c2 on h16 (penizen1 + penizen2) and total c3 on h17 (penizen3 + penizen4).
constexpr ChartPointSource kNonPayerNonTax[] = {
    {11, 0, 12, 1, 12}, {12, 0, 13, 2, 13}, {13, 0, 14, 3, 14}, {14, 0, 15, 4, 15}, {0, 2, 16, 5, 16}, {0, 3, 17, 0, 17},
};
// Columns n15..n26 read h18..h29 with palette 1..12. The closing total c1 reads h30, which is
// penize1p minus penize2p.
constexpr ChartPointSource kPayerTaxBase[] = {
    {15, 0, 18, 1, 18},  {16, 0, 19, 2, 19},  {17, 0, 20, 3, 20},  {18, 0, 21, 4, 21},  {19, 0, 22, 5, 22},
    {20, 0, 23, 6, 23},  {21, 0, 24, 7, 24},  {22, 0, 25, 8, 25},  {23, 0, 26, 9, 26},  {24, 0, 27, 10, 27},
    {25, 0, 28, 11, 28}, {26, 0, 29, 12, 29}, {0, 1, 30, 0, 30},
};
// Columns n27..n37 read h31..h41. They are followed by c2 on h42 and c3 on h43, the two sums of
// the penizeppn totals.
constexpr ChartPointSource kPayerNonTax[] = {
    {27, 0, 31, 1, 31},  {28, 0, 32, 2, 32},  {29, 0, 33, 3, 33},  {30, 0, 34, 4, 34},  {31, 0, 35, 5, 35},
    {32, 0, 36, 6, 36},  {33, 0, 37, 7, 37},  {34, 0, 38, 8, 38},  {35, 0, 39, 9, 39},  {36, 0, 40, 10, 40},
    {37, 0, 41, 11, 41}, {0, 2, 42, 12, 42}, {0, 3, 43, 0, 43},
};

// The non-payer tax-base sets, one a item count 3..8, made once.
const std::vector<ChartPointSource>& nonPayerTaxBase(int itemCount) {
  // Built on the first call. For count N, the set is the first 5 + (N - 3) rows plus the total
  // row. Count 3 gives five columns and the total (6 points); count 8 gives the whole 11-row
  // table.
  static const auto sets = [] {
    std::array<std::vector<ChartPointSource>, 6> made;
    for (int count = 3; count <= 8; ++count) {
      auto& points = made[static_cast<std::size_t>(count - 3)];
      points.assign(std::begin(kNonPayerTaxBase), std::begin(kNonPayerTaxBase) + 5 + (count - 3));
      points.push_back(std::end(kNonPayerTaxBase)[-1]);
    }
    return made;
  }();
  // itemCount must lie in 3..8.
  return sets[static_cast<std::size_t>(itemCount - 3)];
}

// Points are appended in table order, and storePointColours relies on that order. Each value is
// parsed from its h text and narrowed to double. A point with title 0 takes its label from
// totalLabels instead.
template <typename ColourOf>
void fill(charting::ChartModel& chart, ColumnSet set, const ChartInput& input, ColourOf colourOf) {
  chart.clear();
  for (const ChartPointSource& point : chartPointSources(set)) {
    const double value =
        static_cast<double>(parseAmount(input.values[static_cast<std::size_t>(point.value - 1)]).toLongDouble());
    const std::string& label = point.title > 0 ? input.titles[static_cast<std::size_t>(point.title - 1)]
                                               : input.totalLabels[static_cast<std::size_t>(point.totalLabel - 1)];
    chart.append(value, label, colourOf(point));
  }
}

}  // namespace

// Each kValueTerms entry is split at single spaces. Every term names a field whose amount is
// added, or subtracted if the term starts with '-'. For example, "Penize1 -penize2" gives Penize1
// minus penize2, and formatAmount turns the exact sum back into text.
ChartInput chartInput(const FieldReader& mainWindow) {
  ChartInput input;
  for (std::size_t i = 0; i < input.titles.size(); ++i) input.titles[i] = mainWindow(kTitleFields[i]);
  for (std::size_t i = 0; i < input.values.size(); ++i) {
    Decimal sum;
    std::string_view terms = kValueTerms[i];
    while (!terms.empty()) {
      const std::size_t blank = terms.find(' ');
      std::string_view term = terms.substr(0, blank);
      terms = blank == std::string_view::npos ? std::string_view() : terms.substr(blank + 1);
      const bool subtract = term.front() == '-';
      if (subtract) term.remove_prefix(1);
      const Decimal total = parseAmount(mainWindow(term));
      sum = subtract ? sum - total : sum + total;
    }
    input.values[i] = formatAmount(sum);
  }
  return input;
}

// The non-payer's tax-base journal needs pocetp to be one digit. "5" yields NonPayerTaxBase3 + 2,
// which relies on the six NonPayerTaxBase enumerators being consecutive. "2", "9", "10" or empty
// yield none. The non-payer's non-tax journal ignores pocetp.
std::optional<ColumnSet> chartColumnSet(std::string_view ndph, int danItem, std::string_view pocetp) {
  if (ndph == "0") return danItem == 0 ? ColumnSet::PayerTaxBase : ColumnSet::PayerNonTax;
  if (danItem != 0) return ColumnSet::NonPayerNonTax;
  if (pocetp.size() != 1 || pocetp[0] < '3' || pocetp[0] > '8') return std::nullopt;
  return static_cast<ColumnSet>(static_cast<int>(ColumnSet::NonPayerTaxBase3) + (pocetp[0] - '3'));
}

// The three fixed sets return their tables directly. Every other enumerator is treated as a
// non-payer tax-base set and turned back into its item count, e.g. NonPayerTaxBase5 gives 5.
std::span<const ChartPointSource> chartPointSources(ColumnSet set) {
  switch (set) {
    case ColumnSet::NonPayerNonTax: return kNonPayerNonTax;
    case ColumnSet::PayerTaxBase: return kPayerTaxBase;
    case ColumnSet::PayerNonTax: return kPayerNonTax;
    default: return nonPayerTaxBase(3 + static_cast<int>(set) - static_cast<int>(ColumnSet::NonPayerTaxBase3));
  }
}

Color paletteColour(int position) {
  return position >= 1 && position <= 12 ? kPalette[position - 1] : clWhite;
}

// NonPayerTaxBase8 holds every row of its table. Together the four tables cover slots 1..43 once
// each (1..11, 12..17, 18..30, 31..43), so every slot is assigned a colour.
ColourSlots defaultColourSlots() {
  ColourSlots slots{};
  for (ColumnSet set : {ColumnSet::NonPayerTaxBase8, ColumnSet::NonPayerNonTax, ColumnSet::PayerTaxBase,
                        ColumnSet::PayerNonTax})
    for (const ChartPointSource& point : chartPointSources(set))
      slots[static_cast<std::size_t>(point.slot - 1)] = paletteColour(point.palette);
  return slots;
}

void fillChartSeries(charting::ChartModel& chart, ColumnSet set, const ChartInput& input) {
  fill(chart, set, input, [](const ChartPointSource& point) { return paletteColour(point.palette); });
}

// Same points as fillChartSeries, but each colour is read from the point's slot, so colours kept
// by storePointColours come back.
void fillChartSeriesStored(charting::ChartModel& chart, ColumnSet set, const ChartInput& input,
                           const ColourSlots& slots) {
  fill(chart, set, input,
       [&slots](const ChartPointSource& point) { return slots[static_cast<std::size_t>(point.slot - 1)]; });
}

// Pairs chart points with table rows by position, stopping at the shorter of the two. The result
// is right only when the chart was filled from the same set.
void storePointColours(const charting::ChartModel& chart, ColumnSet set, ColourSlots& slots) {
  const std::span<const ChartPointSource> points = chartPointSources(set);
  for (std::size_t i = 0; i < points.size() && i < chart.count(); ++i)
    slots[static_cast<std::size_t>(points[i].slot - 1)] = chart.points()[i].color;
}

}  // namespace kvelbor
