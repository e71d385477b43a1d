/*
 * Handles calendar days as numbers of days from 30.12.1899 (day 0). dayNumber and
 * dateFromDayNumber convert through 400-year cycles that start in March. Serial values and
 * addMinutes add the time of day to that count, as a fraction of a day or as milliseconds. Parsing
 * accepts d.m.yyyy between blanks and checks the date against the calendar. Formatting writes
 * fixed patterns with snprintf.
 */
#include "platform/text/dates.h"

#include <cmath>
#include <cstddef>
#include <cstdio>

#include "platform/errors.h"

namespace kvelbor::platform {

namespace {

constexpr long long kMillisecondsPerDay = 86'400'000;
// Days from 1.3.0000 (the start of the counting cycle below) to 30.12.1899.
constexpr long long kEpochShift = 693'899;

// Every control byte counts as blank, not only the space.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Reads one to maxDigits decimal digits at pos.
bool readNumber(std::string_view s, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits, int& value) {
  const std::size_t start = pos;
  value = 0;
  while (pos < s.size() && pos - start < maxDigits && s[pos] >= '0' && s[pos] <= '9') value = value * 10 + (s[pos++] - '0');
  const std::size_t count = pos - start;
  return count >= minDigits && (pos == s.size() || s[pos] < '0' || s[pos] > '9');
}

// Milliseconds since midnight. Fields are not range-checked, so out-of-range values simply add in.
long long millisecondOfDay(const DateTime& moment) {
  return ((moment.hour * 60LL + moment.minute) * 60 + moment.second) * 1000 + moment.millisecond;
}

// millisecond must lie in 0..one day. The hour is whatever is left after whole minutes, not
// reduced modulo 24.
DateTime fromDayAndMillisecond(long long day, long long millisecond) {
  DateTime moment;
  moment.date = dateFromDayNumber(day);
  moment.millisecond = static_cast<int>(millisecond % 1000);
  moment.second = static_cast<int>(millisecond / 1000 % 60);
  moment.minute = static_cast<int>(millisecond / 60'000 % 60);
  moment.hour = static_cast<int>(millisecond / 3'600'000);
  return moment;
}

// Floor division, for days before the epoch.
long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && isLeapYear(year)) return 29;
  return kDays[month - 1];
}

bool isValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && day >= 1 && day <= daysInMonth(year, month);
}

// Counts days in cycles of 400 years starting on 1 March, so the leap day is
// the last day of each counted year.
long long dayNumber(Date date) {
  // January and February count as the end of the previous year, so a leap day is the last day of a
  // counted year.
  const long long y = date.year - (date.month <= 2 ? 1 : 0);
  const long long era = floorDiv(y, 400);
  const long long yearOfEra = y - era * 400;
  // Numbers months from March as 0 to February as 11.
  const long long monthFromMarch = (date.month + 9) % 12;
  // (153 * m + 2) / 5 is the number of days before month m of a March-based year. For April (m =
  // 1) that is 155 / 5 = 31.
  const long long dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  // The four-year and hundred-year leap rules apply here. The 400th year is covered because it
  // starts the next era.
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // Every 400 years hold 146'097 days. kEpochShift makes 30.12.1899 come out as 0.
  return era * 146'097 + dayOfEra - kEpochShift;
}

Date dateFromDayNumber(long long day) {
  const long long z = day + kEpochShift;
  const long long era = floorDiv(z, 146'097);
  const long long dayOfEra = z - era * 146'097;
  // The corrections take out leap days so that dividing by 365 gives the year within the cycle, 0
  // to 399.
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
  Date date;
  date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  // Turns March-based months 0 to 11 back into 3 to 12 and 1 to 2, and moves January and February
  // into the next calendar year.
  date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
  return date;
}

int dayOfWeek(Date date) {
  // Day 0, 30.12.1899, was a Saturday.
  const long long fromMonday = (dayNumber(date) + 5) % 7;
  return static_cast<int>((fromMonday + 7) % 7) + 1;
}

bool tryParseDate(std::string_view text, Date& date) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  const std::string_view s = text.substr(begin, end - begin);
  std::size_t pos = 0;
  int day = 0;
  int month = 0;
  int year = 0;
  // Day and month take one or two digits and the year exactly four, so a two-digit year fails.
  // Nothing may follow the year once blanks are trimmed.
  if (!readNumber(s, pos, 1, 2, day) || pos >= s.size() || s[pos++] != '.') return false;
  if (!readNumber(s, pos, 1, 2, month) || pos >= s.size() || s[pos++] != '.') return false;
  if (!readNumber(s, pos, 4, 4, year) || pos != s.size()) return false;
  // Rejects dates that parse but do not exist, such as 31.4 or 29.2 of a year that is not a leap
  // year.
  if (!isValidDate(year, month, day)) return false;
  date = Date{year, month, day};
  return true;
}

Date parseDate(std::string_view text) {
  Date date;
  if (!tryParseDate(text, date)) throw ConversionError("\"" + std::string(text) + "\" není platné datum.");
  return date;
}

std::string formatDate(Date date) {
  char buffer[32];
  // Day and month are zero-padded here, while formatSaveStamp writes them unpadded.
  std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", date.day, date.month, date.year);
  return buffer;
}

std::string formatTime(const DateTime& moment) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", moment.hour, moment.minute, moment.second);
  return buffer;
}

std::string formatSaveStamp(const DateTime& moment) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%d.%d.%d v ", moment.date.day, moment.date.month, moment.date.year);
  return buffer + formatTime(moment);
}

double toSerial(const DateTime& moment) {
  const auto day = static_cast<double>(dayNumber(moment.date));
  const double fraction = static_cast<double>(millisecondOfDay(moment)) / kMillisecondsPerDay;
  // For days before the epoch the time is subtracted, so the whole part stays the day and the
  // magnitude of the fraction is the time of day. fromSerial reads it back with fabs.
  return day < 0 ? day - fraction : day + fraction;
}

DateTime fromSerial(double serial) {
  double whole = 0;
  // modf truncates toward zero, so whole keeps the sign of the serial and the fraction's magnitude
  // is the time.
  const double fraction = std::fabs(std::modf(serial, &whole));
  auto day = static_cast<long long>(whole);
  auto millisecond = std::llround(fraction * kMillisecondsPerDay);
  // A fraction just below 1 can round to 86,400,000 ms. It becomes midnight of the next day in the
  // serial's direction.
  if (millisecond >= kMillisecondsPerDay) {  // rounded up to the next midnight
    millisecond = 0;
    day += serial < 0 ? -1 : 1;
  }
  return fromDayAndMillisecond(day, millisecond);
}

DateTime addMinutes(const DateTime& moment, long long minutes) {
  // Counts milliseconds from the epoch. floorDiv keeps the time of day non-negative, so day 0 at
  // 00:10 minus 20 minutes gives -600,000, which is day -1 at 85,800,000 ms, or 23:50.
  const long long total = dayNumber(moment.date) * kMillisecondsPerDay + millisecondOfDay(moment) + minutes * 60'000;
  const long long day = floorDiv(total, kMillisecondsPerDay);
  return fromDayAndMillisecond(day, total - day * kMillisecondsPerDay);
}

}  // namespace kvelbor::platform
