/*
 * Builds the drop-down calendar: a popup frame with a Czech, Monday-first month grid whose own
 * navigation bar is swapped for four tool buttons and a centred title. The buttons only turn the
 * grid's page, and the grid's page-change signal rewrites the title. open selects a date, turns to
 * its month, sizes the frame, places it under the anchor and shows it. A click on a day hides the
 * frame, then reports the day through onPick.
 */
#include "desktop/calendar_popup.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>

#include "platform/ui/date_edit.h"

namespace kvelbor::desktop {

namespace {

QToolButton* navigationButton(QWidget* parent, const char* text, const char* hint) {
  auto* b = new QToolButton(parent);
  b->setText(QString::fromUtf8(text));
  b->setToolTip(QString::fromUtf8(hint));
  b->setAutoRaise(true);
  // No focus, so that a click on a navigation button leaves the keyboard focus in the month grid
  // that open gave it.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

CalendarPopup::CalendarPopup(QWidget* parent)
    : QFrame(parent, Qt::Popup), calendar_(new QCalendarWidget(this)), title_(new QLabel(this)) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
  calendar_->setLocale(czech);
  calendar_->setFirstDayOfWeek(Qt::Monday);
  calendar_->setNavigationBarVisible(false);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar_->setGridVisible(false);
  title_->setAlignment(Qt::AlignCenter);

  using platform::DateEdit;
  QToolButton* previousYear = navigationButton(this, "«", DateEdit::previousYearHint);
  QToolButton* previousMonth = navigationButton(this, "‹", DateEdit::previousMonthHint);
  QToolButton* nextMonth = navigationButton(this, "›", DateEdit::nextMonthHint);
  QToolButton* nextYear = navigationButton(this, "»", DateEdit::nextYearHint);
  connect(previousYear, &QToolButton::clicked, this, [this] { calendar_->showPreviousYear(); });
  connect(previousMonth, &QToolButton::clicked, this, [this] { calendar_->showPreviousMonth(); });
  connect(nextMonth, &QToolButton::clicked, this, [this] { calendar_->showNextMonth(); });
  connect(nextYear, &QToolButton::clicked, this, [this] { calendar_->showNextYear(); });
  connect(calendar_, &QCalendarWidget::currentPageChanged, this, [this](int y, int m) { showPage(y, m); });
  connect(calendar_, &QCalendarWidget::clicked, this, [this](const QDate& date) {
    // Hidden before onPick runs, so a handler that reopens or moves the popup finds it already
    // closed.
    hide();
    if (onPick) onPick(date);
  });

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(previousYear, 0, 0);
  layout->addWidget(previousMonth, 0, 1);
  layout->addWidget(title_, 0, 2);
  layout->addWidget(nextMonth, 0, 3);
  layout->addWidget(nextYear, 0, 4);
  layout->addWidget(calendar_, 1, 0, 1, 5);
}

void CalendarPopup::showPage(int year, int month) {
  const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
  title_->setText(czech.standaloneMonthName(month) + u' ' + QString::number(year));
}

void CalendarPopup::open(QWidget& anchor, const QDate& date) {
  calendar_->setSelectedDate(date);
  calendar_->setCurrentPage(date.year(), date.month());
  // Called directly because currentPageChanged fires only when the page really changes. Opening on
  // the month the grid already shows would otherwise leave the title empty.
  showPage(date.year(), date.month());
  adjustSize();
  // The frame's top-left goes to the anchor's bottom-left corner in screen coordinates, once
  // adjustSize has given the frame its size.
  move(anchor.mapToGlobal(QPoint(0, anchor.height())));
  show();
  calendar_->setFocus(Qt::PopupFocusReason);
}

}  // namespace kvelbor::desktop
