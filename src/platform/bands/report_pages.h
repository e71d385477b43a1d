#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/bands/page_setup.h"
#include "platform/bands/report_units.h"
#include "platform/ui/alignment.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"

namespace kvelbor::platform {

// A filled rectangle (a band's or label's background, a rule drawn as a
// one-pixel label).
struct FillRect {
  MmRect rect;
  Color color = clWhite;
  friend bool operator==(const FillRect&, const FillRect&) = default;
};

// A straight line between two points, centred on them; width in mm.
struct LineSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Color color = clBlack;
  double width = kMmPerReportPixel;
  friend bool operator==(const LineSegment&, const LineSegment&) = default;
};

// One line of text, already broken: drawn in rect with its top at rect.top,
// aligned horizontally inside rect, and cut off outside clip. The font's size
// is never 0 here.
struct TextRun {
  MmRect rect;
  MmRect clip;
  std::string text;
  Font font;
  Alignment alignment = Alignment::Left;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

using PagePrimitive = std::variant<FillRect, LineSegment, TextRun>;

// One generated page: its paper size in millimetres and what is drawn on it,
// in drawing order (later items over earlier ones).
struct ReportPage {
  int number = 1;
  double width = 0;
  double height = 0;
  std::vector<PagePrimitive> items;

  // The text runs, fills and lines of the page, in drawing order.
  std::vector<const TextRun*> texts() const;
  std::vector<const FillRect*> fills() const;
  std::vector<const LineSegment*> lines() const;
  // The first text run with exactly this text, or null.
  const TextRun* findText(std::string_view text) const;
};

// A generated report: the pages and how they go to paper.
struct ReportPages {
  std::string title;  // the print job's name
  Orientation orientation = Orientation::Portrait;
  std::vector<ReportPage> pages;

  int pageCount() const { return static_cast<int>(pages.size()); }
};

}  // namespace kvelbor::platform
