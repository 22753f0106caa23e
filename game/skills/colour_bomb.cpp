// The colour bomb: its first-in first-out queue, one firing with or without a partner, and the
// colour bomb + colour bomb combo that clears the board in square rings.

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/board/board_effects.h"
#include "game/board/down_generation.h"
#include "game/data/config_tables.h"
#include "game/data/data_game_down.h"
#include "game/match/claimed_piece.h"
#include "game/match/drop_manager.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/match/remove_manager.h"
#include "game/scene/game_scene.h"
#include "game/skills/colour_bomb_effect.h"
#include "game/skills/skill_manager.h"

namespace sweetfall {

namespace {

constexpr double kQueueSpacingSeconds = 0.5;
constexpr double kEffectStartSeconds = 0.1;
constexpr double kLaunchSpacingSeconds = 0.05;
constexpr double kConvertSeconds = 0.8;
constexpr double kFireSpacingSeconds = 0.05;
constexpr double kBombEndSeconds = 0.2;

// Bomb + bomb.
constexpr double kOntoSeconds = 0.5;
constexpr double kToMiddleSeconds = 0.4;
constexpr float kBigScale = 2.5f;
constexpr double kGrowSeconds = 0.7;
constexpr int kAboveBoardOrder = 30;
constexpr int kEmptyRingsToStop = 3;
constexpr double kRingSpacingSeconds = 0.1;
constexpr double kRingsEndSeconds = 0.15;
constexpr const char* kBigEffect = "fx_blast";
constexpr float kBigEffectScale = 3.0f;
constexpr double kBigEffectSeconds = 2.0;
constexpr int kBigEffectOrder = 20;

}  // namespace

// --- The queue ---

void SkillManager::AddC_SkillQueue(const SkillQueueData& data) {
  // The flag is raised before the push below, so a bomb hit by two blasts is queued once.
  if (data.obj == nullptr || data.obj->data.isAddQueueC) return;
  data.obj->data.SetObjState(ObjState::WaitRemove);
  data.obj->data.isAddQueueC = true;
  c_Skill_Queue.push_back(data);
  // A running loop looks at the queue again after its pause and finds the new entry by itself; a
  // second loop would break the spacing.
  if (!cSkillCor.IsRunning()) {
    cSkillCor = scene_.scheduler().Start(C_SkillLoopIE().Named("C_SkillLoopIE"));
  }
}

sf::Task SkillManager::C_SkillLoopIE() {
  sf::Scheduler& scheduler = scene_.scheduler();
  // Taken without an emptiness check: a loop is started only after a push or after the queue was
  // seen to hold something.
  const SkillQueueData data = c_Skill_Queue.front();
  c_Skill_Queue.pop_front();
  scheduler.Start(C_SkillIE(data).Named("C_SkillIE"));
  co_await scheduler.Seconds(kQueueSpacingSeconds);
  if (c_Skill_Queue.empty()) {
    // The handle is cleared before the frame's wait. A bomb queued during that frame then starts a
    // new loop; with the old handle still running it would stay in the queue with nobody to take
    // it.
    cSkillCor = {};
    co_await scheduler.NextFrame();
    TriggerSkillEnd();
  } else {
    // Each loop task takes one bomb and hands over to a successor, so the handle must be replaced
    // here for AddC_SkillQueue to see a loop running.
    cSkillCor = scheduler.Start(C_SkillLoopIE().Named("C_SkillLoopIE"));
  }
}

// --- One bomb ---

sf::Task SkillManager::C_SkillIE(SkillQueueData data) {
  Obj* bomb = data.obj;
  // A bomb that left the board while it waited (a bomb + bomb ring takes specials as plain
  // pieces) does not fire any more.
  if (!StandsOnBoard(scene_, *bomb)) co_return;
  if (data.targetObj != nullptr) {
    // After the swap the partner stands on the bomb's old cell: a spreading layer there
    // follows the bomb.
    DownGeneration& down = scene_.downGeneration();
    const Cell partner = data.targetObj->data.cell();
    if (const DownObj* under = down.GetDown(partner.row, partner.column)) {
      const std::string key = under->down.Key;
      // The table value is text, so the test is against "1". The layer is looked up on the
      // partner's cell, while Affect gets the bomb's present cell.
      if (scene_.tables().Instance<DataGameDown>().GetKeyAndType(
              key, DataGameDownType::b_AffectByObj) == "1") {
        down.Affect(bomb->data.row(), bomb->data.col(), key, true);
      }
    }
  }
  bomb->data.SetObjState(ObjState::WaitRemove);
  // Targets are claimed and tagged before the wait, so what this bomb takes is settled now. The
  // colour comes from the queue entry, which is -1 when a blast set the bomb off.
  std::vector<Obj*> targets = FindSkillRemoveTarget(SkillType::C_SKILL, *bomb, data.type);
  co_await scene_.scheduler().Seconds(kEffectStartSeconds);
  co_await Fx_C_Skill(bomb, std::move(targets), data.skillType);
}

// Returns whether the bomb was still on the board to be marked. Fx_C_Skill keeps the answer across
// its waits, so a bomb that had already gone is not removed a second time.
bool SkillManager::MarkForRemoval(Obj& bomb) {
  if (!StandsOnBoard(scene_, bomb)) return false;
  bomb.data.SetObjState(ObjState::ReMoveIng);
  return true;
}

SkillType SkillManager::LineSkillType(SkillType skillType) {
  const bool line = skillType == SkillType::H_SKILL || skillType == SkillType::V_SKILL;
  // The random draw comes last, so other skill types use up no random number. A draw of 0 turns
  // the line, which gives one partner a mix of rows and columns.
  if (!line || scene_.random().Range(0, 2) != 0) return skillType;
  return skillType == SkillType::H_SKILL ? SkillType::V_SKILL : SkillType::H_SKILL;
}

// Launches a line at each target, waits for the conversions, tags what is left as one removal
// event and then removes it. With 10 targets the launches take 10 x 0.05 = 0.5 s and the removal
// starts 0.8 s later.
sf::Task SkillManager::Fx_C_Skill(Obj* bomb, std::vector<Obj*> targets, SkillType skillType) {
  sf::Scheduler& scheduler = scene_.scheduler();
  RemoveManager& removal = scene_.removeManager();
  // Read before the first wait, because the bomb may leave the board later while the event still
  // needs the cell it fired from.
  const Cell bombCell = bomb->data.cell();
  // A local of the task: its destructor clears the lines when the firing ends, including those
  // still fading.
  ColourBombEffect effect(scene_, *bomb);
  for (Obj* target : targets) {
    // A bomb that goes stops further launches, but the targets are still removed below. A target
    // that is no longer claimed is skipped without using up a launch pause.
    if (!StandsOnBoard(scene_, *bomb)) break;
    if (!StillClaimed(scene_, *target)) continue;
    effect.Launch(*target, LineSkillType(skillType));
    co_await scheduler.Seconds(kLaunchSpacingSeconds);
  }
  PlaySound("magic_double");
  // Gives the last line time to arrive. A target not converted by the end of it keeps its old
  // kind, and RemoveObj treats it as such.
  co_await scheduler.Seconds(kConvertSeconds);

  // A bomb that left the board meanwhile (a bomb + bomb ring) may already be a new piece: it is
  // neither tagged nor marked nor removed again.
  std::erase_if(targets, [this](const Obj* target) { return !StillClaimed(scene_, *target); });
  std::vector<Obj*> event = targets;
  if (StandsOnBoard(scene_, *bomb)) event.push_back(bomb);
  SetDownAffect(event, {bombCell});
  ShakeCamera();

  // Without a partner's special the targets go in a single frame and the bomb one frame later.
  if (skillType == SkillType::None) {
    for (Obj* target : targets) {
      if (StillClaimed(scene_, *target)) RemoveObj(*target, bomb);
    }
    const bool marked = MarkForRemoval(*bomb);
    co_await scheduler.NextFrame();
    if (marked) removal.Remove(bomb, true);
    removal.AddRemobeDes();
  } else {
    // Converted targets are specials now, so RemoveObj sets them off one by one, 0.05 s apart. The
    // claim is tested for each, as an earlier one may have taken it meanwhile.
    for (Obj* target : targets) {
      co_await scheduler.Seconds(kFireSpacingSeconds);
      if (StillClaimed(scene_, *target)) RemoveObj(*target, bomb);
    }
    const bool marked = MarkForRemoval(*bomb);
    co_await scheduler.Seconds(kBombEndSeconds);
    co_await scheduler.NextFrame();
    // Remove takes only a piece still marked ReMoveIng: a removal pass that took the bomb
    // meanwhile leaves nothing to do.
    if (marked) removal.Remove(bomb, true);
  }
  PlaySound("magic_self_blast");
}

// --- Bomb + bomb ---

void SkillManager::AddBigC_Skill(Obj& first, Obj& second) {
  // Raised before the task starts and lowered by CC_Des after the last ring, so it spans the
  // wind-up as well as the clearing.
  isCCSillIng = true;
  scene_.scheduler().Start(BigC_SkillIE(&first, &second).Named("BigC_SkillIE"));
}

sf::Task SkillManager::BigC_SkillIE(Obj* first, Obj* second) {
  sf::Scheduler& scheduler = scene_.scheduler();
  sf::TweenRunner& tweens = scene_.tweens();
  // Cells and middle are read before the tweens start, since both pieces move and are gone before
  // the last use.
  const Cell cell1 = first->data.cell();
  const Cell cell2 = second->data.cell();
  const sf::Vec3 middle = (first->worldPosition() + second->worldPosition()) * 0.5f;
  const auto bigEffect = [&] {
    const sf::NodeRef effect = PlayBoardEffect(scheduler, scene_.root(), "BigC_Skill", kBigEffect,
                                               middle, kBigEffectOrder, kBigEffectSeconds);
    effect->SetScale({kBigEffectScale, kBigEffectScale, 1.0f});
  };

  for (Obj* piece : {first, second}) {
    piece->SetOrderLayer(Obj::OrderLayer::Guide, kAboveBoardOrder);
    piece->data.SetObjState(ObjState::WaitRemove);
  }
  PlaySound("magic_double");
  sf::Node* node1 = first->gameObject();
  sf::Node* node2 = second->gameObject();
  if (node1 != nullptr && node2 != nullptr) {
    // The tweens work on local positions and the effects on world ones, hence a second middle.
    const sf::Vec3 localMiddle = (node1->position() + node2->position()) * 0.5f;
    // The second piece moves onto the first, then both travel to the middle together, the first
    // held back by the same 0.5 s. With nodes at x = 0 and x = 1 the second goes from 1 to 0, then
    // both go to 0.5.
    tweens.CreateSequence()
        .Append(tweens.Move(node2->Ref(), node1->position(), kOntoSeconds))
        .Append(tweens.Move(node2->Ref(), localMiddle, kToMiddleSeconds))
        .SetLink(node2->Ref());
    tweens.Move(node1->Ref(), localMiddle, kToMiddleSeconds).SetDelay(kOntoSeconds);
  }
  co_await scheduler.Seconds(kOntoSeconds + kToMiddleSeconds);

  bigEffect();
  RemoveComboPiece(*second);
  if (node1 != nullptr) tweens.Scale(node1->Ref(), kBigScale, kGrowSeconds);
  co_await scheduler.Seconds(kGrowSeconds);

  bigEffect();
  // Rings are claimed around the first piece's cell. The scan starts one cell out and never visits
  // the centre, so the first piece is removed separately below.
  std::vector<std::vector<Obj*>> rings = CC_SkillDesAllObj(cell1);
  std::vector<Obj*> all;
  // The flat list must be built before the rings are moved into CC_Des.
  for (const std::vector<Obj*>& ring : rings) all.insert(all.end(), ring.begin(), ring.end());
  SetDownAffect(all, {cell1, cell2});
  scheduler.Start(CC_Des(std::move(rings)).Named("CC_Des"));
  bigEffect();
  RemoveComboPiece(*first);
}

// Collects the pieces in growing squares around the centre and claims those a skill may remove.
// From row 4, column 4 the first ring runs over rows 3 to 5 and columns 3 to 5, the next over 2 to
// 6.
std::vector<std::vector<Obj*>> SkillManager::CC_SkillDesAllObj(Cell centre) {
  const ObjGeneration& generation = scene_.objGeneration();
  std::vector<std::vector<Obj*>> rings;
  int top = centre.row + 1;
  int left = centre.column - 1;
  int bottom = centre.row - 1;
  int right = centre.column + 1;
  int emptyRings = 0;
  while (emptyRings < kEmptyRingsToStop) {
    // The ring's four sides; off-board cells are skipped one by one, and the corners come
    // twice (the filter below keeps them once).
    std::vector<Obj*> ring;
    const auto take = [&](int row, int col) {
      if (Obj* piece = generation.GetObj(row, col)) ring.push_back(piece);
    };
    for (int col = left; col <= right; ++col) take(top, col);
    for (int col = left; col <= right; ++col) take(bottom, col);
    for (int row = bottom; row <= top; ++row) take(row, left);
    for (int row = bottom; row <= top; ++row) take(row, right);

    if (ring.empty()) {
      ++emptyRings;  // counted over the whole scan, never reset
    } else {
      // A ring whose pieces all refuse removal is still added, as an empty list: it does not count
      // as an empty ring and keeps its pause and sound in CC_Des.
      std::vector<Obj*> claimed;
      for (Obj* piece : ring) {
        if (std::find(claimed.begin(), claimed.end(), piece) != claimed.end()) continue;
        if (!ObjFlag(scene_, piece->data.key, DataGameObjType::b_RemoveBySkill)) continue;
        piece->data.SetObjState(ObjState::WaitRemove);
        claimed.push_back(piece);
      }
      rings.push_back(std::move(claimed));
    }
    ++top;
    --left;
    --bottom;
    ++right;
  }
  return rings;
}

sf::Task SkillManager::CC_Des(std::vector<std::vector<Obj*>> rings) {
  sf::Scheduler& scheduler = scene_.scheduler();
  RemoveManager& removal = scene_.removeManager();
  ShakeCamera();
  for (const std::vector<Obj*>& ring : rings) {
    // The pause comes before each ring, the first included, so 8 rings take 0.8 s.
    co_await scheduler.Seconds(kRingSpacingSeconds);
    // Specials in a ring go as plain pieces: they do not fire.
    for (Obj* piece : ring) {
      if (!StillClaimed(scene_, *piece)) continue;
      piece->data.SetObjState(ObjState::ReMoveIng);
      removal.Remove(piece, false);
    }
    PlaySound("magic_self_blast");
  }
  co_await scheduler.Seconds(kRingsEndSeconds);
  co_await scheduler.NextFrame();
  // Lowered before StartDetectDrop is called, so whatever runs inside that call finds the combo
  // over.
  isCCSillIng = false;
  scene_.dropManager().StartDetectDrop(false);
  removal.RefreshRemoveObj();
}

}  // namespace sweetfall
