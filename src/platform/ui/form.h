#pragma once

#include <string>

#include "platform/ui/control.h"

namespace kvelbor::platform {

class Button;
class MenuItem;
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
// in its constructor and assigns their handlers.
//
// Close protocol: close() on a form in a modal loop only records a pending
// close; once the running handler has returned to that form's own loop, the
// loop asks OnCloseQuery (a refusal keeps the form open), runs OnClose and
// ends. close() on a form outside a modal loop does the same at once. Every
// way of closing (close box, Esc in a key handler, a button) takes this path,
// so OnCloseQuery and OnClose run exactly once per close.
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
  void setPosition(FormPosition p) { position_ = p; }
  FormStyle formStyle() const { return formStyle_; }
  void setFormStyle(FormStyle s) { formStyle_ = s; }
  bool keyPreview() const { return keyPreview_; }
  void setKeyPreview(bool k) { keyPreview_ = k; }
  bool closeBox() const { return closeBox_; }
  void setCloseBox(bool c) { closeBox_ = c; }
  WindowState windowState() const { return windowState_; }
  void setWindowState(WindowState s) { windowState_ = s; }
  // Horizontal scroll position of a scrollable client area, and its content width.
  int horzScrollPosition() const { return horzScroll_; }
  void setHorzScrollPosition(int p) { horzScroll_ = p; }
  int scrollWidth() const { return scrollWidth_; }
  void setScrollWidth(int w) { scrollWidth_ = w; }

  Control* activeControl() const { return activeControl_; }
  void setActiveControl(Control* c);
  // The next control in tab order after from (or the first), wrapping around.
  Control* findNextControl(Control* from, bool forward, bool tabStopsOnly) const;
  void selectNext(Control* from, bool forward, bool tabStopsOnly);

  MainMenu* menu() const { return menu_; }
  void setMenu(MainMenu* m) { menu_ = m; }

  // Events.
  NotifyEvent onCreate;  // run by the window class at the end of its constructor
  NotifyEvent onShow;
  NotifyEvent onActivate;
  CloseQueryEvent onCloseQuery;
  CloseEvent onClose;
  NotifyEvent onDestroy;

  // Showing and closing.
  void show();
  void hide();
  int showModal();
  void close();
  void release();  // destroyed after the current handler returns
  bool inModalLoop() const { return modalDepth_ > 0; }
  bool showing() const { return showing_; }
  bool modal() const { return modal_; }
  int modalResult() const { return modalResult_; }
  // A non-zero result ends the modal loop through the close protocol.
  void setModalResult(int r);
  bool closePending() const { return closePending_; }

  // The keyboard pipeline: menu shortcuts, dialog keys, key preview, the
  // focused control. Called by the desktop for keys pressed in this form.
  void userKeyDown(int key, int shift);
  void userKeyPress(char32_t ch);
  // The close box.
  void userClose();

  void setVisible(bool v) override;

  // Runs the close protocol for a pending close; true when the form closed.
  // Called by the modal loop once control is back in it.
  bool processPendingClose();

 private:
  bool runCloseProtocol();

  std::string caption_;
  BorderStyle borderStyle_ = BorderStyle::Sizeable;
  FormPosition position_ = FormPosition::Designed;
  FormStyle formStyle_ = FormStyle::Normal;
  bool keyPreview_ = false;
  bool closeBox_ = true;
  WindowState windowState_ = WindowState::Normal;
  int horzScroll_ = 0;
  int scrollWidth_ = 0;
  Control* activeControl_ = nullptr;
  MainMenu* menu_ = nullptr;
  int modalDepth_ = 0;
  bool showing_ = false;
  bool modal_ = false;
  int modalResult_ = mrNone;
  bool closePending_ = false;
};

}  // namespace kvelbor::platform
