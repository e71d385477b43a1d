#pragma once

#include <QPointer>
#include <QString>
#include <QKeyEvent>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

#include "desktop/retirable.h"
#include "platform/ui/control.h"

namespace kvelbor::desktop {

class FormWindow;

// The widget of one control. It reads the control on every refresh and feeds
// the user's input back through the control's user entry points; it never
// writes a property behind the control's back. Once retired (the control is
// gone or the window closed) it no longer touches the control.
class ControlMirror : public Retirable {
 public:
  ControlMirror(FormWindow& window, platform::Control& control);
  ~ControlMirror() override;
  ControlMirror(const ControlMirror&) = delete;
  ControlMirror& operator=(const ControlMirror&) = delete;

  platform::Control& control() const { return *control_; }
  // The kind of control this mirror was made for.
  std::type_index kind() const { return kind_; }
  QWidget* widget() const { return widget_; }
  // Where the widgets of the control's children go.
  virtual QWidget* childContainer() const { return widget_; }
  // The widget that takes the keyboard focus for the control.
  virtual QWidget* focusWidget() const { return widget_; }
  // A key pressed while the control has the focus that the form's keyboard
  // pipeline did not use: the widget's own keys (the clipboard keys of a
  // text field, the key that opens a drop-down list).
  virtual void unusedKey(const QKeyEvent& /*event*/) {}

  // Reads the control into the widget: the common properties, then the kind's own.
  void refresh(QWidget* container);
  // Cuts the mirror off from its control and hides its widget.
  void retire();
  bool retired() const { return retired_; }
  // The window's refresh that last reached the control.
  std::uint64_t seenIn() const { return seenIn_; }
  void markSeen(std::uint64_t sweep) { seenIn_ = sweep; }

 protected:
  // Takes the widget this mirror shows (created without a parent).
  void setWidget(QWidget* widget);
  FormWindow& window() const { return *window_; }
  // The kind's own properties.
  virtual void refreshContent() = 0;
  // What needs the widget at its new place and size (scrolling to a row).
  virtual void refreshPlaced() {}
  // Which palette roles the control's Color and font colour paint;
  // nullopt leaves the role to the style.
  virtual std::optional<QPalette::ColorRole> backgroundRole() const { return std::nullopt; }
  // Whether a Window background is painted (a control that shows its
  // parent through keeps it off).
  virtual bool fillsBackground() const { return true; }
  // Where the widget goes in its container: the control's bounds, unless the
  // kind places itself (aligned panels, pages).
  virtual QRect placement(const QWidget& container) const;
  // Whether the widget shows now: the control's Visible, unless the kind
  // says more (only the active page of a page control shows).
  virtual bool shownNow() const { return control_->visible(); }
  virtual QPalette::ColorRole textRole() const { return QPalette::WindowText; }
  // Whether a disabled control looks disabled (the style's grey text); a
  // kind whose Enabled only gates its clicks keeps its font colour.
  virtual bool showsDisabled() const { return true; }
  // The point size of a font of size 0.
  virtual int defaultPointSize() const { return 8; }
  // The control may be gone from now on: drop whatever still reads it.
  virtual void onRetire() {}
  // Runs user input through the desktop's dispatch, unless retired or detached.
  void act(const std::function<void()>& fn);

 private:
  // Stacks the widget, new in its container, where its control lies among
  // the controls beside it.
  void stackInPlace(QWidget& container);

  FormWindow* window_;
  platform::Control* control_;
  std::type_index kind_;
  QPointer<QWidget> widget_;
  bool retired_ = false;
  std::uint64_t seenIn_ = 0;
  // What was last applied, so that a refresh touches only what changed.
  std::optional<QRect> geometry_;
  std::optional<bool> visible_;
  std::optional<bool> enabled_;
  std::optional<platform::Font> font_;
  std::optional<platform::Color> color_;
  std::optional<bool> fill_;
  std::optional<std::pair<bool, std::string>> toolTip_;
  std::optional<platform::Cursor> cursor_;
};

// Helpers for the kinds' refresh: set a value only when it differs from the
// last one applied.
template <typename T, typename Apply>
void applyIfChanged(std::optional<T>& last, const T& value, Apply&& apply) {
  if (last && *last == value) return;
  last = value;
  apply(value);
}

QColor qtColor(platform::Color color);
// A caption whose "&" mark the letter key of a control, for Qt, where a
// single "&" does the same and "&&" is a literal ampersand.
QString qtCaption(const std::string& caption);
// A caption shown as plain text (labels without mnemonics): "&&" → "&", lone "&" dropped.
QString plainCaption(const std::string& caption);

}  // namespace kvelbor::desktop
