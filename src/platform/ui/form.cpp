#include "platform/ui/form.h"

#include "platform/ui/application.h"

namespace kvelbor::platform {

Form::Form(std::string name) : Control(std::move(name)) { setVisible(false); }

Form::~Form() {
  if (Application* app = application()) {
    if (app->mainForm() == this) app->setMainForm(nullptr);
    app->desktop().formDestroyed(*this);
  }
}

void Form::setActiveControl(Control* c) { activeControl_ = c; }

void Form::setVisible(bool v) { Control::setVisible(v); }

void Form::show() {
  Control::setVisible(true);
  const bool wasShowing = showing_;
  showing_ = true;
  if (Application* app = application()) app->desktop().showForm(*this, false);
  if (!wasShowing) fire(onShow, this);
}

// Placeholder until the close protocol lands: records the result only.
void Form::setModalResult(int r) { modalResult_ = r; }

}  // namespace kvelbor::platform
