#include "game/play/game_star_top.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/data_error.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/play/game_scene.h"
#include "game/run_state.h"
#include "game/ui/audio_manage.h"

namespace sweetfall {
namespace {

constexpr float kBarWidth = 3.0f;  // world units
constexpr double kMarkPopSeconds = 0.2;
constexpr float kMarkPopScale = 1.3f;

}  // namespace

GameStarTop::GameStarTop(GameScene& scene, sf::Node& parent) : scene_(scene) {
  sf::Node& bar = parent.CreateChild("GameStarTop");
  bar.SetSprite("star_bar_back");
  sf::Node& fill = bar.CreateChild("Fill");
  fill.SetSprite("star_bar_fill");
  fill.SetScale({0.0f, 1.0f, 1.0f});
  fill_ = fill.Ref();
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    sf::Node& mark = bar.CreateChild(fmt::format("Star{}", i + 1));
    mark.SetSprite("star_bar_mark");
    mark.SetActive(false);
    marks_[i] = mark.Ref();
  }
}

void GameStarTop::Init(int mastery1, int mastery2, int mastery3, const std::string& source) {
  if (mastery3 <= 0) {
    throw sf::DataError(source, fmt::format("the third mastery score is {}; it must be above 0",
                                            mastery3));
  }
  mastery3_ = mastery3;
  index = -1;
  const std::array<int, 3> scores{mastery1, mastery2, mastery3};
  for (std::size_t i = 0; i < scores.size(); ++i) {
    targetF[i] = static_cast<double>(scores[i]) / mastery3;
    if (sf::Node* mark = marks_[i].get()) {
      mark->SetPosition({static_cast<float>((std::min(targetF[i], 1.0) - 0.5) * kBarWidth), 0.0f,
                         0.0f});
      mark->SetActive(false);
    }
  }
  if (sf::Node* fill = fill_.get()) fill->SetScale({0.0f, 1.0f, 1.0f});
}

void GameStarTop::Refresh(int score) {
  if (index >= static_cast<int>(targetF.size()) - 1) return;
  const double fill = static_cast<double>(score) / mastery3_;
  for (int i = 0; i < static_cast<int>(targetF.size()); ++i) {
    if (i <= index || fill < targetF[static_cast<std::size_t>(i)]) continue;
    index = i;
    scene_.audio().PlayME(fmt::format("ui_star_{}", i + 1));
    if (sf::Node* mark = marks_[static_cast<std::size_t>(i)].get()) {
      mark->SetActive(true);
      mark->SetScale({0.0f, 0.0f, 1.0f});
      sf::TweenRunner& tweens = scene_.tweens();
      tweens.CreateSequence()
          .Append(tweens.Scale(mark->Ref(), kMarkPopScale, kMarkPopSeconds))
          .Append(tweens.Scale(mark->Ref(), 1.0f, kMarkPopSeconds));
    }
    scene_.state().dataManager.star = i + 1;
  }
  if (fill_) {
    scene_.tweens().Scale(fill_, {static_cast<float>(std::min(fill, 1.0)), 1.0f, 1.0f},
                          kFillSeconds);
  }
}

}  // namespace sweetfall
