#include "platform/bands/text_metrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixed_metrics.h"
#include "platform/bands/report_units.h"

namespace kvelbor::platform {
namespace {

Font arial(int size, int style = 0) {
  Font f;
  f.setName("Arial");
  f.setSize(size);
  f.setStyle(style);
  return f;
}

TEST(BreakLines, WrapsAtBlanksKeepsOtherBlanksAndNeverSplitsAWord) {
  const testing::FixedMetrics metrics;  // 1 mm per character at 10 pt
  struct Case {
    const char* text;
    double width;
    bool wrap;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 10, true, {}},
      {"Příjmy:", 10, true, {"Příjmy:"}},
      {"aaaa bbbb cccc", 9, true, {"aaaa bbbb", "cccc"}},
      {"aaaa bbbb cccc", 8.9, true, {"aaaa", "bbbb", "cccc"}},
      {"aaaa   bbbb", 20, true, {"aaaa   bbbb"}},
      // The blanks at a break go; leading and trailing blanks stay.
      {"  aaaa  bbbb  ", 7, true, {"  aaaa", "bbbb  "}},
      // A word wider than the box keeps a line of its own.
      {"a dlouhéslovo b", 5, true, {"a", "dlouhéslovo", "b"}},
      // Line breaks always break, also without word wrap; an empty line stays.
      {"jedna\r\ndvě\rtři\n\nčtyři", 100, true, {"jedna", "dvě", "tři", "", "čtyři"}},
      {"aaaa bbbb cccc", 5, false, {"aaaa bbbb cccc"}},
      {"aaaa\rbbbb", 1, false, {"aaaa", "bbbb"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(breakLines(c.text, c.width, c.wrap, arial(10), metrics), c.lines) << c.text << " in " << c.width;
}

TEST(AverageTextMetrics, MeasureByCharacterClassSizeAndBoldness) {
  const AverageTextMetrics metrics;
  struct Case {
    const char* text;
    Font font;
    double em;  // widths in em of the font size
  };
  const Case cases[] = {
      {"", arial(10), 0},
      {"a", arial(10), 0.5},
      {"A1 ", arial(10), 0.667 + 0.556 + 0.278},
      {"ř", arial(10), 0.556},  // one character, two bytes
      {"a", arial(20), 0.5},
      {"a", arial(10, fsBold), 0.55},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(metrics.textWidth(c.font, c.text), c.em * c.font.size() * kMmPerPoint, 1e-9) << c.text;
  EXPECT_NEAR(metrics.lineHeight(arial(10)), 1.15 * 10 * kMmPerPoint, 1e-9);
}

}  // namespace
}  // namespace kvelbor::platform
