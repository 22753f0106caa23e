// The scripted finger of --fling-map on a real map scene, headless: its flicks carry the map up
// past the levels asked for, and the map keeps moving between them, as a fling does.

#include "app/window/map_fling.h"

#include <gtest/gtest.h>

#include "app/window/scene_director.h"
#include "game/meta/meta_panels.h"
#include "game/shell/app.h"
#include "game/shell/my_ui_manager.h"
#include "tests/support/test_app.h"

namespace sweetfall::app {
namespace {

TEST(MapFlingTest, FlicksTheMapUpPastTheLevelsAskedForAndItCoastsBetweenFlicks) {
  testing::TestApp run;
  App& app = run.app();
  RegisterMetaPanels(app.ui());
  SceneDirector director(app, 1, /*pixelsPerCell=*/64);
  director.ShowMap();
  const sf::Vec2 screen = MyUiManager::kContentSize;
  const sf::View view(director.current().camera(), sf::ScreenFit::Letterbox(screen, screen));
  constexpr int kLevels = 100;
  MapFling fling(kLevels, screen);

  std::int64_t coasting = 0;  // frames without a touch in which the map moved up
  for (int frame = 0; frame < 6000 && !fling.finished(); ++frame) {
    sf::Input input(view);
    const double before = director.current().mapScrollOffset().value();
    fling.Step(input, before);
    for (const sf::TouchEvent& touch : input.touches()) {
      director.current().Touch(touch, view.ScreenToWorld(touch.position));
    }
    director.current().frames().Step();
    if (input.touches().empty() && director.current().mapScrollOffset().value() > before) {
      ++coasting;
    }
  }

  ASSERT_TRUE(fling.finished());
  EXPECT_GE(fling.levelsCrossed(), kLevels);
  EXPECT_GT(coasting, fling.flingFrames() / 2) << "the map stopped with the finger";
}

}  // namespace
}  // namespace sweetfall::app
