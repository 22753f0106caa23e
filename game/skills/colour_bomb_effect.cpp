/*
 * Flies a line of light from a firing colour bomb to a target and turns the target into the
 * special the line carries. Launch creates the node and starts a Fly task, which moves the head
 * frame by frame, redraws it through Draw, and on arrival converts, shakes and fades. The tasks
 * hold raw pointers to lines owned by lines_, which the shown methods only add to, so a line stays
 * valid until the destructor stops its flight. Nodes are fetched through their references before
 * use, since one may go earlier than its line.
 */
#include "game/skills/colour_bomb_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_time.h"
#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/match/claimed_piece.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/scene/game_scene.h"
#include "game/skills/skill_manager.h"
#include "game/ui/my_resources.h"

namespace sweetfall {

namespace {

// The head covers this many times the frame time of its remaining distance per frame.
constexpr float kApproachRate = 10.0f;
constexpr double kFadeStepSeconds = 0.1;
constexpr int kFadeSteps = 20;  // 0.05 of full opacity each
constexpr int kLineOrder = 20;
// The line picture spans two cells.
constexpr float kLineSpriteCells = 2.0f;
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kShakeDegrees = 12.0f;
constexpr double kShakeStepSeconds = 0.05;
constexpr int kShakeSwings = 3;

float Distance(sf::Vec3 a, sf::Vec3 b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

ColourBombEffect::ColourBombEffect(GameScene& scene, const Obj& bomb)
    : scene_(scene), origin_(bomb.worldPosition()) {}

ColourBombEffect::~ColourBombEffect() {
  // The flight is stopped first, because Fly would otherwise resume with a pointer to a freed
  // line. The node hangs under the scene's root and has to be destroyed separately.
  for (const auto& line : lines_) {
    line->flight.Stop();
    if (sf::Node* node = line->node.get()) node->Destroy();
  }
}

void ColourBombEffect::Launch(Obj& target, SkillType skillType) {
  auto line = std::make_unique<FX_C_Skill_Line>();
  line->targetGame = &target;
  line->skillType = skillType;
  line->head = origin_;
  sf::Node& node = scene_.root().CreateChild("FX_C_Skill_Line");
  node.SetSprite(scene_.resources().GetFx_HV_DiLight(SkillManager::EffectColour(target.data.type)));
  node.SetSortingOrder(kLineOrder);
  line->node = node.Ref();
  // Head and origin are still equal here, so the line starts with length 0.
  Draw(*line);
  PlayBoardSound(scene_, "magic_blast");
  // Taken before the move empties `line`. The object itself stays put when the vector grows, so
  // the pointer remains good for the task.
  FX_C_Skill_Line* flying = line.get();
  lines_.push_back(std::move(line));
  flying->flight = scene_.scheduler().Start(Fly(flying));
}

sf::Task ColourBombEffect::Fly(FX_C_Skill_Line* line) {
  sf::Scheduler& scheduler = scene_.scheduler();
  Obj& target = *line->targetGame;
  sf::Ticks last = scheduler.Now();
  for (;;) {
    co_await scheduler.NextFrame();
    if (!StillClaimed(scene_, target)) {
      if (sf::Node* node = line->node.get()) node->Destroy();
      co_return;
    }
    const float frameSeconds = static_cast<float>(sf::TicksToSeconds(scheduler.Now() - last));
    last = scheduler.Now();
    // Read anew each frame, so the line follows a target that moves.
    const sf::Vec3 to = target.worldPosition();
    // At 60 frames a second the head covers 10 / 60, a sixth of the rest, per frame: from 5 units
    // away it is within 0.2 after 18 frames, about 0.3 s. The cap at 1 stops a frame longer than
    // 0.1 s from overshooting.
    line->head = line->head + (to - line->head) * std::min(1.0f, kApproachRate * frameSeconds);
    Draw(*line);
    if (Distance(line->head, to) <= kArriveDistance) break;
  }
  // From here on the claim is no longer tested: the line fades out even if its target is removed.
  target.ChangeToSkill(line->skillType, true);
  Shake(target);
  for (int step = 1; step <= kFadeSteps; ++step) {
    co_await scheduler.Seconds(kFadeStepSeconds);
    const float opacity = 1.0f - static_cast<float>(step) / static_cast<float>(kFadeSteps);
    if (sf::Node* node = line->node.get()) node->SetOpacity(opacity);
  }
  if (sf::Node* node = line->node.get()) node->Destroy();
}

void ColourBombEffect::Draw(FX_C_Skill_Line& line) const {
  sf::Node* node = line.node.get();
  if (node == nullptr) return;
  const sf::Vec3 d = line.head - origin_;
  // The node sits halfway and is stretched both ways. With the head 4 cells off, the two-cell
  // picture is scaled by 2 and placed 2 cells along.
  node->SetPosition((origin_ + line.head) * 0.5f);
  node->SetRotation(std::atan2(d.y, d.x) * kRadiansToDegrees);
  const float cells = Distance(origin_, line.head) / CellSize(scene_);
  node->SetScale({cells / kLineSpriteCells, 1.0f, 1.0f});
}

void ColourBombEffect::Shake(Obj& target) const {
  if (!target.img) return;
  sf::TweenRunner& tweens = scene_.tweens();
  sf::SequenceHandle shake = tweens.CreateSequence();
  for (int swing = 0; swing < kShakeSwings; ++swing) {
    shake.Append(tweens.Rotate(target.img, kShakeDegrees, kShakeStepSeconds));
    shake.Append(tweens.Rotate(target.img, -kShakeDegrees, kShakeStepSeconds));
  }
  // Brings the picture upright again after the last swing to -12 degrees; the whole shake takes 7
  // x 0.05 = 0.35 s.
  shake.Append(tweens.Rotate(target.img, 0.0f, kShakeStepSeconds));
  shake.SetLink(target.img);
}

}  // namespace sweetfall
