/*
 * Holds a status bar's panels in a vector, adds new ones at the end and hands out references by
 * checked index.
 */
#include "platform/ui/status_bar.h"

#include "platform/ui/list_index.h"

namespace kvelbor::platform {

StatusBar::StatusBar(std::string name) : Control(std::move(name)) { setBounds(0, 0, 200, 19); }

StatusPanel& StatusBar::addPanel(int width) {
  panels_.emplace_back().setWidth(width);
  // The reference stays valid only until the next addPanel, which may reallocate the vector.
  return panels_.back();
}

StatusPanel& StatusBar::panel(int index) {
  checkListIndex(index, panelCount());
  return panels_[static_cast<std::size_t>(index)];
}

const StatusPanel& StatusBar::panel(int index) const {
  checkListIndex(index, panelCount());
  return panels_[static_cast<std::size_t>(index)];
}

}  // namespace kvelbor::platform
