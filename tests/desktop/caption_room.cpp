/*
 * Finds captions that a Qt-mirrored window draws cut off. cutCaptions visits every visible widget
 * of the client area that is a mirror's own widget, clips it to what its ancestor frames show, and
 * passes it to a checker chosen by mirror kind or widget class. Each checker measures the text
 * with the widget's font and style metrics, works out how many pixels the widget gives it, and
 * lets check record a CutCaption when the text needs more. freeRightEdge narrows the room of
 * left-aligned and self-sizing texts to where an overlapping sibling begins. describe formats one
 * finding for a test message.
 */
#include "caption_room.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionToolButton>
#include <QToolButton>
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

// The text as drawn: a lone "&" marks the letter key and is not drawn.
QString drawnText(const QString& text) { return plainCaption(text.toStdString()); }

// Measuring inside a huge rectangle avoids wrapping and clipping; boundingRect honours newlines,
// so a multi-line text gives the width of its widest line.
int lineWidth(const QFontMetrics& metrics, const QString& text) {
  return metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text).width();
}

// The part of the widget its frames show, up to the window's client area,
// in its own coordinates: a control reaching past its frame is cut there.
QRect shownRect(const QWidget& widget, const QWidget& client) {
  // The loop walks up to the client area, adds each ancestor's offset and intersects the result
  // with each parent's rectangle moved into the widget's coordinates. For example, a widget 100
  // wide at x=50 in a parent 120 wide keeps x 0..69.
  QRect shown = widget.rect();
  QPoint offset(0, 0);
  for (const QWidget* w = &widget; w != &client && w->parentWidget(); w = w->parentWidget()) {
    offset += w->pos();
    shown &= w->parentWidget()->rect().translated(-offset);
  }
  return shown;
}

void check(std::vector<CutCaption>& cuts, const ControlMirror& mirror, const QString& text, int needs, int has,
           bool vertical = false) {
  // Equality passes: a text exactly as wide as its room is not cut.
  if (needs <= has) return;
  cuts.push_back({mirror.control().name(), text.toStdString(), needs, has, vertical});
}

// Whether a widget draws over the ones below it: every control but a label,
// which the mirrors lay under its windowed siblings.
bool covers(const FormWindow& window, const QWidget& widget) {
  // Only a mirror's own widget covers. Inner widgets of a composite mirror and widgets without a
  // mirror do not.
  const ControlMirror* mirror = window.mirrorAt(&widget);
  return mirror && mirror->widget() == &widget && mirror->kind() != typeid(platform::Label);
}

// Where the first control that lies over a text line of the widget begins,
// in the widget's coordinates: the widget's siblings above it (every
// windowed sibling when the widget lies below them all), and those of each
// of its frames; the client area's right edge when none does.
int freeRightEdge(const FormWindow& window, const QWidget& widget, const QRect& textLine, bool liesBelow) {
  const QWidget& client = window.client();
  const QRect line(widget.mapTo(&client, textLine.topLeft()), textLine.size());
  int edge = client.width();
  for (const QWidget* node = &widget; node != &client && node->parentWidget(); node = node->parentWidget()) {
    const QWidget* parent = node->parentWidget();
    // A sibling counts only after the current node in the parent's child list, which is Qt's
    // stacking order with later children drawn above. With liesBelow, the widget counts as lying
    // under all of its direct siblings.
    bool above = node == &widget && liesBelow;
    for (const QObject* child : parent->children()) {
      if (child == node) {
        above = true;
        continue;
      }
      const auto* sibling = qobject_cast<const QWidget*>(child);
      if (!above || !sibling || !sibling->isVisibleTo(parent) || !covers(window, *sibling)) continue;
      const QRect r(parent->mapTo(&client, sibling->geometry().topLeft()), sibling->size());
      // A sibling blocks only if it starts right of the line's left edge and overlaps the line
      // vertically. For example, a line at x 10..110 and y 5..18 with a sibling at x 80 and y
      // 0..30 gives an edge of 80.
      if (r.left() > line.left() && r.top() <= line.bottom() && r.bottom() >= line.top())
        edge = std::min(edge, r.left());
    }
  }
  // Converts the client-area edge back to the widget's coordinates: an edge of 80, a line starting
  // at 10 and textLine.left() of 2 give 72.
  return edge - line.left() + textLine.left();
}

void checkLabel(std::vector<CutCaption>& cuts, const FormWindow& window, const ControlMirror& mirror,
                const QLabel& label, const QRect& visible) {
  const QString text = label.text();
  if (text.trimmed().isEmpty()) return;
  const QFontMetrics metrics(label.font());
  QRect room = label.contentsRect();
  const int margin = label.margin();
  room.adjust(margin, margin, -margin, -margin);
  int indent = label.indent();
  // A negative indent on a framed label falls back to half the width of an "x", as QLabel does.
  if (indent < 0 && label.frameWidth() > 0) indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
  const Qt::Alignment align = label.alignment();
  if (indent > 0) {
    if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight) room.setRight(room.right() - indent);
  }
  // Wrapped text is checked only for height, because wrapping keeps it within the width.
  if (label.wordWrap()) {
    const QRect drawn = metrics.boundingRect(room, int(align) | Qt::TextWordWrap, text);
    check(cuts, mirror, text, drawn.height(), room.height(), true);
    return;
  }
  const int needs = lineWidth(metrics, text);
  const int shown = visible.right() + 1;
  // Centred text loses on both sides what is clipped on one. A room at x 0..99 shown up to 90
  // gives 100 - 2*10 = 80. Otherwise the room runs from its left edge to the earlier of its own
  // right edge and the visible edge.
  int has = align & Qt::AlignHCenter ? room.width() - 2 * std::max(0, room.right() + 1 - shown)
                                     : std::min(room.right() + 1, shown) - room.left();
  const auto* component = dynamic_cast<const platform::Label*>(&mirror.control());
  // liesBelow is true for platform::Label because labels are laid under their windowed siblings. A
  // self-sizing label first gets its full text width, which any covering control then caps.
  if ((component && component->autoSize()) || align & Qt::AlignLeft) {
    // A label that sizes itself, or a left-aligned text, may run under the
    // controls beside it.
    const QRect line(room.left(), room.top(), needs, metrics.height());
    has = std::min(component && component->autoSize() ? needs : has,
                   freeRightEdge(window, label, line, component != nullptr) - room.left());
  }
  check(cuts, mirror, text, needs, has);
  // One font height is needed per line, and lines are counted from the newline characters.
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

void checkToggle(std::vector<CutCaption>& cuts, const FormWindow& window, const ControlMirror& mirror,
                 const QAbstractButton& box, QStyle::SubElement contents, const QRect& visible) {
  const QString text = drawnText(box.text());
  if (text.trimmed().isEmpty()) return;
  const QStyleOptionButton option = buttonOption(box);
  const QRect room = box.style()->subElementRect(contents, &option, &box);
  const QFontMetrics metrics(box.font());
  const int needs = lineWidth(metrics, text);
  // The text line is centred vertically in the box; freeRightEdge tests this band for overlap.
  const QRect line(room.left(), (box.height() - metrics.height()) / 2, needs, metrics.height());
  // The room ends at the earliest of the contents rectangle, the visible part and the first
  // covering sibling.
  const int end = std::min({room.right() + 1, visible.right() + 1, freeRightEdge(window, box, line, false)});
  check(cuts, mirror, text, needs, end - room.left());
  check(cuts, mirror, text, metrics.height(), visible.height(), true);
}

void checkPushButton(std::vector<CutCaption>& cuts, const ControlMirror& mirror, const QPushButton& button,
                     const QRect& visible) {
  const QString text = drawnText(button.text());
  if (text.trimmed().isEmpty()) return;
  const QStyleOptionButton option = buttonOption(button);
  const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  const QFontMetrics metrics(button.font());
  // Push button text is centred, so each pixel clipped on the right costs two pixels of room.
  check(cuts, mirror, text, lineWidth(metrics, text), room.width() - 2 * std::max(0, room.right() - visible.right()));
}

// A flat button: the style adds its margins around the text.
void checkToolButton(std::vector<CutCaption>& cuts, const ControlMirror& mirror, const QToolButton& button,
                     const QRect& visible) {
  const QString text = drawnText(button.text());
  // Tool buttons that show an icon are skipped.
  if (text.trimmed().isEmpty() || button.toolButtonStyle() != Qt::ToolButtonTextOnly) return;
  QStyleOptionToolButton option;
  option.initFrom(&button);
  option.rect = button.rect();
  option.text = button.text();
  option.toolButtonStyle = button.toolButtonStyle();
  const QFontMetrics metrics(button.font());
  const int needs = lineWidth(metrics, text);
  const QSize hint(needs, metrics.height());
  // chrome is the width the style adds around the text, found by asking the style for its size and
  // subtracting the text width; it is taken off the visible width.
  const int chrome = button.style()->sizeFromContents(QStyle::CT_ToolButton, &option, hint, &button).width() - needs;
  check(cuts, mirror, text, needs, visible.right() + 1 - chrome);
}

// Every item of a drop-down list, as its closed box shows it.
void checkCombo(std::vector<CutCaption>& cuts, const ControlMirror& mirror, const QComboBox& combo) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.rect = combo.rect();
  option.editable = combo.isEditable();
  const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
  const QFontMetrics metrics(combo.font());
  for (int i = 0; i < combo.count(); ++i) {
    const QString text = combo.itemText(i);
    // A list of font names, each in its own face, is the machine's.
    if (text.trimmed().isEmpty() || combo.itemData(i, Qt::FontRole).isValid()) continue;
    // Each item's room is the edit field's width less 4 pixels.
    check(cuts, mirror, text, lineWidth(metrics, text), field.width() - 4);
  }
}

void checkGroupBox(std::vector<CutCaption>& cuts, const ControlMirror& mirror, const QGroupBox& box,
                   const QRect& visible) {
  const QString text = drawnText(box.title());
  if (text.trimmed().isEmpty()) return;
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.rect = box.rect();
  option.text = box.title();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  option.textAlignment = box.alignment();
  option.lineWidth = 1;
  // Both subcontrols and a line width of 1 are set on the option so that the style places the
  // label as it draws it.
  const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
  const QFontMetrics metrics(box.font());
  // The title starts where the style puts it and must end inside the frame.
  check(cuts, mirror, text, lineWidth(metrics, text), visible.right() + 1 - 2 * std::max(0, label.left()));
}

// The fields of a status bar: each text inside a margin of 3 pixels of its
// box, placed by its alignment and shown up to the bar's edge.
void checkStatusBar(std::vector<CutCaption>& cuts, const ControlMirror& mirror, const QWidget& widget,
                    const QRect& visible) {
  // The static cast relies on cutCaptions having matched the mirror kind to platform::StatusBar.
  const auto& bar = static_cast<const platform::StatusBar&>(mirror.control());
  const QFontMetrics metrics(widget.font());
  std::vector<int> widths;
  std::vector<int> textWidths;
  for (int i = 0; i < bar.panelCount(); ++i) {
    widths.push_back(bar.panel(i).width());
    textWidths.push_back(statusFieldTextWidth(metrics, QString::fromStdString(bar.panel(i).text())));
  }
  // statusFieldBoxes turns the panel widths and text widths into one box per panel within the
  // bar's size; the text must fit inside each box less kStatusFieldMargin on both sides.
  const std::vector<QRect> boxes = statusFieldBoxes(widths, textWidths, widget.size());
  for (int i = 0; i < bar.panelCount(); ++i) {
    const platform::StatusPanel& panel = bar.panel(i);
    const QString text = QString::fromStdString(panel.text());
    if (text.trimmed().isEmpty()) continue;
    const QRect inner = boxes[static_cast<std::size_t>(i)].adjusted(kStatusFieldMargin, 0, -kStatusFieldMargin, 0);
    const int end = std::min(inner.left() + inner.width(), visible.right() + 1);
    int has = end - inner.left();
    // Centred text clipped on the right loses the same width on its left: an inner box 100 wide
    // cut at 80 leaves min(100, 2*80 - 100) = 60.
    if (panel.alignment() == platform::Alignment::Center)
      has = std::min(inner.width(), 2 * (end - inner.left()) - inner.width());
    // Right-aligned text ends at the box's right edge; if that edge is clipped, its end is hidden,
    // so any text counts as cut.
    if (panel.alignment() == platform::Alignment::Right && end < inner.left() + inner.width()) has = 0;
    const std::size_t before = cuts.size();
    check(cuts, mirror, text, lineWidth(metrics, text), has);
    // The field number, counted from 1, is added only when this field produced a new finding.
    if (cuts.size() > before) cuts.back().control += " field " + std::to_string(i + 1);
  }
}

}  // namespace

std::vector<CutCaption> cutCaptions(const FormWindow& window) {
  std::vector<CutCaption> cuts;
  const QWidget& top = window.window();
  for (const QWidget* widget : window.client().findChildren<QWidget*>()) {
    const ControlMirror* mirror = window.mirrorAt(widget);
    // Inner widgets of composite mirrors are skipped, and isVisibleTo the top window ignores
    // whether the window itself is on screen.
    if (!mirror || mirror->widget() != widget || !widget->isVisibleTo(&top)) continue;
    const QRect visible = shownRect(*widget, window.client());
    // The status bar is chosen by mirror kind before any of the widget-class tests.
    if (mirror->kind() == typeid(platform::StatusBar)) {
      checkStatusBar(cuts, *mirror, *widget, visible);
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
      checkToggle(cuts, window, *mirror, *radio, QStyle::SE_RadioButtonContents, visible);
    } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
      checkToggle(cuts, window, *mirror, *box, QStyle::SE_CheckBoxContents, visible);
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
      checkPushButton(cuts, *mirror, *button, visible);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
      checkCombo(cuts, *mirror, *combo);
    } else if (const auto* tool = qobject_cast<const QToolButton*>(widget)) {
      checkToolButton(cuts, *mirror, *tool, visible);
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
      checkGroupBox(cuts, *mirror, *group, visible);
    } else if (const auto* label = qobject_cast<const QLabel*>(widget);
               label && (mirror->kind() == typeid(platform::Label) || mirror->kind() == typeid(platform::Panel))) {
      checkLabel(cuts, window, *mirror, *label, visible);
    }
  }
  return cuts;
}

// Gives text such as: Label1 "Text" needs 80 px wide, has 60.
std::string describe(const CutCaption& cut) {
  std::ostringstream out;
  out << cut.control << " \"" << cut.text << "\" needs " << cut.needs << " px " << (cut.vertical ? "high" : "wide")
      << ", has " << cut.has;
  return out.str();
}

}  // namespace kvelbor::desktop::testing
