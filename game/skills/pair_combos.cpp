// The combos of two swapped specials other than colour bombs: two line specials clear the row
// and the column of the dragged piece, a line and an area special its three rows and three
// columns, two area specials the 5 x 5 square around it. Each plays its wind-up (both pieces
// grow, the second backs away and moves onto the first), removes both pieces, claims the area
// as one removal event and removes it.

#include <utility>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/match/claimed_piece.h"
#include "game/match/obj.h"
#include "game/match/ulti.h"
#include "game/scene/game_scene.h"
#include "game/skills/skill_manager.h"

namespace sweetfall {

namespace {

constexpr float kGrowScale = 1.5f;
constexpr double kLineGrowSeconds = 0.5;
constexpr double kSquareGrowSeconds = 0.4;
constexpr float kBackAway = 1.2f;
constexpr double kBackAwaySeconds = 0.2;
constexpr double kOntoSeconds = 0.3;
// Equals kBackAwaySeconds + kOntoSeconds (0.2 + 0.3). If either changes this must follow, or the
// pieces are removed before the second has reached the first.
constexpr double kApproachWait = 0.5;
constexpr double kGroupWait = 0.02;
constexpr std::size_t kGroupSize = 3;
constexpr double kSquareEndSeconds = 0.3;

// Returns a new list and leaves the caller's two untouched, as they are moved into the removal
// steps afterwards.
std::vector<Obj*> Joined(std::vector<Obj*> first, const std::vector<Obj*>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

void SkillManager::TriggerSkill_4(Obj& first, Obj& second) {
  StartPairCombo("TriggerSkill_4", first, second, &SkillManager::Skill_LittleHV);
}

void SkillManager::TriggerSkill_5(Obj& first, Obj& second) {
  StartPairCombo("TriggerSkill_5", first, second, &SkillManager::Skill_BigHV);
}

void SkillManager::TriggerSkill_6(Obj& first, Obj& second) {
  StartPairCombo("TriggerSkill_6", first, second, &SkillManager::Skill_Big_Tian);
}

// Common start of the three combos, with the coroutine passed as a member pointer. Both pieces are
// claimed before it is started, so nothing else can run between the swap and the claim.
void SkillManager::StartPairCombo(sf::TaskName name, Obj& first, Obj& second,
                                  sf::Task (SkillManager::*combo)(Obj*, Obj*)) {
  first.data.SetObjState(ObjState::WaitRemove);
  second.data.SetObjState(ObjState::WaitRemove);
  scene_.log().Debug(name.text());
  scene_.scheduler().Start((this->*combo)(&first, &second).Named(name));
}

// Wind-up shared by the two line combos: 0.5 s of growing, then 0.5 s of approach. Callers await
// it, so both pieces have been handed to removal when it returns.
sf::Task SkillManager::LinePairOpening(Obj* first, Obj* second) {
  sf::Scheduler& scheduler = scene_.scheduler();
  PlaySound("skill_combo");
  GrowPair(*first, *second, kLineGrowSeconds);
  ShowPairLine(*first, *second);
  co_await scheduler.Seconds(kLineGrowSeconds);
  ApproachPair(*first, *second);
  co_await scheduler.Seconds(kApproachWait);
  RemoveComboPiece(*second);
  RemoveComboPiece(*first);
}

sf::Task SkillManager::Skill_LittleHV(Obj* first, Obj* second) {
  sf::Scheduler& scheduler = scene_.scheduler();
  // Both cells are kept from before the opening, which ends with the two pieces removed; the event
  // still has to cover them.
  const Cell cell1 = first->data.cell();
  const Cell cell2 = second->data.cell();
  co_await LinePairOpening(first, second);
  std::vector<Obj*> rows = Ulti::RemoveState(scene_, Ulti::GetObjLittleH_Skill(scene_, *first));
  std::vector<Obj*> columns = Ulti::RemoveState(scene_, Ulti::GetObjLittleV_Skill(scene_, *first));
  // One call for both lists puts the same tag on all their pieces. It has to come before the lists
  // are moved into the tasks.
  SetDownAffect(Joined(rows, columns), {cell1, cell2});
  // Row and column run side by side. Each task holds its own SkillPlayTask and ends it, so this
  // method holds none, and each finds the first piece off the board and leaves it alone.
  scheduler.Start(SkillRemoveIE_HV(first, std::move(rows), SkillType::H_SKILL));
  scheduler.Start(SkillRemoveIE_HV(first, std::move(columns), SkillType::V_SKILL));
}

sf::Task SkillManager::Skill_BigHV(Obj* first, Obj* second) {
  sf::Scheduler& scheduler = scene_.scheduler();
  // Held from the wind-up to the end of the columns, across every wait in between.
  SkillPlayTask play(scene_.flags());
  const Cell cell1 = first->data.cell();
  const Cell cell2 = second->data.cell();
  // Read now, because the opening moves the second piece.
  const sf::Vec3 start2 = second->worldPosition();
  co_await LinePairOpening(first, second);
  // The rows are claimed first, so the 3 x 3 block around the centre goes with them.
  std::vector<Obj*> rows = Ulti::RemoveState(scene_, Ulti::GetObjBigH_Skill(scene_, *first));
  std::vector<Obj*> columns = Ulti::RemoveState(scene_, Ulti::GetObjBigV_Skill(scene_, *first));
  SetDownAffect(Joined(rows, columns), {cell1, cell2});
  BuildSkillFx(start2, cell2, AllSkillType::HH_Skill, first->data.type);
  BuildSkillFx(start2, cell2, AllSkillType::VV_Skill, first->data.type);
  co_await RemoveInThrees(std::move(rows), first);
  // Starts only when the rows are done. The columns were claimed before that, and whatever the
  // rows took meanwhile is dropped by the claim test in RemoveInThrees.
  co_await RemoveInThrees(std::move(columns), first);
  co_await scheduler.NextFrame();
  TriggerSkillEnd(play);
}

sf::Task SkillManager::Skill_Big_Tian(Obj* first, Obj* second) {
  sf::Scheduler& scheduler = scene_.scheduler();
  SkillPlayTask play(scene_.flags());
  const Cell cell1 = first->data.cell();
  const Cell cell2 = second->data.cell();
  PlaySound("skill_combo");
  GrowPair(*first, *second, kSquareGrowSeconds);
  co_await scheduler.Seconds(kSquareGrowSeconds);
  ApproachPair(*first, *second);
  co_await scheduler.Seconds(kApproachWait);

  RemoveComboPiece(*second);
  RemoveComboPiece(*first);
  const std::vector<Obj*> square =
      Ulti::RemoveState(scene_, Ulti::GetObjBigGround_Tian(scene_, *first));
  SetDownAffect(square, {cell1, cell2});
  FxAt(*first, AllSkillType::TT_Skill);
  // The square, at most 24 pieces besides its centre, goes in a single frame; specials among them
  // fire through RemoveObj.
  for (Obj* target : square) {
    if (StillClaimed(scene_, *target)) RemoveObj(*target, first);
  }
  co_await scheduler.Seconds(kSquareEndSeconds);
  co_await scheduler.NextFrame();
  TriggerSkillEnd(play);
}

sf::Task SkillManager::RemoveInThrees(std::vector<Obj*> items, Obj* source) {
  sf::Scheduler& scheduler = scene_.scheduler();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Waits before items 0, 3, 6 and so on, so 7 items take three waits, 0.06 s. Items that are no
    // longer claimed still count toward a group.
    if (i % kGroupSize == 0) co_await scheduler.Seconds(kGroupWait);
    if (StillClaimed(scene_, *items[i])) RemoveObj(*items[i], source);
  }
}

void SkillManager::GrowPair(Obj& first, Obj& second, double seconds) {
  sf::TweenRunner& tweens = scene_.tweens();
  for (Obj* piece : {&first, &second}) {
    if (sf::Node* node = piece->gameObject()) tweens.Scale(node->Ref(), kGrowScale, seconds);
  }
}

void SkillManager::ApproachPair(Obj& first, Obj& second) {
  sf::Node* from = second.gameObject();
  sf::Node* onto = first.gameObject();
  // Without both nodes nothing moves, but the callers wait just as long, so the logic keeps the
  // same timing.
  if (from == nullptr || onto == nullptr) return;
  const sf::Vec3 target = onto->position();
  // Overshoots backwards along the line between the two: with the first at x = 0 and the second at
  // x = 1, the second moves to 1.2 and then to 0. The positions are local, so both nodes need the
  // same parent.
  const sf::Vec3 away = target + (from->position() - target) * kBackAway;
  sf::TweenRunner& tweens = scene_.tweens();
  tweens.CreateSequence()
      .Append(tweens.Move(from->Ref(), away, kBackAwaySeconds))
      .Append(tweens.Move(from->Ref(), target, kOntoSeconds))
      .SetLink(from->Ref());
}

}  // namespace sweetfall
