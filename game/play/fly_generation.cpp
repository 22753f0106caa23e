/*
 * Turns collected goal pieces into icons that fly to the goal panel, and tells the goal display
 * when each one lands. A flight reserves its goal piece at the start through GetTargetPos, and the
 * closing callback of its timeline runs Land, which does the counting. The timelines are kept in
 * flights_, so the remaining times can be read for a snapshot, the flights cancelled, and then
 * re-armed as plain delays.
 */
#include "game/play/fly_generation.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_runner.h"
#include "game/level/run_state.h"
#include "game/play/game_ui.h"
#include "game/scene/game_scene.h"
#include "game/ui/audio_manage.h"
#include "game/ui/my_resources.h"

namespace sweetfall {
namespace {

constexpr int kIconOrder = 200;  // above the board and the goal display

float Distance(sf::Vec3 a, sf::Vec3 b) {
  const sf::Vec3 d = b - a;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

// The template stays outside the scene tree and is never shown itself; only its clones are added
// to the layer.
FlyGeneration::FlyGeneration(GameScene& scene, GameUI& ui)
    : scene_(scene), ui_(ui), template_(std::make_unique<sf::Node>("FlyObj")) {
  template_->SetSortingOrder(kIconOrder);
  template_->CreateChild("Img").SetSortingOrder(kIconOrder);
  layer_ = scene.root().CreateChild("FlyIcons").Ref();
}

FlyGeneration::~FlyGeneration() = default;

std::size_t FlyGeneration::flyingCount() const { return layer_ ? layer_->childCount() : 0; }

sf::Node& FlyGeneration::NewIcon(sf::Vec3 position, std::string sprite) {
  std::unique_ptr<sf::Node> copy = template_->Clone();
  copy->FindChild("Img")->SetSprite(std::move(sprite));
  copy->SetPosition(position);
  return layer_->AddChild(std::move(copy));
}

// The count does not depend on the node: if the icon is already gone, the goal piece is still
// counted.
void FlyGeneration::Land(const sf::NodeRef& icon) {
  ui_.RefreshTargetNumber_FlyEnd();
  if (icon) icon->Destroy();
}

void FlyGeneration::NewFlyObj(LevelsType goalType, sf::Vec3 position, std::string sprite) {
  // This test must come before GetTargetPos, or an icon that never flies would leave a reservation
  // behind.
  if (goalType != scene_.state().levelsType || !layer_) return;
  if (sprite.empty()) sprite = scene_.resources().GetTargetSprite(goalType);

  sf::Node& icon = NewIcon(position, std::move(sprite));
  // Zero height keeps the icon invisible until the first scale step opens it.
  icon.SetScale({1.0f, 0.0f, 0.0f});
  const sf::NodeRef ref = icon.Ref();
  const sf::Vec3 target = ui_.GetTargetPos();

  sf::TweenRunner& tweens = scene_.tweens();
  // The wobble takes 0.5 s and runs beside the 0.6 s of scaling that precedes the move, so the
  // icon is upright again before it leaves.
  tweens.CreateSequence()
      .Append(tweens.Rotate(ref, -30.0f, 0.15))
      .Append(tweens.Rotate(ref, 30.0f, 0.15))
      .Append(tweens.Rotate(ref, -15.0f, 0.1))
      .Append(tweens.Rotate(ref, 0.0f, 0.1));

  // At a distance of 10 units the move takes 0.35 s and the whole timeline 0.6 + 0.35 + 0.5 = 1.45
  // s.
  const double flight = Distance(position, target) * kSecondsPerUnit;
  std::erase_if(flights_, [](const sf::SequenceHandle& done) { return done.IsDone(); });
  flights_.push_back(
      tweens.CreateSequence()
          .Append(tweens.Scale(ref, {1.2f, 1.8f, 1.8f}, 0.2).SetEase(sf::Ease::OutSine))
          .Append(tweens.Scale(ref, 1.0f, 0.2))
          .Append(tweens.Scale(ref, 1.2f, 0.2))
          .AppendCallback([this] { scene_.audio().PlayME("target_fly"); })
          .Append(tweens.Move(ref, target, flight).SetEase(sf::Ease::InQuad))
          .Join(tweens.Scale(ref, 1.4f, flight))
          .Append(tweens.Scale(ref, 1.6f, 0.3))
          .Append(tweens.Scale(ref, 0.0f, 0.2))
          .AppendCallback([this, ref] { Land(ref); }));
}

std::vector<sf::Ticks> FlyGeneration::LandingsIn() const {
  std::vector<sf::Ticks> landings;
  for (const sf::SequenceHandle& flight : flights_) {
    // A timeline that no longer exists or has finished has nothing left to count and is left out.
    if (const std::shared_ptr<sf::Tween> timeline = flight.Lock(); timeline && !flight.IsDone()) {
      landings.push_back(timeline->TotalDuration() - timeline->elapsed());
    }
  }
  return landings;
}

void FlyGeneration::CancelFlights() {
  // Timelines are killed before their icons go, so that no Land callback counts a cancelled
  // flight.
  for (const sf::SequenceHandle& flight : flights_) flight.Kill();
  flights_.clear();
  if (layer_) layer_->DestroyChildren();
}

void FlyGeneration::ResumeFlight(sf::Ticks landsIn) {
  if (!layer_) return;
  // The goal count restored with it already holds the icon's reservation.
  sf::Node& icon = NewIcon(ui_.GoalPanelPosition(),
                           scene_.resources().GetTargetSprite(scene_.state().levelsType));
  const sf::NodeRef ref = icon.Ref();
  flights_.push_back(scene_.tweens()
                         .CreateSequence()
                         .AppendInterval(sf::TicksToSeconds(landsIn))
                         .AppendCallback([this, ref] { Land(ref); }));
}

sf::Task FlyGeneration::Wait(LevelsType goalType, sf::Vec3 position) {
  // The goal type is checked and the piece reserved only after this delay, so this object must
  // still exist then.
  co_await scene_.scheduler().Seconds(kWaitSeconds);
  NewFlyObj(goalType, position, "");
}

void FlyGeneration::AdvanceWithoutIcon() { ui_.RefreshTargetNumber_FlyEnd(); }

void FlyGeneration::SendIcon(LevelsType goalType, sf::Vec3 worldPosition, std::string sprite) {
  NewFlyObj(goalType, worldPosition, std::move(sprite));
}

}  // namespace sweetfall
