// The fixture's own promise: a board that never comes to rest stops at the cap and says which
// task kept it busy and on what that task waits.

#include "tests/support/board_fixture.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scheduler.h"
#include "game/match/obj.h"
#include "tests/support/level_fixture.h"

namespace sweetfall::testing {
namespace {

LevelSource SmallLevel() {
  LevelSource level;
  level.floor = {"F F F", "F F F"};
  level.obj = {"A#0#@#@ B#0#@#@ A#0#@#@", "B#0#@#@ A#0#@#@ B#0#@#@"};
  return level;
}

bool Never() { return false; }

// Keeps a piece moving and never finishes, as a lost animation callback would.
sf::Task HoldPieceMoving(sf::Scheduler& scheduler, Obj* piece) {
  piece->data.SetObjState(ObjState::MoveIng);
  const auto never = Never;
  co_await scheduler.Until(never);
}

TEST(BoardFixtureSettle, AHangStopsAtTheCapAndPrintsWhatEachTaskWaitsFor) {
  BoardFixture board(SmallLevel());
  ASSERT_TRUE(board.Settle());
  sf::Scheduler& scheduler = board.scene().scheduler();
  scheduler.Start(HoldPieceMoving(scheduler, board.At({0, 0})).Named("HoldPieceMoving"));

  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(board.Settle(2.0));
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("the board was not still within 2 s"), std::string::npos) << printed;
  EXPECT_NE(printed.find("scene: HoldPieceMoving waits for a condition (since frame"),
            std::string::npos)
      << printed;
}

TEST(BoardFixtureSettle, AStillBoardPrintsNothing) {
  BoardFixture board(SmallLevel());
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(board.Settle());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace sweetfall::testing
