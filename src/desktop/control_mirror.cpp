#include "desktop/control_mirror.h"

#include <QApplication>
#include <algorithm>
#include <typeinfo>
#include <vector>

#include "desktop/font_substitution.h"
#include "desktop/form_window.h"
#include "platform/ui/color.h"

namespace kvelbor::desktop {

QColor qtColor(platform::Color color) {
  const platform::Rgb rgb = platform::resolveColor(color);
  return QColor(rgb.r, rgb.g, rgb.b);
}

QString qtCaption(const std::string& caption) { return QString::fromStdString(caption); }

QString plainCaption(const std::string& caption) {
  const QString in = QString::fromStdString(caption);
  QString out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == u'&') {
      if (i + 1 < in.size() && in[i + 1] == u'&') out += u'&', ++i;
      continue;
    }
    out += in[i];
  }
  return out;
}

ControlMirror::ControlMirror(FormWindow& window, platform::Control& control)
    : window_(&window), control_(&control), kind_(typeid(control)) {}

ControlMirror::~ControlMirror() { delete widget_.data(); }

void ControlMirror::setWidget(QWidget* widget) { widget_ = widget; }

void ControlMirror::retire() {
  if (retired_) return;
  retired_ = true;
  onRetire();
  if (widget_) {
    widget_->hide();
    // Out of the window's tree, so that it outlives the window until it is deleted.
    widget_->setParent(nullptr);
  }
}

QRect ControlMirror::placement(const QWidget&) const {
  const platform::Control& c = *control_;
  return QRect(c.left(), c.top(), c.width(), c.height());
}

void ControlMirror::act(const std::function<void()>& fn) {
  if (retired_) return;
  window_->userAction(fn);
}

void ControlMirror::stackInPlace(QWidget& container) {
  // A drawn control lies under every windowed one beside it.
  if (control_->drawnOnParent()) {
    widget_->lower();
    return;
  }
  // A windowed one lies over those before it among its parent's controls
  // and under those after it, whichever of them got its widget first (a
  // control shown only later gets its widget only then), so that a control
  // the program lays over another covers it here too.
  const platform::Control* parent = control_->parent();
  if (!parent) return;
  const std::vector<platform::Control*>& siblings = parent->children();
  auto it = std::find(siblings.begin(), siblings.end(), control_);
  if (it == siblings.end()) return;
  for (++it; it != siblings.end(); ++it) {
    if ((*it)->drawnOnParent()) continue;
    const ControlMirror* later = window_->mirrorOf(**it);
    QWidget* above = later && !later->retired() ? later->widget() : nullptr;
    if (above && above->parentWidget() == &container) {
      widget_->stackUnder(above);
      return;
    }
  }
}

namespace {

// A hint shows as a tool tip when it is not empty and hints are on for the
// control or one of its parents.
bool hintShows(const platform::Control& control) {
  if (control.hint().empty()) return false;
  for (const platform::Control* c = &control; c; c = c->parent())
    if (c->showHint()) return true;
  return false;
}

}  // namespace

void ControlMirror::refresh(QWidget* container) {
  if (retired_ || !widget_) return;
  const platform::Control& c = *control_;
  QWidget& w = *widget_;
  if (w.parentWidget() != container) {
    w.setParent(container);
    stackInPlace(*container);
    visible_.reset();
  }
  applyIfChanged(enabled_, c.enabled(), [&](bool e) { w.setEnabled(e); });
  applyIfChanged(font_, c.font(), [&](const platform::Font& f) {
    w.setFont(toScreenQFont(f, defaultPointSize()));
    // The font colour paints the enabled states only; a disabled control
    // shows the style's disabled text, unless the kind shows no disabled
    // look. Set explicitly, so that no parent's colour is inherited instead.
    QPalette p = w.palette();
    const QColor text = qtColor(f.color());
    const QPalette style = QApplication::palette(&w);
    // Button text too: buttons and closed drop-down lists draw in it, and
    // left unset it comes from the parent (a panel keeps its colour when
    // disabled), so a disabled control would not look disabled.
    std::vector<QPalette::ColorRole> roles{textRole()};
    if (textRole() != QPalette::ButtonText) roles.push_back(QPalette::ButtonText);
    for (const QPalette::ColorRole role : roles) {
      p.setColor(QPalette::Active, role, text);
      p.setColor(QPalette::Inactive, role, text);
      p.setColor(QPalette::Disabled, role, showsDisabled() ? style.color(QPalette::Disabled, role) : text);
    }
    w.setPalette(p);
  });
  if (const auto role = backgroundRole()) {
    applyIfChanged(color_, c.color(), [&](platform::Color color) {
      QPalette p = w.palette();
      p.setColor(*role, qtColor(color));
      w.setPalette(p);
    });
    applyIfChanged(fill_, *role == QPalette::Window && fillsBackground(),
                   [&](bool fill) { w.setAutoFillBackground(fill); });
  }
  // Compared as the control holds it: a refresh runs on every tick.
  const bool tip = hintShows(c);
  if (!toolTip_ || toolTip_->first != tip || (tip && toolTip_->second != c.hint())) {
    toolTip_.emplace(tip, tip ? c.hint() : std::string());
    w.setToolTip(tip ? QString::fromStdString(c.hint()) : QString());
  }
  applyIfChanged(cursor_, c.cursor(), [&](platform::Cursor cursor) {
    if (cursor == platform::Cursor::Hand)
      w.setCursor(Qt::PointingHandCursor);
    else
      w.unsetCursor();
  });
  refreshContent();
  applyIfChanged(geometry_, placement(*container), [&](const QRect& r) { w.setGeometry(r); });
  applyIfChanged(visible_, shownNow(), [&](bool v) { w.setVisible(v); });
  refreshPlaced();
}

}  // namespace kvelbor::desktop
