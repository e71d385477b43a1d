#pragma once

#include <QLabel>
#include <functional>

namespace kvelbor::desktop {

// A label-like widget that reports clicks as the program's drawn controls
// do: a click when the left button is released over it, and for a double
// click the double click alone (its first click was already reported).
class ClickArea : public QLabel {
 public:
  std::function<void()> onClick;
  std::function<void()> onDblClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace kvelbor::desktop
