#pragma once
// The "lookahead" bot: it plays the `width` most promising swaps (by the goal bot's value of a
// swap, goal_bot.h) forward until the board is still again, and, with `depth` above 1, the best
// continuations after each of them, and picks the swap whose line leaves the level nearest its
// goal: a won level first, then a level not yet lost, then the fewest goal pieces left, the most
// moves left and the highest score; ties go to the higher-ranked swap, so it draws nothing at
// random.
//
// A continuation is a fresh run of the same level and seed that is given every touch of the
// played run so far, frame for frame, and so reaches the same still board (runs are exactly
// reproducible); each choice thus costs about width^depth replays of the game up to now.
//
// Lifetime: the SimData and the played run must outlive the bot. Main thread of the run only.

#include <cstdint>
#include <optional>
#include <utility>

#include "app/sim/bots.h"
#include "app/sim/sim_run.h"

namespace sweetfall::sim {

class SimData;

class LookaheadBot final : public Bot {
 public:
  struct Settings {
    int depth = 1;               // swaps played forward in a line, at least 1
    int width = 4;               // swaps tried at each step, at least 1
    std::int64_t maxFrames = 0;  // a continuation stops here, like the played run
  };

  // Plays for `run`, a run of `level` with `seed` whose offers are answered as `offers`.
  LookaheadBot(SimData& data, const SimRun& run, int level, std::uint64_t seed, Offers offers,
               Settings settings);

  std::optional<Swap> Choose(GameScene& scene, sf::Random& random) override;

 private:
  // How near the goal a line of play ends; larger is better.
  struct Standing {
    bool won = false;
    bool notLost = false;
    int goalDone = 0;  // minus the goal pieces left
    int movesLeft = 0;
    int score = 0;
    auto operator<=>(const Standing&) const = default;
  };

  // The standing after `swap` is played from the still board `before` reached, and the best of
  // `depthLeft - 1` further swaps after it.
  Standing Evaluate(const SimRun& before, const Swap& swap, int depthLeft);
  // A fresh run brought to the frame `played` is at, with the same touches.
  void Replay(const SimRun& played, SimRun& fresh) const;
  // The best of the top swaps from the still board of `run`, whose scene is `scene`.
  std::optional<std::pair<Swap, Standing>> Best(const SimRun& run, GameScene& scene, int depthLeft);

  SimData& data_;
  const SimRun& run_;
  int level_;
  std::uint64_t seed_;
  Offers offers_;
  Settings settings_;
};

}  // namespace sweetfall::sim
