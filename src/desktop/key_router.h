#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace kvelbor::desktop {

class FormWindow;

// Watches the whole application's input: a key pressed anywhere in a form's
// window (its own widgets included) goes through the form's keyboard
// pipeline instead of to the widget, and a click on a control that takes the
// focus gives it the form's focus.
class KeyRouter : public QObject {
 public:
  // Finds the form window that a top-level widget shows, or null.
  using WindowFinder = std::function<FormWindow*(const QWidget*)>;
  explicit KeyRouter(WindowFinder windowOf);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowFinder windowOf_;
};

}  // namespace kvelbor::desktop
