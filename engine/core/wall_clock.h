#pragma once
// The wall clock: real date and time, as opposed to the game time of the frame loop. Profile code
// reads it for day tags and stored time stamps; tests give it a SettableWallClock.

#include <cstdint>
#include <string>

#include "engine/core/local_date_time.h"

namespace sf {

class WallClock {
 public:
  virtual ~WallClock() = default;

  // Milliseconds since 1970-01-01 00:00:00 UTC.
  virtual std::int64_t NowEpochMilliseconds() const = 0;
  // What the local calendar showed at the given instant.
  virtual LocalDateTime ToLocal(std::int64_t epoch_milliseconds) const = 0;

  // Whole seconds since 1970-01-01 00:00:00 UTC (rounded down).
  std::int64_t NowEpochSeconds() const;
  LocalDateTime NowLocal() const { return ToLocal(NowEpochMilliseconds()); }
  // Today's local date as "yyyyMMdd".
  std::string NowDayTag() const { return NowLocal().DayTag(); }
};

// The machine's clock and time zone (through localtime_r, so the TZ setting applies).
class SystemWallClock final : public WallClock {
 public:
  std::int64_t NowEpochMilliseconds() const override;
  LocalDateTime ToLocal(std::int64_t epoch_milliseconds) const override;
};

// A clock that stands still until told otherwise, in a fixed zone `utc_offset_seconds` east of
// UTC. For tests and replays.
class SettableWallClock final : public WallClock {
 public:
  explicit SettableWallClock(const LocalDateTime& local = {}, int utc_offset_seconds = 0);

  std::int64_t NowEpochMilliseconds() const override { return epoch_milliseconds_; }
  LocalDateTime ToLocal(std::int64_t epoch_milliseconds) const override;

  // Moves the clock so that it shows `local`; throws std::invalid_argument if it is not valid.
  void SetLocal(const LocalDateTime& local);
  void SetEpochMilliseconds(std::int64_t epoch_milliseconds) {
    epoch_milliseconds_ = epoch_milliseconds;
  }
  // Changes the zone but not the instant, as travelling or a daylight-saving change does.
  void SetUtcOffset(int utc_offset_seconds) { utc_offset_seconds_ = utc_offset_seconds; }
  void AdvanceMilliseconds(std::int64_t milliseconds) { epoch_milliseconds_ += milliseconds; }
  void AdvanceSeconds(std::int64_t seconds) { epoch_milliseconds_ += seconds * 1000; }

 private:
  std::int64_t epoch_milliseconds_ = 0;
  int utc_offset_seconds_ = 0;
};

}  // namespace sf
