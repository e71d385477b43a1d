#include "desktop/key_router.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include "desktop/form_window.h"
#include "desktop/qt_desktop.h"

namespace kvelbor::desktop {

KeyRouter::KeyRouter(QtDesktop& desktop) : desktop_(desktop) {}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::InputMethod &&
      type != QEvent::FocusIn)
    return false;
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  FormWindow* window = desktop_.windowOf(widget->window());
  if (!window || !window->attached()) return false;
  switch (type) {
    case QEvent::ShortcutOverride:
      // No shortcut of Qt's (a button's "&" letter, the menu bar's) takes a
      // key before the form's pipeline: the key comes as a key press.
      event->accept();
      return true;
    case QEvent::KeyPress: {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      window->keyPressed(key, widget);
      return true;
    }
    case QEvent::InputMethod: {
      const auto& input = static_cast<const QInputMethodEvent&>(*event);
      if (!input.commitString().isEmpty()) window->charactersCommitted(input.commitString());
      return true;
    }
    case QEvent::FocusIn:
      // Tab and code move the focus through the form; only a click is news to it.
      if (static_cast<const QFocusEvent&>(*event).reason() == Qt::MouseFocusReason)
        window->qtFocusMoved(widget);
      return false;
    default: return false;
  }
}

}  // namespace kvelbor::desktop
