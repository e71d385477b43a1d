#pragma once

#include <QDate>
#include <QFrame>
#include <functional>

class QCalendarWidget;
class QLabel;

namespace kvelbor::desktop {

// The drop-down calendar of a date field: a month page in Czech with a
// Monday-first week, and buttons for the previous and next year and month
// with their Czech hints. A click on a day closes it and reports the day.
class CalendarPopup : public QFrame {
 public:
  explicit CalendarPopup(QWidget* parent);

  std::function<void(const QDate&)> onPick;

  // Opens below anchor with date selected.
  void open(QWidget& anchor, const QDate& date);
  QCalendarWidget& calendar() const { return *calendar_; }

 private:
  void showPage(int year, int month);

  QCalendarWidget* calendar_;
  QLabel* title_;
};

}  // namespace kvelbor::desktop
