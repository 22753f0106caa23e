#pragma once
// The level being played, as the window shows it: the game scene with the end-of-level panels
// and the booster shop installed, drawn through the board's camera. Touches go to the level's own
// buttons (pause, boosters, offers) and then to the board. While it lives the back key's pause
// toggle is the level's pause menu.
//
// Progress goes to the debug log whenever the board has come to rest with a new count of moves
// or a new score ("level 1: 19 moves left, score 560"), and when the level is won; the window
// manager logs every panel it opens. So a player's session (and the end-to-end test) can be
// followed from the log.

#include <cstdint>
#include <memory>

#include "app/window/shown_scene.h"
#include "game/meta/shop_booster_flow.h"
#include "game/play/panels/panel_end_of_level_flow.h"
#include "game/scene/game_scene.h"

namespace sweetfall {
class App;
}  // namespace sweetfall

namespace sweetfall::app {

class LevelView final : public ShownScene {
 public:
  // Builds and starts the run's level (RunState::level()). `pixelsPerCell` is the art's cell size.
  LevelView(App& app, std::uint64_t seed, int pixelsPerCell);
  ~LevelView() override;

  GameScene& scene() { return scene_; }

  sf::FrameLoop& frames() override;
  sf::Node& root() override;
  const sf::ButtonSet& buttons() override;
  sf::Camera2D camera() override;
  float unitsPerSpritePixel() override;
  void Touch(const sf::TouchEvent& touch, sf::Vec2 world) override;

 private:
  void ReportProgress();

  App& app_;
  GameScene scene_;
  PanelEndOfLevelFlow flow_;
  ShopBoosterFlow boosterFlow_;
  int pixelsPerCell_;
  int reportedMoves_ = -1;
  int reportedScore_ = -1;
  bool reportedWin_ = false;
};

}  // namespace sweetfall::app
