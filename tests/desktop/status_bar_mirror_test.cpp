#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <vector>

#include "desktop/mirrors/mirrors.h"

namespace kvelbor::desktop {
namespace {

// Where the fields of a status bar go: their own widths while the texts fit,
// wider for a long text, and the room beyond a short text given up so that
// the last field still shows its own.
TEST(StatusFieldBoxes, AFieldTakesItsTextsWidthAndTheOthersMakeRoom) {
  const int m = 2 * kStatusFieldMargin;
  const struct {
    const char* what;
    std::vector<int> widths;
    std::vector<int> texts;
    int bar;
    std::vector<int> lefts;  // of every field
    int lastWidth;
  } cases[] = {
      {"texts that fit keep the widths", {100, 120, 80}, {50, 60, 40}, 400, {0, 100, 220}, 180},
      {"a long text widens its field", {100, 120, 80}, {150, 60, 40}, 400, {0, 150 + m, 270 + m}, 130 - m},
      {"the field before the last gives up its spare room", {100, 120, 80}, {150, 60, 120}, 400,
       {0, 150 + m, 400 - 120 - m}, 120 + m},
      {"then the one before it", {200, 120, 80}, {50, 118, 120}, 400, {0, 150, 400 - 120 - m}, 120 + m},
      {"what cannot be made room for ends at the bar", {100, 120}, {500, 10}, 300, {0, 300}, 0},
      {"an empty field gives up room too", {100, 120, 80}, {0, 200, 40}, 330, {0, 78, 330 - 40 - m}, 40 + m},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<QRect> boxes = statusFieldBoxes(c.widths, c.texts, QSize(c.bar, 20));
    ASSERT_EQ(boxes.size(), c.widths.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_EQ(boxes[i].left(), c.lefts[i]) << i;
      EXPECT_EQ(boxes[i].height(), 20);
      if (i + 1 < boxes.size()) {
        EXPECT_EQ(boxes[i].right() + 1, boxes[i + 1].left()) << i;
      }
    }
    EXPECT_EQ(boxes.back().width(), c.lastWidth);
  }
}

}  // namespace
}  // namespace kvelbor::desktop
