/*
 * Formats the analytics texts as "name:value" fields, each closed by "|".
 */
#include "game/profile/bridge_analytics.h"

#include <fmt/core.h>

namespace sweetfall {

std::string LevelDataText(std::string_view state, int level) {
  return fmt::format("Type1:LevelData|State:{}|level:{}|", state, level);
}

std::string ExitCustomizeText(int count, int over, sf::Ticks usetime) {
  // Arguments follow the fields, not the parameters: the seconds come first.
  return fmt::format("Type1:ExitCustomize|level:{}|names:{}|values:{}|",
                     sf::TicksToSeconds(usetime), count, over);
}

}  // namespace sweetfall
