/*
 * Checks the date helpers: day.month.year parsing, formatting of dates, times and save stamps,
 * calendar rules, day numbers, serial values counted in days from 30.12.1899, and adding minutes.
 * Parsing goes through both the throwing parseDate and tryParseDate, which must leave its output
 * untouched when it refuses a text.
 */
#include "platform/text/dates.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"

namespace kvelbor::platform {
namespace {

// Builds a DateTime whose time parts default to zero, so each case gives only the fields it needs.
DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0) {
  return DateTime{Date{year, month, day}, hour, minute, second, millisecond};
}

// Names a moment for SCOPED_TRACE, adding the milliseconds that formatTime does not show.
std::string describe(const DateTime& m) {
  return formatDate(m.date) + " " + formatTime(m) + "." + std::to_string(m.millisecond);
}

TEST(Dates, ParsesDayMonthAndFourDigitYear) {
  const struct {
    const char* text;
    Date date;
  } cases[] = {
      {"1.1.2024", {2024, 1, 1}},    {"01.01.2024", {2024, 1, 1}},  {"7.03.1999", {1999, 3, 7}},
      {" 29.2.2024\t", {2024, 2, 29}}, {"29.02.2000", {2000, 2, 29}}, {"31.12.9999", {9999, 12, 31}},
      {"1.1.0001", {1, 1, 1}},
  };
  // The cases allow one or two digits for day and month, exactly four for the year, and
  // surrounding spaces and tabs.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseDate(c.text), c.date);
    Date date;
    EXPECT_TRUE(tryParseDate(c.text, date));
    EXPECT_EQ(date, c.date);
  }
}

TEST(Dates, RefusesTextsThatAreNoDateAndNamesThem) {
  const char* cases[] = {
      "",           " ",          "31.02.2024", "29.2.2023",  "29.2.1900",       "31.4.2024",  "0.1.2024",
      "1.0.2024",   "1.13.2024",  "1.1.0000",   "1.1.24",     "1.1.02024",       "001.1.2024", "1.001.2024",
      "1/1/2024",   "1-1-2024",   "1..2024",    "1.1.",       "1.1.2024.",       "+1.1.2024",  "1. 1.2024",
      "a.b.cccc",   "1.1.2024 12:00",
  };
  // Refused are impossible days such as 29.2.1900 (a century year that is not a leap year), year
  // 0000, years of two or five digits, other separators, spaces inside, and any text after the
  // year.
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // A preset date shows that a refused text leaves the output as it was.
    Date date{2000, 5, 5};
    EXPECT_FALSE(tryParseDate(text, date));
    EXPECT_EQ(date, (Date{2000, 5, 5}));
    try {
      parseDate(text);
      ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.what(), "\"" + std::string(text) + "\" není platné datum.");
    }
  }
}

// formatDate pads day and month to two digits and the year to four, formatTime does not pad the
// hour, and the save stamp pads nothing and drops milliseconds, so 23:59:59.999 stays 23:59:59.
TEST(Dates, FormatsDatesTimesAndSaveStamps) {
  const DateTime morning = at(2024, 3, 5, 7, 5, 3);
  EXPECT_EQ(formatDate(morning.date), "05.03.2024");
  EXPECT_EQ(formatTime(morning), "7:05:03");
  EXPECT_EQ(formatSaveStamp(morning), "5.3.2024 v 7:05:03");
  const DateTime evening = at(2023, 12, 31, 23, 59, 59, 999);
  EXPECT_EQ(formatDate(evening.date), "31.12.2023");
  EXPECT_EQ(formatSaveStamp(evening), "31.12.2023 v 23:59:59");
  EXPECT_EQ(formatTime(at(2024, 1, 1)), "0:00:00");
  EXPECT_EQ(formatDate(Date{1, 1, 1}), "01.01.0001");
}

TEST(Dates, KnowsTheCalendar) {
  const struct {
    int year;
    int month;
    int days;
  } months[] = {{2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2024, 4, 30},
                {2024, 12, 31}, {2024, 0, 0}, {2024, 13, 0}};
  // daysInMonth gives 0 for a month outside 1 to 12 instead of failing.
  for (const auto& m : months) {
    SCOPED_TRACE(std::to_string(m.month) + "/" + std::to_string(m.year));
    EXPECT_EQ(daysInMonth(m.year, m.month), m.days);
  }
  EXPECT_FALSE(isValidDate(10000, 1, 1));
  EXPECT_FALSE(isValidDate(2024, 6, 31));
  EXPECT_TRUE(isValidDate(2024, 6, 30));

  const struct {
    Date date;
    int weekday;
  } weekdays[] = {{{2024, 1, 1}, 1}, {{2024, 6, 15}, 6}, {{1899, 12, 30}, 6}, {{1, 1, 1}, 1}, {{9999, 12, 31}, 5}};
  // Days count from Monday as 1: 1.1.2024 was a Monday and 15.6.2024 a Saturday, 6.
  for (const auto& w : weekdays) {
    SCOPED_TRACE(formatDate(w.date));
    EXPECT_EQ(dayOfWeek(w.date), w.weekday);
  }

  // Day numbers run without gaps over every valid date.
  Date date{1, 1, 1};
  // Walks every date from 1.1.0001 to 31.12.9999 one day at a time while the day number rises by
  // one, so a gap, repeat or wrong inverse fails at the first date it hits; ASSERT stops there
  // instead of reporting millions of failures.
  for (long long day = dayNumber(date); date.year <= 9999; ++day) {
    ASSERT_EQ(dateFromDayNumber(day), date) << day;
    ASSERT_EQ(dayNumber(date), day) << formatDate(date);
    if (++date.day > daysInMonth(date.year, date.month)) {
      date.day = 1;
      if (++date.month > 12) {
        date.month = 1;
        ++date.year;
      }
    }
  }
}

TEST(Dates, ConvertsSerialValues) {
  const struct {
    DateTime moment;
    double serial;
  } cases[] = {
      {at(1899, 12, 30), 0.0},
      {at(1899, 12, 30, 12), 0.5},
      {at(1899, 12, 31), 1.0},
      {at(1900, 1, 1), 2.0},
      {at(1899, 12, 29, 6), -1.25},
      {at(2000, 1, 1), 36526.0},
      {at(2024, 6, 15, 18), 45458.75},
      {at(1, 1, 1), -693593.0},
      {at(9999, 12, 31), 2958465.0},
  };
  // The whole part counts days from 30.12.1899 and the fraction is the time of day, even below
  // zero: -1.25 is day -1, 29.12.1899, at a quarter of a day, 6:00.
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.moment));
    EXPECT_EQ(toSerial(c.moment), c.serial);
    EXPECT_EQ(fromSerial(c.serial), c.moment);
  }
  // Milliseconds survive the round trip on both sides of day 0.
  for (const DateTime& m : {at(2024, 6, 15, 13, 47, 21, 123), at(9999, 12, 31, 23, 59, 59, 999),
                            at(1800, 7, 4, 0, 0, 0, 1), at(1, 1, 1, 23, 59, 59, 999)}) {
    SCOPED_TRACE(describe(m));
    EXPECT_EQ(fromSerial(toSerial(m)), m);
  }
  // The fraction of a value just short of midnight rounds to the next day.
  EXPECT_EQ(fromSerial(1.0 - 1e-10), at(1899, 12, 31));
  // -1.9999999999 rounds to day -2, so midnight of 28.12.1899 rather than the end of the 29th.
  EXPECT_EQ(fromSerial(-1.0 - 0.9999999999), at(1899, 12, 28));
  // Half a day before or after day 0 is the same moment.
  EXPECT_EQ(fromSerial(-0.5), at(1899, 12, 30, 12));
}

TEST(Dates, AddsMinutesAcrossDaysMonthsAndYears) {
  const struct {
    DateTime from;
    long long minutes;
    DateTime to;
  } cases[] = {
      {at(2024, 3, 5, 7, 5, 3, 250), 10, at(2024, 3, 5, 7, 15, 3, 250)},
      {at(2024, 3, 5, 23, 55), 10, at(2024, 3, 6, 0, 5)},
      {at(2023, 12, 31, 23, 59, 30), 1, at(2024, 1, 1, 0, 0, 30)},
      {at(2024, 2, 28, 12), 24 * 60, at(2024, 2, 29, 12)},
      {at(2024, 3, 1, 0, 30), -60, at(2024, 2, 29, 23, 30)},
      {at(1899, 12, 30, 0, 10), -20, at(1899, 12, 29, 23, 50)},
      {at(2024, 1, 1), 366LL * 24 * 60, at(2025, 1, 1)},
      {at(2024, 1, 1, 8), 0, at(2024, 1, 1, 8)},
  };
  // Seconds and milliseconds carry through unchanged, and leap days count: 24 hours from 28.2.2024
  // reach 29.2.
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.from) + " + " + std::to_string(c.minutes));
    EXPECT_EQ(addMinutes(c.from, c.minutes), c.to);
  }
}

}  // namespace
}  // namespace kvelbor::platform
