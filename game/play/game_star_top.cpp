/*
 * Turns a level's score into a bar length and reached stars. The constructor builds the nodes once
 * and keeps references to them, Init puts them back to empty for a level, and Refresh compares
 * each new score with the fractions Init stored. Init has to run before the first Refresh: until
 * then every fraction is 0, so a score of 0 would already reach all three marks.
 */
#include "game/play/game_star_top.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/core/data_error.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/board/grid_generation.h"
#include "game/level/run_state.h"
#include "game/play/hud_nodes.h"
#include "game/scene/game_scene.h"
#include "game/ui/audio_manage.h"

namespace sweetfall {
namespace {

// Picture pixels of the bar ("star_bar_back", "star_bar_fill": 256 x 48), drawn at kBarScale.
constexpr float kBarPixels = 256.0f;
constexpr float kBarScale = 0.7f;
// The marks ("star_full", 128 pixels) show about 42 pixels high on the bar, greyed until reached.
constexpr float kMarkScale = 0.47f;
constexpr const char* kMarkSprite = "star_full";
constexpr sf::Color kMarkUnreached{120, 112, 140, 255};
constexpr int kBarOrder = 101;
constexpr int kFillOrder = 102;
constexpr int kMarkOrder = 103;
constexpr double kMarkPopSeconds = 0.2;
constexpr float kMarkPopScale = 1.5f;

}  // namespace

GameStarTop::GameStarTop(GameScene& scene, sf::Node& parent) : scene_(scene) {
  const HudUnits units(scene.gridGeneration().geometry());
  sf::Node& bar =
      AddHudPicture(parent, units, "GameStarTop", "star_bar_back", {}, kBarScale, kBarOrder);
  bar_ = bar.Ref();
  // The fill grows from the bar's left end: "Fill" is scaled along x around that end.
  sf::Node& fill =
      AddHudPicture(bar, units, "Fill", "", {-kBarPixels / 2.0f, 0.0f}, 1.0f, kFillOrder);
  fill.SetScale({0.0f, 1.0f, 1.0f});
  // Set half a bar to the right, the picture has its left edge on the origin of "Fill", the point
  // the scale leaves fixed.
  AddHudPicture(fill, units, "Img", "star_bar_fill", {kBarPixels / 2.0f, 0.0f}, 1.0f, kFillOrder);
  fill_ = fill.Ref();
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    marks_[i] = AddHudPicture(bar, units, fmt::format("Star{}", i + 1), kMarkSprite, {}, kMarkScale,
                              kMarkOrder)
                    .Ref();
  }
}

void GameStarTop::Init(int mastery1, int mastery2, int mastery3, const std::string& source) {
  // The third score is the divisor below; throwing here leaves the previous level's values
  // untouched.
  if (mastery3 <= 0) {
    throw sf::DataError(source,
                        fmt::format("the third mastery score is {}; it must be above 0", mastery3));
  }
  mastery3_ = mastery3;
  index = -1;
  const HudUnits units(scene_.gridGeneration().geometry());
  const std::array<int, 3> scores{mastery1, mastery2, mastery3};
  for (std::size_t i = 0; i < scores.size(); ++i) {
    // Scores 1000, 2500 and 4000 give 0.25, 0.625 and 1.0.
    targetF[i] = static_cast<double>(scores[i]) / mastery3;
    if (sf::Node* mark = marks_[i].get()) {
      // Positions count from the bar's centre, hence the 0.5: fraction 0.25 lands at -64, 1.0 at
      // 128.
      const float x = static_cast<float>((std::clamp(targetF[i], 0.0, 1.0) - 0.5) * kBarPixels);
      mark->SetPosition(units.At(x, 0.0f));
      mark->SetTint(kMarkUnreached);
      mark->SetScale({kMarkScale, kMarkScale, 1.0f});
    }
  }
  if (sf::Node* fill = fill_.get()) fill->SetScale({0.0f, 1.0f, 1.0f});
}

void GameStarTop::Refresh(int score) {
  if (index >= static_cast<int>(targetF.size()) - 1) return;
  const double fill = static_cast<double>(score) / mastery3_;
  for (int i = 0; i < static_cast<int>(targetF.size()); ++i) {
    // One jump in score can pass several marks: from index -1, a fill of 0.7 against 0.25, 0.625
    // and 1.0 plays the first two.
    if (i <= index || fill < targetF[static_cast<std::size_t>(i)]) continue;
    index = i;
    scene_.audio().PlayME(fmt::format("ui_star_{}", i + 1));
    if (sf::Node* mark = marks_[static_cast<std::size_t>(i)].get()) {
      mark->SetTint(std::nullopt);
      mark->SetScale({0.0f, 0.0f, 1.0f});
      sf::TweenRunner& tweens = scene_.tweens();
      tweens.CreateSequence()
          .Append(tweens.Scale(mark->Ref(), kMarkScale * kMarkPopScale, kMarkPopSeconds))
          .Append(tweens.Scale(mark->Ref(), kMarkScale, kMarkPopSeconds));
    }
    // Outside the node check, so the star counts even if its mark is gone.
    scene_.state().dataManager.star = i + 1;
  }
  if (fill_) {
    // Capped at 1 so a score beyond the third mark cannot stretch the fill past the bar.
    scene_.tweens().Scale(fill_, {static_cast<float>(std::min(fill, 1.0)), 1.0f, 1.0f},
                          kFillSeconds);
  }
}

}  // namespace sweetfall
