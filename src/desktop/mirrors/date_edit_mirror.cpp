#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include "desktop/calendar_popup.h"
#include "desktop/form_window.h"
#include "desktop/mirrors/mirrors.h"
#include "desktop/text_field.h"
#include "platform/errors.h"
#include "platform/ui/date_edit.h"

namespace kvelbor::desktop {

namespace {

// A date field: the component's "DD.MM.YYYY" text (blanks in cleared places
// included) in a text field, and a button that opens the calendar. Digits
// and editing keys reach the component through the form's keyboard
// pipeline; a day picked in the calendar goes to the component. A field of
// Qt's own for dates could not show a half-typed date.
class DateEditMirror : public ControlMirror {
 public:
  DateEditMirror(FormWindow& window, platform::DateEdit& edit) : ControlMirror(window, edit), edit_(edit) {
    auto* outer = new QWidget;
    outer->setFocusPolicy(Qt::NoFocus);
    line_ = new QLineEdit(outer);
    makeDisplayField(*line_);
    QObject::connect(line_, &QLineEdit::cursorPositionChanged, line_, [this](int, int pos) {
      if (!retired()) edit_.setSelStart(pos);
    });
    button_ = new QToolButton(outer);
    button_->setArrowType(Qt::DownArrow);
    button_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button_, &QToolButton::clicked, button_, [this] { openCalendar(); });
    setWidget(outer);
  }

  QWidget* focusWidget() const override { return line_; }

  void unusedKey(const QKeyEvent& event) override {
    const bool opens = event.key() == Qt::Key_F4 ||
                       (event.key() == Qt::Key_Down && (event.modifiers() & Qt::AltModifier));
    if (opens) openCalendar();
  }

 protected:
  std::optional<QPalette::ColorRole> backgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole textRole() const override { return QPalette::Text; }
  void refreshContent() override {
    line_->setPalette(widget()->palette());
    line_->setFont(widget()->font());
    QSignalBlocker block(line_);
    const QString shown = QString::fromStdString(edit_.text());
    if (line_->text() != shown) line_->setText(shown);
    if (line_->cursorPosition() != edit_.selStart()) line_->setCursorPosition(edit_.selStart());
    const int w = edit_.width();
    const int h = edit_.height();
    const int button = std::min(h, w / 3);
    line_->setGeometry(0, 0, w - button, h);
    button_->setGeometry(w - button, 0, button, h);
  }

 private:
  void openCalendar() {
    if (retired() || !edit_.effectivelyEnabled()) return;
    QDate shown = QDate::currentDate();
    window().desktop().guarded([&] {
      try {
        const platform::Date d = edit_.date();
        shown = QDate(d.year, d.month, d.day);
      } catch (const platform::ConversionError&) {
        // a half-typed date: the calendar opens on today
      }
    });
    if (!calendar_) {
      calendar_ = new CalendarPopup(widget());
      calendar_->onPick = [this](const QDate& date) {
        const platform::Date picked{date.year(), date.month(), date.day()};
        act([this, picked] { edit_.userPickDate(picked); });
      };
    }
    calendar_->open(*widget(), shown);
  }

  platform::DateEdit& edit_;
  QLineEdit* line_;
  QToolButton* button_;
  CalendarPopup* calendar_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlMirror> makeDateEditMirror(FormWindow& window, platform::DateEdit& edit) {
  return std::make_unique<DateEditMirror>(window, edit);
}

}  // namespace kvelbor::desktop
