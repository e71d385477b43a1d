/*
 * Checks how journal values become chart points and how stored colour slots are read and written
 * back. It also checks how the journal switches pick a column set, how chartInput reads and totals
 * the main window's fields, and that a bad number throws. numberedInput gives every point a
 * traceable label and value. kSets lists, for each column set, the expected labels, slot numbers
 * and palette in point order.
 */
#include "charts/chart_series.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"

namespace kvelbor {
namespace {

using namespace platform;
using charting::ChartModel;

// Titles "T1".."T37" and values h<k> = k + 0,25, so every point shows where
// its label and value came from.
ChartInput numberedInput() {
  ChartInput input;
  for (std::size_t i = 0; i < input.titles.size(); ++i) input.titles[i] = "T" + std::to_string(i + 1);
  // Values use a decimal comma, so slot k parses as k.25, which is why the first test compares
  // against c.values[i] + 0.25.
  for (std::size_t i = 0; i < input.values.size(); ++i) input.values[i] = std::to_string(i + 1) + ",25";
  return input;
}

// One expected chart for each column set; labels, values and colours are parallel vectors in point
// order.
struct SetCase {
  ColumnSet set;
  std::vector<std::string> labels;
  std::vector<int> values;  // h slot numbers
  std::vector<Color> colours;
};

// In the non-payer tax-base sets the "Celkem" point comes last but reads slot 6, so from
// NonPayerTaxBase4 on, the items after T5 read slots 7 and up. For example, NonPayerTaxBase4's
// sixth point, T6, reads h7, and its seventh, Celkem, reads h6.
const SetCase kSets[] = {
    {ColumnSet::NonPayerTaxBase3,
     {"T1", "T2", "T3", "T4", "T5", "Celkem"},
     {1, 2, 3, 4, 5, 6},
     {clMaroon, clBlue, clYellow, clLime, clRed, clWhite}},
    {ColumnSet::NonPayerTaxBase4,
     {"T1", "T2", "T3", "T4", "T5", "T6", "Celkem"},
     {1, 2, 3, 4, 5, 7, 6},
     {clMaroon, clBlue, clYellow, clLime, clRed, clGreen, clWhite}},
    {ColumnSet::NonPayerTaxBase6,
     {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "Celkem"},
     {1, 2, 3, 4, 5, 7, 8, 9, 6},
     {clMaroon, clBlue, clYellow, clLime, clRed, clGreen, clBtnFace, clHighlight, clWhite}},
    {ColumnSet::NonPayerTaxBase8,
     {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9", "T10", "Celkem"},
     {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 6},
     {clMaroon, clBlue, clYellow, clLime, clRed, clGreen, clBtnFace, clHighlight, clFuchsia, clAqua, clWhite}},
    {ColumnSet::NonPayerNonTax,
     {"T11", "T12", "T13", "T14", "Celkem - Příjmy", "Celkem - Výdaje"},
     {12, 13, 14, 15, 16, 17},
     {clMaroon, clBlue, clYellow, clLime, clRed, clWhite}},
    {ColumnSet::PayerTaxBase,
     {"T15", "T16", "T17", "T18", "T19", "T20", "T21", "T22", "T23", "T24", "T25", "T26", "Celkem"},
     {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
     {clMaroon, clBlue, clYellow, clLime, clRed, clGreen, clBtnFace, clHighlight, clFuchsia, clAqua,
      clInactiveCaption, clBlack, clWhite}},
    {ColumnSet::PayerNonTax,
     {"T27", "T28", "T29", "T30", "T31", "T32", "T33", "T34", "T35", "T36", "T37", "Celkem - Příjmy",
      "Celkem - Výdaje"},
     {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43},
     {clMaroon, clBlue, clYellow, clLime, clRed, clGreen, clBtnFace, clHighlight, clFuchsia, clAqua,
      clInactiveCaption, clBlack, clWhite}},
};

TEST(ChartSeries, EveryColumnSetDrawsItsColumnsAndTotalsInThePalette) {
  const ChartInput input = numberedInput();
  for (const SetCase& c : kSets) {
    SCOPED_TRACE(static_cast<int>(c.set));
    ChartModel chart;
    chart.append(99, "left over", clRed);  // a fill starts empty
    fillChartSeries(chart, c.set, input);
    // ASSERT ends this case so the loop below never indexes past the expected vectors.
    ASSERT_EQ(chart.count(), c.labels.size());
    for (std::size_t i = 0; i < chart.count(); ++i) {
      EXPECT_EQ(chart.points()[i].label, c.labels[i]) << i;
      EXPECT_DOUBLE_EQ(chart.points()[i].value, c.values[i] + 0.25) << i;
      EXPECT_EQ(chart.points()[i].color, c.colours[i]) << i;
    }
  }
}

TEST(ChartSeries, StoredColoursComeFromTheSetsOwnSlotsAndGoBackThere) {
  ColourSlots slots{};
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = static_cast<Color>(1000 + i + 1);  // slot k holds 1000 + k
  ChartModel chart;
  // The stored fill takes the colour of slot k from slots[k-1], the same numbering as the h slots,
  // so the colours follow NonPayerTaxBase4's slot order 1..5, 7, 6.
  fillChartSeriesStored(chart, ColumnSet::NonPayerTaxBase4, numberedInput(), slots);
  std::vector<Color> colours;
  for (const auto& point : chart.points()) colours.push_back(point.color);
  EXPECT_EQ(colours, (std::vector<Color>{1001, 1002, 1003, 1004, 1005, 1007, 1006}));

  // Recoloured points return to their slots; no other slot changes.
  chart.setPointColor(5, clLime);  // "Položka 1"
  chart.setPointColor(6, clNavy);  // "Celkem"
  ColourSlots stored = slots;
  // Point 5 uses slot 7 and point 6 slot 6, so the write-back lands at indices 6 and 5, crossed
  // relative to point order.
  storePointColours(chart, ColumnSet::NonPayerTaxBase4, stored);
  ColourSlots expected = slots;
  expected[6] = clLime;
  expected[5] = clNavy;
  EXPECT_EQ(stored, expected);
}

// Each index checked is slot k-1, holding the kSets colour of the point that uses slot k. Index 16
// is slot 17, the non-payer non-tax "Celkem - Výdaje", and index 29 is the payer tax-base
// "Celkem". Index 41 is the payer non-tax twelfth point in black, and index 42 its expense total.
TEST(ChartSeries, DefaultSlotsHoldThePaletteOfThePointsTheyServe) {
  const ColourSlots slots = defaultColourSlots();
  EXPECT_EQ(slots[0], clMaroon);
  EXPECT_EQ(slots[5], clWhite);  // "Celkem" of the non-payer tax-base journal
  EXPECT_EQ(slots[6], clGreen);  // its "Položka 1"
  EXPECT_EQ(slots[16], clWhite);
  EXPECT_EQ(slots[29], clWhite);
  EXPECT_EQ(slots[41], clBlack);
  EXPECT_EQ(slots[42], clWhite);
}

TEST(ChartSeries, TheSwitchesChooseTheColumnSet) {
  struct Case {
    const char* ndph;
    int dan;
    const char* pocetp;
    std::optional<ColumnSet> set;
  };
  // A dan of 0 picks a tax-base set and any other value, 1 or 5, the non-tax one. With ndph "0"
  // the item count makes no difference in these cases. Any other ndph, even "x", counts as
  // non-payer; there the tax-base set follows pocetp: 3 and 8 map to their sets, while "9", empty
  // and "33" give no set.
  const Case cases[] = {
      {"0", 0, "", ColumnSet::PayerTaxBase},    {"0", 1, "9", ColumnSet::PayerNonTax},
      {"0", 5, "3", ColumnSet::PayerNonTax},    {"1", 1, "", ColumnSet::NonPayerNonTax},
      {"1", 0, "3", ColumnSet::NonPayerTaxBase3}, {"x", 0, "8", ColumnSet::NonPayerTaxBase8},
      {"1", 0, "9", std::nullopt},              {"1", 0, "", std::nullopt},
      {"1", 0, "33", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(chartColumnSet(c.ndph, c.dan, c.pocetp), c.set) << c.ndph << " " << c.dan << " " << c.pocetp;
}

TEST(ChartInputFromTheMainWindow, TotalsAreExactAndAnUnreadableOneRaises) {
  FieldTexts fields;
  fields["label7"] = "Tržby";
  fields["Penize1"] = "0,1";
  fields["penize2"] = "0,3";
  fields["penizen1"] = "0,1";
  fields["penizen2"] = "0,2";
  fields["penizeppn2"] = "1E3";
  fields["penizeppn11"] = "0,5";
  for (const char* name : {"penize3", "penize4", "penize5", "penizep1", "penizep2", "penizep3", "penizep4",
                           "penizep5", "penizen3", "penizen4", "penize1p", "penize2p", "penize3p", "penize4p",
                           "penize5p", "penizep1p", "penizep2p", "penizep3p", "penizep4p", "penizep5p", "penizep6p",
                           "penizep7p", "penizeppn1", "penizeppn3", "penizeppn4", "penizeppn5", "penizeppn6",
                           "penizeppn7", "penizeppn8", "penizeppn9", "penizeppn10"})
    fields[name] = "0";
  const ChartInput input = chartInput(fieldReader(fields));
  EXPECT_EQ(input.titles[0], "Tržby");
  EXPECT_EQ(input.values[0], "0,1");
  EXPECT_EQ(input.values[5], "-0,2");    // h6: income less expense
  EXPECT_EQ(input.values[15], "0,3");    // h16: exactly, not 0,30000000000000004
  // "1E3" shows that exponent notation is read; results are written with a decimal comma and no
  // trailing zeros.
  EXPECT_EQ(input.values[34], "1000");   // h35
  EXPECT_EQ(input.values[42], "1000,5");  // h43
  EXPECT_EQ(input.values[41], "0");

  // One unreadable field makes the whole read throw rather than return a partial input.
  fields["penizep7p"] = "12a";
  EXPECT_THROW(chartInput(fieldReader(fields)), ConversionError);
}

TEST(ChartSeries, AnUnreadableValueStopsTheFillWhereItStands) {
  ChartInput input = numberedInput();
  input.values[2] = "x";  // h3, the third point of the non-payer tax-base journal
  ChartModel chart;
  EXPECT_THROW(fillChartSeries(chart, ColumnSet::NonPayerTaxBase3, input), ConversionError);
  // Points appended before the failure stay: h1 and h2 made two points, and the model is not
  // rolled back.
  EXPECT_EQ(chart.count(), 2u);
}

}  // namespace
}  // namespace kvelbor
