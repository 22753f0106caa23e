#pragma once
// The specials manager of one game scene: it fires special candies, chains them, blasts area
// specials a second time, plays the combos of two swapped specials and runs the colour bombs.
//
// Firing. A special's area (Ulti) is claimed at once through the removal filter, which marks
// each target WaitRemove so no other effect takes it, and one removal event is registered for
// the area and the special. A timed task then removes the targets with fixed waits:
//   line special (H, V)       its line outward from the special, one cell every 0.05 s;
//   area special (X, L, T)    the ring of eight 0.1 s after firing; the special stays on the
//                             board (WaitSkillTwoRemove), falls with gravity and blasts the ring
//                             around its new cell when the level controller's sweep calls
//                             FireSecondBlasts once the board is still;
//   no special                its targets 0.1 s after firing, then the piece itself.
// A target that carries a special fires when its turn comes (the chain rule); a colour bomb is
// queued instead, at most once. A special under a top blocker does not fire: the blocker takes
// the hit. Every task ends by clearing the scene's skillPlayIng and asking for gravity; its
// SkillPlayTask guard clears the flag too when the task is stopped or dies with its scene.
//
// Colour bombs (game/skills/colour_bomb.cpp) go through one first-in first-out queue, started
// 0.5 s apart; a bomb clears one colour, or with a special partner turns that colour into the
// partner's special first and fires them one by one. Two bombs clear the board in square rings
// from the swap and suspend match detection meanwhile (isCCSillIng). The pair combos of two
// other specials are in game/skills/pair_combos.cpp, the effects in game/skills/skill_effects.cpp.
//
// Lifetime. One SkillManager per game scene, created after the DropManager and installed as the
// scene's special hand-off (ObjGeneration::SetSkillHandoff); the scene must outlive it. Its tasks
// run on the scene's scheduler and its effects are nodes of the scene's tree; both end with the
// scene. The pieces it handles are pool pieces: pointers stay valid for the scene's life, and a
// task acts on a held piece only while it is still the piece it took (claimed_piece.h).
// Main thread only.

#include <deque>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/vec.h"
#include "game/level/cell.h"
#include "game/match/skill_handoff.h"
#include "game/match/skill_removal.h"
#include "game/match/skill_types.h"
#include "game/skills/camera_triggers.h"

namespace sweetfall {

class GameScene;
class Obj;
class SkillPlayTask;

class SkillManager final : public SkillHandoff, public SkillRemoval {
 public:
  explicit SkillManager(GameScene& scene);
  ~SkillManager() override;
  SkillManager(const SkillManager&) = delete;
  SkillManager& operator=(const SkillManager&) = delete;

  // --- State ---
  // A colour bomb + colour bomb combo runs: match detection is suspended.
  bool isCCSillIng = false;
  // Colour-bomb firings waiting for their start, oldest first.
  std::deque<SkillQueueData> c_Skill_Queue;
  // The running colour-bomb loop, if any.
  sf::TaskHandle cSkillCor;

  // --- Firing (SkillHandoff) ---
  // Marks the scene's skillPlayIng.
  void TriggerStateStart() override;
  // Fires one special: a colour bomb is queued; any other piece claims its area and starts the
  // task of its kind.
  void Skill_Trigger(Obj& piece) override;
  bool SuspendsMatches() const override { return isCCSillIng; }

  // TriggerStateStart, then Skill_Trigger.
  void TriggerSkill(Obj& piece);
  // The end of a special's task: clears the scene's skillPlayIng through the task's guard and
  // asks for gravity. The first task to end does it, whatever else still runs.
  void TriggerSkillEnd(SkillPlayTask& task);
  // The area of `skillType` around `piece` (for C_SKILL the pieces of `colour`, -1 = let the
  // colour finder choose): registers one removal event for the whole area and the piece, with
  // the piece's cell as the head cell, and returns the targets the removal filter claimed.
  std::vector<Obj*> FindSkillRemoveTarget(SkillType skillType, Obj& piece, int colour);
  // One target of an effect whose source is `source` (null for boosters and the magic ball): a
  // target that carries a special, is not the source, not ReMoveIng and not under a top blocker
  // fires (a colour bomb is queued, once); any other target is removed with neighbour damage.
  void RemoveObj(Obj& target, const Obj* source) override;
  // Registers one removal event: a new tag on every piece, then the removal manager's combo,
  // score and down-layer spreading over the pieces' cells followed by the `positions` not among
  // them, spreading from `positions`. Nothing when `pieces` is empty.
  void SetDownAffect(const std::vector<Obj*>& pieces, const std::vector<Cell>& positions);

  // --- Second blasts ---
  // The second blast of an area special, at the cell it stands on now, all within this call:
  // the ring is claimed, hit (specials in it fire), then the special itself is removed.
  void TriggerLTXSkillTwo(Obj& piece);
  // The body of the controller's second-blast sweeps: fires the second blast of every piece
  // waiting for one, scanning rows from 0 upward and each row from column 0; returns how many.
  // The sweeps call it only while no area special is inside its first blast
  // (PlayFlags::skillPlayTwoBombIng is 0).
  int FireSecondBlasts();

  // --- Pair combos (game/skills/pair_combos.cpp) ---
  // `first` is the piece the player dragged, on the cell it was dragged to; every area is
  // centred on it. Both pieces are claimed at once; they do not set skillPlayIng.
  // Two line specials: its full row and full column.
  void TriggerSkill_4(Obj& first, Obj& second) override;
  // A line special and an area special: its three rows and three columns.
  void TriggerSkill_5(Obj& first, Obj& second) override;
  // Two area specials: the 5 x 5 square around it.
  void TriggerSkill_6(Obj& first, Obj& second) override;

  // --- Colour bombs (game/skills/colour_bomb.cpp) ---
  // Queues one bomb firing (nothing if that bomb is already queued) and starts the loop.
  void AddC_SkillQueue(const SkillQueueData& data) override;
  // Two colour bombs; `first` is the piece the player dragged.
  void AddBigC_Skill(Obj& first, Obj& second) override;

  // --- Effects (game/skills/skill_effects.cpp) ---
  // The picture and sound of an effect at `world` (cell `cell`) in the colour of piece type
  // `colour`, the neighbouring pieces nudged away where the scene is seen, and a camera shake.
  void BuildSkillFx(sf::Vec3 world, Cell cell, AllSkillType type, int colour);
  // The pieces around a blast at `world` are pushed away and come back; only their pictures
  // move, so no rule reads them.
  void NudgeRing(sf::Vec3 world, Cell cell);
  // The colour index effects use for a piece of `type`: the six candy colours are their own;
  // anything else (a special on a board object of a hand-made level) shows in the first.
  static int EffectColour(int type);
  // Fires the camera trigger "Shake" (sound "skill_shake").
  void ShakeCamera();
  CameraTriggers& camera() { return camera_; }

 private:
  // --- Tasks of one special (skill_manager.cpp) ---
  sf::Task SkillRemoveIE_HV(Obj* special, std::vector<Obj*> targets, SkillType type);
  sf::Task SkillRemoveIE_LTX(Obj* special, std::vector<Obj*> targets, SkillType type);
  sf::Task Skill_TriggerIE2(std::vector<Obj*> targets, Obj* piece);

  // --- Pair combo tasks (pair_combos.cpp) ---
  sf::Task Skill_LittleHV(Obj* first, Obj* second);
  sf::Task Skill_BigHV(Obj* first, Obj* second);
  sf::Task Skill_Big_Tian(Obj* first, Obj* second);
  // The opening both line-pair combos share: the pieces grow joined by a line, the second moves
  // onto the first, then both are removed.
  sf::Task LinePairOpening(Obj* first, Obj* second);
  // Removes `items` in groups of three, 0.02 s before each group.
  sf::Task RemoveInThrees(std::vector<Obj*> items, Obj* source);
  // Claims both pieces, logs `name` and starts `combo` under that name.
  void StartPairCombo(sf::TaskName name, Obj& first, Obj& second,
                      sf::Task (SkillManager::*combo)(Obj*, Obj*));
  // Both pieces grow to 1.5 times over `seconds`.
  void GrowPair(Obj& first, Obj& second, double seconds);
  // The second piece backs away from the first (to 1.2 times their distance) in 0.2 s, then
  // moves onto it in 0.3 s.
  void ApproachPair(Obj& first, Obj& second);
  // The line joining the two pieces of a line combo (skill_effects.cpp): it shrinks while the
  // second piece moves onto the first and is gone when the pieces are removed, 1 s from now.
  void ShowPairLine(const Obj& first, const Obj& second);

  // --- Colour bomb tasks (colour_bomb.cpp) ---
  sf::Task C_SkillLoopIE();
  sf::Task C_SkillIE(SkillQueueData data);
  // The bomb's lines, conversions and removals.
  sf::Task Fx_C_Skill(Obj* bomb, std::vector<Obj*> targets, SkillType skillType);
  // The special a line of a bomb with a `skillType` partner hands out: a row line becomes a
  // column line and a column line a row line, each with probability 1/2.
  SkillType LineSkillType(SkillType skillType);
  // Marks the bomb ReMoveIng if it still stands on the board; false when it does not.
  bool MarkForRemoval(Obj& bomb);
  sf::Task BigC_SkillIE(Obj* first, Obj* second);
  // The square rings around `centre`, from distance 1 outward, each holding the pieces a special
  // may take, claimed; the scan ends at the third ring with no piece at all.
  std::vector<std::vector<Obj*>> CC_SkillDesAllObj(Cell centre);
  sf::Task CC_Des(std::vector<std::vector<Obj*>> rings);

  // --- Helpers ---
  // Marks the piece ReMoveIng and removes it with neighbour damage.
  void RemoveWithGround(Obj& piece);
  // Removes a combo's own piece: its tweens stop, then RemoveWithGround.
  void RemoveComboPiece(Obj& piece);
  // The effect of a special at the piece's place, in its colour.
  void FxAt(const Obj& piece, AllSkillType type);
  void ShowSecondBlastPending(Obj& special);
  void PlaySound(const char* key);
  GameScene& scene_;
  CameraTriggers camera_;
};

}  // namespace sweetfall
