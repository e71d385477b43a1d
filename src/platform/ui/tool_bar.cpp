/*
 * Lays out the bar's children side by side; a new bar starts at 150×29.
 */
#include "platform/ui/tool_bar.h"

namespace kvelbor::platform {

ToolBar::ToolBar(std::string name) : Control(std::move(name)) { setBounds(0, 0, 150, 29); }

void ToolBar::arrange() {
  int left = 0;
  for (Control* child : children()) {
    if (!child->visible()) continue;
    child->setLeft(left);
    child->setTop(0);
    // Only visible children advance left.
    left += child->width();
  }
}

}  // namespace kvelbor::platform
