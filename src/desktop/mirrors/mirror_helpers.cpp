/*
 * Small conversions shared by the mirrors: a component alignment to Qt's, and the test for a plain
 * Space press.
 */
#include <QKeyEvent>

#include "desktop/mirrors/mirrors.h"

namespace kvelbor::desktop {

Qt::Alignment qtAlignment(platform::Alignment a) {
  switch (a) {
    case platform::Alignment::Right: return Qt::AlignRight;
    case platform::Alignment::Center: return Qt::AlignHCenter;
    case platform::Alignment::Left: break;
  }
  // Left, and any value the switch does not list, falls to AlignLeft.
  return Qt::AlignLeft;
}

bool isSpacePress(const QKeyEvent& event) {
  return event.key() == Qt::Key_Space && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace kvelbor::desktop
