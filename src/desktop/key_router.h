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
  // windowOf: the form's window that a top-level widget is, or null.
  explicit KeyRouter(std::function<FormWindow*(const QWidget*)> windowOf);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<FormWindow*(const QWidget*)> windowOf_;
};

}  // namespace kvelbor::desktop
