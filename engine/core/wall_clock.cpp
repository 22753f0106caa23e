/*
 * Reads real time as milliseconds since 1970 and turns it into local calendar fields. Both clocks
 * split an instant into whole seconds and a millisecond, then apply a zone: the system clock
 * through localtime_r, the settable one by adding its fixed offset.
 */
#include "engine/core/wall_clock.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace sf {
namespace {

struct SplitMilliseconds {
  std::int64_t seconds;
  int millisecond;
};

// Rounds down, so that instants before 1970 keep a millisecond in [0, 1000).
SplitMilliseconds Split(std::int64_t epoch_milliseconds) {
  std::int64_t seconds = epoch_milliseconds / 1000;
  auto millisecond = static_cast<int>(epoch_milliseconds % 1000);
  // Division truncates toward zero, so -1 first gives second 0 and millisecond -1; the correction
  // makes it second -1, millisecond 999.
  if (millisecond < 0) {
    seconds -= 1;
    millisecond += 1000;
  }
  return {seconds, millisecond};
}

}  // namespace

std::int64_t WallClock::NowEpochSeconds() const { return Split(NowEpochMilliseconds()).seconds; }

std::int64_t SystemWallClock::NowEpochMilliseconds() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

LocalDateTime SystemWallClock::ToLocal(std::int64_t epoch_milliseconds) const {
  const SplitMilliseconds split = Split(epoch_milliseconds);
  const auto seconds = static_cast<std::time_t>(split.seconds);
  std::tm fields{};
  if (localtime_r(&seconds, &fields) == nullptr) {
    throw std::runtime_error("localtime_r could not convert the system time");
  }
  // A leap second shows as :60; the calendar here has none.
  const int second = fields.tm_sec > 59 ? 59 : fields.tm_sec;
  // tm counts years from 1900 and months from 0.
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
          fields.tm_hour,        fields.tm_min,     second,
          split.millisecond};
}

SettableWallClock::SettableWallClock(const LocalDateTime& local, int utc_offset_seconds)
    : utc_offset_seconds_(utc_offset_seconds) {
  // Needs the offset already stored by the initializer list.
  SetLocal(local);
}

LocalDateTime SettableWallClock::ToLocal(std::int64_t epoch_milliseconds) const {
  const SplitMilliseconds split = Split(epoch_milliseconds);
  return LocalDateTime::FromSecondsSince1970(split.seconds + utc_offset_seconds_,
                                             split.millisecond);
}

void SettableWallClock::SetLocal(const LocalDateTime& local) {
  // Checked before the assignment, so a rejected date leaves the clock where it was.
  if (!local.IsValid()) throw std::invalid_argument("SettableWallClock: invalid date-time");
  // The inverse of ToLocal: local second 7200 at offset 3600 is epoch second 3600, stored as
  // 3600000 ms.
  epoch_milliseconds_ = (local.SecondsSince1970() - utc_offset_seconds_) * 1000 + local.millisecond;
}

}  // namespace sf
