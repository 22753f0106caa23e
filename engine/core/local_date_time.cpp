/*
 * Converts between calendar fields, second counts and fixed-width text, using integers throughout.
 * Dates become day numbers through DaysFromCivil and come back through CivilFromDays; the count
 * from year 1 is the 1970 count plus a constant. The conversions do not check their fields, so
 * values from outside need IsValid first, as FromText does.
 */
#include "engine/core/local_date_time.h"

#include <fmt/core.h>

namespace sf {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysYear1To1970 = 719'162;

constexpr bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int DaysInMonth(int year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the given date, by counting in 400-year eras that start on 1 March so
// that the leap day falls at the end of each year.
constexpr std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  // January and February count as the end of the previous year: 29 February 2024 falls in year
  // 2023 here.
  year -= month <= 2 ? 1 : 0;
  // Division truncates toward zero, so 399 is subtracted first to round negative years down: -1
  // gives era -1, not 0.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t year_of_era = year - era * 400;
  // (153 * m + 2) / 5 is the number of days before month m counted from March: 0 for March, 31 for
  // April, 61 for May.
  const std::int64_t day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t day_of_era =
      year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For 1970-01-01
  // itself: 4 * 146097 + 135080 - 719468 = 0.
  return era * 146'097 + day_of_era - 719'468;
}

struct CivilDate {
  int year;
  int month;
  int day;
};

constexpr CivilDate CivilFromDays(std::int64_t days) {
  days += 719'468;
  const std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
  const std::int64_t day_of_era = days - era * 146'097;
  // The corrections take out leap days before dividing by 365. Day 1460, the leap day closing the
  // fourth year, gives (1460 - 1) / 365 = 3, and day 1461 gives 4.
  const std::int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36'524 - day_of_era / 146'096) / 365;
  const std::int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // Inverts the month formula: day 30 gives 0 (March), day 31 gives 1 (April).
  const std::int64_t shifted_month = (5 * day_of_year + 2) / 153;
  const auto day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
  const auto month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
  const auto year = static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// Checked at compile time, so a wrong epoch constant stops the build.
static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(DaysFromCivil(1, 1, 1) == -kDaysYear1To1970);

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  // Rounds down for a positive divisor. Second -1 becomes day -1, which leaves second 86399 of
  // that day: 1969-12-31 23:59:59.
  return value % divisor < 0 ? quotient - 1 : quotient;
}

// Reads `digits` decimal digits at `text[at]`, nothing else (no sign, no spaces).
std::optional<int> ReadDigits(std::string_view text, std::size_t at, std::size_t digits) {
  if (at + digits > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

bool LocalDateTime::IsValid() const {
  // The month test must come before DaysInMonth, which uses the month as an array index.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
         minute <= 59 && second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

std::int64_t LocalDateTime::SecondsSince1970() const {
  return DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

std::int64_t LocalDateTime::SecondsSinceYear1() const {
  return SecondsSince1970() + kDaysYear1To1970 * kSecondsPerDay;
}

LocalDateTime LocalDateTime::FromSecondsSince1970(std::int64_t seconds, int millisecond) {
  const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
  const auto second_of_day = static_cast<int>(seconds - days * kSecondsPerDay);
  const CivilDate date = CivilFromDays(days);
  // Second 25509 of a day splits into 7 hours, 5 minutes and 9 seconds.
  return {date.year,          date.month, date.day, second_of_day / 3600, second_of_day / 60 % 60,
          second_of_day % 60, millisecond};
}

std::string LocalDateTime::DayTag() const {
  return fmt::format("{:04}{:02}{:02}", year, month, day);
}

std::string LocalDateTime::ToText() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::optional<LocalDateTime> LocalDateTime::FromText(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  if (text.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    // A '0' in the shape marks a digit place, left to ReadDigits; other characters must match
    // exactly.
    if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
  }
  const auto year = ReadDigits(text, 0, 4);
  const auto month = ReadDigits(text, 5, 2);
  const auto day = ReadDigits(text, 8, 2);
  const auto hour = ReadDigits(text, 11, 2);
  const auto minute = ReadDigits(text, 14, 2);
  const auto second = ReadDigits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  const LocalDateTime result{*year, *month, *day, *hour, *minute, *second, 0};
  // Text of the right shape can still name an impossible date, such as 2023-02-29.
  if (!result.IsValid()) return std::nullopt;
  return result;
}

}  // namespace sf
