#pragma once

#include <string>
#include <string_view>

#include "platform/text/date_time.h"

namespace kvelbor::platform {

// Calendar rules (proleptic Gregorian, years 1 to 9999).
bool isLeapYear(int year);
int daysInMonth(int year, int month);  // 0 for a month outside 1..12
bool isValidDate(int year, int month, int day);
// 1 = Monday .. 7 = Sunday.
int dayOfWeek(Date date);

// Date text: D.M.YYYY with a one- or two-digit day and month and a four-digit
// year; blanks (characters up to the space) around it are ignored. Two-digit
// years and impossible dates are refused.
// Throws ConversionError `"<text>" není platné datum.`
Date parseDate(std::string_view text);
// Returns false and leaves date unchanged when the text is not a date.
bool tryParseDate(std::string_view text, Date& date);

// "DD.MM.YYYY", the journal's date form.
std::string formatDate(Date date);
// "H:mm:ss", the hour without a leading zero.
std::string formatTime(const DateTime& moment);
// "d.M.yyyy v H:mm:ss", the stamp written when a document is saved.
std::string formatSaveStamp(const DateTime& moment);

// Day numbers counted from 30.12.1899 (day 0), as serial values store them.
long long dayNumber(Date date);
Date dateFromDayNumber(long long day);

// A serial value: whole days since 30.12.1899, the time of day as the fraction.
// Before that day the whole part is negative and the fraction still counts
// forward from midnight (-1,25 is 29.12.1899 6:00). The time is rounded to the
// millisecond when read back.
double toSerial(const DateTime& moment);
DateTime fromSerial(double serial);

// The moment the given number of minutes later (or earlier), exact to the
// millisecond.
DateTime addMinutes(const DateTime& moment, long long minutes);

}  // namespace kvelbor::platform
