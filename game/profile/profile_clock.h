#pragma once
// The profile's clock: the wall-clock readings in the units the stored times are counted in.
//
//   day tag         today's local date as "yyyyMMdd", the suffix of the once-a-day keys
//   time stamp      local date-time minus 1970-01-01 00:00:00 in seconds, rounded to the nearest
//                   second; the unit of the life times ("QmbFullLoveTime", "qmbGetLoveInfinite")
//   current second  local date-time minus 0001-01-01 00:00:00 in whole seconds (remainder
//                   dropped); the unit of the key event's and hot-sale offers' end times
//
// Both counts are taken from the local calendar's fields as they stand, so a change of time zone
// moves them. A stored time is compared only with the count it was made from.
//
// Lifetime: the wall clock must outlive this object. Every call reads the clock afresh.

#include <cstdint>
#include <string>

#include "engine/core/wall_clock.h"

namespace sweetfall {

class ProfileClock {
 public:
  explicit ProfileClock(const sf::WallClock& clock) : clock_(clock) {}

  std::string GetNowTime_Day() const;
  // The time stamp as decimal text.
  std::string GetTimeStamp() const;
  // The time stamp as a 32-bit integer, the width the store keeps it in. Past 2038-01-19 it stays
  // at the largest 32-bit value instead of wrapping (and before 1901 at the smallest).
  std::int32_t GetNowTime() const;
  std::int64_t GetCurrentSecond() const;

 private:
  std::int64_t TimeStamp() const;

  const sf::WallClock& clock_;
};

}  // namespace sweetfall
