/*
 * Checks how a profile clock turns local wall time into a day tag, a time stamp and a count of
 * seconds. Each test sets a wall clock by hand, puts a ProfileClock over it and compares the
 * answers with fixed numbers or with earlier readings. The ProfileClock keeps no time of its own,
 * so moving the wall clock or its zone shows in the next call.
 */
#include "game/profile/profile_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/local_date_time.h"
#include "engine/core/wall_clock.h"

namespace sweetfall {
namespace {

TEST(ProfileClock, CountsFromTheLocalCalendar) {
  struct Case {
    sf::LocalDateTime local;
    const char* dayTag;
    std::int64_t timeStamp;
    std::int64_t currentSecond;
  };
  // Both counts run on the same seconds and differ by the first row's 62'135'596'800. Rounding can
  // put them on different days: 23:59:59.900 gives the stamp of the next midnight, while the tag
  // and the current second stay on December 31.
  const Case cases[] = {
      {{1970, 1, 1, 0, 0, 0, 0}, "19700101", 0, 62'135'596'800},
      {{2024, 6, 11, 10, 0, 0, 0}, "20240611", 1'718'100'000, 63'853'696'800},
      // The time stamp rounds to the nearest second; the current second drops the fraction.
      {{2024, 6, 11, 10, 0, 0, 499}, "20240611", 1'718'100'000, 63'853'696'800},
      {{2024, 6, 11, 10, 0, 0, 500}, "20240611", 1'718'100'001, 63'853'696'800},
      {{2024, 12, 31, 23, 59, 59, 900}, "20241231", 1'735'689'600, 63'871'286'399},
      {{2024, 2, 29, 12, 0, 0, 0}, "20240229", 1'709'208'000, 63'844'804'800},
  };
  for (const Case& c : cases) {
    const sf::SettableWallClock wall(c.local);
    const ProfileClock clock(wall);
    EXPECT_EQ(clock.GetNowTime_Day(), c.dayTag);
    EXPECT_EQ(clock.GetTimeStamp(), std::to_string(c.timeStamp)) << c.dayTag;
    EXPECT_EQ(clock.GetNowTime(), c.timeStamp) << c.dayTag;
    EXPECT_EQ(clock.GetCurrentSecond(), c.currentSecond) << c.dayTag;
  }
}

TEST(ProfileClock, ReadsTheClockAtEveryCall) {
  sf::SettableWallClock wall({2024, 6, 11, 23, 59, 59, 0});
  const ProfileClock clock(wall);
  const std::int64_t second = clock.GetCurrentSecond();
  wall.AdvanceSeconds(1);
  EXPECT_EQ(clock.GetNowTime_Day(), "20240612");
  EXPECT_EQ(clock.GetCurrentSecond(), second + 1);
}

// Travelling east by two hours moves both counts on by two hours, as the local calendar does.
TEST(ProfileClock, FollowsTheLocalZone) {
  sf::SettableWallClock wall({2024, 6, 11, 23, 0, 0, 0}, 0);
  const ProfileClock clock(wall);
  const std::int32_t stamp = clock.GetNowTime();
  const std::int64_t second = clock.GetCurrentSecond();
  // At offset 0 it is 23:00; two hours east it is 01:00 the next day, so the tag changes too.
  wall.SetUtcOffset(2 * 3600);
  EXPECT_EQ(clock.GetNowTime(), stamp + 7200);
  EXPECT_EQ(clock.GetCurrentSecond(), second + 7200);
  EXPECT_EQ(clock.GetNowTime_Day(), "20240612");
}

TEST(ProfileClock, TheThirtyTwoBitStampStopsAtItsLimitsInsteadOfWrapping) {
  // This second is exactly 2^31 - 1, the last that fits. Later and earlier dates are held at the
  // limits, while GetTimeStamp gives the full number as text.
  const sf::SettableWallClock last({2038, 1, 19, 3, 14, 7, 0});
  EXPECT_EQ(ProfileClock(last).GetNowTime(), std::numeric_limits<std::int32_t>::max());
  const sf::SettableWallClock later({2100, 1, 1, 0, 0, 0, 0});
  EXPECT_EQ(ProfileClock(later).GetNowTime(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(ProfileClock(later).GetTimeStamp(), "4102444800");
  const sf::SettableWallClock early({1800, 1, 1, 0, 0, 0, 0});
  EXPECT_EQ(ProfileClock(early).GetNowTime(), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace sweetfall
