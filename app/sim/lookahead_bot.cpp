#include "app/sim/lookahead_bot.h"

#include <algorithm>
#include <vector>

#include "app/sim/drive.h"
#include "app/sim/goal_bot.h"

namespace sweetfall::sim {

LookaheadBot::LookaheadBot(SimData& data, const SimRun& run, int level, std::uint64_t seed,
                           Offers offers, Settings settings)
    : data_(data), run_(run), level_(level), seed_(seed), offers_(offers), settings_(settings) {}

std::optional<Swap> LookaheadBot::Choose(GameScene& scene, sf::Random&) {
  const auto best = Best(run_, scene, settings_.depth);
  if (!best) return std::nullopt;
  return best->first;
}

void LookaheadBot::Replay(const SimRun& played, SimRun& fresh) const {
  const std::vector<TimedTouch>& touches = played.touches();
  std::size_t next = 0;
  while (fresh.frame() < played.frame()) {
    while (next < touches.size() && touches[next].frame <= fresh.frame()) {
      fresh.Touch(touches[next].touch);
      ++next;
    }
    fresh.Step();
  }
}

std::optional<std::pair<Swap, LookaheadBot::Standing>> LookaheadBot::Best(const SimRun& run,
                                                                          GameScene& scene,
                                                                          int depthLeft) {
  std::vector<Swap> swaps = CandidateSwaps(scene);
  std::vector<std::pair<int, Swap>> valued;
  for (const Swap& swap : swaps) valued.emplace_back(GoalValue(scene, swap), swap);
  std::stable_sort(valued.begin(), valued.end(),
                   [](const auto& a, const auto& b) { return b.first < a.first; });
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

LookaheadBot::Standing LookaheadBot::Evaluate(const SimRun& before, const Swap& swap,
                                              int depthLeft) {
  SimRun trial(data_, level_, seed_, offers_);
  Replay(before, trial);
  Drag(trial, swap.from, swap.to);
  StepUntilInput(trial, settings_.maxFrames);
  if (depthLeft > 1 && !trial.Decided() && trial.AcceptsInput()) {
    if (const auto deeper = Best(trial, trial.scene(), depthLeft - 1)) return deeper->second;
  }
  const RunOutcome outcome = trial.Outcome();
  return {outcome.result == RunResult::Win, outcome.result != RunResult::Lose, -outcome.goalLeft,
          outcome.movesLeft, outcome.score};
}

}  // namespace sweetfall::sim
