#include "app/sim/bots.h"

#include <algorithm>
#include <deque>
#include <tuple>
#include <utility>

#include "app/sim/goal_bot.h"
#include "app/sim/line_board.h"
#include "engine/core/random.h"
#include "game/level/level_object.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/scene/game_scene.h"

namespace sweetfall::sim {
namespace {

// The move tests of one board, each made once: the candidates hold every pair both ways round,
// and each way tries both directions, so the same test would otherwise be made up to four
// times. Kept by the moving piece's cell, the direction it moves in and the kind of test; only
// for swaps of neighbours. A swap the line board rules out is no move without a test.
class MoveTests {
 public:
  explicit MoveTests(GameScene& scene)
      : generation_(scene.objGeneration()),
        lines_(scene),
        columns_(generation_.objArray().columns()),
        slots_(static_cast<std::size_t>(generation_.objArray().rows() * columns_) * kKinds,
               kNotMade) {}

  // The pieces that moving `piece` into the cell of `other` lines up
  // (ObjGeneration::PD_CanRemoveAndSkill), or null when it is no move.
  const std::vector<Obj*>* Test(Obj& piece, Obj& other, bool strong) {
    int& slot = slots_[Index(piece.data.cell(), other.data.cell(), strong)];
    if (slot == kNotMade) {
      slot = kNoMove;
      std::vector<Obj*> warn;
      if (lines_.MayLineUp(piece, other) &&
          generation_.PD_CanRemoveAndSkill(piece, other, warn, strong, 2)) {
        slot = static_cast<int>(lined_.size());
        lined_.push_back(std::move(warn));
      }
    }
    return slot == kNoMove ? nullptr : &lined_[static_cast<std::size_t>(slot)];
  }

 private:
  static constexpr std::size_t kKinds = 8;  // four directions, plain and strong
  static constexpr int kNotMade = -1;
  static constexpr int kNoMove = -2;

  std::size_t Index(Cell from, Cell to, bool strong) const {
    const int direction = to.row != from.row ? (to.row < from.row ? 0 : 1)
                                             : (to.column < from.column ? 2 : 3);
    const auto cell = static_cast<std::size_t>(from.row * columns_ + from.column);
    return (cell * 4 + static_cast<std::size_t>(direction)) * 2 + (strong ? 1 : 0);
  }

  ObjGeneration& generation_;
  LineBoard lines_;
  int columns_;
  // Per test: kNotMade, kNoMove, or where in lined_ its pieces are.
  std::vector<int> slots_;
  std::deque<std::vector<Obj*>> lined_;  // a deque: what Test returned stays where it is
};

// The pieces the swap of a and b lines up (either way round), or null when it is no move.
const std::vector<Obj*>* LinedUp(MoveTests& tests, Obj& a, Obj& b, bool strong) {
  if (const std::vector<Obj*>* lined = tests.Test(a, b, strong)) return lined;
  return tests.Test(b, a, strong);
}

// Special pairs first, then moves that use or make a special, then the most goal pieces, then
// the most pieces lined up.
std::tuple<bool, bool, int, int> GreedyRank(const Swap& swap) {
  return std::make_tuple(swap.specialPair, swap.strong, swap.goalPieces, swap.lined);
}

class RandomBot final : public Bot {
 public:
  std::optional<Swap> Choose(GameScene& scene, sf::Random& random) override {
    const std::vector<Swap> swaps = CandidateSwaps(scene, false);
    if (swaps.empty()) return std::nullopt;
    return swaps[static_cast<std::size_t>(random.Range(0, static_cast<int>(swaps.size())))];
  }
};

class GreedyBot final : public Bot {
 public:
  std::optional<Swap> Choose(GameScene& scene, sf::Random& random) override {
    const std::vector<Swap> swaps = CandidateSwaps(scene);
    if (swaps.empty()) return std::nullopt;
    const auto rank = GreedyRank;
    const auto best =
        rank(*std::max_element(swaps.begin(), swaps.end(),
                               [&](const Swap& a, const Swap& b) { return rank(a) < rank(b); }));
    std::vector<Swap> ties;
    std::copy_if(swaps.begin(), swaps.end(), std::back_inserter(ties),
                 [&](const Swap& swap) { return rank(swap) == best; });
    return ties[static_cast<std::size_t>(random.Range(0, static_cast<int>(ties.size())))];
  }
};

}  // namespace

std::vector<Swap> CandidateSwaps(GameScene& scene, bool ranked) {
  MoveTests tests(scene);
  const std::string& goalKey = scene.gameManager().ui().currentTarget().key;
  std::vector<Swap> swaps;
  for (const auto& [a, b] : SwappablePairs(scene)) {
    const std::vector<Obj*>* lined = LinedUp(tests, *a, *b, false);
    if (!lined) continue;
    Swap swap;
    swap.from = a->data.cell();
    swap.to = b->data.cell();
    if (!ranked) {
      swaps.push_back(std::move(swap));
      continue;
    }
    swap.specialPair = a->data.skillType != SkillType::None && b->data.skillType != SkillType::None;
    swap.strong = LinedUp(tests, *a, *b, true) != nullptr;
    swap.lined = static_cast<int>(lined->size());
    for (const Obj* piece : *lined) swap.linedCells.push_back(piece->data.cell());
    swap.goalPieces =
        static_cast<int>(std::count_if(lined->begin(), lined->end(), [&](const Obj* piece) {
          return !goalKey.empty() && piece->data.key == goalKey;
        }));
    swaps.push_back(std::move(swap));
  }
  return swaps;
}

std::unique_ptr<Bot> MakeBot(std::string_view name) {
  if (name == "random") return std::make_unique<RandomBot>();
  if (name == "greedy") return std::make_unique<GreedyBot>();
  if (name == "goal") return MakeGoalBot();
  return nullptr;
}

}  // namespace sweetfall::sim
