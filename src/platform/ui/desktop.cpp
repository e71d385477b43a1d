#include "platform/ui/desktop.h"

#include "platform/charting/chart_model.h"

namespace kvelbor::platform {

charting::RasterImage Desktop::renderChart(const charting::ChartModel& model, int width, int height) {
  return charting::RasterImage::filled(width, height, resolveColor(model.look().panelColor));
}

}  // namespace kvelbor::platform
