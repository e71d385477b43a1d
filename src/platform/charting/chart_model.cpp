/*
 * Stores a chart's points in append order and sends every indexed read or write through at(),
 * which throws ListIndexError naming the index for any index below zero or past the last point.
 */
#include "platform/charting/chart_model.h"

#include "platform/errors.h"
#include "platform/text/decimal.h"

namespace kvelbor::platform::charting {

void ChartModel::append(double value, std::string label, Color color) {
  points_.push_back({value, std::move(label), color});
}

const ChartPoint& ChartModel::at(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= points_.size())
    throw ListIndexError("Index bodu grafu mimo rozsah (" + std::to_string(index) + ")");
  return points_[static_cast<std::size_t>(index)];
}

Color ChartModel::pointColor(int index) const { return at(index).color; }

void ChartModel::setPointColor(int index, Color color) {
  // Called only for its range check, so a bad index throws before the point is changed.
  at(index);
  points_[static_cast<std::size_t>(index)].color = color;
}

std::string ChartModel::markText(int index) const {
  const ChartPoint& point = at(index);
  if (look_.marksStyle == MarksStyle::Label) return point.label;
  return point.label + " " + valueText(point.value);
}

std::string valueText(double value) { return formatAmount(static_cast<long double>(value)); }

}  // namespace kvelbor::platform::charting
