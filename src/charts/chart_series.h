#pragma once

// What a chart shows: the column totals of the active journal as points.
//
// The chart input is what the chart chooser hands every chart window: the
// 37 column titles n1..n37 of the four journals and 43 value texts h1..h43
// (every column total and the balances and income and expense totals made
// from them). Each of the nine column sets draws a fixed run of them, each
// point with a colour from the default palette or from one of 43 colour
// slots, which keep the colours of every column set in the chart settings
// file. The tables here say which.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "journal/column_sets.h"
#include "platform/charting/chart_model.h"
#include "platform/ui/color.h"

namespace kvelbor {

inline constexpr int kChartTitleSlots = 37;
inline constexpr int kChartValueSlots = 43;
inline constexpr int kChartColourSlots = 43;

// The fixed labels of the total points (c1, c2, c3).
inline constexpr std::string_view kTotalLabels[3] = {"Celkem", "Celkem - Příjmy", "Celkem - Výdaje"};

struct ChartInput {
  std::array<std::string, kChartTitleSlots> titles;  // n1..n37
  std::array<std::string, kChartValueSlots> values;  // h1..h43, amount text
  std::array<std::string, 3> totalLabels{std::string(kTotalLabels[0]), std::string(kTotalLabels[1]),
                                         std::string(kTotalLabels[2])};
};

// The input from the main window's column titles and totals, read by name.
// Every value is exact: a single total in its amount form, a balance or a
// journal's income or expense total as the exact sum. A total that is not a
// number raises ConversionError.
ChartInput chartInput(const FieldReader& mainWindow);

using ColourSlots = std::array<platform::Color, kChartColourSlots>;  // b1..b43

// One point of a column set: where its label and value come from, its
// place in the default palette and its colour slot (all 1-based).
struct ChartPointSource {
  int title;       // n1..n37; 0 for a total point
  int totalLabel;  // c1..c3 when title is 0
  int value;       // h1..h43
  int palette;     // 1..12; 0 is the last point's white
  int slot;        // b1..b43
};

// The column set the switches choose: `ndph` exactly "0" is the VAT payer,
// any other text the non-payer; `dan` item 0 the tax-base journal, any other
// the non-tax one; the non-payer tax-base journal by `pocetp` "3".."8".
// Anything else chooses none.
std::optional<ColumnSet> chartColumnSet(std::string_view ndph, int danItem, std::string_view pocetp);

// The points of a column set in the order they are appended.
std::span<const ChartPointSource> chartPointSources(ColumnSet set);

// The colour of a palette position (0: white).
platform::Color paletteColour(int position);
// Every slot with the palette colour of the point it serves.
ColourSlots defaultColourSlots();

// Empties the series and appends the points of the set, coloured from the
// palette or from the slots. A value that is not a number raises
// ConversionError; the points before it stay.
void fillChartSeries(platform::charting::ChartModel& chart, ColumnSet set, const ChartInput& input);
void fillChartSeriesStored(platform::charting::ChartModel& chart, ColumnSet set, const ChartInput& input,
                           const ColourSlots& slots);

// Copies each point's colour into its slot; the other sets' slots stay.
void storePointColours(const platform::charting::ChartModel& chart, ColumnSet set, ColourSlots& slots);

}  // namespace kvelbor
