#include "app/window/process_clock.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace sweetfall::app {

std::optional<sf::Ticks> SinceProcessStart() {
  std::ifstream in("/proc/self/stat");
  std::string stat;
  if (!std::getline(in, stat)) return std::nullopt;
  // The command name (field 2) may hold spaces; the fields after it start past its ')'.
  const std::size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(nameEnd + 2));
  // Fields 3 to 21, then the start time (field 22) in clock ticks since boot.
  std::string skipped;
  for (int field = 3; field <= 21; ++field) fields >> skipped;
  long long startTicks = 0;
  timespec now{};
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  if (!(fields >> startTicks) || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
    return std::nullopt;
  }
  const sf::Ticks nowMicros = static_cast<sf::Ticks>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
  return nowMicros - startTicks * 1'000'000 / ticksPerSecond;
}

}  // namespace sweetfall::app
