/*
 * Fires the specials: it works out which pieces one hits, claims them as one removal event and
 * removes them over time in a coroutine. TriggerSkill marks the play state and passes the piece to
 * Skill_Trigger, which queues a colour bomb or starts the task for the kind. The tasks hand
 * targets to RemoveObj, which sets off a target that is itself a special, and so chains arise.
 * Pieces can leave the board during any wait, so they are tested again before removal. Area
 * specials blast twice: the first blast leaves them pending until FireSecondBlasts.
 */
#include "game/skills/skill_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/match/claimed_piece.h"
#include "game/match/drop_manager.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/match/remove_manager.h"
#include "game/match/ulti.h"
#include "game/scene/cat_task_manager.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

namespace {

constexpr double kLineStepSeconds = 0.05;
constexpr double kLineEndSeconds = 0.2;
constexpr double kAreaBlastSeconds = 0.1;
constexpr double kAreaEndSeconds = 0.5;
constexpr double kPlainSeconds = 0.1;

// The pulsing glow of an area special waiting for its second blast. It hangs under the piece's
// attachments, which the piece's next initialisation clears, so it never outlives this life.
constexpr const char* kPendingGlow = "fx_glow";
constexpr float kPendingGlowScale = 1.3f;
constexpr double kPendingPulseSeconds = 0.4;

bool IsLineSkill(SkillType skill) {
  return skill == SkillType::H_SKILL || skill == SkillType::V_SKILL;
}

bool IsAreaSkill(SkillType skill) {
  return skill == SkillType::X_SKILL || skill == SkillType::L_SKILL || skill == SkillType::T_SKILL;
}

// `colour` matters only for C_SKILL; the other kinds work from the piece's place, so their callers
// pass -1. A piece without a skill has an empty area.
std::vector<Obj*> AreaOf(GameScene& scene, SkillType skillType, const Obj& piece, int colour) {
  switch (skillType) {
    case SkillType::H_SKILL:
      return Ulti::GetObjLittleH_Skill(scene, piece);
    case SkillType::V_SKILL:
      return Ulti::GetObjLittleV_Skill(scene, piece);
    case SkillType::X_SKILL:
    case SkillType::L_SKILL:
    case SkillType::T_SKILL:
      return Ulti::GetObjGround_L_Skill(scene, piece);
    case SkillType::C_SKILL:
      return Ulti::GetObj_C_Skill(scene, colour);
    case SkillType::None:
      break;
  }
  return {};
}

}  // namespace

SkillManager::SkillManager(GameScene& scene) : scene_(scene) {}

SkillManager::~SkillManager() = default;

// --- Firing ---

void SkillManager::TriggerStateStart() { scene_.flags().MarkSkillPlaying(); }

void SkillManager::TriggerSkill(Obj& piece) {
  TriggerStateStart();
  Skill_Trigger(piece);
}

void SkillManager::TriggerSkillEnd(SkillPlayTask& task) {
  // Ended by hand and not left to the end of the scope, so that this special's play is over before
  // drop detection starts.
  task.End();
  scene_.dropManager().StartDetectDrop(false);
}

void SkillManager::Skill_Trigger(Obj& piece) {
  scene_.catTasks().TriggerSkill();
  const SkillType type = piece.data.skillType;
  if (type == SkillType::C_SKILL) {
    // A bomb set off without a partner carries no colour (-1) and no skill, so Fx_C_Skill takes
    // its branch for plain removal.
    AddC_SkillQueue({&piece, -1, SkillType::None, nullptr});
    return;
  }
  // Found and claimed within this call, before any task waits, so specials fired later in the same
  // frame see these claims.
  std::vector<Obj*> targets = FindSkillRemoveTarget(type, piece, -1);
  sf::Scheduler& scheduler = scene_.scheduler();
  if (IsAreaSkill(type)) {
    // The task marks the special as waiting for its second blast in its first step, at once.
    scheduler.Start(SkillRemoveIE_LTX(&piece, std::move(targets), type).Named("SkillRemoveIE_LTX"));
  } else if (IsLineSkill(type)) {
    scheduler.Start(SkillRemoveIE_HV(&piece, std::move(targets), type).Named("SkillRemoveIE_HV"));
  } else {
    // A piece without a skill ends up here with no area; the task then just removes the piece
    // itself.
    scheduler.Start(Skill_TriggerIE2(std::move(targets), &piece).Named("Skill_TriggerIE2"));
  }
}

std::vector<Obj*> SkillManager::FindSkillRemoveTarget(SkillType skillType, Obj& piece, int colour) {
  // No area holds its own centre, and the colour finder never lists a colour bomb, so the
  // piece is never among the targets.
  const std::vector<Obj*> area = AreaOf(scene_, skillType, piece, colour);
  // The event covers the whole area and the piece itself, tagged before RemoveState runs. The list
  // returned holds only what RemoveState lets through, so it can be shorter than the event.
  std::vector<Obj*> event = area;
  event.push_back(&piece);
  SetDownAffect(event, {piece.data.cell()});
  return Ulti::RemoveState(scene_, area);
}

void SkillManager::RemoveObj(Obj& target, const Obj* source) {
  // A special among the targets fires instead of being removed. The source is excepted, or it
  // would set itself off again; so are pieces already being removed and those under a top layer,
  // which go on to RemoveWithGround.
  if (&target != source && target.data.skillType != SkillType::None &&
      target.data.objState() != ObjState::ReMoveIng &&
      !HasTop(scene_, target.data.row(), target.data.col())) {
    if (target.data.skillType == SkillType::C_SKILL) {
      // Goes straight to the queue and not through TriggerSkill, so the play state is not marked
      // and the cat tasks are not told at this point.
      AddC_SkillQueue({&target, -1, SkillType::None, nullptr});
    } else {
      TriggerSkill(target);
    }
    return;
  }
  RemoveWithGround(target);
}

void SkillManager::SetDownAffect(const std::vector<Obj*>& pieces,
                                 const std::vector<Cell>& positions) {
  // Without pieces there is no event, even when positions are given.
  if (pieces.empty()) return;
  RemoveManager& removal = scene_.removeManager();
  const std::string tag = std::to_string(removal.GetRemoveNumber());
  std::vector<Cell> cells;
  cells.reserve(pieces.size() + positions.size());
  for (Obj* piece : pieces) {
    piece->SetRemoveStr(tag);
    cells.push_back(piece->data.cell());
  }
  for (const Cell position : positions) {
    // Adds centres that no piece covers. A single special's own cell is already in the list and is
    // not repeated; a combo's two cells usually are not, as their pieces have been removed.
    if (std::find(cells.begin(), cells.end(), position) == cells.end()) cells.push_back(position);
  }
  removal.SetDownAffect(cells, positions);
}

// --- The tasks of one special ---

sf::Task SkillManager::SkillRemoveIE_HV(Obj* special, std::vector<Obj*> targets, SkillType type) {
  sf::Scheduler& scheduler = scene_.scheduler();
  SkillPlayTask play(scene_.flags());
  // A combo's line starts from a special that has already left the board.
  const bool removesItself = StandsOnBoard(scene_, *special);
  // The cast needs SkillType and AllSkillType to give the shared kinds equal values; a change to
  // one enum must be made in the other.
  FxAt(*special, static_cast<AllSkillType>(type));
  co_await scheduler.Seconds(kLineStepSeconds);
  // Both tests are needed. The first rules out a combo's special, whose pool object might by now
  // be a new piece; the second rules out one taken during the pause.
  if (removesItself && StandsOnBoard(scene_, *special)) RemoveWithGround(*special);
  for (Obj* target : targets) {
    // The pause applies to skipped targets too, so 8 targets always take 0.05 + 0.4 + 0.2 = 0.65 s
    // plus a frame.
    co_await scheduler.Seconds(kLineStepSeconds);
    if (StillClaimed(scene_, *target)) RemoveObj(*target, special);
  }
  co_await scheduler.Seconds(kLineEndSeconds);
  co_await scheduler.NextFrame();
  TriggerSkillEnd(play);
}

sf::Task SkillManager::SkillRemoveIE_LTX(Obj* special, std::vector<Obj*> targets, SkillType type) {
  sf::Scheduler& scheduler = scene_.scheduler();
  SkillPlayTask play(scene_.flags());
  // State and flag are both set before the first wait; FireSecondBlasts accepts either as the sign
  // of a pending blast.
  special->data.SetObjState(ObjState::WaitSkillTwoRemove);
  special->data.waitSkillTwoRemove = true;
  {
    // Counts the first blast as running for this block only, so the count is released before
    // TriggerSkillEnd starts drop detection.
    const BusyCount firstBlast(scene_.flags().skillPlayTwoBombIng);
    FxAt(*special, static_cast<AllSkillType>(type));
    co_await scheduler.Seconds(kAreaBlastSeconds);
    for (Obj* target : targets) {
      if (StillClaimed(scene_, *target)) RemoveObj(*target, special);
    }
    ShowSecondBlastPending(*special);
    co_await scheduler.NextFrame();
    co_await scheduler.Seconds(kAreaEndSeconds);
  }
  TriggerSkillEnd(play);
}

sf::Task SkillManager::Skill_TriggerIE2(std::vector<Obj*> targets, Obj* piece) {
  sf::Scheduler& scheduler = scene_.scheduler();
  SkillPlayTask play(scene_.flags());
  co_await scheduler.Seconds(kPlainSeconds);
  for (Obj* target : targets) {
    if (StillClaimed(scene_, *target)) RemoveObj(*target, piece);
  }
  co_await scheduler.NextFrame();
  // The piece goes one frame after its targets, and only if nothing else took it meanwhile.
  if (StandsOnBoard(scene_, *piece)) RemoveWithGround(*piece);
  co_await scheduler.NextFrame();
  TriggerSkillEnd(play);
}

// --- Second blasts ---

void SkillManager::TriggerLTXSkillTwo(Obj& piece) {
  SkillPlayTask play(scene_.flags());
  TriggerStateStart();
  // The area is worked out afresh from the piece's present cell, so it covers what stands around
  // it now and not the first blast's targets. There is no wait in this method: targets and piece
  // are dealt with in one call.
  const std::vector<Obj*> targets = FindSkillRemoveTarget(piece.data.skillType, piece, -1);
  FxAt(piece, static_cast<AllSkillType>(piece.data.skillType));
  for (Obj* target : targets) {
    if (StillClaimed(scene_, *target)) RemoveObj(*target, &piece);
  }
  RemoveWithGround(piece);
  TriggerSkillEnd(play);
}

int SkillManager::FireSecondBlasts() {
  // Gathered first and fired afterwards, because a blast changes the board that the scan is
  // reading. The return value is the number found, 0 when none was waiting.
  std::vector<Obj*> pending;
  const Grid<Obj*>& grid = scene_.objGeneration().objArray();
  for (int row = 0; row < grid.rows(); ++row) {
    for (int col = 0; col < grid.columns(); ++col) {
      Obj* piece = grid.at(row, col);
      if (piece != nullptr && (piece->data.waitSkillTwoRemove ||
                               piece->data.objState() == ObjState::WaitSkillTwoRemove)) {
        pending.push_back(piece);
      }
    }
  }
  for (Obj* piece : pending) TriggerLTXSkillTwo(*piece);
  return static_cast<int>(pending.size());
}

// --- Helpers ---

void SkillManager::RemoveWithGround(Obj& piece) {
  piece.data.SetObjState(ObjState::ReMoveIng);
  scene_.removeManager().Remove(&piece, true);
}

void SkillManager::RemoveComboPiece(Obj& piece) {
  // Stops the wind-up's growing and moving before the piece goes. Pieces are pooled, so a leftover
  // tween could otherwise act on the node's next use.
  if (sf::Node* node = piece.gameObject()) scene_.tweens().KillTweensOf(*node);
  RemoveWithGround(piece);
}

void SkillManager::FxAt(const Obj& piece, AllSkillType type) {
  BuildSkillFx(piece.worldPosition(), piece.data.cell(), type, piece.data.type);
}

void SkillManager::ShowSecondBlastPending(Obj& special) {
  // The special may have been taken during the pause before its blast, in which case no glow must
  // be attached.
  if (!StandsOnBoard(scene_, special) || !special.otherObj) return;
  sf::Node& glow = special.otherObj->CreateChild("SkillTwoPending");
  glow.SetSprite(kPendingGlow);
  // Repeats without end, 0.4 s out and 0.4 s back, until the glow's node goes.
  scene_.tweens()
      .Scale(glow.Ref(), kPendingGlowScale, kPendingPulseSeconds)
      .SetEase(sf::Ease::InOutSine)
      .SetLoops(-1, sf::LoopType::Yoyo);
}

void SkillManager::PlaySound(const char* key) { PlayBoardSound(scene_, key); }

}  // namespace sweetfall
