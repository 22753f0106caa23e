#pragma once
// A profile over an in-memory store and a clock that stands still until a test moves it, with
// the analytics events and debug lines it produced.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/local_date_time.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/memory_prefs_store.h"
#include "game/profile/user_data.h"

namespace sweetfall::testing {

using Event = std::pair<std::string, std::string>;

// 2024-06-11 10:00:00 local time: an ordinary morning, far from midnight.
inline constexpr sf::LocalDateTime kMorning{2024, 6, 11, 10, 0, 0, 0};

class ProfileTest : public ::testing::Test {
 protected:
  ProfileTest() { log_.AddSink(sink_); }

  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    for (const auto& entry : sink_.entries()) lines.push_back(entry.line);
    return lines;
  }

  // The clock's time stamp, the unit of the life times.
  int Now() const { return user_.clock().GetNowTime(); }

  sf::MemoryPrefsStore store_;
  sf::SettableWallClock clock_{kMorning};
  sf::MemoryLogSink sink_;
  sf::Log log_;
  std::vector<Event> events_;
  UserData user_{store_, clock_, log_, [this](std::string_view name, std::string_view value) {
                   events_.emplace_back(name, value);
                 }};
};

}  // namespace sweetfall::testing
