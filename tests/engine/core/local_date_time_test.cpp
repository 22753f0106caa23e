/*
 * Checks LocalDateTime as a plain calendar date and time: its second counts, text form, day tag
 * and validity rules. Fixed known values are checked in both directions, and then a walk over 400
 * years compares each converted day with a calendar stepped by hand. That walk relies on IsValid
 * to find month ends, and IsValid has its own table of cases further down.
 */
#include "engine/core/local_date_time.h"

#include <gtest/gtest.h>

#include <string>

namespace sf {
namespace {

// One moment in several forms. The two counts differ by 62135596800 in each row, the seconds from
// year 1 to 1970, so counts before 1970 are negative in the first and still positive or zero in
// the second.
struct Golden {
  LocalDateTime when;
  std::int64_t since_1970;
  std::int64_t since_year_1;
  const char* text;
};

// Second counts from an independent calendar implementation.
const Golden kGolden[] = {
    {{1970, 1, 1, 0, 0, 0}, 0, 62'135'596'800, "1970-01-01 00:00:00"},
    {{2000, 2, 29, 12, 34, 56}, 951'827'696, 63'087'424'496, "2000-02-29 12:34:56"},
    {{1969, 12, 31, 23, 59, 59}, -1, 62'135'596'799, "1969-12-31 23:59:59"},
    {{1, 1, 1, 0, 0, 0}, -62'135'596'800, 0, "0001-01-01 00:00:00"},
    {{9999, 12, 31, 23, 59, 59}, 253'402'300'799, 315'537'897'599, "9999-12-31 23:59:59"},
    {{2024, 3, 1, 7, 5, 9}, 1'709'276'709, 63'844'873'509, "2024-03-01 07:05:09"},
    {{1900, 3, 1, 0, 0, 0}, -2'203'891'200, 59'931'705'600, "1900-03-01 00:00:00"},
};

TEST(LocalDateTimeTest, CountsSecondsFrom1970AndFromYear1BothWays) {
  for (const Golden& g : kGolden) {
    SCOPED_TRACE(g.text);
    EXPECT_TRUE(g.when.IsValid());
    EXPECT_EQ(g.when.SecondsSince1970(), g.since_1970);
    EXPECT_EQ(g.when.SecondsSinceYear1(), g.since_year_1);
    EXPECT_EQ(LocalDateTime::FromSecondsSince1970(g.since_1970), g.when);
    EXPECT_EQ(g.when.ToText(), g.text);
    EXPECT_EQ(LocalDateTime::FromText(g.text), g.when);
  }
}

TEST(LocalDateTimeTest, EveryDayOfFourCenturiesRoundTrips) {
  // Midnight is a whole multiple of 86400, so the division is exact for the negative counts before
  // 1970 too.
  const std::int64_t first = LocalDateTime{1801, 1, 1}.SecondsSince1970() / 86'400;
  const std::int64_t last = LocalDateTime{2201, 1, 1}.SecondsSince1970() / 86'400;
  LocalDateTime expected{1801, 1, 1};
  for (std::int64_t day = first; day < last; ++day) {
    // 3661 s is 01:01:01, which the check below folds into 10101. The 250 ms are passed separately
    // and do not enter the second count.
    const LocalDateTime date = LocalDateTime::FromSecondsSince1970(day * 86'400 + 3'661, 250);
    ASSERT_TRUE(date.IsValid()) << day;
    ASSERT_EQ(date.year, expected.year);
    ASSERT_EQ(date.month, expected.month);
    ASSERT_EQ(date.day, expected.day);
    ASSERT_EQ(date.hour * 10'000 + date.minute * 100 + date.second, 10'101);
    ASSERT_EQ(date.millisecond, 250);
    ASSERT_EQ(date.SecondsSince1970(), day * 86'400 + 3'661);
    // The next calendar day, counted by hand.
    expected.day += 1;
    // A day past the end of its month is invalid, which triggers the carry: January 32 becomes
    // February 1, and December 32 becomes January 1 of the next year.
    if (!expected.IsValid()) {
      expected.day = 1;
      if (++expected.month > 12) {
        expected.month = 1;
        ++expected.year;
      }
    }
  }
  // The hand count must land on the end date, so no day was skipped or repeated.
  EXPECT_EQ(expected, (LocalDateTime{2201, 1, 1}));
}

TEST(LocalDateTimeTest, DayTagIsEightDigits) {
  EXPECT_EQ((LocalDateTime{2024, 3, 1, 23, 59, 59}).DayTag(), "20240301");
  // Year 5 is padded to 0005, which keeps the tag at eight digits.
  EXPECT_EQ((LocalDateTime{5, 11, 30}).DayTag(), "00051130");
}

TEST(LocalDateTimeTest, ValidityFollowsTheCalendar) {
  struct Case {
    LocalDateTime when;
    bool valid;
  };
  // Years divisible by 100 are leap years only when 400 divides them too, so 2000 has a February
  // 29 and 1900 does not. Years run from 1 to 9999, and hour 24 and second 60 are refused.
  const Case cases[] = {
      {{2024, 2, 29}, true},
      {{2023, 2, 29}, false},
      {{2000, 2, 29}, true},
      {{1900, 2, 29}, false},
      {{2024, 4, 31}, false},
      {{2024, 0, 1}, false},
      {{2024, 13, 1}, false},
      {{2024, 1, 0}, false},
      {{0, 1, 1}, false},
      {{10000, 1, 1}, false},
      {{2024, 1, 1, 24}, false},
      {{2024, 1, 1, 0, 60}, false},
      {{2024, 1, 1, 0, 0, 60}, false},
      {{2024, 1, 1, 0, 0, 0, 1000}, false},
      {{2024, 1, 1, 0, 0, 0, -1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.when.IsValid(), c.valid) << c.when.ToText() << "." << c.when.millisecond;
  }
}

TEST(LocalDateTimeTest, FromTextAcceptsOnlyItsOwnForm) {
  // Some of these have the same 19 characters as a good text, such as the signed and the space-led
  // ones, so checking the length would not be enough to refuse them.
  const char* rejected[] = {
      "",
      "2023-02-29 00:00:00",  // no such day
      "2024-13-01 00:00:00",
      "2024-01-01 24:00:00",
      "2024-01-01 00:60:00",
      "2024-1-01 00:00:00",   // short field
      "+024-01-01 00:00:00",  // sign
      " 2024-01-01 00:00:0",  // leading space
      "2024-01-01T00:00:00",  // other separator
      "2024/01/01 00:00:00",
      "2024-01-01 00:00:00 ",  // trailing text
      "2024-01-01 00:00",
      "0000-01-01 00:00:00",
  };
  for (const char* text : rejected) EXPECT_FALSE(LocalDateTime::FromText(text)) << text;
  EXPECT_EQ(LocalDateTime::FromText("2024-02-29 23:59:59"),
            (LocalDateTime{2024, 2, 29, 23, 59, 59}));
}

}  // namespace
}  // namespace sf
