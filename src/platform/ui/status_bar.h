#pragma once

#include <string>
#include <vector>

#include "platform/ui/alignment.h"
#include "platform/ui/control.h"
#include "platform/ui/panel.h"

namespace kvelbor::platform {

// One field of a status bar.
class StatusPanel {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  int width() const { return width_; }
  void setWidth(int w) { width_ = w; }
  Bevel bevel() const { return bevel_; }
  void setBevel(Bevel b) { bevel_ = b; }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a) { alignment_ = a; }

 private:
  std::string text_;
  int width_ = 50;
  Bevel bevel_ = Bevel::Lowered;
  Alignment alignment_ = Alignment::Left;
};

// A bar of text fields, usually at the bottom of a window. Setting texts runs nothing.
class StatusBar : public Control {
 public:
  explicit StatusBar(std::string name = {});

  StatusPanel& addPanel(int width = 50);
  int panelCount() const { return static_cast<int>(panels_.size()); }
  // ListIndexError outside 0..panelCount-1.
  StatusPanel& panel(int index);
  const StatusPanel& panel(int index) const;

 private:
  std::vector<StatusPanel> panels_;
};

}  // namespace kvelbor::platform
