/*
 * Checks that nameFilters turns a bar-separated list of captions and patterns into name filters,
 * each caption kept as written and followed by its patterns in parentheses, semicolons becoming
 * spaces.
 */
#include "desktop/file_filter.h"

#include <gtest/gtest.h>

namespace kvelbor::desktop {
namespace {

TEST(FileFilterTest, CaptionsStayAndPatternsMatch) {
  const struct {
    const char* filter;
    QStringList expected;
  } cases[] = {
      {"Kvelbor (*.ucet)|*.ucet", {"Kvelbor (*.ucet) (*.ucet)"}},
      // Patterns without a wildcard match as if they had one.
      {"BMP - Windows bitmap|.bmp|WMF - Windows MetaFile|.wmf",
       {"BMP - Windows bitmap (*.bmp)", "WMF - Windows MetaFile (*.wmf)"}},
      {"Texty|*.txt;*.csv", {"Texty (*.txt *.csv)"}},
      {"Všechny soubory", {"Všechny soubory (*)"}},
      {"", {}},
  };
  // A caption with no pattern matches every file as "(*)", and an empty filter gives no filters;
  // each mismatch names its input.
  for (const auto& c : cases) EXPECT_EQ(nameFilters(c.filter), c.expected) << c.filter;
}

}  // namespace
}  // namespace kvelbor::desktop
