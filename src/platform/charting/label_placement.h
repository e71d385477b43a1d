#pragma once

// Fitting label texts into the room they have and finding each label a
// place where it lies off the others.

#include <string>
#include <vector>

#include "platform/charting/chart_layout.h"
#include "platform/charting/label_metrics.h"

namespace kvelbor::platform::charting {

// The text cut to fit width, with "…" where it was cut; whole when it fits.
std::string elided(const std::string& text, double width, const LabelMetrics& metrics);

// The text as one line when it fits width, else as two lines broken at the
// blank that leaves the wider line narrowest (one line when it has no
// blank); lines that still do not fit stay whole.
std::vector<std::string> wrapLines(const std::string& text, double width, const LabelMetrics& metrics);

// The text as at most maxLines lines (1 or 2) no wider than width: one line
// when it fits, else broken at the blank that leaves the wider line
// narrowest; a line that still does not fit is shortened.
std::vector<std::string> fitLines(const std::string& text, double width, int maxLines, const LabelMetrics& metrics);

double widestLine(const std::vector<std::string>& lines, const LabelMetrics& metrics);

// Places boxes one at a time inside a region, each off every box placed or
// taken before, moving it along one direction only (up and down, or left
// and right) as little as it can.
class LabelPlacer {
 public:
  LabelPlacer(RectF region, bool moveVertically) : region_(region), vertical_(moveVertically) {}

  // A box that others must keep off.
  void take(const RectF& box) { taken_.push_back(box); }
  // Moves box to the nearest free place and takes it; false (box unchanged)
  // when the region has no room for it anywhere along the direction.
  bool place(RectF& box);

 private:
  bool isFree(const RectF& box) const;

  RectF region_;
  bool vertical_;
  std::vector<RectF> taken_;
};

// Spreads boxes of the given heights along a column from top to bottom: each
// keeps its wished centre where it can, in the wished order, kGap apart.
// Returns the tops; the caller keeps no more boxes than fit.
std::vector<double> spreadColumn(const std::vector<double>& wishedCentres, const std::vector<double>& heights,
                                 double top, double bottom);

}  // namespace kvelbor::platform::charting
