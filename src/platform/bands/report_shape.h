#pragma once

#include <string>

#include "platform/bands/report_item.h"
#include "platform/ui/color.h"

namespace kvelbor::platform {

enum class ReportShapeKind { VerticalLine, HorizontalLine, Rectangle };

// A line or an outlined rectangle on a band. A vertical line runs down the
// middle of the shape's bounds (a shape 0.3 mm wide draws a line there), a
// horizontal line across their middle; a rectangle outlines the bounds. The
// pen is penWidth report pixels wide.
class ReportShape : public ReportItem {
 public:
  explicit ReportShape(std::string name = {}, ReportShapeKind kind = ReportShapeKind::VerticalLine)
      : ReportItem(std::move(name)), kind_(kind) {}

  ReportShapeKind kind() const { return kind_; }
  void setKind(ReportShapeKind k) { kind_ = k; }
  Color penColor() const { return penColor_; }
  void setPenColor(Color c) { penColor_ = c; }
  int penWidth() const { return penWidth_; }
  void setPenWidth(int w) { penWidth_ = w; }

 private:
  ReportShapeKind kind_;
  Color penColor_ = clBlack;
  int penWidth_ = 1;
};

}  // namespace kvelbor::platform
