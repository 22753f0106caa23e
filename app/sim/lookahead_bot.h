#pragma once
// The "lookahead" bot: it plays the `width` most promising swaps (by the goal bot's value of a
// swap, goal_bot.h) forward until the board is still again, and, with `depth` above 1, the best
// continuations after each of them, and picks the swap whose line leaves the level nearest its
// goal: a won level first, then a level not yet lost, then the fewest goal pieces left, the most
// moves left, then the board best set up for the next move (the goal bot's value of its best
// swap), then the swap the goal bot ranks higher, then the highest score. It draws nothing at
// random. Most lines leave as many goal pieces as each other (a cake bitten, a blocker over a
// cherry cracked), so what decides is what they set up and the goal bot's order, not the score:
// choosing by score there played like the greedy bot, and worse the more swaps it tried.
//
// A continuation is a fresh run of the same level with the still board's snapshot restored into
// it (still_snapshot.h, restored_run.h), which plays on exactly as the played run would; each
// choice thus costs about width^depth level openings and single moves, however long the game has
// gone on. A still board a snapshot cannot be taken of (play did not open in this frame: a swap
// was refused and input stayed open) is played forward from a replay of the run's touches
// instead, which reaches the same board.
//
// Lifetime: the SimData and the played run must outlive the bot. Main thread of the run only.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "app/sim/bots.h"
#include "app/sim/restored_run.h"
#include "app/sim/sim_run.h"

namespace sweetfall::sim {

class SimData;

class LookaheadBot final : public Bot {
 public:
  struct Settings {
    int depth = 1;  // swaps played forward in a line, at least 1
    int width = 4;  // swaps tried at each step, at least 1
    std::int64_t maxFrames =
        0;  // a continuation stops at this frame of its own, like the played run
  };

  // Plays for `run`, a run of `level` with `seed` whose offers are answered as `offers`.
  LookaheadBot(SimData& data, SimRun& run, int level, std::uint64_t seed, Offers offers,
               Settings settings);

  std::optional<Swap> Choose(GameScene& scene, sf::Random& random) override;

 private:
  // How near the goal a line of play ends; larger is better.
  struct Standing {
    bool won = false;
    bool notLost = false;
    int goalDone = 0;  // minus the goal pieces left
    int movesLeft = 0;
    int nextValue = 0;  // the goal bot's value of the best swap the line's last board offers
    int goalRank = 0;   // minus the place of the line's first swap in the goal bot's order
    int score = 0;
    auto operator<=>(const Standing&) const = default;
  };

  // The standing after `swap` is played from the still board of `before`, and the best of
  // `depthLeft - 1` further swaps after it.
  Standing Evaluate(SimRun& before, const Swap& swap, int depthLeft);
  // The best of the top swaps from the still board of `run`.
  std::optional<std::pair<Swap, Standing>> Best(SimRun& run, int depthLeft);

  SimRun& run_;
  Settings settings_;
  RestoredRuns restored_;
};

}  // namespace sweetfall::sim
