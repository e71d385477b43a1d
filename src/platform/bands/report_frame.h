#pragma once

#include "platform/ui/color.h"

namespace kvelbor::platform {

// The frame of a page area, band or label: four sides switched on one by
// one, drawn in one colour with a pen 1..3 report pixels wide.
struct ReportFrame {
  bool top = false;
  bool bottom = false;
  bool left = false;
  bool right = false;
  Color color = clBlack;
  int width = 1;

  bool any() const { return top || bottom || left || right; }
  void setAll(bool on) { top = bottom = left = right = on; }
  friend bool operator==(const ReportFrame&, const ReportFrame&) = default;
};

}  // namespace kvelbor::platform
