// The win: the profile is written at once, the moves left become line specials that fire for
// bonus score (or are added up at once when the player skips), and 1 s after the board has left
// the win panel opens. Order: goal complete -> Win -> 1.8 s -> one bonus move every 0.1 s ->
// 0.5 s -> the board settles -> WinNextOpenPlay -> 1 s -> the win panel.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/board/grid_generation.h"
#include "game/level/play_run_state.h"
#include "game/level/run_state.h"
#include "game/match/claimed_piece.h"
#include "game/match/drop_manager.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/match/pool_manager.h"
#include "game/match/remove_manager.h"
#include "game/play/end_of_level_flow.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/profile/user_data.h"
#include "game/scene/cat_task_manager.h"
#include "game/scene/game_scene.h"
#include "game/skills/skill_manager.h"
#include "game/ui/audio_manage.h"

namespace sweetfall {
namespace {

constexpr double kBoardExitSeconds = 0.5;
constexpr const char* kWinTrigger = "Win";

}  // namespace

// Sums the steps the bonus loop has not paid yet, where the move at index i is worth i + 1 steps.
// With 5 moves at the start and 2 left, 1 + 2 + 3 steps are already paid and the rest is 2 * 5 - 2
// * 1 / 2 = 9, which is 4 + 5.
int GameUI::LeftStepBonus(int movesLeft, int winLeftStep) {
  if (movesLeft <= 0) return 0;
  constexpr std::int64_t kLargestScore = std::numeric_limits<int>::max();
  const std::int64_t left = movesLeft;
  const std::int64_t steps = left * winLeftStep - left * (left - 1) / 2;  // fits in 63 bits
  // The steps are capped before the multiplication, so the product still fits in an int.
  return static_cast<int>(std::min(steps, kLargestScore / kBonusPointsPerStep) *
                          kBonusPointsPerStep);
}

void GameUI::Win() {
  if (winSkill) return;
  flow().GameWin();
  winAnim_->SetActive(true);
  winSkill = true;
  scene_.audio().StopAllMg();
  scene_.audio().PlayME("ui_win");
  winCor = scene_.scheduler().Start(WinSkillingIE().Named("WinSkillingIE"));
  SetUserData();
  HideAdFreeC_SkillObj();
}

void GameUI::SetUserData() {
  RefreshScore();
  UserData& user = scene_.user();
  play_.gameEndState = GameEndState::Win;
  play_.gameEndData = {.coin = kWinCoin,
                       .star = scene_.state().dataManager.star,
                       .key = 0,
                       .jingzhuCoin = kWinJingZhuCoin};
  user.DB_QmbKeyWinCount(user.DB_QmbKeyWinCount() + 1);
  if (user.QmbIsInCrownActiveIng()) user.DB_QmbCrownNumber(user.DB_QmbCrownNumber() + 1);
  if (user.QmbIsInKeyBoxActiveIng()) play_.gameEndData.key = 1;
  // Only a win at or beyond the pass level moves it: at pass level 12, winning level 12 makes it
  // 13 and winning level 5 leaves it at 12.
  if (SelectedLevel() >= user.DB_PassLevel()) user.DB_PassLevel(user.DB_PassLevel() + 1);
  user.TryStartHot();
  user.AddLoveCount(1);
}

// Runs once the bonus is over, so the star count is read again rather than taken from what
// SetUserData stored at the start.
void GameUI::SetWinData() {
  RefreshScore();
  const int star = scene_.state().dataManager.star;
  play_.gameEndState = GameEndState::Win;
  play_.gameEndData.coin = kWinCoin;
  play_.gameEndData.star = star;
  play_.gameEndData.key = 1;
  UserData& user = scene_.user();
  const int level = SelectedLevel();
  // A replay never lowers the record: a stored 2 becomes 3 after a three-star win and stays 2
  // after a one-star win.
  if (user.DB_LevelStar(level) < star) user.DB_LevelStar(level, true, star);
}

sf::Task GameUI::WinSkillingIE() {
  sf::Scheduler& scheduler = scene_.scheduler();
  DataManager& data = scene_.state().dataManager;
  scene_.dropManager().StartDetectDrop(false);
  co_await scheduler.Seconds(kBonusStartSeconds);

  skipButton_->SetActive(true);
  skipShown_ = true;
  // Taken once, because moveStep falls as the loop runs, while the loop bound and LeftStepBonus
  // both need the count at the start.
  winLeftStep = data.moveStep();
  int turned = 0;
  for (int i = 0; i < winLeftStep; ++i) {
    co_await scheduler.Seconds(kBonusStepSeconds);
    if (scene_.flags().isSkip) co_return;
    // Range leaves out its upper bound, so the draw is 2 or 3.
    const SkillType skill =
        scene_.random().Range(2, 4) == 2 ? SkillType::H_SKILL : SkillType::V_SKILL;
    Obj* piece = scene_.objGeneration().WinRangeChangeSkill(skill);
    // A move that finds no piece is not used up; it stays in moveStep and AddLeftStepBonus pays
    // for it later.
    if (piece == nullptr) continue;
    ++turned;
    // Started as a coroutine of its own, so the next move does not wait for this special to fire.
    scheduler.Start(FireBonusLater(piece, skill));
    data.SetMoveStep(data.moveStep() - 1);
    RefreshMoveStep();
    AddScore(std::int64_t{kBonusPointsPerStep} * (i + 1));
  }

  co_await scheduler.Seconds(kBonusEndSeconds);
  if (turned > 0) {
    // The controller's wait sees isWinMoveEnd and runs WinNextOpenPlay on the settled board.
    scene_.gameManager().ObjWait();
    isWinMoveEnd = true;
    SetWinData();
  } else {
    // No special was made, so there is no board movement to wait for and the sequence goes on
    // directly. By the time isWinMoveEnd is raised winUi is set, and a further WinNextOpenPlay
    // call returns at once.
    SetWinData();
    WinNextOpenPlay();
    isWinMoveEnd = true;
  }
}

sf::Task GameUI::FireBonusLater(Obj* piece, SkillType skill) {
  co_await scene_.scheduler().Seconds(kBonusFireSeconds);
  // A skipped bonus is paid at once; its specials no longer fire.
  if (scene_.flags().isSkip) co_return;
  // The piece may have been removed or changed during the wait, for instance by another special,
  // so it fires only if it is still on the board, idle and of the skill it was given.
  if (StandsOnBoard(scene_, *piece) && piece->data.objState() == ObjState::None &&
      piece->data.skillType == skill) {
    scene_.gameManager().specials().RemoveObj(*piece, nullptr);
  }
}

void GameUI::ClickSkip() {
  if (!skipShown_ || winUi) return;
  // Raised first because pending FireBonusLater coroutines run apart from winCor and end
  // themselves by this flag.
  scene_.flags().SkipWinBonus();
  winCor.Stop();
  AddLeftStepBonus();
  SetWinData();
  WinNextOpenPlay();
}

// Zeroing the moves makes a second call harmless: LeftStepBonus returns 0 for no moves left.
void GameUI::AddLeftStepBonus() {
  DataManager& data = scene_.state().dataManager;
  AddScore(LeftStepBonus(data.moveStep(), winLeftStep));
  data.SetMoveStep(0);
  RefreshMoveStep();
}

void GameUI::WinNextOpenPlay() {
  // The skip, the bonus loop and the controller can each lead here; winUi lets only the first one
  // through, so the level, cat task and coin rewards are given once.
  if (winUi) return;
  // Adds nothing after a skip, which has already counted the moves left and used them up.
  AddLeftStepBonus();
  winUi = true;
  skipButton_->SetActive(false);
  skipShown_ = false;

  UserData& user = scene_.user();
  user.DB_SelectLevel(user.DB_SelectLevel() + 1);
  CatTaskManager& catTasks = scene_.catTasks();
  catTasks.GetStar(scene_.state().dataManager.star);
  catTasks.WinLevel();
  // SetUserData has already raised the pass level, so the win that reaches the opening level earns
  // these coins too.
  if (user.DB_PassLevel() >= UserData::JingZhuOpenLevel()) {
    user.DB_JingZhuCoinCount(user.DB_JingZhuCoinCount() + kWinJingZhuCoin);
  }

  sf::Node& board = scene_.gridGeneration().boardNode();
  // The callback holds a node reference it can test, since the board may be gone when the tween
  // ends.
  scene_.tweens().Scale(board.Ref(), 0.0f, kBoardExitSeconds).OnComplete([board = board.Ref()] {
    if (board) board->SetActive(false);
  });
  scene_.gameManager().specials().camera().Fire(kWinTrigger);
  scene_.scheduler().Start(OpenWinPanelLater());
}

void GameUI::HideWinAnim() { winAnim_->SetActive(false); }

sf::Task GameUI::OpenWinPanelLater() {
  // This wait is longer than kBoardExitSeconds, so the pieces are cleared only after the board has
  // shrunk away.
  co_await scene_.scheduler().Seconds(kWinPanelSeconds);
  ObjGeneration& generation = scene_.objGeneration();
  for (int row = 0; row < generation.objArray().rows(); ++row) {
    for (int col = 0; col < generation.objArray().columns(); ++col) {
      if (Obj* piece = generation.GetObj(row, col)) {
        // The cell is emptied before its piece goes to the pool, so the board does not keep a
        // piece that may be handed out again.
        scene_.removeManager().EmptyCellOf(*piece);
        generation.poolManager().AddObjStack(piece);
      }
    }
  }
  flow().ShowWinPanel(scene_.state().dataManager.star);
}

}  // namespace sweetfall
