/*
 * Runs the hammer, brush and glove as coroutines on the scene's scheduler. Each public method only
 * starts its task; the task holds propsSkillIng through a scoped BusyFlag, waits out its animation
 * and then changes the board. Other things can happen to a piece during a wait, so the tasks ask
 * StandsOnBoard again before they remove or exchange it. Removal goes through the controller's
 * specials, while the glove hands its result to CandyProcess.
 */
#include "game/play/booster_effects.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/board/board_effects.h"
#include "game/level/level_manager.h"
#include "game/match/claimed_piece.h"
#include "game/match/drop_manager.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/match/ulti.h"
#include "game/play/game_manager.h"
#include "game/scene/game_scene.h"
#include "game/skills/skill_manager.h"

namespace sweetfall {

namespace {

// Effect pictures (presentation only; the waits of the tasks do not depend on them).
constexpr const char* kHammerSprite = "Fx_PropsHammer";
constexpr const char* kBrushSprite = "Fx_PropsBrush";
constexpr double kBrushLineSeconds = 1.0;
constexpr const char* kGloveAnimation = "norvikshouani";
constexpr const char* kGloveCloseAnimation = "f2";
constexpr double kGloveShrinkSeconds = 0.2;
constexpr int kEffectOrder = 20;
constexpr float kColumnDegrees = 90.0f;

// The pieces `piece` lines up with at `cell`, itself included, as a swap computes them: more
// than one piece means it has a same-type neighbour in line there.
std::vector<Obj*> LinesAt(Obj& piece, Cell cell) {
  std::vector<Obj*> line = piece.GetCol(cell, piece.data.type, &piece, true);
  const std::vector<Obj*> row = piece.GetRow(cell, piece.data.type, nullptr, true);
  line.insert(line.end(), row.begin(), row.end());
  return line;
}

// The glove over one piece: its animation, played twice, on a node that follows the piece.
sf::NodeRef ShowGlove(Obj& piece) {
  sf::Node* holder = piece.gameObject();
  if (holder == nullptr) return {};
  sf::Node& glove = holder->CreateChild("PropsGlove");
  glove.SetSprite(std::string(kGloveAnimation) + "/animation");
  glove.SetSortingOrder(kEffectOrder);
  return glove.Ref();
}

// The glove's closing animation; then it shrinks away and is dropped.
void CloseGlove(GameScene& scene, const sf::NodeRef& glove) {
  sf::Node* node = glove.get();
  if (node == nullptr) return;
  node->SetSprite(std::string(kGloveAnimation) + "/" + kGloveCloseAnimation);
  // The callback keeps a NodeRef and looks the node up again, because the glove hangs under the
  // piece's node and may be gone before the shrinking ends.
  scene.tweens().Scale(glove, 0.0f, kGloveShrinkSeconds).OnComplete([glove] {
    if (sf::Node* gone = glove.get()) gone->Destroy();
  });
}

}  // namespace

// --- Hammer ---

void BoosterEffects::Skill_PointRemove(Obj& piece) {
  scene_.scheduler().Start(PointRemoveIE(&piece).Named("PointRemoveIE"));
}

sf::Task BoosterEffects::PointRemoveIE(Obj* piece) {
  sf::Scheduler& scheduler = scene_.scheduler();
  PlayBoardSound(scene_, "prop_hammer");
  // The flag object lives in the coroutine's frame, so it spans every wait below and is released
  // when the task finishes.
  const BusyFlag running(scene_.flags().propsSkillIng);
  PlayCellEffect(scene_, kHammerSprite, piece->data.row(), piece->data.col(), kHammerSeconds);
  co_await scheduler.Seconds(kHammerSeconds);
  // A piece that left the board during the 1.2 s is skipped, yet the drop detection below still
  // runs.
  if (StandsOnBoard(scene_, *piece)) scene_.gameManager().specials().RemoveObj(*piece, nullptr);
  co_await scheduler.NextFrame();
  scene_.dropManager().StartDetectDrop(false);
}

// --- Brush ---

void BoosterEffects::Skill_LittleHV_PropsSkillUse(Obj& piece) {
  scene_.scheduler().Start(LittleHVIE(&piece).Named("LittleHVIE"));
}

void BoosterEffects::ShowBrushLine(int row, int col, bool column) {
  const sf::NodeRef line =
      PlayBoardEffect(scene_.scheduler(), scene_.root(), kBrushSprite, kBrushSprite,
                      CellPosition(scene_, row, col), kEffectOrder, kBrushLineSeconds);
  const Size board = scene_.levelManager().GetSize();
  // The picture is stretched along its own x axis and a column is then turned by 90 degrees, so
  // both directions scale x: a board 9 cells high gives a column scale of 9.
  const float span = static_cast<float>(column ? board.height : board.width);
  line->SetScale({span, 1.0f, 1.0f});
  if (column) line->SetRotation(kColumnDegrees);
}

sf::Task BoosterEffects::LittleHVIE(Obj* piece) {
  sf::Scheduler& scheduler = scene_.scheduler();
  SkillManager& specials = scene_.gameManager().specials();
  const BusyFlag running(scene_.flags().propsSkillIng);
  // Claiming comes before the first wait, so the piece is already marked as waiting for removal
  // while the 0.1 s pass.
  piece->data.SetObjState(ObjState::WaitRemove);
  PlayBoardSound(scene_, "skill_combo");
  const Cell cell = piece->data.cell();
  co_await scheduler.Seconds(kBrushClaimSeconds);

  // The piece itself is claimed already, so the filter leaves it out of both lines; it goes
  // last in the row.
  std::vector<Obj*> row = Ulti::RemoveState(scene_, Ulti::GetObjLittleH_PropsSkill(scene_, *piece));
  const std::vector<Obj*> column =
      Ulti::RemoveState(scene_, Ulti::GetObjLittleV_PropsSkill(scene_, *piece));
  row.push_back(piece);
  // The event joins both lines before anything is removed, so SetDownAffect sees the whole cross
  // at once, with the struck cell as its origin.
  std::vector<Obj*> event = row;
  event.insert(event.end(), column.begin(), column.end());
  specials.SetDownAffect(event, {cell});
  ShowBrushLine(cell.row, cell.column, false);
  ShowBrushLine(cell.row, cell.column, true);
  PlayBoardSound(scene_, "prop_brush");
  co_await scheduler.Seconds(kBrushStartSeconds);

  // The wait precedes each removal and is spent even on a piece that has gone, so the pace stays
  // even: a row list of 9 pieces takes 9 * 0.04 = 0.36 s.
  for (Obj* target : row) {
    co_await scheduler.Seconds(kBrushStepSeconds);
    if (StandsOnBoard(scene_, *target)) specials.RemoveObj(*target, nullptr);
  }
  PlayBoardSound(scene_, "prop_brush");
  for (Obj* target : column) {
    co_await scheduler.Seconds(kBrushStepSeconds);
    if (StandsOnBoard(scene_, *target)) specials.RemoveObj(*target, nullptr);
  }
  co_await scheduler.NextFrame();
  // This closes the brush only after both lines are through and one more frame has passed.
  specials.TriggerSkillEnd();
}

// --- Glove ---

void BoosterEffects::PropsSwitch(Obj& first, Obj& second) {
  scene_.scheduler().Start(PropsSwitchIE(&first, &second).Named("PropsSwitchIE"));
}

sf::Task BoosterEffects::PropsSwitchIE(Obj* first, Obj* second) {
  sf::Scheduler& scheduler = scene_.scheduler();
  const BusyFlag running(scene_.flags().propsSkillIng);
  const sf::NodeRef glove1 = ShowGlove(*first);
  const sf::NodeRef glove2 = ShowGlove(*second);
  co_await scheduler.Seconds(kGloveHoldSeconds);

  // Both pieces must still stand after the 0.8 s. If either has gone, nothing is exchanged and the
  // gloves just close.
  if (StandsOnBoard(scene_, *first) && StandsOnBoard(scene_, *second)) {
    const Cell cell1 = first->data.cell();
    const Cell cell2 = second->data.cell();
    // Each piece is tested at the other's cell while both still stand on their old ones. The cells
    // and lines are taken before the exchange, because afterwards data.cell() could no longer be
    // relied on to give the starting cells.
    std::vector<Obj*> list1 = LinesAt(*first, cell2);
    std::vector<Obj*> list2 = LinesAt(*second, cell1);
    ObjGeneration& generation = scene_.objGeneration();
    // The two moves start the visible flight, and SwapCandyPosition exchanges the pieces without
    // waiting for it; the 0.6 s wait then lets the flight finish before matches are processed.
    first->PropsMoveTo(cell2);
    second->PropsMoveTo(cell1);
    generation.SwapCandyPosition(*first, *second);
    co_await scheduler.Seconds(kGloveMoveSeconds);

    CloseGlove(scene_, glove1);
    CloseGlove(scene_, glove2);
    // Awaiting the match test, instead of starting it separately, keeps the busy flag set until it
    // is done.
    co_await generation.CandyProcess(std::move(list1), std::move(list2), first, second);
  } else {
    CloseGlove(scene_, glove1);
    CloseGlove(scene_, glove2);
  }
}

}  // namespace sweetfall
