#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace kvelbor::platform {

class Application;
class Button;
class MainMenu;
class PopupMenu;

enum class BorderStyle { Sizeable, Dialog, ToolWindow, NoIcons, None };
enum class FormPosition { Designed, ScreenCenter };
enum class FormStyle { Normal, StayOnTop };
enum class WindowState { Normal, Minimized, Maximized };

// Modal results.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

// A window. Its controls are components it owns; a window class builds them
// in its constructor, assigns their handlers and runs OnCreate last.
//
// Close protocol: close() on a form in a modal loop only records a pending
// close (modal result Cancel); once the running handler has returned to that
// form's own loop, the loop asks OnCloseQuery (a refusal keeps the form open
// and clears the pending close), runs OnClose and ends. close() on a form
// outside a modal loop does the same at once, then hides the form or, for the
// action Free, releases it; closing the main form ends the application. Every
// way of closing (close box, Esc in a key handler, a button) takes this path,
// so OnCloseQuery and OnClose run exactly once per close. Destroying or
// releasing a form runs neither.
class Form : public Control {
 public:
  explicit Form(std::string name = {});
  ~Form() override;

  const std::string& caption() const { return caption_; }
  void setCaption(std::string c) { caption_ = std::move(c); }
  int clientWidth() const { return width(); }
  int clientHeight() const { return height(); }
  void setClientWidth(int w) { setWidth(w); }
  void setClientHeight(int h) { setHeight(h); }
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle b) { borderStyle_ = b; }
  FormPosition position() const { return position_; }
  // Centring on the screen also centres a shown window again, each time it is set.
  void setPosition(FormPosition p) {
    position_ = p;
    if (p == FormPosition::ScreenCenter) ++centerings_;
  }
  // How often the form was centred on the screen; a shown window follows each.
  int centerings() const { return centerings_; }
  FormStyle formStyle() const { return formStyle_; }
  void setFormStyle(FormStyle s) { formStyle_ = s; }
  bool keyPreview() const { return keyPreview_; }
  void setKeyPreview(bool k) { keyPreview_ = k; }
  // Whether the window offers a close box (off: "Close" removed from the
  // system menu). Border styles without icons never have one.
  bool closeBox() const { return closeBox_; }
  void setCloseBox(bool c) { closeBox_ = c; }
  bool hasCloseBox() const;
  WindowState windowState() const { return windowState_; }
  void setWindowState(WindowState s) { windowState_ = s; }
  // Horizontal scroll position of a scrollable client area, and its content
  // width. Aligned controls span the content, or the client area where that
  // is wider.
  int horzScrollPosition() const { return horzScroll_; }
  void setHorzScrollPosition(int p) { horzScroll_ = p; }
  int scrollWidth() const { return scrollWidth_; }
  void setScrollWidth(int w) {
    if (scrollWidth_ == w) return;
    scrollWidth_ = w;
    realign();
  }

  // Focus. The active control is the one that has (or, while the form is
  // hidden, will get) the keyboard focus. On a shown form a change runs
  // OnExit of the control left, then OnEnter of the control entered; a
  // handler of OnExit that moves the focus itself has the last word. Every
  // focus that enters a control other than by the user's click on it (Tab,
  // a key's handler, the form's first focus, code) first runs the control's
  // enteredWithoutClick. Setting it while the form is hidden, or to null,
  // runs nothing.
  Control* activeControl() const { return activeControl_; }
  void setActiveControl(Control* c);
  // The control that takes keys now: the active control when it can have
  // the focus, else none (keys then go to the form itself).
  Control* focusedControl() const;
  // The next control in tab order after from (from itself last; the first
  // when from is null or not on the form) that can have the focus and, when
  // tabStopsOnly, is a tab stop; null when none.
  Control* findNextControl(Control* from, bool forward, bool tabStopsOnly) const;
  // Moves the focus to findNextControl(from, ...), if any.
  void selectNext(Control* from, bool forward, bool tabStopsOnly);

  MainMenu* menu() const { return menu_; }
  void setMenu(MainMenu* m) { menu_ = m; }

  // Events. OnKeyDown and OnKeyPress of the form are Control's.
  NotifyEvent onCreate;  // run by the window class at the end of its constructor
  NotifyEvent onShow;
  CloseQueryEvent onCloseQuery;
  CloseEvent onClose;
  NotifyEvent onDestroy;

  // Showing. show() runs OnShow when the form was hidden, then gives the
  // active control (or the first tab stop) the focus; on a shown form it
  // only brings the window to the front.
  void show();
  // Hides the form; a form in a modal loop ends its loop without the close
  // protocol (modal result Cancel unless one is set).
  void hide();
  void setVisible(bool v) override;
  // Shows the form modally and runs its loop until it closes; returns the
  // modal result. Loops nest to any depth. An exception from OnShow, or from
  // the desktop, leaves the form hidden and out of its loop.
  int showModal();
  bool inModalLoop() const { return inModalLoop_; }
  bool showing() const { return showing_; }
  int modalResult() const { return modalResult_; }
  // A non-zero result ends the modal loop through the close protocol.
  void setModalResult(int r) { modalResult_ = r; }
  bool closePending() const { return inModalLoop() && modalResult_ != mrNone; }

  // Closing and destroying.
  void close();
  // Destroys the form once the current handler has returned to an event loop
  // (and the form's own modal loop, if it runs, has ended).
  void release();
  bool releasing() const { return releasing_; }
  // Destroys the form now: OnDestroy, then the forms it owns, then its owner
  // frees it. A form without an owner is only hidden.
  void destroy();

  // User input from the desktop (or a test); each runs inside the error report.
  // The keyboard pipeline for a key pressed in this form, stopping at the
  // first consumer: menu shortcuts, dialog keys (Tab, Enter, Esc, Alt+letter),
  // key preview (the form's OnKeyDown), the focused control's OnKeyDown and
  // its own key behaviour. True when the key was used; the desktop then
  // sends no character for it. A key without a code (0) is never used.
  bool userKeyDown(int key, int shift);
  // A typed character: the form's OnKeyPress (with key preview), then the
  // focused control's OnKeyPress, then the control applies it. A handler
  // that sets the character to 0 drops it.
  void userKeyPress(char32_t ch);
  // The close box: closes the form when it has one.
  void userClose();
  // The user puts the focus on a control (a mouse click on it).
  void userFocus(Control& control);

 protected:
  Area alignArea() const override { return {std::max(scrollWidth_, width()), height()}; }

 private:
  // OnCloseQuery and OnClose; false when the close was refused.
  bool queryClose(CloseAction& action);
  // The modal loop's close step; true when the form closed.
  bool processPendingClose();
  void becomeShown(bool modal);
  void endModalLoop();
  void postDestroy();
  void focusOnShow();
  // Moves the focus; byClick: the user clicked on the control entered.
  void moveFocus(Control* to, bool byClick = false);
  bool handleKeyDown(int& key, int shift);
  bool handleMenuShortCut(int key, int shift);
  bool handleDialogKey(int key, int shift);
  std::vector<Control*> tabOrderList() const;
  std::vector<Component*> ownedInCreationOrder() const;
  // The first button in creation order that takes input and has the flag set.
  Button* findButton(bool (Button::*flag)() const) const;
  // The application, found once the form belongs to one and remembered, so
  // that a form taken from its owner to be destroyed can still tell the desktop.
  Application* app() const;
  void ownerChanged() override;

  std::string caption_;
  BorderStyle borderStyle_ = BorderStyle::Sizeable;
  FormPosition position_ = FormPosition::Designed;
  int centerings_ = 0;
  FormStyle formStyle_ = FormStyle::Normal;
  bool keyPreview_ = false;
  bool closeBox_ = true;
  WindowState windowState_ = WindowState::Normal;
  int horzScroll_ = 0;
  int scrollWidth_ = 0;
  Control* activeControl_ = nullptr;
  MainMenu* menu_ = nullptr;
  bool inModalLoop_ = false;
  bool showing_ = false;
  bool hideRequested_ = false;
  bool closing_ = false;
  int modalResult_ = mrNone;
  bool releasing_ = false;
  bool destroyAfterModal_ = false;
  bool destroyFired_ = false;
  mutable Application* app_ = nullptr;
  // Lets a posted release find out whether the form still exists.
  std::shared_ptr<Form*> self_ = std::make_shared<Form*>(this);
};

}  // namespace kvelbor::platform
