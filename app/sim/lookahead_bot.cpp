/*
 * Chooses a swap by playing the most promising ones forward on restored copies of the run. Best
 * ranks the candidates by GoalValue and keeps the first `width`; Evaluate plays one of them until
 * the board is still and either calls Best again for the next swap or measures where the line
 * ended. The played run itself is only read.
 */
#include "app/sim/lookahead_bot.h"

#include <algorithm>
#include <vector>

#include "app/sim/drive.h"
#include "app/sim/goal_bot.h"

namespace sweetfall::sim {

namespace {

// What the goal bot makes of the best swap a still board offers: what the line has set up for the
// move after it (specials side by side, goal pieces within reach).
int BestGoalValue(GameScene& scene) {
  int best = 0;
  for (const Swap& swap : CandidateSwaps(scene)) best = std::max(best, GoalValue(scene, swap));
  return best;
}

}  // namespace

LookaheadBot::LookaheadBot(SimData& data, SimRun& run, int level, std::uint64_t seed, Offers offers,
                           Settings settings)
    : run_(run), settings_(settings), restored_(data, level, seed, offers, settings.maxFrames) {}

// Both arguments go unused: the scene comes from the run given at construction, and nothing is
// drawn at random.
std::optional<Swap> LookaheadBot::Choose(GameScene&, sf::Random&) {
  const auto best = Best(run_, settings_.depth);
  if (!best) return std::nullopt;
  return best->first;
}

std::optional<std::pair<Swap, LookaheadBot::Standing>> LookaheadBot::Best(SimRun& run,
                                                                          int depthLeft) {
  GameScene& scene = run.scene();
  std::vector<Swap> swaps = CandidateSwaps(scene);
  std::vector<std::pair<int, Swap>> valued;
  for (const Swap& swap : swaps) valued.emplace_back(GoalValue(scene, swap), swap);
  // Stable, so swaps of equal value stay in candidate order and the choice repeats.
  std::stable_sort(valued.begin(), valued.end(),
                   [](const auto& a, const auto& b) { return b.first < a.first; });
  if (valued.empty()) return std::nullopt;
  // Away from a play opening nothing is played forward: the swap of highest value is returned with
  // a blank standing.
  if (!AtPlayOpening(scene)) return std::pair{valued.front().second, Standing{}};
  swaps.clear();
  for (const auto& [value, swap] : valued) swaps.push_back(swap);
  if (swaps.size() > static_cast<std::size_t>(settings_.width)) {
    swaps.resize(static_cast<std::size_t>(settings_.width));
  }
  std::optional<std::pair<Swap, Standing>> best;
  for (std::size_t rank = 0; rank < swaps.size(); ++rank) {
    Standing standing = Evaluate(run, swaps[rank], depthLeft);
    // Replaces the rank a deeper line brought along, so it speaks of the swap tried here: 0 for
    // the first, then -1, -2. Ranks differ, so no two standings tie.
    standing.goalRank = -static_cast<int>(rank);
    if (!best || best->second < standing) best = {swaps[rank], standing};
  }
  return best;
}

LookaheadBot::Standing LookaheadBot::Evaluate(SimRun& before, const Swap& swap, int depthLeft) {
  const std::unique_ptr<SimRun> trial = restored_.Restore(before.Snapshot());
  Drag(*trial, swap.from, swap.to);
  StepUntilInput(*trial, settings_.maxFrames);
  if (depthLeft > 1 && !trial->Decided() && trial->AcceptsInput()) {
    // The end of the best deeper line stands for this swap; when no swap is left, the board
    // reached here is measured instead.
    if (const auto deeper = Best(*trial, depthLeft - 1)) return deeper->second;
  }
  const RunOutcome outcome = trial->Outcome();
  Standing standing{.won = outcome.result == RunResult::Win,
                    .notLost = outcome.result != RunResult::Lose,
                    .goalDone = -outcome.goalLeft,
                    .movesLeft = outcome.movesLeft,
                    .score = outcome.score};
  // A decided run has no next move, and its value stays 0.
  if (!trial->Decided()) standing.nextValue = BestGoalValue(trial->scene());
  return standing;
}

}  // namespace sweetfall::sim
