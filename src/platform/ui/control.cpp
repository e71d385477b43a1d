/*
 * Handles a control's place in the parent tree, its geometry and its user input. Parent links are
 * raw pointers kept on both sides: setParent and the destructor keep the parent's children list in
 * step. Any change that can move aligned children (parent, visibility, alignment, bounds) ends in
 * the parent's realign. Bounds setters pass the size change to boundsChanged, which lets anchored
 * children follow and lays out aligned ones again; realign's aligning_ flag keeps the setBounds
 * calls it makes from starting a second layout of the same parent. User entry points check
 * effectivelyEnabled and run their handler through dispatchUser.
 */
#include "platform/ui/control.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace kvelbor::platform {

Control::Control(std::string name) : Component(std::move(name)) {}

Control::~Control() {
  // Component's destructor runs after this one and destroys the owned controls later, so each
  // child must first lose its pointer to this control.
  for (Control* child : children_) child->parent_ = nullptr;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The siblings need a new layout only if this control took room, that is when it was aligned
    // and visible.
    if (align_ != Align::None && visible_) parent_->realign();
  }
  // A form does not clear its own active control; any other control is dropped as its form's
  // active one so the form keeps no pointer to it.
  if (Form* f = form(); f && f != this && f->activeControl() == this) f->setActiveControl(nullptr);
}

void Control::ownerChanged() {
  if (!parent_) {
    if (auto* owner = dynamic_cast<Control*>(this->owner())) setParent(owner);
  }
}

void Control::setParent(Control* parent) {
  if (parent_ == parent) return;
  Control* old = parent_;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // An unaligned control takes no room, so neither the old nor the new parent needs a new layout.
  if (align_ == Align::None) return;
  if (old) old->realign();
  if (parent_) parent_->realign();
}

void Control::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  if (align_ != Align::None && parent_) parent_->realign();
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
  return !covered();
}

bool Control::covered() const {
  if (width_ <= 0 || height_ <= 0) return false;
  // The control's place in the client area of the parent of `c`.
  int left = left_;
  int top = top_;
  // At each level only siblings after c in children_ lie over it; left and top are then shifted by
  // the parent's origin into the next parent's coordinates. Example: a control at (10,5) in a
  // panel at (100,50) is checked against the panel's siblings as (110,55).
  for (const Control* c = this; c->parent_; c = c->parent_) {
    const std::vector<Control*>& siblings = c->parent_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), c);
    if (it == siblings.end()) return false;
    for (++it; it != siblings.end(); ++it) {
      const Control& over = **it;
      // The sibling must contain the whole control; a partial overlap leaves it taking input, and
      // drawn-on-parent controls and forms never count.
      if (over.visible_ && !over.drawnOnParent() && !dynamic_cast<const Form*>(&over) && over.left_ <= left &&
          over.top_ <= top && left + width_ <= over.left_ + over.width_ && top + height_ <= over.top_ + over.height_)
        return true;
    }
    left += c->parent_->left_;
    top += c->parent_->top_;
  }
  return false;
}

bool Control::effectivelyVisible() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void Control::setLeft(int v) {
  if (left_ == v) return;
  left_ = v;
  boundsChanged(0, 0);
}

void Control::setTop(int v) {
  if (top_ == v) return;
  top_ = v;
  boundsChanged(0, 0);
}

void Control::setWidth(int v) {
  if (width_ == v) return;
  const int dw = v - width_;
  width_ = v;
  boundsChanged(dw, 0);
}

void Control::setHeight(int v) {
  if (height_ == v) return;
  const int dh = v - height_;
  height_ = v;
  boundsChanged(0, dh);
}

void Control::setBounds(int left, int top, int width, int height) {
  if (left_ == left && top_ == top && width_ == width && height_ == height) return;
  const int dw = width - width_;
  const int dh = height - height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  boundsChanged(dw, dh);
}

void Control::boundsChanged(int dw, int dh) {
  // Placed by its parent, an aligned control only keeps the size it was given.
  if (align_ != Align::None && visible_ && parent_ && !parent_->aligning_) parent_->realign();
  if (dw == 0 && dh == 0) return;
  for (Control* child : children_) child->followParent(dw, dh);
  realign();
}

void Control::followParent(int dw, int dh) {
  // Only unaligned controls with a right or bottom anchor follow. Example: anchored right with
  // width 100, a parent shrinking by 150 gives max(0, -50) = 0.
  if (align_ != Align::None || (!anchors_.right && !anchors_.bottom)) return;
  setBounds(left_, top_, anchors_.right ? std::max(0, width_ + dw) : width_,
            anchors_.bottom ? std::max(0, height_ + dh) : height_);
}

void Control::setAlign(Align a) {
  if (align_ == a) return;
  align_ = a;
  if (parent_) parent_->realign();
}

void Control::realign() {
  if (aligning_) return;
  aligning_ = true;
  // Example: area 300x200 with a Top child of height 30, a Bottom child of height 20 and a Left
  // child of width 50 gives (0,0,300,30), (0,180,300,20), middle 150, (0,30,50,150), and a Client
  // child gets (50,30,250,150).
  const Area area = alignArea();
  int top = 0;
  int bottom = area.height;
  int left = 0;
  int right = area.width;
  // Children are visited in children_ order, the order in which they were given this parent, and
  // hidden ones are skipped.
  auto place = [&](Align which, auto&& at) {
    for (Control* child : children_)
      if (child->align_ == which && child->visible_) at(*child);
  };
  place(Align::Top, [&](Control& c) {
    c.setBounds(left, top, right - left, c.height_);
    top += c.height_;
  });
  place(Align::Bottom, [&](Control& c) {
    bottom -= c.height_;
    c.setBounds(left, bottom, right - left, c.height_);
  });
  const int middle = std::max(0, bottom - top);
  place(Align::Left, [&](Control& c) {
    c.setBounds(left, top, c.width_, middle);
    left += c.width_;
  });
  place(Align::Right, [&](Control& c) {
    right -= c.width_;
    c.setBounds(right, top, c.width_, middle);
  });
  place(Align::Client, [&](Control& c) { c.setBounds(left, top, std::max(0, right - left), middle); });
  aligning_ = false;
}

bool Control::canFocus() const {
  auto* self = const_cast<Control*>(this);
  Form* f = self->form();
  // A form never takes the focus as a control, and nothing takes it on a form that is not shown.
  if (!f || f == this || !f->showing()) return false;
  return effectivelyEnabled();
}

void Control::setFocus() {
  if (!canFocus()) return;  // a hidden or disabled control keeps the focus where it is, no error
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

void Control::userRightClick() {
  Control* holder = this;
  while (holder && !holder->popupMenu_) holder = holder->parent_;
  if (!holder || !holder->effectivelyEnabled()) return;
  PopupMenu* menu = holder->popupMenu_;
  // The menu opens at the clicked control, even when the menu belongs to a parent.
  dispatchUser([this, menu] { menu->popup(*this); });
}

bool Control::controlKeyDown(int&, int) { return false; }

void Control::controlChar(char32_t) {}

void Control::dispatchUser(const std::function<void()>& fn) {
  // Without an Application at the root the handler runs directly, so its exceptions reach the
  // caller.
  if (Application* app = application())
    app->dispatch(fn);
  else
    fn();
}

}  // namespace kvelbor::platform
