#include "app/sim/lookahead_bot.h"

#include <algorithm>
#include <vector>

#include "app/sim/drive.h"
#include "app/sim/goal_bot.h"

namespace sweetfall::sim {

LookaheadBot::LookaheadBot(SimData& data, SimRun& run, int level, std::uint64_t seed, Offers offers,
                           Settings settings)
    : run_(run), settings_(settings), restored_(data, level, seed, offers, settings.maxFrames) {}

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
  std::stable_sort(valued.begin(), valued.end(),
                   [](const auto& a, const auto& b) { return b.first < a.first; });
  if (valued.empty()) return std::nullopt;
  if (!AtPlayOpening(scene)) return std::pair{valued.front().second, Standing{}};
  swaps.clear();
  for (const auto& [value, swap] : valued) swaps.push_back(swap);
  if (swaps.size() > static_cast<std::size_t>(settings_.width)) {
    swaps.resize(static_cast<std::size_t>(settings_.width));
  }
  std::optional<std::pair<Swap, Standing>> best;
  for (const Swap& swap : swaps) {
    const Standing standing = Evaluate(run, swap, depthLeft);
    if (!best || best->second < standing) best = {swap, standing};
  }
  return best;
}

LookaheadBot::Standing LookaheadBot::Evaluate(SimRun& before, const Swap& swap, int depthLeft) {
  const std::unique_ptr<SimRun> trial = restored_.Restore(before.Snapshot());
  Drag(*trial, swap.from, swap.to);
  StepUntilInput(*trial, settings_.maxFrames);
  if (depthLeft > 1 && !trial->Decided() && trial->AcceptsInput()) {
    if (const auto deeper = Best(*trial, depthLeft - 1)) return deeper->second;
  }
  const RunOutcome outcome = trial->Outcome();
  return {outcome.result == RunResult::Win, outcome.result != RunResult::Lose, -outcome.goalLeft,
          outcome.movesLeft, outcome.score};
}

}  // namespace sweetfall::sim
