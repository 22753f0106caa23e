// The line board lets the candidate search skip the move test only where the test would refuse:
// on the still boards random play reaches on shipped levels, every swap it rules out, either
// way round and for plain and strong moves alike, is refused by the move test too. Every
// seventh level plays a few random moves from its opening (fewer under the sanitizers).

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "app/sim/bots.h"
#include "app/sim/drive.h"
#include "app/sim/line_board.h"
#include "app/sim/sim_data.h"
#include "app/sim/sim_run.h"
#include "engine/core/random.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/scene/game_scene.h"
#include "tests/support/shipped_levels.h"

namespace sweetfall::sim {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kLevelStride = 70;
#else
constexpr int kLevelStride = 7;
#endif
constexpr int kMoves = 4;
constexpr std::int64_t kMaxFrames = 20'000;

SimData& Data() {
  static SimData data(SWEETFALL_DATA_DIR);
  return data;
}

// The swaps of the board the line board rules out; fails where the move test takes one of them.
int CheckBoard(GameScene& scene, int level, int move) {
  const LineBoard lines(scene);
  int ruledOut = 0;
  for (const auto& [a, b] : SwappablePairs(scene)) {
    for (const auto& [piece, target] : {std::pair{a, b}, std::pair{b, a}}) {
      if (lines.MayLineUp(*piece, *target)) continue;
      ++ruledOut;
      for (const bool strong : {false, true}) {
        std::vector<Obj*> lined;
        EXPECT_FALSE(scene.objGeneration().PD_CanRemoveAndSkill(*piece, *target, lined, strong, 2))
            << fmt::format("level {}, after {} moves: ({},{}) -> ({},{}), strong {}", level, move,
                           piece->data.row(), piece->data.col(), target->data.row(),
                           target->data.col(), strong);
      }
    }
  }
  return ruledOut;
}

TEST(LineBoard, RulesOutOnlySwapsTheMoveTestRefuses) {
  int ruledOut = 0;
  for (const int level : testing::ShippedLevelNumbers()) {
    if (level % kLevelStride != 0) continue;
    SimRun run(Data(), level, static_cast<std::uint64_t>(level));
    sf::Random choices(static_cast<std::uint64_t>(level));
    ASSERT_TRUE(StepUntilInput(run, kMaxFrames)) << "level " << level << " does not open";
    for (int move = 0; move < kMoves && run.AcceptsInput() && !run.Decided(); ++move) {
      ruledOut += CheckBoard(run.scene(), level, move);
      const std::vector<Swap> swaps = CandidateSwaps(run.scene(), false);
      if (swaps.empty()) break;
      const Swap& swap =
          swaps[static_cast<std::size_t>(choices.Range(0, static_cast<int>(swaps.size())))];
      Drag(run, swap.from, swap.to);
      if (!StepUntilInput(run, kMaxFrames)) break;
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(ruledOut, 0) << "the line board ruled out no swap at all";
}

}  // namespace
}  // namespace sweetfall::sim
