/*
 * Fits label texts to a width, breaking once at a blank and eliding what still overflows, measured
 * through the given LabelMetrics. LabelPlacer keeps every box taken; place() tries the wished spot
 * and the spots just beside each box in its way, nearest first, so earlier boxes keep theirs.
 */
#include "platform/charting/label_placement.h"

#include <algorithm>
#include <cmath>

namespace kvelbor::platform::charting {

namespace {

constexpr const char* kEllipsis = "…";

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Keeps a box inside [low, high) along one axis as far as it is not longer.
double clampStart(double start, double length, double low, double high) {
  return std::max(low, std::min(start, high - length));
}

}  // namespace

std::string elided(const std::string& text, double width, const LabelMetrics& metrics) {
  if (metrics.textWidth(text) <= width) return text;
  std::string cut = text;
  while (!cut.empty()) {
    // Drops one whole UTF-8 character, its continuation bytes and then its lead byte, and then any
    // trailing blanks, so the ellipsis never follows a space; when no prefix fits, the ellipsis
    // alone is returned if it fits, else an empty string.
    do cut.pop_back();
    while (!cut.empty() && isContinuationByte(cut.back()));
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    if (metrics.textWidth(cut + kEllipsis) <= width) return cut + kEllipsis;
  }
  return metrics.textWidth(kEllipsis) <= width ? kEllipsis : std::string();
}

std::vector<std::string> wrapLines(const std::string& text, double width, const LabelMetrics& metrics) {
  if (text.empty()) return {};
  if (metrics.textWidth(text) <= width) return {text};
  std::string first, second;
  double best = -1;
  for (std::size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1)) {
    std::string a = text.substr(0, i);
    std::string b = text.substr(i + 1);
    while (!a.empty() && a.back() == ' ') a.pop_back();
    while (!b.empty() && b.front() == ' ') b.erase(b.begin());
    // Splits that leave a side empty after trimming, as at a leading or trailing blank, are
    // skipped; the strict comparison below keeps the earliest of equally good splits.
    if (a.empty() || b.empty()) continue;
    const double wider = std::max(metrics.textWidth(a), metrics.textWidth(b));
    if (best < 0 || wider < best) {
      best = wider;
      first = std::move(a);
      second = std::move(b);
    }
  }
  if (best < 0) return {text};
  return {first, second};
}

std::vector<std::string> fitLines(const std::string& text, double width, int maxLines, const LabelMetrics& metrics) {
  if (text.empty() || maxLines < 1) return {};
  // Any maxLines above 1 allows two lines, since wrapLines never returns more.
  std::vector<std::string> lines = maxLines == 1 ? std::vector<std::string>{text} : wrapLines(text, width, metrics);
  for (std::string& line : lines) line = elided(line, width, metrics);
  return lines;
}

double widestLine(const std::vector<std::string>& lines, const LabelMetrics& metrics) {
  double widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, metrics.textWidth(line));
  return widest;
}

bool LabelPlacer::isFree(const RectF& box) const {
  if (box.left < region_.left - 1e-9 || box.right() > region_.right() + 1e-9 || box.top < region_.top - 1e-9 ||
      box.bottom() > region_.bottom() + 1e-9)
    return false;
  // The box grown by half a gap on every side; a taken box it intersects makes the place not free,
  // while the tolerance above lets a box lying on the region's edge pass.
  const RectF spaced{box.left - ChartLayout::kGap / 2, box.top - ChartLayout::kGap / 2, box.width + ChartLayout::kGap,
                     box.height + ChartLayout::kGap};
  return std::none_of(taken_.begin(), taken_.end(), [&](const RectF& other) { return spaced.intersects(other); });
}

bool LabelPlacer::place(RectF& box) {
  if (box.width > region_.width || box.height > region_.height) return false;
  RectF wished = box;
  // Across the direction of moving the box only has to stay in the region.
  if (vertical_)
    wished.left = clampStart(wished.left, wished.width, region_.left, region_.right());
  else
    wished.top = clampStart(wished.top, wished.height, region_.top, region_.bottom());
  double& start = vertical_ ? wished.top : wished.left;
  const double length = vertical_ ? wished.height : wished.width;
  const double low = vertical_ ? region_.top : region_.left;
  const double high = vertical_ ? region_.bottom() : region_.right();
  const double origin = clampStart(start, length, low, high);

  // Candidates: where it wishes to be, and just beside every box in its way.
  std::vector<double> candidates{origin};
  for (const RectF& other : taken_) {
    const bool across = vertical_ ? (wished.left < other.right() + ChartLayout::kGap &&
                                     other.left < wished.right() + ChartLayout::kGap)
                                  : (wished.top < other.bottom() + ChartLayout::kGap &&
                                     other.top < wished.bottom() + ChartLayout::kGap);
    if (!across) continue;
    const double otherStart = vertical_ ? other.top : other.left;
    const double otherEnd = vertical_ ? other.bottom() : other.right();
    candidates.push_back(otherStart - ChartLayout::kGap - length);
    candidates.push_back(otherEnd + ChartLayout::kGap);
  }
  // Example moving vertically with gap g: a box wished at top 40, height 10, in region 0..100, and
  // a taken box at top 45, height 10, overlapping it horizontally, give candidates 40, 35 - g and
  // 55 + g, tried in that order.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](double a, double b) { return std::fabs(a - origin) < std::fabs(b - origin); });
  for (double candidate : candidates) {
    // start refers into wished, so this moves the trial box; a candidate outside the region fails
    // in isFree.
    start = candidate;
    if (isFree(wished)) {
      box = wished;
      taken_.push_back(box);
      return true;
    }
  }
  return false;
}

std::vector<double> spreadColumn(const std::vector<double>& wishedCentres, const std::vector<double>& heights,
                                 double top, double bottom) {
  const std::size_t n = wishedCentres.size();
  std::vector<double> tops(n);
  // Down from the top: each at its wish or just below the one before.
  for (std::size_t i = 0; i < n; ++i) {
    // Example with gap g, heights 10 and 10, wished centres 5 and 8, column 0..100: this pass
    // gives tops 0 and 10 + g, and the pass upward leaves both, since neither box reaches 90.
    tops[i] = std::max(wishedCentres[i] - heights[i] / 2, top);
    if (i > 0) tops[i] = std::max(tops[i], tops[i - 1] + heights[i - 1] + ChartLayout::kGap);
  }
  // Up from the bottom: none below the column's end.
  for (std::size_t i = n; i-- > 0;) {
    // heights must be as long as wishedCentres; with more boxes than fit, this pass can push tops
    // above the column's top.
    const double lowest = i + 1 < n ? tops[i + 1] - ChartLayout::kGap - heights[i] : bottom - heights[i];
    tops[i] = std::min(tops[i], lowest);
  }
  return tops;
}

}  // namespace kvelbor::platform::charting
