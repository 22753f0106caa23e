#pragma once
// The analytics texts the game sends the host, and the names of the events it reports to the
// analytics hook when the app goes to the background and comes back.

#include <string>
#include <string_view>

#include "engine/core/game_time.h"

namespace sweetfall {

// States of a level in its LevelData text: started, won, lost.
inline constexpr std::string_view kLevelStarted = "进";
inline constexpr std::string_view kLevelWon = "过";
inline constexpr std::string_view kLevelLost = "失";

// "Type1:LevelData|State:" + state + "|level:" + level + "|".
std::string LevelDataText(std::string_view state, int level);

// A level abandoned after `count` moves made, with `over` moves left and `usetime` of play:
// "Type1:ExitCustomize|level:" + seconds + "|names:" + count + "|values:" + over + "|", the
// seconds written in decimal as briefly as they read back exactly (12.5, 30).
std::string ExitCustomizeText(int count, int over, sf::Ticks usetime);

// Events of the app going to the background and back, after an advert or otherwise.
inline constexpr std::string_view kClogExit = "exit";
inline constexpr std::string_view kClogExitAds = "exitads";
inline constexpr std::string_view kClogStart = "start";
inline constexpr std::string_view kClogStartAds = "startads";

}  // namespace sweetfall
