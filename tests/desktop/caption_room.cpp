#include "caption_room.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <optional>
#include <sstream>
#include <typeinfo>

#include "desktop/control_mirror.h"
#include "desktop/form_window.h"
#include "desktop/mirrors/mirrors.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/status_bar.h"

namespace kvelbor::desktop::testing {

namespace {

const QString kClientName = QStringLiteral("caption room client");

// The text as drawn: a lone "&" marks the letter key and is not drawn.
QString drawnText(const QString& text) { return plainCaption(text.toStdString()); }

int lineWidth(const QFontMetrics& metrics, const QString& text) {
  return metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text).width();
}

// The right edge of the part of the widget its parents show, in its own
// coordinates: a control reaching past its frame or window is cut there.
// (The window's client area is the outermost frame.)
int shownRight(const QWidget& widget) {
  int right = widget.width();
  QPoint offset(0, 0);
  for (const QWidget* w = &widget; w->parentWidget() && w->objectName() != kClientName; w = w->parentWidget()) {
    offset += w->pos();
    right = std::min(right, w->parentWidget()->width() - offset.x());
  }
  return right;
}

void check(std::vector<CutCaption>& cuts, const ControlMirror& mirror, const QString& text, int needs, int has,
           bool vertical = false) {
  if (needs <= has) return;
  cuts.push_back({mirror.control().name(), text.toStdString(), needs, has, vertical});
}

// Where the windowed controls beside a label begin: they lie over it, so its
// text ends there.
int freeRightEdge(const QWidget& label, const QRect& textLine) {
  const QWidget* parent = label.parentWidget();
  int edge = parent ? parent->width() : label.geometry().right() + 1;
  if (!parent) return edge;
  const QRect line = textLine.translated(label.pos());
  for (const QObject* child : parent->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (!sibling || sibling == &label || !sibling->isVisibleTo(parent) || qobject_cast<const QLabel*>(sibling))
      continue;
    const QRect r = sibling->geometry();
    if (r.left() > line.left() && r.top() < line.bottom() && r.bottom() > line.top()) edge = std::min(edge, r.left());
  }
  return edge;
}

void checkLabel(std::vector<CutCaption>& cuts, const ControlMirror& mirror, const QLabel& label) {
  const QString text = label.text();
  if (text.trimmed().isEmpty()) return;
  const QFontMetrics metrics(label.font());
  QRect room = label.contentsRect();
  const int margin = label.margin();
  room.adjust(margin, margin, -margin, -margin);
  int indent = label.indent();
  if (indent < 0 && label.frameWidth() > 0) indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
  const Qt::Alignment align = label.alignment();
  if (indent > 0) {
    if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight) room.setRight(room.right() - indent);
  }
  if (label.wordWrap()) {
    const QRect drawn = metrics.boundingRect(room, int(align) | Qt::TextWordWrap, text);
    check(cuts, mirror, text, drawn.height(), room.height(), true);
    return;
  }
  const int needs = lineWidth(metrics, text);
  const int shown = shownRight(label);
  int has = align & Qt::AlignHCenter ? room.width() - 2 * std::max(0, room.right() + 1 - shown)
                                     : std::min(room.right() + 1, shown) - room.left();
  const auto* component = dynamic_cast<const platform::Label*>(&mirror.control());
  if ((component && component->autoSize()) || align & Qt::AlignLeft) {
    // A label that sizes itself, or a left-aligned text, may run under the
    // controls beside it.
    const QRect line(room.left(), room.top(), needs, metrics.height());
    has = std::min(component && component->autoSize() ? needs : has,
                   freeRightEdge(label, line) - label.x() - room.left());
  }
  check(cuts, mirror, text, needs, has);
  const int lines = static_cast<int>(text.count(u'\n')) + 1;
  check(cuts, mirror, text, metrics.height() * lines, room.height(), true);
}

QStyleOptionButton buttonOption(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = button.rect();
  option.text = button.text();
  return option;
}

void checkToggle(std::vector<CutCaption>& cuts, const ControlMirror& mirror, const QAbstractButton& box,
                 QStyle::SubElement contents) {
  const QString text = drawnText(box.text());
  if (text.trimmed().isEmpty()) return;
  const QStyleOptionButton option = buttonOption(box);
  const QRect room = box.style()->subElementRect(contents, &option, &box);
  const QFontMetrics metrics(box.font());
  check(cuts, mirror, text, lineWidth(metrics, text), std::min(room.right() + 1, shownRight(box)) - room.left());
  check(cuts, mirror, text, metrics.height(), box.height(), true);
}

void checkPushButton(std::vector<CutCaption>& cuts, const ControlMirror& mirror, const QPushButton& button) {
  const QString text = drawnText(button.text());
  if (text.trimmed().isEmpty()) return;
  const QStyleOptionButton option = buttonOption(button);
  const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  const QFontMetrics metrics(button.font());
  check(cuts, mirror, text, lineWidth(metrics, text), room.width() - 2 * std::max(0, room.right() + 1 - shownRight(button)));
}

void checkGroupBox(std::vector<CutCaption>& cuts, const ControlMirror& mirror, const QGroupBox& box) {
  const QString text = drawnText(box.title());
  if (text.trimmed().isEmpty()) return;
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.rect = box.rect();
  option.text = box.title();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  option.textAlignment = box.alignment();
  option.lineWidth = 1;
  const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
  const QFontMetrics metrics(box.font());
  // The title starts where the style puts it and must end inside the frame.
  check(cuts, mirror, text, lineWidth(metrics, text), std::min(box.width(), shownRight(box)) - 2 * std::max(0, label.left()));
}

// The fields of a status bar, each text inside a margin of 3 pixels of its box.
void checkStatusBar(std::vector<CutCaption>& cuts, const ControlMirror& mirror, const QWidget& widget) {
  const auto& bar = static_cast<const platform::StatusBar&>(mirror.control());
  const QFontMetrics metrics(widget.font());
  std::vector<int> widths;
  for (int i = 0; i < bar.panelCount(); ++i) widths.push_back(bar.panel(i).width());
  const std::vector<QRect> boxes = statusFieldBoxes(widths, widget.size());
  for (int i = 0; i < bar.panelCount(); ++i) {
    const QString text = QString::fromStdString(bar.panel(i).text());
    if (text.trimmed().isEmpty()) continue;
    const std::size_t before = cuts.size();
    check(cuts, mirror, text, lineWidth(metrics, text), boxes[static_cast<std::size_t>(i)].width() - 6);
    if (cuts.size() > before) cuts.back().control += " field " + std::to_string(i + 1);
  }
}

}  // namespace

std::vector<CutCaption> cutCaptions(const FormWindow& window) {
  std::vector<CutCaption> cuts;
  const QWidget& top = window.window();
  window.client().setObjectName(kClientName);
  for (const QWidget* widget : window.client().findChildren<QWidget*>()) {
    const ControlMirror* mirror = window.mirrorAt(widget);
    if (!mirror || mirror->widget() != widget || !widget->isVisibleTo(&top)) continue;
    if (mirror->kind() == typeid(platform::StatusBar)) {
      checkStatusBar(cuts, *mirror, *widget);
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
      checkToggle(cuts, *mirror, *radio, QStyle::SE_RadioButtonContents);
    } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
      checkToggle(cuts, *mirror, *box, QStyle::SE_CheckBoxContents);
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
      checkPushButton(cuts, *mirror, *button);
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
      checkGroupBox(cuts, *mirror, *group);
    } else if (const auto* label = qobject_cast<const QLabel*>(widget);
               label && (mirror->kind() == typeid(platform::Label) || mirror->kind() == typeid(platform::Panel))) {
      checkLabel(cuts, *mirror, *label);
    }
  }
  return cuts;
}

std::string describe(const CutCaption& cut) {
  std::ostringstream out;
  out << cut.control << " \"" << cut.text << "\" needs " << cut.needs << " px " << (cut.vertical ? "high" : "wide")
      << ", has " << cut.has;
  return out.str();
}

}  // namespace kvelbor::desktop::testing
