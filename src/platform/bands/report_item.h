#pragma once

#include <string>

#include "platform/bands/report_units.h"
#include "platform/ui/component.h"

namespace kvelbor::platform {

class Report;
class ReportBand;

// Something placed on a band: a label, a system field or a shape. Its
// bounds are in millimetres from the band's top left corner (reportPx()
// converts designs made in report pixels); it may reach beyond the band,
// which cuts it off. A disabled item does not print.
class ReportItem : public Component {
 public:
  using Component::Component;

  double left() const { return left_; }
  double top() const { return top_; }
  double width() const { return width_; }
  double height() const { return height_; }
  void setLeft(double mm) { left_ = mm; }
  void setTop(double mm) { top_ = mm; }
  void setWidth(double mm) { width_ = mm; }
  void setHeight(double mm) { height_ = mm; }
  void setBounds(double left, double top, double width, double height);

  bool enabled() const { return enabled_; }
  void setEnabled(bool e) { enabled_ = e; }

  // The band that owns the item, and its report; null while unowned.
  ReportBand* band() const;
  Report* report() const;

 private:
  double left_ = 0;
  double top_ = 0;
  double width_ = 0;
  double height_ = 0;
  bool enabled_ = true;
};

}  // namespace kvelbor::platform
