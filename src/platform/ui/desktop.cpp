/*
 * Gives every desktop the same answer for Enter in a message box, and the plain chart picture a
 * desktop returns when it cannot draw.
 */
#include "platform/ui/desktop.h"

#include "platform/charting/chart_model.h"

namespace kvelbor::platform {

MessageResult enterAnswer(const MessageBoxRequest& request) {
  // A named focused button wins; otherwise the first button of the set, Ok or Yes.
  if (request.focused) return *request.focused;
  switch (request.buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel: return MessageResult::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: return MessageResult::Yes;
  }
  return MessageResult::Ok;
}

charting::RasterImage Desktop::renderChart(const charting::ChartModel& model, int width, int height) {
  // A picture of the requested size, filled with the model's panel colour.
  return charting::RasterImage::filled(width, height, resolveColor(model.look().panelColor));
}

}  // namespace kvelbor::platform
