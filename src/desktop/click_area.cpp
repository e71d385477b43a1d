/*
 * A left press arms pressed_. The release fires onClick only when the press was armed and the
 * pointer is still inside the widget. A double click disarms pressed_ and fires onDblClick.
 */
#include "desktop/click_area.h"

#include <QMouseEvent>

namespace kvelbor::desktop {

void ClickArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(event);
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click && onClick) onClick();
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent* event) {
  pressed_ = false;  // the release after a double click is no click
  if (event->button() == Qt::LeftButton && onDblClick) onDblClick();
}

}  // namespace kvelbor::desktop
