// From random still boards of every shipped level: a snapshot restored into a fresh run plays on
// exactly as the run it was taken from. Each level plays a few random moves to reach a still
// board, is snapshotted there and restored into a fresh run of the same level; the restored run's
// own snapshot must equal the first, and the same moves played in both must give the same still
// boards (their digests, as replays compare them) until the level is decided or the moves end.
//
// Levels run in blocks of a hundred, one test each; every level plays one seed, its number
// (SWEETFALL_PROPERTY_RUN_SEED=S adds S to play another sample). Sanitizer builds play every
// tenth level. A failure names the level, the seed, the moves and the first board that differs.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/sim/bots.h"
#include "app/sim/drive.h"
#include "app/sim/outcome_digest.h"
#include "app/sim/restored_run.h"
#include "app/sim/sim_data.h"
#include "app/sim/sim_run.h"
#include "engine/core/random.h"
#include "tests/support/shipped_levels.h"

namespace sweetfall::sim {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kLevelStride = 10;
#else
constexpr int kLevelStride = 1;
#endif
constexpr int kBlock = 100;
// Moves played before the snapshot (drawn from 0 up to this), and after it in both runs.
constexpr int kMostMovesBefore = 4;
constexpr int kMovesAfter = 3;
constexpr std::int64_t kMaxFrames = 20'000;

std::uint64_t SampleSeed() {
  const char* text = std::getenv("SWEETFALL_PROPERTY_RUN_SEED");
  const long long chosen = text == nullptr ? 0 : std::atoll(text);
  return chosen > 0 ? static_cast<std::uint64_t>(chosen) : 0;
}

SimData& Data() {
  static SimData data(SWEETFALL_DATA_DIR);
  return data;
}

std::string SwapText(const Swap& swap) {
  return fmt::format("({},{})->({},{})", swap.from.row, swap.from.column, swap.to.row,
                     swap.to.column);
}

// One level: the snapshot's round trip and the moves after it. Adds a failure and returns at the
// first difference.
void CheckLevel(int level, std::uint64_t seed) {
  sf::Random choices(seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(level));
  std::vector<std::string> moves;
  const auto where = [&] {
    return fmt::format("level {}, seed {}, moves {}", level, seed, fmt::join(moves, " "));
  };
  const auto play = [&](SimRun& run, const Swap& swap) {
    Drag(run, swap.from, swap.to);
    return StepUntilInput(run, kMaxFrames);
  };
  const auto pick = [&](SimRun& run) -> std::optional<Swap> {
    const std::vector<Swap> swaps = CandidateSwaps(run.scene(), false);
    if (swaps.empty()) return std::nullopt;
    return swaps[static_cast<std::size_t>(choices.Range(0, static_cast<int>(swaps.size())))];
  };

  SimRun played(Data(), level, seed);
  ASSERT_TRUE(StepUntilInput(played, kMaxFrames)) << where() << ": the level does not open";
  for (int before = choices.Range(0, kMostMovesBefore + 1); before > 0; --before) {
    const std::optional<Swap> swap = pick(played);
    if (!swap) break;
    moves.push_back(SwapText(*swap));
    if (!play(played, *swap) || played.Decided()) return;
  }
  if (!played.AcceptsInput()) return;

  const StillSnapshot snapshot = played.Snapshot();
  RestoredRuns fresh(Data(), level, seed, Offers::Decline, kMaxFrames);
  std::unique_ptr<SimRun> restored;
  try {
    restored = fresh.Restore(snapshot);
  } catch (const std::exception& error) {
    FAIL() << where() << ": " << error.what();
  }
  ASSERT_TRUE(restored->Snapshot() == snapshot)
      << where() << ": the restored run's snapshot differs from the one restored";
  moves.push_back("| snapshot |");

  for (int after = 0; after < kMovesAfter; ++after) {
    const std::optional<Swap> swap = pick(played);
    if (!swap) return;
    moves.push_back(SwapText(*swap));
    const bool playedOn = play(played, *swap);
    const bool restoredOn = play(*restored, *swap);
    ASSERT_EQ(playedOn, restoredOn) << where() << ": only one of the runs came to rest";
    const std::vector<std::string> expected = played.Board();
    const std::vector<std::string> actual = restored->Board();
    ASSERT_EQ(OutcomeDigest(expected, played.Outcome()), OutcomeDigest(actual, restored->Outcome()))
        << where() << ": the runs part\nplayed:\n  "
        << fmt::format("{}", fmt::join(expected, "\n  ")) << "\nrestored:\n  "
        << fmt::format("{}", fmt::join(actual, "\n  "));
    ASSERT_EQ(played.Decided(), restored->Decided()) << where();
    if (played.Decided() || !played.AcceptsInput()) return;
  }
}

class SnapshotProperty : public ::testing::TestWithParam<int> {};

TEST_P(SnapshotProperty, RestoredRunsPlayOnAsTheRunTheyWereTakenFrom) {
  for (const int level : testing::ShippedLevelNumbers()) {
    if ((level - 1) / kBlock != GetParam() || level % kLevelStride != 0) continue;
    CheckLevel(level, SampleSeed() + static_cast<std::uint64_t>(level));
    if (HasFatalFailure()) return;
  }
}

// Boards from other samples that once parted: a waffle supply check pending at the still board
// (and one pending in the fresh run's own opening), a curtain listing a cell its blocker had
// left, a special pair registered before the move restarted the removal events, the pool's size.
TEST(SnapshotBoards, ThatOncePartedPlayOnAlike) {
  const struct {
    int level;
    std::uint64_t seed;
  } cases[] = {{622, 4622},  {968, 4968}, {636, 4636},  {579, 9579},
               {1450, 9450}, {22, 22},    {1022, 28022}};
  for (const auto& board : cases) {
    CheckLevel(board.level, board.seed);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, SnapshotProperty,
                         ::testing::ValuesIn(testing::ShippedLevelBlocks(kBlock)),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return testing::LevelBlockName(param.param, kBlock);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SnapshotProperty);

}  // namespace
}  // namespace sweetfall::sim
