// The advert colour bomb: after a move that leaves exactly ten moves, an offer pops up where the
// finger was; watching the advert turns a random candy into a colour bomb. A win hides it.

#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/level/level_manager.h"
#include "game/level/run_state.h"
#include "game/match/obj_generation.h"
#include "game/play/end_of_level_flow.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/scene/game_scene.h"
#include "game/ui/audio_manage.h"

namespace sweetfall {
namespace {

constexpr float kGrowScale = 1.5f;
constexpr double kGrowSeconds = 0.3;
constexpr float kSettleScale = 1.2f;
constexpr double kSettleSeconds = 0.25;
constexpr double kRestSeconds = 0.3;
constexpr const char* kPlacement = "AdFreeC_Skill";
// Its resting place, in content pixels: at the right, just above the booster row and clear of
// the screen's edge.
constexpr sf::Vec2 kRestAt{270.0f, -400.0f};

}  // namespace

bool GameUI::PD_AdFreeCSkillIsShow(sf::Vec3 touchWorld) {
  if (scene_.state().dataManager.moveStep() != GameManager::kAdvertBombMoves) return false;
  ShowAdFreeC_SkillObj(touchWorld);
  return adShown_;
}

void GameUI::ShowAdFreeC_SkillObj(sf::Vec3 touchWorld) {
  if (currentTarget().value < kAdvertBombFewestGoals || adShown_) return;
  adShown_ = true;
  sf::Node& offer = *adOffer_;
  offer.SetActive(true);
  offer.SetWorldPosition(touchWorld);
  offer.SetScale({0.0f, 0.0f, 1.0f});
  // It pops up over the board, under the finger: it takes taps only once it rests beside it.
  const sf::Vec2 touch = offer.size();
  offer.SetSize({});
  const sf::Vec3 rest = units_.At(kRestAt.x, kRestAt.y);
  sf::TweenRunner& tweens = scene_.tweens();
  tweens.CreateSequence()
      .Append(tweens.Scale(adOffer_, kGrowScale, kGrowSeconds))
      .Append(tweens.Scale(adOffer_, kSettleScale, kSettleSeconds))
      .Append(tweens.Scale(adOffer_, 1.0f, kRestSeconds))
      .Join(tweens.Move(adOffer_, rest, kRestSeconds))
      .AppendCallback([offer = adOffer_, touch] {
        if (offer) offer->SetSize(touch);
      });
  adAnim_->Play("animation", false);
  adAnim_->Queue("adsloop", true);
}

void GameUI::ClickAdFreeC_Skill() {
  scene_.audio().Bt();
  flow().ShowRewardVideo(kPlacement);
}

void GameUI::AdFreeC_SkillReward() {
  scene_.objGeneration().RangeChangeSkill(SkillType::C_SKILL);
  HideAdFreeC_SkillObj();
}

void GameUI::HideAdFreeC_SkillObj() {
  if (adOffer_) adOffer_->SetActive(false);
}

}  // namespace sweetfall
