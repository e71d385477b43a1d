#include "desktop/key_router.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include <utility>

#include "desktop/form_window.h"

namespace kvelbor::desktop {

namespace {

// The widget that a click on `widget` gives the focus to, as Qt chooses it:
// the first enabled one that takes the focus by click, from the widget up to
// its window; null when there is none.
QWidget* clickFocusTarget(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) return w;
    if (w->isWindow()) break;
  }
  return nullptr;
}

}  // namespace

KeyRouter::KeyRouter(std::function<FormWindow*(const QWidget*)> windowOf) : windowOf_(std::move(windowOf)) {
  // Qt also moves its focus on its own: to the scroll area after a click
  // beside the controls, back to a window that becomes active, on from a
  // widget that hides. The form's focus stays the one record of where keys
  // go, so Qt's follows it back at once.
  QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    QWidget* window = now ? now->window() : QApplication::activeWindow();
    if (FormWindow* form = windowOf_(window)) form->focusActiveControl();
  });
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::InputMethod &&
      type != QEvent::MouseButtonPress)
    return false;
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // The menu bar's own keys (an open menu hands it Left and Right, to open
  // the heading beside it) are the toolkit's.
  if (type != QEvent::MouseButtonPress && qobject_cast<QMenuBar*>(widget)) return false;
  FormWindow* window = windowOf_(widget->window());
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
    case QEvent::MouseButtonPress:
      // Tab and code move the focus through the form; a click is news to it.
      // It hears of every click on a control that takes the focus, whether
      // or not Qt moved its focus (the widget may have it already, or the
      // window may become active only after the click), before the click
      // itself.
      if (QWidget* target = clickFocusTarget(widget)) window->focusClicked(target);
      return false;
    default: return false;
  }
}

}  // namespace kvelbor::desktop
