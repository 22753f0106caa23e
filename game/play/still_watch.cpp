// Waiting for a still board after a move (or after the level's first pieces fell): six still
// tests in a row, 0.1 s apart. Pending second blasts are fired and dead boards reshuffled, each
// followed by a fresh wait; then the move ends, or at level start the gifts are placed and input
// opens. After a win the wait drives the last second blasts and hands over to the win's last step.

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "game/match/drop_manager.h"
#include "game/match/hint_search.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/match/remove_manager.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/scene/game_scene.h"
#include "game/skills/skill_manager.h"

namespace sweetfall {

void GameManager::StartWait(bool levelStart) {
  BusyFlag resolving(scene_.flags().wait);
  ClearSelect();
  endCor.Stop();
  scene_.scheduler().Start(WaitMoveEndIE(levelStart, std::move(resolving)).Named("WaitMoveEndIE"));
}

bool GameManager::LoseWithoutShuffle() {
  GameUI& display = ui();
  display.LoseWithoutShuffle();
  // A loss turned into a win must settle to reach its end.
  return !display.winSkill;
}

sf::Task GameManager::WaitMoveEndIE(bool levelStart, BusyFlag resolving) {
  sf::Scheduler& scheduler = scene_.scheduler();
  int counter = kStillChecks;
  while (counter > 0) {
    co_await scheduler.Seconds(kStillCheckSeconds);
    if (PD_GameMoveEnd()) {
      --counter;
      if (IsWin()) BaoZhaTwo();
    } else if (IsWin()) {
      counter = kStillChecksAfterWinReset;
      BaoZhaTwo();
    } else {
      counter = kStillChecks;
    }
  }
  co_await scheduler.NextFrame();

  if (BaoZhaTwo() || IsWin()) {
    GameUI& display = ui();
    if (display.isWinMoveEnd) {
      // On a still board the pieces not at rest are area specials waiting for their second blast.
      std::vector<Obj*> waiting;
      const ObjGeneration& generation = scene_.objGeneration();
      for (int col = 0; col < generation.objArray().columns(); ++col) {
        for (int row = 0; row < generation.objArray().rows(); ++row) {
          Obj* piece = generation.GetObj(row, col);
          if (piece != nullptr && piece->data.objState() != ObjState::None)
            waiting.push_back(piece);
        }
      }
      for (Obj* piece : waiting) specials().TriggerSkill(*piece);
      display.WinNextOpenPlay();
      resolving.Keep();  // the level is won: input stays closed
      co_return;
    }
    if (PD_DeadEnd() || IsWin()) {
      GuideWarn();
      if (levelStart) {
        resolving.Release();
        SendProp();
      } else {
        ClearAllData(resolving);
      }
      endCor.Stop();
      endCor = scheduler.Start(ENDiE().Named("ENDiE"));
      playOpenedFrame_ = scheduler.Frame();
      co_return;
    }
    scene_.objGeneration().Shuffle();
  }
  // Second blasts or a reshuffle are followed by a fresh wait. It keeps the level-start flag, so
  // a level whose first board needed a reshuffle still gets its gifts.
  scheduler.Start(WaitMoveEndIE(levelStart, std::move(resolving)).Named("WaitMoveEndIE"));
}

bool GameManager::PD_GameMoveEnd() {
  const PlayFlags& flags = scene_.flags();
  if (scene_.dropManager().dropCount > 0 || scene_.removeManager().removeDesCountPool > 0 ||
      flags.skillPlayIng || flags.shufflePlayIng || flags.propsSkillIng) {
    return false;
  }
  const ObjGeneration& generation = scene_.objGeneration();
  for (int col = 0; col < generation.objArray().columns(); ++col) {
    for (int row = 0; row < generation.objArray().rows(); ++row) {
      Obj* piece = generation.GetObj(row, col);
      if (piece == nullptr) continue;
      const ObjState state = piece->data.objState();
      if (state == ObjState::WaitSkillTwoRemove) {
        if (IsWin()) specials().TriggerLTXSkillTwo(*piece);
      } else if (state != ObjState::None) {
        return false;
      }
    }
  }
  return true;
}

bool GameManager::BaoZhaTwo() {
  if (scene_.flags().skillPlayTwoBombIng > 0) return false;
  return specials().FireSecondBlasts() == 0;
}

bool GameManager::BaoZhaTwoBaoZhaTwoBaoZhaTwo() {
  if (scene_.flags().skillPlayTwoBombIng > 0) {
    scene_.log().Debug("SkillPlayTwoBombIng > 0");
    return false;
  }
  return specials().FireSecondBlasts() > 0;
}

sf::Task GameManager::ENDiE() {
  for (int sweep = 0; sweep < kEndSweeps; ++sweep) {
    co_await scene_.scheduler().Seconds(kEndSweepSeconds);
    if (BaoZhaTwoBaoZhaTwoBaoZhaTwo()) co_return;
  }
}

bool GameManager::PD_DeadEnd() { return sweetfall::PD_DeadEnd(scene_); }

}  // namespace sweetfall
