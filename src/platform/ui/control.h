#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/component.h"
#include "platform/ui/events.h"
#include "platform/ui/font.h"

namespace kvelbor::platform {

class Form;
class PopupMenu;

enum class Cursor { Default, Hand };

// How a control fills its parent's client area: Top and Bottom take the
// whole width at their own height, Left and Right the height that is left at
// their own width, Client what remains.
enum class Align { None, Top, Bottom, Left, Right, Client };

// A visual component. Geometry is in pixels at 96 dpi, relative to the parent's
// client area. A control without Align keeps the bounds it is given; the
// aligned ones are laid out again whenever their parent's size changes, one
// of them changes its size or visibility, or one is added or removed. Hidden
// controls work fully: many of them are the program's variables.
class Control : public Component {
 public:
  explicit Control(std::string name = {});
  ~Control() override;

  Control* parent() const { return parent_; }
  void setParent(Control* parent);
  const std::vector<Control*>& children() const { return children_; }
  // The form this control sits on (itself for a form), or null.
  Form* form();

  bool visible() const { return visible_; }
  virtual void setVisible(bool v);
  bool enabled() const { return enabled_; }
  virtual void setEnabled(bool e) { enabled_ = e; }
  // Enabled and visible, and so is every parent, and not covered: the
  // control takes user input (clicks, keys, the focus, accelerators).
  bool effectivelyEnabled() const;
  bool effectivelyVisible() const;
  // Whether the control is drawn on its parent's surface (a text, a picture,
  // a shape) rather than being a window of its own: it lies under every
  // windowed control beside it and covers nothing.
  virtual bool drawnOnParent() const { return false; }
  // Whether a shown windowed control lies over the whole of this one: one
  // that comes after it, or after one of its parents, among the controls of
  // the same parent (a later control lies over an earlier one). A control
  // of no size is covered by nothing.
  bool covered() const;

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int v);
  void setTop(int v);
  void setWidth(int v);
  void setHeight(int v);
  void setBounds(int left, int top, int width, int height);

  // Alignment in the parent. Aligned controls take their places in creation
  // order: the first top-aligned one at the top, the next under it, the
  // first bottom-aligned one at the bottom, and so on; a hidden one takes no
  // room. An aligned control keeps the size it is given across the
  // alignment (a top one its height), the rest follows from its parent.
  Align align() const { return align_; }
  void setAlign(Align a);
  // Besides its parent's left and top edge, the edges a control without
  // Align keeps its distance to when its parent's size changes: anchored
  // right it widens and narrows with its parent, anchored bottom it grows
  // and shrinks in height (never below 0). A form's controls follow its
  // client area.
  struct Anchors {
    bool right = false;
    bool bottom = false;
  };
  Anchors anchors() const { return anchors_; }
  void setAnchors(Anchors a) { anchors_ = a; }
  // Lays the aligned children out again in the area alignArea() gives.
  void realign();

  const std::string& hint() const { return hint_; }
  void setHint(std::string h) { hint_ = std::move(h); }
  bool showHint() const { return showHint_; }
  void setShowHint(bool s) { showHint_ = s; }

  Font& font() { return font_; }
  const Font& font() const { return font_; }
  void setFont(const Font& f) { font_ = f; }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  Cursor cursor() const { return cursor_; }
  void setCursor(Cursor c) { cursor_ = c; }
  // The pop-up menu of a right click; a control without one offers its
  // parent's (the nearest one up the chain).
  PopupMenu* popupMenu() const { return popupMenu_; }
  void setPopupMenu(PopupMenu* menu) { popupMenu_ = menu; }
  int tabOrder() const { return tabOrder_; }
  void setTabOrder(int t) { tabOrder_ = t; }
  bool tabStop() const { return tabStop_; }
  void setTabStop(bool t) { tabStop_ = t; }
  // Whether Tab stops on the control: its flag, where its kind does not
  // decide otherwise.
  virtual bool isTabStop() const { return tabStop_; }

  // Focus. On a hidden or disabled control, or on a form that is not shown, it does nothing.
  bool canFocus() const;
  void setFocus();
  bool focused() const;

  NotifyEvent onClick;
  NotifyEvent onDblClick;
  NotifyEvent onEnter;
  NotifyEvent onExit;
  KeyEvent onKeyDown;
  KeyPressEvent onKeyPress;
  MouseMoveEvent onMouseMove;

  // Code runs a control's click as its handler would run.
  virtual void click() { fire(onClick, this); }

  // User input from the desktop (or a test) enters through these; each runs
  // inside the application's error report. A disabled control ignores them.
  virtual void userClick();
  virtual void userDblClick();
  // A right click: opens the pop-up menu of the control or of its nearest
  // parent that has one, while that one takes input; no click runs.
  void userRightClick();
  // The focused control's own key behaviour after its OnKeyDown; true when it used the key.
  virtual bool controlKeyDown(int& key, int shift);
  // A typed character after OnKeyPress (already filtered); the control applies it.
  virtual void controlChar(char32_t ch);
  // Whether the control consumes Enter itself (multi-line text, open drop-down).
  virtual bool wantsReturn() const { return false; }
  virtual bool wantsTab() const { return false; }
  // The focus leaves the control, by the user or by code: the control's own
  // behaviour (a spin edit corrects its value), then OnExit.
  virtual void doExit() { fire(onExit, this); }
  // The focus came here other than by a click on the control (Tab,
  // Shift+Tab, an access key, the form's first focus, code that moved it),
  // before OnEnter runs: the control's own behaviour (a text field selects
  // its whole text, so that typing replaces it). A click runs nothing of it,
  // and a caret that OnEnter or the code after the move places holds.
  virtual void enteredWithoutClick() {}

 protected:
  // Runs fn as a user event: exceptions go to the application's error report.
  void dispatchUser(const std::function<void()>& fn);
  // The area the aligned children share: the control's own size.
  struct Area {
    int width = 0;
    int height = 0;
  };
  virtual Area alignArea() const { return {width_, height_}; }

 private:
  Control* parent_ = nullptr;
  std::vector<Control*> children_;
  bool visible_ = true;
  bool enabled_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::string hint_;
  bool showHint_ = false;
  Font font_;
  Color color_ = clBtnFace;
  Cursor cursor_ = Cursor::Default;
  int tabOrder_ = 0;
  bool tabStop_ = false;
  Align align_ = Align::None;
  Anchors anchors_;
  bool aligning_ = false;  // the aligned children are being placed
  PopupMenu* popupMenu_ = nullptr;

  // A change of the control's bounds by (dw, dh) in size: the parent lays
  // its aligned children out again when this one is aligned, and a new size
  // moves the anchored children's edges and lays out the aligned ones.
  void boundsChanged(int dw, int dh);
  // The parent's size changed by (dw, dh).
  void followParent(int dw, int dh);

 protected:
  void ownerChanged() override;
};

}  // namespace kvelbor::platform
