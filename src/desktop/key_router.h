#pragma once

#include <QObject>

namespace kvelbor::desktop {

class QtDesktop;

// Watches the whole application's input: a key pressed anywhere in a form's
// window (its own widgets included) goes through the form's keyboard
// pipeline instead of to the widget, and a click on a control that takes the
// focus gives it the form's focus.
class KeyRouter : public QObject {
 public:
  explicit KeyRouter(QtDesktop& desktop);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QtDesktop& desktop_;
};

}  // namespace kvelbor::desktop
