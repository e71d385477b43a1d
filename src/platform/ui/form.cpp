#include "platform/ui/form.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>

#include "platform/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/menu.h"
#include "platform/ui/mnemonic.h"

namespace kvelbor::platform {

namespace {

void collectInTabOrder(const Control& parent, std::vector<Control*>& out) {
  std::vector<Control*> children = parent.children();
  std::stable_sort(children.begin(), children.end(),
                   [](const Control* a, const Control* b) { return a->tabOrder() < b->tabOrder(); });
  for (Control* child : children) {
    out.push_back(child);
    collectInTabOrder(*child, out);
  }
}

// The components at or below root in creation order, without descending into
// other windows (they have keys of their own) or into menus.
void collectInCreationOrder(const Component& root, std::vector<Component*>& out) {
  for (const auto& owned : root.components()) {
    out.push_back(owned.get());
    if (!dynamic_cast<Form*>(owned.get()) && !dynamic_cast<Menu*>(owned.get()))
      collectInCreationOrder(*owned, out);
  }
}

// The character an access key is written with for a virtual key code, or 0.
char32_t accessKeyOf(int key) {
  if (key >= 'A' && key <= 'Z') return static_cast<char32_t>(key - 'A' + 'a');
  if (key >= '0' && key <= '9') return static_cast<char32_t>(key);
  return 0;
}

}  // namespace

Form::Form(std::string name) : Control(std::move(name)) { Control::setVisible(false); }

Form::~Form() {
  Application* a = app();
  if (!destroyFired_) {
    // Destroyed without destroy(): the window class is already gone, only
    // the form's own parts remain for the handler.
    destroyFired_ = true;
    try {
      if (a)
        a->dispatch([this] { fire(onDestroy, this); });
      else
        fire(onDestroy, this);
    } catch (...) {
      // Nothing may leave a destructor.
    }
  }
  if (a) {
    if (a->mainForm() == this) a->setMainForm(nullptr);
    a->leaveModal(*this);
    a->desktop().formDestroyed(*this);
  }
}

Application* Form::app() const {
  if (!app_) app_ = application();
  return app_;
}

void Form::ownerChanged() {
  // A window is never a child of its owner's window: its controls do not
  // depend on the owner being shown or enabled.
  app_ = application();
}

bool Form::hasCloseBox() const {
  return closeBox_ && borderStyle_ != BorderStyle::NoIcons && borderStyle_ != BorderStyle::None;
}

// ---------------------------------------------------------------- showing

void Form::setVisible(bool v) {
  if (v)
    show();
  else
    hide();
}

void Form::becomeShown(bool modal) {
  Control::setVisible(true);
  showing_ = true;
  try {
    fire(onShow, this);
  } catch (...) {
    showing_ = false;
    Control::setVisible(false);
    throw;
  }
  if (!showing_) return;  // OnShow hid it again
  if (Application* a = app()) a->desktop().showForm(*this, modal);
  focusOnShow();
}

void Form::show() {
  if (inModalLoop_) return;
  if (!showing_) {
    becomeShown(false);
  } else if (Application* a = app()) {
    a->desktop().showForm(*this, false);  // to the front
  }
}

void Form::hide() {
  Control::setVisible(false);
  if (inModalLoop_) {
    hideRequested_ = true;  // the loop ends and hides the window
    return;
  }
  if (!showing_) return;
  showing_ = false;
  if (Application* a = app()) a->desktop().hideForm(*this);
}

int Form::showModal() {
  Application* a = app();
  if (!a) throw std::logic_error("Form::showModal: the form belongs to no application");
  if (inModalLoop_ || showing_) throw PlatformError("Cannot make a visible window modal");
  modalResult_ = mrNone;
  hideRequested_ = false;
  inModalLoop_ = true;
  a->enterModal(*this);
  struct LoopEnd {
    Form& form;
    ~LoopEnd() { form.endModalLoop(); }
  } loopEnd{*this};

  becomeShown(true);
  while (true) {
    if (a->terminated()) {
      modalResult_ = mrCancel;
      break;
    }
    a->runPosted();
    if (hideRequested_) {
      if (modalResult_ == mrNone) modalResult_ = mrCancel;
      break;
    }
    if (modalResult_ != mrNone && processPendingClose()) break;
    if (a->terminated() || hideRequested_) continue;
    a->desktop().processEvents(*this);
  }
  return modalResult_;
}

void Form::endModalLoop() {
  Application* a = app();
  inModalLoop_ = false;
  hideRequested_ = false;
  showing_ = false;
  Control::setVisible(false);
  a->leaveModal(*this);
  try {
    a->desktop().hideForm(*this);
  } catch (...) {
    // Runs while an error may be unwinding: nothing may leave it.
  }
  if (destroyAfterModal_) {
    destroyAfterModal_ = false;
    postDestroy();
  }
}

// ---------------------------------------------------------------- closing

bool Form::queryClose(CloseAction& action) {
  closing_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{closing_};
  bool canClose = true;
  fire(onCloseQuery, this, canClose);
  if (!canClose) return false;
  action = CloseAction::Hide;
  fire(onClose, this, action);
  return action != CloseAction::None;
}

bool Form::processPendingClose() {
  bool closed = false;
  app()->dispatch([&] {
    CloseAction action = CloseAction::Hide;
    if (!queryClose(action)) return;
    if (action == CloseAction::Free) release();
    closed = true;
  });
  if (!closed) modalResult_ = mrNone;
  return closed;
}

void Form::close() {
  if (releasing_ || closing_) return;
  if (inModalLoop_) {
    modalResult_ = mrCancel;  // the loop closes the form once control is back in it
    return;
  }
  CloseAction action = CloseAction::Hide;
  if (!queryClose(action)) return;
  Application* a = app();
  if (a && a->mainForm() == this) {
    hide();
    a->terminate();
    return;
  }
  switch (action) {
    case CloseAction::Minimize:
      windowState_ = WindowState::Minimized;
      break;
    case CloseAction::Free:
      hide();
      release();
      break;
    default:
      hide();
      break;
  }
}

void Form::userClose() {
  if (!hasCloseBox()) return;
  dispatchUser([this] { close(); });
}

void Form::release() {
  Application* a = app();
  if (releasing_ || !a) return;
  releasing_ = true;
  a->post([alive = std::weak_ptr<Form*>(self_)] {
    auto form = alive.lock();
    if (!form) return;
    if ((*form)->inModalLoop_)
      (*form)->destroyAfterModal_ = true;  // its own loop is still running
    else
      (*form)->destroy();
  });
}

void Form::postDestroy() {
  if (Application* a = app())
    a->post([alive = std::weak_ptr<Form*>(self_)] {
      if (auto form = alive.lock()) (*form)->destroy();
    });
}

void Form::destroy() {
  if (inModalLoop_) {
    destroyAfterModal_ = true;
    hide();
    return;
  }
  // An error of a handler does not stop the destruction; the first one is
  // raised once the form is gone.
  std::exception_ptr error;
  auto keepFirstError = [&error](const std::function<void()>& fn) {
    try {
      fn();
    } catch (...) {
      if (!error) error = std::current_exception();
    }
  };
  if (!destroyFired_) {
    destroyFired_ = true;
    keepFirstError([this] { fire(onDestroy, this); });
  }
  // Forms it owns go first, each through its own route.
  while (true) {
    Form* owned = nullptr;
    for (auto it = components().rbegin(); it != components().rend() && !owned; ++it)
      owned = dynamic_cast<Form*>(it->get());
    if (!owned) break;
    keepFirstError([owned] { owned->destroy(); });
  }
  if (Component* o = owner())
    o->destroyOwned(*this);  // this is gone from here on
  else
    hide();
  if (error) std::rethrow_exception(error);
}

// ---------------------------------------------------------------- focus

Control* Form::focusedControl() const {
  return activeControl_ && activeControl_->canFocus() ? activeControl_ : nullptr;
}

void Form::setActiveControl(Control* c) {
  if (c == activeControl_ || (c && c->form() != this)) return;
  if (!c || !showing_) {
    activeControl_ = c;
    if (showing_)
      if (Application* a = app()) a->desktop().focusChanged(*this);
    return;
  }
  if (c->canFocus()) moveFocus(c);  // as setFocus: elsewhere a harmless no-op
}

void Form::moveFocus(Control* to, bool byClick) {
  Control* from = activeControl_;
  if (from == to) return;
  if (from) {
    activeControl_ = nullptr;  // while OnExit runs, the focus is nowhere
    from->doExit();
    if (activeControl_) return;  // OnExit moved the focus itself
  }
  activeControl_ = to;
  // Before OnEnter, so that a caret its handler or the code after the move
  // places holds.
  if (to && !byClick) to->enteredWithoutClick();
  if (Application* a = app()) a->desktop().focusChanged(*this);
  if (to) fire(to->onEnter, to);
}

void Form::focusOnShow() {
  Control* target = activeControl_ && activeControl_->canFocus() ? activeControl_
                                                                  : findNextControl(nullptr, true, true);
  activeControl_ = nullptr;  // the window had no focus until now
  moveFocus(target);
}

std::vector<Control*> Form::tabOrderList() const {
  std::vector<Control*> list;
  collectInTabOrder(*this, list);
  return list;
}

Control* Form::findNextControl(Control* from, bool forward, bool tabStopsOnly) const {
  const std::vector<Control*> list = tabOrderList();
  const std::size_t n = list.size();
  if (n == 0) return nullptr;
  const auto found = std::find(list.begin(), list.end(), from);
  const std::size_t start =
      found != list.end() ? static_cast<std::size_t>(found - list.begin()) : (forward ? n - 1 : 0);
  std::size_t i = start;
  do {
    i = forward ? (i + 1) % n : (i + n - 1) % n;
    Control* candidate = list[i];
    if (candidate->canFocus() && (!tabStopsOnly || candidate->isTabStop())) return candidate;
  } while (i != start);
  return nullptr;
}

void Form::selectNext(Control* from, bool forward, bool tabStopsOnly) {
  if (Control* next = findNextControl(from, forward, tabStopsOnly)) next->setFocus();
}

void Form::userFocus(Control& control) {
  if (control.form() != this || !control.canFocus()) return;
  dispatchUser([&] { moveFocus(&control, true); });
}

// ---------------------------------------------------------------- keyboard

bool Form::userKeyDown(int key, int shift) {
  bool consumed = true;  // a handler that failed has used the key
  dispatchUser([&] { consumed = handleKeyDown(key, shift); });
  return consumed;
}

bool Form::handleKeyDown(int& key, int shift) {
  // A key without a code is for no key-down handler; its character still comes.
  if (key == 0) return false;
  if (handleMenuShortCut(key, shift)) return true;
  if (handleDialogKey(key, shift)) return true;
  if (keyPreview_ || !focusedControl()) {
    fire(onKeyDown, this, key, shift);
    if (key == 0) return true;
  }
  // The preview may have moved the focus or hidden the form.
  Control* focus = focusedControl();
  if (!focus) return false;
  fire(focus->onKeyDown, focus, key, shift);
  if (key == 0) return true;
  return focus->controlKeyDown(key, shift);
}

std::vector<Component*> Form::ownedInCreationOrder() const {
  std::vector<Component*> list;
  collectInCreationOrder(*this, list);
  return list;
}

bool Form::handleMenuShortCut(int key, int shift) {
  const int keys = shift & (ssShift | ssAlt | ssCtrl);
  if (menu_ && menu_->handleShortCut(key, keys)) return true;
  for (Component* c : ownedInCreationOrder())
    if (auto* popup = dynamic_cast<PopupMenu*>(c); popup && popup->handleShortCut(key, keys)) return true;
  return false;
}

Button* Form::findButton(bool (Button::*flag)() const) const {
  for (Component* c : ownedInCreationOrder())
    if (auto* button = dynamic_cast<Button*>(c); button && (button->*flag)() && button->effectivelyEnabled())
      return button;
  return nullptr;
}

bool Form::handleDialogKey(int key, int shift) {
  const int mods = shift & (ssShift | ssAlt | ssCtrl);
  Control* focus = focusedControl();
  if (key == vk::Tab && (mods & (ssAlt | ssCtrl)) == 0) {
    if (focus && focus->wantsTab()) return false;
    selectNext(activeControl_, (mods & ssShift) == 0, true);
    return true;
  }
  if (key == vk::Return && mods == 0) {
    Button* button = dynamic_cast<Button*>(focus);
    if (!button && focus && focus->wantsReturn()) return false;
    if (!button) button = findButton(&Button::isDefault);
    if (!button) return false;
    button->click();
    return true;
  }
  if (key == vk::Escape && mods == 0) {
    Button* button = findButton(&Button::isCancel);
    if (!button) return false;
    button->click();
    return true;
  }
  const char32_t accessKey = accessKeyOf(key);
  if (accessKey && mods == ssAlt) {
    for (Component* c : ownedInCreationOrder()) {
      if (auto* button = dynamic_cast<Button*>(c);
          button && button->effectivelyEnabled() && mnemonicOf(button->caption()) == accessKey) {
        button->click();
        return true;
      }
      if (auto* box = dynamic_cast<CheckBox*>(c);
          box && box->effectivelyEnabled() && mnemonicOf(box->caption()) == accessKey) {
        box->setFocus();
        box->setChecked(!box->checked());
        return true;
      }
    }
  }
  return false;
}

void Form::userKeyPress(char32_t ch) {
  dispatchUser([&] {
    if (keyPreview_ || !focusedControl()) {
      fire(onKeyPress, this, ch);
      if (ch == 0) return;
    }
    Control* focus = focusedControl();
    if (!focus) return;
    fire(focus->onKeyPress, focus, ch);
    if (ch == 0) return;
    focus->controlChar(ch);
  });
}

}  // namespace kvelbor::platform
