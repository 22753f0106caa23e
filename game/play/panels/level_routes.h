#pragma once
// Where the end-of-level panels send the player: the next level straight away, the level-start
// panel, or back to the map; and the report of an attempt the player abandons. Shared by the win
// panel, the booster-unlock announcement, the lose panel and the quit-level panel.
//
// Panels that other parts of the game provide (the level-start panel, the coin-pack panel, the
// star box panel) are opened by name; a name without a registered template is logged as an
// error and opens nothing, so a missing panel never ends the run.
//
// Main thread only; the App must be alive.

#include <string_view>

#include "game/play/map_exit.h"
#include "game/shell/ui_args.h"

namespace sweetfall {

class App;
class MyUIBase;

// Names of the panels opened by name.
inline constexpr std::string_view kPlayPanel = "PlayPanel";
inline constexpr std::string_view kBuyGoldPanel = "BuyGoldPanel";
inline constexpr std::string_view kStarBoxPanel = "StarBoxPanel";

// Levels up to this one follow each other without the level-start panel.
inline constexpr int kChainedLevelsUpTo = 10;

// Opens panel `name` with `args`; null (and an error line) when it has no template.
MyUIBase* OpenPanelByName(App& app, std::string_view name, const UiArgs& args = {});

// Starts DB_SelectLevel at once: it becomes the level to load (with the crown gift owed while
// the crown streak runs and has a crown) and the game scene is loaded. No life is spent.
void ChainNextLevel(App& app);
// The level-start panel for DB_SelectLevel.
void OpenPlayPanel(App& app);

// An abandoned attempt goes to the bridge (candylogs): moves made, moves left, play time.
void ReportAbandonedAttempt(App& app);

}  // namespace sweetfall
