#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "desktop/control_mirror.h"
#include "desktop/retirable.h"
#include "desktop/window_host.h"
#include "platform/ui/form.h"

class QKeyEvent;
class QMenuBar;
class QScrollArea;
class QWidget;

namespace kvelbor::desktop {

class MenuMirror;
class WindowWidget;

// The Qt window of a shown form: a top-level widget with the form's menu bar
// and a client area (scrollable when the form has a scroll width) in which
// every control is a widget at its absolute position. The window never
// closes itself: the close box asks the form, and the desktop drops the
// window when the form is hidden or destroyed.
class FormWindow : public Retirable {
 public:
  // owner: the window this one stays in front of and closes with (the
  // innermost modal form's window while a modal form runs), or null.
  FormWindow(WindowHost& desktop, platform::Form& form, QWidget* owner);
  ~FormWindow() override;
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  WindowHost& desktop() const { return *desktop_; }
  // The form; only while attached.
  platform::Form& form() const { return *form_; }
  bool attached() const { return form_ != nullptr; }
  QWidget& window() const;
  // The top-level widget, or null once Qt has deleted it.
  QWidget* windowWidget() const;
  QWidget& client() const { return *client_; }
  QScrollArea& scrollArea() const { return *scroll_; }

  // Shows the window (modal: it blocks input to every window that exists now).
  void show(bool modal);
  // Brings the window up to date with the form and its controls.
  void refresh();
  // Cuts the window off from the form and hides it.
  void detach();
  // Runs user input through the desktop, unless detached.
  void userAction(const std::function<void()>& fn);

  // Input that the window routes into the form.
  // A key pressed in the window; widget is where Qt sent it.
  void keyPressed(const QKeyEvent& event, QWidget* widget);
  void charactersCommitted(const QString& text);
  void closeRequested();
  // A right click at global on widget (or on the window itself, for null)
  // that no widget used: the pop-up menu of the control under it.
  void rightClicked(QWidget* widget, const QPoint& global);
  // Offers the pop-up menu of control, or of its nearest parent that has
  // one, at global (where the user clicked).
  void openPopup(platform::Control& control, const QPoint& global);
  // Where the pop-up menu that opens now stands, once: the point of the
  // right click that opens it; nullopt for a menu opened otherwise.
  std::optional<QPoint> takePopupPoint();
  // The user moved, resized, maximised or minimised the window.
  void userMovedOrResized();
  // The user clicked on widget, which takes the focus by a click: the form's
  // focus follows, and shows no focus frame until a key moves it.
  void focusClicked(QWidget* widget);
  // Makes Qt's focus the form's: the widget of the form's focused control
  // has it, or no control's widget when the form's focus is on none (a
  // hidden or disabled control). Also for an inactive window, whose focus
  // widget Qt gives the focus back to.
  void focusActiveControl();

  ControlMirror* mirrorOf(const platform::Control& control) const;
  // The control whose widget holds w (w itself or a parent of it), or null.
  ControlMirror* mirrorAt(const QWidget* widget) const;

 private:
  // Shows the focus frame on the control with the form's focus.
  void showFocusFrame();
  void sync(platform::Control& parent, QWidget* container, bool create);
  void applyWindowProperties();
  // In the middle of the screen's free area, its top-left corner on it.
  void centreOnScreen();
  void refreshMenuBar();
  // Alt with a letter that no control used opens the menu bar's menu of that letter.
  bool openMenuOf(int key);
  // The context menu key or Shift+F10 opens the focused control's pop-up
  // menu at the control; true for those keys.
  bool openPopupOfFocus(int key, int shift);
  // The widget of the form's focused control; null when none has one.
  QWidget* focusedWidget() const;
  void layOut();
  int menuBarHeight() const;
  // What the window adds to the client area's height at a client width: the
  // menu bar and the horizontal scroll bar, if any.
  int frameHeight(int clientWidth) const;
  int scrollBarHeight(int clientWidth) const;
  friend class WindowWidget;

  WindowHost* desktop_;
  platform::Form* form_;
  std::unordered_map<const platform::Control*, std::unique_ptr<ControlMirror>> mirrors_;
  // Counts the refreshes; a mirror whose control the last one did not
  // reach is dropped.
  std::uint64_t sweep_ = 0;
  QPointer<WindowWidget> window_;
  QScrollArea* scroll_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::unique_ptr<MenuMirror> menu_;
  QWidget* client_ = nullptr;
  // What was last applied from the form.
  std::optional<QString> caption_;
  std::optional<QSize> clientSize_;
  std::optional<QSize> outerSize_;
  std::optional<QPoint> position_;
  std::optional<int> scrollWidth_;
  std::optional<int> horzScroll_;
  // A key is being handled: a focus it moves is shown with a focus frame,
  // as after Tab in any window.
  bool keyHandling_ = false;
  std::optional<int> barHeight_;  // the horizontal scroll bar's, 0 without one
  std::optional<int> centerings_;
  std::optional<platform::Color> color_;
  std::optional<bool> enabled_;
  std::optional<int> flags_;
  std::optional<platform::WindowState> state_;
  bool applyingScroll_ = false;  // the form's scroll position is being shown
  std::optional<QPoint> popupPoint_;  // of the right click being handled
};

}  // namespace kvelbor::desktop
