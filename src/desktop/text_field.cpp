/*
 * Sets focus, menu and drag-and-drop policies that make a line edit display-only.
 */
#include "desktop/text_field.h"

#include <QLineEdit>

namespace kvelbor::desktop {

void makeDisplayField(QLineEdit& field) {
  field.setFocusPolicy(Qt::ClickFocus);
  field.setContextMenuPolicy(Qt::NoContextMenu);
  field.setDragEnabled(false);
  field.setAcceptDrops(false);
}

}  // namespace kvelbor::desktop
