/*
 * Turns wall-clock readings into the day tag and second counts used for stored times. The time
 * stamp is rounded and the current second is not, so the two can differ by one even after allowing
 * for their epochs.
 */
#include "game/profile/profile_clock.h"

#include <algorithm>
#include <limits>

namespace sweetfall {

std::string ProfileClock::GetNowTime_Day() const { return clock_.NowDayTag(); }

std::string ProfileClock::GetTimeStamp() const { return std::to_string(TimeStamp()); }

std::int32_t ProfileClock::GetNowTime() const {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(TimeStamp(), std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

std::int64_t ProfileClock::GetCurrentSecond() const {
  return clock_.NowLocal().SecondsSinceYear1();
}

std::int64_t ProfileClock::TimeStamp() const {
  const sf::LocalDateTime now = clock_.NowLocal();
  // A reading of 12:00:00.500 counts as 12:00:01, while 12:00:00.499 stays at 12:00:00.
  return now.SecondsSince1970() + (now.millisecond >= 500 ? 1 : 0);
}

}  // namespace sweetfall
