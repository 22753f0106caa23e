#pragma once
// A date and time on the proleptic Gregorian calendar, as a wall clock shows it: no time zone is
// attached. The game counts its stored times from these fields directly (seconds since
// 1970-01-01 00:00:00 and since 0001-01-01 00:00:00 of the local calendar), so the conversions
// here treat the fields as they are, without any zone offset.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sf {

struct LocalDateTime {
  int year = 1970;  // 1 to 9999
  int month = 1;    // 1 to 12
  int day = 1;      // 1 to the length of the month
  int hour = 0;     // 0 to 23
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;

  // Whether every field is in its range (including 29 February only in leap years).
  bool IsValid() const;

  // Whole seconds from 1970-01-01 00:00:00 to these fields (the milliseconds are dropped);
  // negative before 1970.
  std::int64_t SecondsSince1970() const;
  // Whole seconds from 0001-01-01 00:00:00 to these fields (the milliseconds are dropped).
  std::int64_t SecondsSinceYear1() const;
  // The inverse of SecondsSince1970, for any second of the years 1 to 9999.
  static LocalDateTime FromSecondsSince1970(std::int64_t seconds, int millisecond = 0);

  // "yyyyMMdd", e.g. "20240301".
  std::string DayTag() const;
  // "yyyy-MM-dd HH:mm:ss", e.g. "2024-03-01 07:05:09"; the milliseconds are not written.
  std::string ToText() const;
  // Reads exactly the form ToText writes; nothing for any other text or an impossible date.
  static std::optional<LocalDateTime> FromText(std::string_view text);
};

}  // namespace sf
