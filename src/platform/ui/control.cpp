#include "platform/ui/control.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace kvelbor::platform {

Control::Control(std::string name) : Component(std::move(name)) {}

Control::~Control() {
  for (Control* child : children_) child->parent_ = nullptr;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  if (Form* f = form(); f && f != this && f->activeControl() == this) f->setActiveControl(nullptr);
}

void Control::ownerChanged() {
  if (!parent_) {
    if (auto* owner = dynamic_cast<Control*>(this->owner())) setParent(owner);
  }
}

void Control::setParent(Control* parent) {
  if (parent_ == parent) return;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
}

Form* Control::form() {
  Control* c = this;
  while (c) {
    if (auto* f = dynamic_cast<Form*>(c)) return f;
    c = c->parent_;
  }
  return nullptr;
}

bool Control::effectivelyEnabled() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled_ || !c->visible_) return false;
  return true;
}

bool Control::effectivelyVisible() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void Control::setBounds(int left, int top, int width, int height) {
  setLeft(left);
  setTop(top);
  setWidth(width);
  setHeight(height);
}

bool Control::canFocus() const {
  auto* self = const_cast<Control*>(this);
  Form* f = self->form();
  if (!f || f == this || !f->showing()) return false;
  return effectivelyEnabled();
}

void Control::setFocus() {
  if (!canFocus()) return;  // harmless no-op, unlike the original's error
  form()->setActiveControl(this);
}

bool Control::focused() const {
  auto* self = const_cast<Control*>(this);
  Form* f = self->form();
  return f && f->activeControl() == this;
}

void Control::userClick() {
  if (!effectivelyEnabled()) return;
  dispatchUser([this] { click(); });
}

void Control::userDblClick() {
  if (!effectivelyEnabled()) return;
  dispatchUser([this] { fire(onDblClick, this); });
}

bool Control::controlKeyDown(int&, int) { return false; }

void Control::controlChar(char32_t) {}

void Control::dispatchUser(const std::function<void()>& fn) {
  if (Application* app = application())
    app->dispatch(fn);
  else
    fn();
}

}  // namespace kvelbor::platform
