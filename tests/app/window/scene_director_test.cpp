// The window's scene flow when a level cannot be set up: from the map's level-start panel the
// player ends up on the map again, with a notice, the life back and the error in the log.

#include "app/window/scene_director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/window/pixel_scene_view.h"
#include "game/meta/map_scene.h"
#include "game/meta/meta_panels.h"
#include "game/meta/play_panel.h"
#include "game/play/panels/level_panels.h"
#include "game/profile/user_data.h"
#include "game/shell/app.h"
#include "game/shell/notice_panel.h"
#include "tests/support/test_app.h"

namespace sweetfall::app {
namespace {

constexpr int kPixelsPerCell = 64;
constexpr int kMissingLevel = 3;  // the test's data folder holds no level files

TEST(SceneDirectorTest, ALevelThatCannotLoadLeavesThePlayerOnTheMapWithTheLifeBack) {
  testing::TestApp run;
  App& app = run.app();
  RegisterLevelPanels(app.ui());
  RegisterMetaPanels(app.ui());
  SceneDirector director(app, 1, kPixelsPerCell);
  director.ShowMap();
  UserData& user = app.user();
  user.DB_PassLevel(kMissingLevel);
  user.DB_SelectLevel(kMissingLevel);
  const int lives = user.GetUserLoveCount();

  app.ui().OpenUI<PlayPanel>().ClickPlay();
  EXPECT_EQ(user.GetUserLoveCount(), lives - 1);
  for (int frame = 0; frame < 180; ++frame) {
    director.SwapPending();
    director.current().frames().Step();
  }

  EXPECT_NE(dynamic_cast<PixelSceneView<MapScene>*>(&director.current()), nullptr);
  EXPECT_EQ(user.GetUserLoveCount(), lives);
  const NoticePanel* notice = app.ui().GetUI<NoticePanel>();
  ASSERT_TRUE(notice != nullptr && notice->isOpenIng);
  EXPECT_EQ(notice->shown().lines, (std::vector<std::string>{"Level 3 could not be loaded.",
                                                             "Your life has been given back."}));
  const auto& entries = run.logLines().entries();
  EXPECT_TRUE(std::ranges::any_of(entries, [](const sf::MemoryLogSink::Entry& entry) {
    return entry.level == sf::LogLevel::Error &&
           entry.line.starts_with("level 3 cannot be played: ") &&
           entry.line.ends_with("qmbLevel_3.data: missing file");
  }));
}

}  // namespace
}  // namespace sweetfall::app
