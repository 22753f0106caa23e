// Every map-side panel opened and closed many times in a row over the map: nothing piles up
// (the interface's node count and the map's come back to where they were) and each showing
// starts from a fresh state.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/frame_loop.h"
#include "game/meta/box_panels.h"
#include "game/meta/buy_gold_panel.h"
#include "game/meta/buy_love_panel.h"
#include "game/meta/exit_game_panel.h"
#include "game/meta/hao_ping_panel.h"
#include "game/meta/map_scene.h"
#include "game/meta/play_panel.h"
#include "game/meta/setting_panel.h"
#include "game/meta/sign_day_panel.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

std::size_t CountNodes(const sf::Node& node) {
  std::size_t count = 1;
  for (const auto& child : node.children()) count += CountNodes(*child);
  return count;
}

TEST_F(MetaTest, EveryPanelOpensAndClosesAHundredTimesWithoutLeavingNodesBehind) {
  ShipLevels(30);
  user().DB_PassLevel(25);
  user().DB_QmbStarBoxCount(5);
  std::optional<MapScene> map;
  map.emplace(app());
  map->Start();
  map->frames().StepFrames(30);

  const std::string_view panels[] = {
      PlayPanel::kName,    BuyLovePanelUI::kName, ExitGamePanel::kName, BuyGoldPanel::kName,
      SettingPanel::kName, HaoPing1Pane::kName,   StarBoxPanel::kName,  LevelBoxPanel::kName,
      KeyBoxPanel::kName,  SignDayPanel::kName};
  for (const std::string_view panel : panels) {
    SCOPED_TRACE(panel);
    const auto cycle = [&] {
      app().ui().OpenUI(panel);
      map->frames().StepFrames(2);
      app().ui().CloseUI(panel);
      map->frames().StepFrames(30);
    };
    cycle();  // the panel's own nodes are made on its first opening
    const std::size_t interfaceNodes = CountNodes(app().ui().root());
    const std::size_t mapNodes = CountNodes(map->root());
    for (int i = 0; i < 100; ++i) cycle();
    EXPECT_EQ(CountNodes(app().ui().root()), interfaceNodes);
    EXPECT_EQ(CountNodes(map->root()), mapNodes);
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(app().ui().GetUICount(), 0);
  }
}

}  // namespace
}  // namespace sweetfall::testing
