/*
 * Checks two wall clocks: a settable one, whose instant and UTC offset the tests choose, and the
 * system one, which converts through the process time zone. For the settable clock, epoch time,
 * local calendar time and day tag must all agree on one instant. The conversion tests set TZ
 * through a scoped helper, so their expected values don't depend on the machine's zone.
 */
#include "engine/core/wall_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

namespace sf {
namespace {

TEST(SettableWallClockTest, ShowsTheLocalTimeItWasSetToInItsZone) {
  const LocalDateTime evening{2024, 3, 1, 23, 59, 58, 600};
  SettableWallClock clock(evening, 3 * 3600);
  EXPECT_EQ(clock.NowLocal(), evening);
  EXPECT_EQ(clock.NowEpochSeconds(), evening.SecondsSince1970() - 3 * 3600);
  EXPECT_EQ(clock.NowDayTag(), "20240301");

  clock.AdvanceMilliseconds(400);
  EXPECT_EQ(clock.NowLocal(), (LocalDateTime{2024, 3, 1, 23, 59, 59, 0}));
  // Crosses local midnight to 00:00:00 on 2 March while UTC is only at 21:00 on 1 March, so the
  // tag has to come from the local date.
  clock.AdvanceSeconds(1);
  EXPECT_EQ(clock.NowDayTag(), "20240302");

  // A zone change moves the local calendar, not the instant.
  const std::int64_t instant = clock.NowEpochMilliseconds();
  clock.SetUtcOffset(-5 * 3600);
  EXPECT_EQ(clock.NowEpochMilliseconds(), instant);
  EXPECT_EQ(clock.NowLocal(), (LocalDateTime{2024, 3, 1, 16, 0, 0, 0}));
  EXPECT_EQ(clock.NowDayTag(), "20240301");
}

TEST(SettableWallClockTest, InstantsBefore1970KeepPositiveMilliseconds) {
  SettableWallClock clock;
  clock.SetEpochMilliseconds(-1);
  // Seconds round down: -1 ms is second -1 plus 999 ms. Rounding toward zero would give second 0
  // and a negative millisecond.
  EXPECT_EQ(clock.NowEpochSeconds(), -1);
  EXPECT_EQ(clock.NowLocal(), (LocalDateTime{1969, 12, 31, 23, 59, 59, 999}));
}

TEST(SettableWallClockTest, RefusesAnImpossibleDate) {
  SettableWallClock clock;
  EXPECT_THROW(clock.SetLocal(LocalDateTime{2023, 2, 29}), std::invalid_argument);
  EXPECT_EQ(clock.NowEpochMilliseconds(), 0);
}

// Sets TZ for the lifetime of the object and restores it afterwards.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // Copied because setenv may invalidate the pointer from getenv. An empty optional means TZ was
    // unset, which is not the same as set to an empty string.
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
  ~ScopedTimeZone() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

TEST(SystemWallClockTest, ConvertsThroughTheProcessTimeZone) {
  const SystemWallClock clock;
  {
    const ScopedTimeZone utc("UTC0");
    EXPECT_EQ(clock.ToLocal(0), (LocalDateTime{1970, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(clock.ToLocal(-1), (LocalDateTime{1969, 12, 31, 23, 59, 59, 999}));
    EXPECT_EQ(clock.ToLocal(1'709'276'709'123), (LocalDateTime{2024, 3, 1, 7, 5, 9, 123}));
  }
  {
    const ScopedTimeZone east("XST-3");  // POSIX: three hours east of UTC
    EXPECT_EQ(clock.ToLocal(1'709'276'709'000), (LocalDateTime{2024, 3, 1, 10, 5, 9, 0}));
  }
}

TEST(SystemWallClockTest, ReadsTheSystemClock) {
  const SystemWallClock clock;
  const auto read = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  const std::int64_t before = read();
  // Bracketed by two direct readings, since the exact value can't be known; this holds as long as
  // the system time isn't set back in between.
  const std::int64_t now = clock.NowEpochMilliseconds();
  const std::int64_t after = read();
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
  EXPECT_TRUE(clock.NowLocal().IsValid());
}

}  // namespace
}  // namespace sf
