#pragma once

#include <string>
#include <vector>

#include "platform/bands/report_frame.h"
#include "platform/bands/report_item.h"
#include "platform/ui/color.h"
#include "platform/ui/component.h"

namespace kvelbor::platform {

class Report;

// Where a band prints:
// - PageHeader at the top of each page, ColumnHeader under it (the top of
//   every page's table);
// - Child right under its parent band, wherever that prints;
// - Detail once for every record the report's need-data event announces;
// - Summary once after the last detail, before the footer;
// - PageFooter at the bottom of each page;
// - GroupFooter never: the report has no groups, so a band given this type
//   is switched off until its type changes back.
enum class BandType { PageHeader, Child, ColumnHeader, Detail, Summary, PageFooter, GroupFooter };

// A band of a report: a strip as wide as the space between the side margins,
// height in millimetres (0 and 1 pixel are allowed), a background colour
// (white at first) and a frame whose sides draw even on a band of height 0.
// Its items are the labels and shapes it owns, drawn in creation order and
// cut off at the band's edges.
class ReportBand : public Component {
 public:
  explicit ReportBand(std::string name = {}, BandType type = BandType::Detail)
      : Component(std::move(name)), type_(type) {}

  BandType type() const { return type_; }
  void setType(BandType t) { type_ = t; }
  double height() const { return height_; }
  void setHeight(double mm) { height_ = mm; }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  ReportFrame& frame() { return frame_; }
  const ReportFrame& frame() const { return frame_; }
  // The band a child band prints under.
  ReportBand* parentBand() const { return parentBand_; }
  void setParentBand(ReportBand* parent) { parentBand_ = parent; }

  // The report that owns the band, or null.
  Report* report() const;
  // The items in drawing order.
  std::vector<ReportItem*> items() const;

 private:
  BandType type_;
  double height_ = 0;
  Color color_ = clWhite;
  ReportFrame frame_;
  ReportBand* parentBand_ = nullptr;
};

}  // namespace kvelbor::platform
