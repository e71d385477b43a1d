/*
 * Tests the pure layout functions of the status area. statusAreaLayout turns a number of status
 * bars and an info-strip flag into heights and visibilities, and statusPanelFormats gives each
 * panel of a column set a width source and a frame. The second test turns a whole format list into
 * one compact string, so each column set is compared in a single check.
 */
#include "main/status_area.h"

#include <gtest/gtest.h>

namespace kvelbor {
namespace {

TEST(StatusArea, HeightsByBarsAndInfoStrip) {
  const struct {
    int bars;
    bool infoStrip;
    // Fields in the order areaHeight, lowerBarVisible, helperPanelHeight, infoStripVisible,
    // infoStripHeight, as compared below.
    StatusAreaLayout layout;
  } cases[] = {
      {1, true, {55, false, 33, true, 31}},
      {2, true, {80, true, 33, true, 31}},
      {1, false, {25, false, 2, false, 31}},
      {2, false, {51, true, 2, false, 31}},
  };
  // Worked: with one bar the strip raises the area from 25 to 55 and the helper panel from 2 to
  // 33; the lower bar is visible only with two bars, and the strip height stays 31 even when the
  // strip is hidden.
  for (const auto& c : cases) {
    const StatusAreaLayout l = statusAreaLayout(c.bars, c.infoStrip);
    SCOPED_TRACE(std::to_string(c.bars) + (c.infoStrip ? " with strip" : " without strip"));
    EXPECT_EQ(l.areaHeight, c.layout.areaHeight);
    EXPECT_EQ(l.lowerBarVisible, c.layout.lowerBarVisible);
    EXPECT_EQ(l.helperPanelHeight, c.layout.helperPanelHeight);
    EXPECT_EQ(l.infoStripVisible, c.layout.infoStripVisible);
    EXPECT_EQ(l.infoStripHeight, c.layout.infoStripHeight);
  }
}

// The status panel widths of every set: U/L panel = number of the "pn" spin
// edit it takes its width from, "-" when it keeps its width; then "f" for a
// flat frame, "l" for a lowered one.
TEST(StatusArea, PanelWidthsAndFramesOfEverySet) {
  const struct {
    ColumnSet set;
    const char* formats;
  } cases[] = {
      {ColumnSet::NonPayerTaxBase3, "U0=1 U1=2 U2=3 U3=4 U4=5 U5=6 U6=-f U7=-f"},
      {ColumnSet::NonPayerTaxBase4, "U0=7 U1=8 U2=9 U3=10 U4=11 U5=-f U6=-f U7=-f L0=12l L1=13l L2=-f L3=-f L4=-f L5=-f L6=-f"},
      {ColumnSet::NonPayerTaxBase5,
       "U0=14 U1=15 U2=16 U3=17 U4=18 U5=-f U6=-f U7=-f L0=19l L1=20l L2=21l L3=-f L4=-f L5=-f L6=-f"},
      {ColumnSet::NonPayerTaxBase6,
       "U0=22 U1=23 U2=24 U3=25 U4=26 U5=-f U6=-f U7=-f L0=27l L1=28l L2=29l L3=30l L4=-f L5=-f L6=-f"},
      {ColumnSet::NonPayerTaxBase7,
       "U0=31 U1=32 U2=33 U3=34 U4=35 U5=-f U6=-f U7=-f L0=36l L1=37l L2=38l L3=39l L4=40l L5=-f L6=-f"},
      {ColumnSet::NonPayerTaxBase8,
       "U0=41 U1=42 U2=43 U3=44 U4=45 U5=-f U6=-f U7=-f L0=46l L1=47l L2=48l L3=49l L4=50l L5=51l L6=-f"},
      {ColumnSet::NonPayerNonTax, "U0=52 U1=53 U2=54 U3=55 U4=56 U5=57l U6=-f U7=-f"},
      {ColumnSet::PayerTaxBase,
       "U0=58 U1=59 U2=60 U3=61 U4=62 U5=63 U6=64l U7=-f L0=65 L1=66 L2=67 L3=68 L4=69 L5=70 L6=-f"},
      {ColumnSet::PayerNonTax,
       "U0=71 U1=72 U2=73 U3=74 U4=75 U5=76 U6=77l U7=-f L0=78 L1=79 L2=80 L3=81 L4=82 L5=83 L6=-f"},
  };
  // Returns the number after "pn" and checks every requested name starts with it, so each width in
  // the expected string is the number of the spin edit read, e.g. pn12 gives 12.
  const NumberReader spin = [](std::string_view name) {
    EXPECT_EQ(name.substr(0, 2), "pn");
    return std::stoi(std::string(name.substr(2)));
  };
  for (const auto& c : cases) {
    std::string text;
    // Panels are written in the order returned; in every expected string the upper bar's panels
    // come before the lower bar's.
    for (const StatusPanelFormat& f : statusPanelFormats(c.set, spin)) {
      text += (text.empty() ? "" : " ") + std::string(f.bar == StatusLineBar::Upper ? "U" : "L") +
              std::to_string(f.panel) + "=" + (f.width ? std::to_string(*f.width) : "-");
      // A frame other than None or Lowered adds no letter.
      if (f.frame == platform::Bevel::None) text += "f";
      if (f.frame == platform::Bevel::Lowered) text += "l";
    }
    EXPECT_EQ(text, c.formats);
  }
}

}  // namespace
}  // namespace kvelbor
