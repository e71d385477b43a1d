#pragma once

#include <compare>

namespace kvelbor::platform {

// A calendar day. Conversions to and from text live in text/dates.h.
struct Date {
  int year = 1899;
  int month = 12;
  int day = 30;
  friend auto operator<=>(const Date&, const Date&) = default;
};

// A moment as the desktop's clock gives it (local time, no zone).
struct DateTime {
  Date date;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace kvelbor::platform
