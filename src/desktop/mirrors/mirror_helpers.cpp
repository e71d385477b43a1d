#include <QKeyEvent>

#include "desktop/mirrors/mirrors.h"

namespace kvelbor::desktop {

Qt::Alignment qtAlignment(platform::Alignment a) {
  switch (a) {
    case platform::Alignment::Right: return Qt::AlignRight;
    case platform::Alignment::Center: return Qt::AlignHCenter;
    case platform::Alignment::Left: break;
  }
  return Qt::AlignLeft;
}

QRect alignedPlacement(platform::Align align, const QRect& bounds, const QSize& container) {
  const int w = container.width();
  const int h = container.height();
  switch (align) {
    case platform::Align::Client: return QRect(0, 0, w, h);
    case platform::Align::Top: return QRect(0, 0, w, bounds.height());
    case platform::Align::Bottom: return QRect(0, h - bounds.height(), w, bounds.height());
    case platform::Align::Left: return QRect(0, 0, bounds.width(), h);
    case platform::Align::Right: return QRect(w - bounds.width(), 0, bounds.width(), h);
    case platform::Align::None: break;
  }
  return bounds;
}

bool isSpacePress(const QKeyEvent& event) {
  return event.key() == Qt::Key_Space && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace kvelbor::desktop
