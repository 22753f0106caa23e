// The match engine on a full 9 x 9 board of five colours: the dead-end test and the hint search
// (on a settled board with moves, where they stop at an early hit, and on a dead board, where
// they try every pair), and one swap played until the board is still again.
//
// Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only=true for medians.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "game/match/hint_search.h"
#include "game/match/obj_generation.h"
#include "game/match/pool_manager.h"
#include "game/scene/game_scene.h"
#include "tests/support/board_fixture.h"
#include "tests/support/level_fixture.h"
#include "tests/support/move_player.h"

namespace {

using sweetfall::testing::BoardFixture;
using sweetfall::testing::LevelSource;
using sweetfall::testing::MoveEnd;
using sweetfall::testing::Specials;

constexpr int kSize = 9;
constexpr const char* kColours[] = {"A", "B", "C", "D", "E"};

LevelSource FiveColours() {
  LevelSource level;
  level.colors = LevelSource::Json::object();
  for (const char* colour : kColours) level.colors[colour] = 1;
  level.floor.assign(kSize, "F F F F F F F F F");
  return level;
}

// Random candies, as the initial fill draws them.
LevelSource RandomBoard() { return FiveColours(); }

// Colour (row + 2 x column) mod 5: no swap anywhere lines up three.
LevelSource DeadBoard() {
  LevelSource level = FiveColours();
  level.obj.clear();
  for (int row = 0; row < kSize; ++row) {
    std::string text;
    for (int column = 0; column < kSize; ++column) {
      if (column > 0) text += ' ';
      text += std::string(kColours[(row + 2 * column) % 5]) + "#0#@#@";
    }
    level.obj.push_back(std::move(text));
  }
  return level;
}

// The board of `level` ready for the move search: a board with moves after its first gravity
// passes, a dead board as built (its first still board would reshuffle it); null after
// reporting the board is not what it should be.
std::unique_ptr<BoardFixture> SearchBoard(benchmark::State& state, const LevelSource& level,
                                          bool expectMove) {
  auto board = std::make_unique<BoardFixture>(level, 1, 1, Specials::Real);
  if (expectMove && sweetfall::testing::StartLevel(*board) != MoveEnd::Still) {
    state.SkipWithError("the random board did not settle");
    return nullptr;
  }
  if (sweetfall::PD_DeadEnd(board->scene()) != expectMove) {
    state.SkipWithError(expectMove ? "the random board is dead" : "the dead board has a move");
    return nullptr;
  }
  board->app().logLines().Clear();
  return board;
}

void BM_DeadEndTest(benchmark::State& state, bool dead) {
  const std::unique_ptr<BoardFixture> board =
      SearchBoard(state, dead ? DeadBoard() : RandomBoard(), !dead);
  if (!board) return;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sweetfall::PD_DeadEnd(board->scene()));
    // A dead board logs a line per test; keep the log from growing with the iterations.
    board->app().logLines().Clear();
  }
}
BENCHMARK_CAPTURE(BM_DeadEndTest, settled_board, false);
BENCHMARK_CAPTURE(BM_DeadEndTest, dead_board, true);

void BM_FindMoveHint(benchmark::State& state, bool dead) {
  const std::unique_ptr<BoardFixture> board =
      SearchBoard(state, dead ? DeadBoard() : RandomBoard(), !dead);
  if (!board) return;
  for (auto _ : state) {
    std::optional<sweetfall::MoveHint> hint = sweetfall::FindMoveHint(board->scene());
    benchmark::DoNotOptimize(hint);
  }
}
BENCHMARK_CAPTURE(BM_FindMoveHint, settled_board, false);
BENCHMARK_CAPTURE(BM_FindMoveHint, dead_board, true);

// One move: the swap, its cascades, the second blasts and any reshuffle, frames stepped back to
// back until the board is still with a move possible (including the six still checks 0.1 s
// apart that end every wait). The swap is drawn, outside the timing, from the legal ones; the
// board is rebuilt, also outside the timing, when a level is lost.
void BM_SwapToStill(benchmark::State& state) {
  std::uint64_t seed = 1;
  std::unique_ptr<BoardFixture> board;
  sf::Random choices(7);
  sf::Ticks gameTicks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<sweetfall::testing::SwapChoice> swaps;
    while (swaps.empty()) {
      if (!board) {
        board = std::make_unique<BoardFixture>(RandomBoard(), seed++, 1, Specials::Real);
        if (sweetfall::testing::StartLevel(*board) != MoveEnd::Still) board.reset();
        continue;
      }
      swaps = sweetfall::testing::LegalSwaps(*board);
      if (swaps.empty()) board.reset();
    }
    const sweetfall::testing::SwapChoice& swap =
        swaps[static_cast<std::size_t>(choices.Range(0, static_cast<int>(swaps.size())))];
    const sf::Ticks start = board->scene().scheduler().Now();
    state.ResumeTiming();

    sweetfall::testing::PlaySwap(*board, swap.from, swap.to);
    const MoveEnd end = sweetfall::testing::FinishMove(*board);
    board->scene().objGeneration().poolManager().EndClear();

    state.PauseTiming();
    gameTicks += board->scene().scheduler().Now() - start;
    if (end == MoveEnd::Still) {
      board->app().logLines().Clear();
    } else {
      board.reset();
    }
    state.ResumeTiming();
  }
  // The game time one move takes to resolve, for reading the time per move.
  state.counters["game_s_per_move"] = benchmark::Counter(
      static_cast<double>(gameTicks) / sf::kTicksPerSecond, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SwapToStill)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
