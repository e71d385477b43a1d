/*
 * Push button: click runs OnClick, then passes a modal result to its form.
 */
#include "platform/ui/button.h"

#include "platform/ui/form.h"

namespace kvelbor::platform {

Button::Button(std::string name) : Control(std::move(name)) {
  setBounds(0, 0, 75, 25);
  setTabStop(true);
}

void Button::click() {
  fire(onClick, this);
  // Zero leaves the form untouched.
  if (modalResult_ == 0) return;
  if (Form* f = form()) f->setModalResult(modalResult_);
}

}  // namespace kvelbor::platform
