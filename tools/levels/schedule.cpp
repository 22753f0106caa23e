/*
 * Reads hand-written recipes from a plan file and makes up a recipe for a level number by seeded
 * random draws. DrawnRecipe seeds its generator from the number, so a level gets the same recipe
 * each time. The goal comes from a separate shuffle shared by a run of eight levels, while
 * Progress shifts the odds towards harder choices. The other draws take turns on one generator, so
 * adding, dropping or moving one changes what later draws give.
 */
#include "tools/levels/schedule.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/random.h"

namespace sweetfall::levels {
namespace {

constexpr std::array kGoals{Goal::Spread, Goal::Collect, Goal::Free, Goal::Bring,
                            Goal::Cake,   Goal::Berry,   Goal::Fish, Goal::Choco};
constexpr std::array kShapes{Shape::Rect, Shape::Diamond, Shape::Hourglass, Shape::Cross,
                             Shape::Ring, Shape::Notched, Shape::Pillars,   Shape::Arch};
// Draw gives each entry an equal chance, so a repeat acts as a weight: Mirror comes up two times
// in five. kWidths uses the same trick to favour 9.
constexpr std::array kSymmetries{Symmetry::Mirror, Symmetry::Mirror, Symmetry::Rotate,
                                 Symmetry::Quad, Symmetry::None};
constexpr std::array kExtras{
    Extra::Net,   Extra::Lock,     Extra::Dome,    Extra::Toffee, Extra::Curtain, Extra::Ice,
    Extra::Crate, Extra::Chain,    Extra::Caramel, Extra::Jar,    Extra::Jam,     Extra::Ball,
    Extra::Bomb,  Extra::Specials, Extra::Portal,  Extra::Gap,    Extra::DropIn};
const std::array<const char*, 7> kCollectibles{"C1", "C2H", "C2V", "C4", "C6H", "C6V", "C9"};
const std::array<const char*, 3> kCakes{"S3", "S2", "S1"};
const std::array<const char*, 3> kFish{"YU1", "YU2", "YU3"};
constexpr std::array kWidths{6, 7, 7, 8, 8, 9, 9, 9, 5};

// A position through the generated range, 0 at its start and 1 at its end.
float Progress(int number) {
  return std::clamp(static_cast<float>(number - 61) / static_cast<float>(kLastLevel - 61), 0.0f,
                    1.0f);
}

// The goal of `number`: each run of eight levels holds every goal once, in an order of its own.
Goal GoalOf(int number) {
  std::array order = kGoals;
  // Levels with the same quotient shuffle alike: 64 to 71 all seed with 8 and get one order, from
  // which number % 8 picks a different slot for each.
  sf::Random shuffle(0x5eed0000u + static_cast<std::uint64_t>(number / 8));
  for (std::size_t i = order.size() - 1; i > 0; --i) {
    std::swap(order[i], order[static_cast<std::size_t>(shuffle.Range(0, static_cast<int>(i) + 1))]);
  }
  return order[static_cast<std::size_t>(number % 8)];
}

template <class T, std::size_t N>
T Draw(const std::array<T, N>& choices, sf::Random& random) {
  return choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(N)))];
}

// Bigger collectibles and stronger pieces come later in the range.
template <std::size_t N>
std::string DrawUpTo(const std::array<const char*, N>& choices, float progress,
                     sf::Random& random) {
  // At least two choices are open from the start, and the whole list before halfway. With seven
  // entries, progress 0.25 gives 1 + int(3.5) = 4, so the first four can be drawn. The arrays must
  // therefore stay in order of difficulty.
  const int reach = std::clamp(1 + static_cast<int>(progress * 2.0f * N), 2, static_cast<int>(N));
  return choices[static_cast<std::size_t>(random.Range(0, reach))];
}

int BaseMoves(Goal goal) {
  switch (goal) {
    case Goal::Spread:
      return 34;
    case Goal::Berry:
      return 26;
    case Goal::Free:
    case Goal::Choco:
      return 22;
    default:
      return 24;
  }
}

}  // namespace

// Blank lines and lines starting with # are skipped but still counted, so reported line numbers
// match the file. If a level is listed twice, the later recipe replaces the earlier one.
std::map<int, Recipe> ReadPlan(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::invalid_argument(fmt::format("cannot read the plan {}", file.string()));
  std::map<int, Recipe> plan;
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (line.empty() || line.front() == '#') continue;
    const std::size_t bar = line.find('|');
    try {
      if (bar == std::string::npos) throw std::invalid_argument("expected N|recipe");
      const int number = std::stoi(line.substr(0, bar));
      if (number < 1 || number > kLastLevel) throw std::invalid_argument("no such level");
      plan[number] = Recipe::Parse(line.substr(bar + 1));
    } catch (const std::exception& error) {
      // Failures from stoi and Recipe::Parse end up here too, so they also carry the file and
      // line.
      throw std::invalid_argument(
          fmt::format("{}:{}: {}", file.string(), lineNumber, error.what()));
    }
  }
  return plan;
}

Recipe DrawnRecipe(int number) {
  sf::Random random(0xdeed0000u + static_cast<std::uint64_t>(number));
  const float p = Progress(number);
  Recipe recipe;
  recipe.goal = GoalOf(number);
  switch (recipe.goal) {
    case Goal::Collect:
      recipe.goalKey = DrawUpTo(kCollectibles, p, random);
      break;
    case Goal::Cake:
      recipe.goalKey = DrawUpTo(kCakes, p, random);
      break;
    case Goal::Fish:
      recipe.goalKey = DrawUpTo(kFish, p, random);
      break;
    default:
      recipe.goalKey = std::string(DefaultGoalKey(recipe.goal));
      break;
  }
  recipe.shape = Draw(kShapes, random);
  recipe.symmetry = Draw(kSymmetries, random);
  recipe.width = Draw(kWidths, random);
  // Range leaves out its upper bound: widths up to 8 get a height of 7 to 9, width 9 gets 8 or 9.
  recipe.height = random.Range(std::max(7, recipe.width - 1), 10);
  // The second value is drawn only if the first misses six colours. At p = 0 that gives six 10%,
  // four 13.5% (0.9 * 0.15) and five the rest.
  recipe.colours = random.Value() < 0.1f + 0.15f * p ? 6 : random.Value() < 0.15f ? 4 : 5;
  recipe.density =
      1 + (random.Value() < 0.3f + 0.5f * p ? 1 : 0) + (random.Value() < 0.6f * p ? 1 : 0);
  const int extras = 1 + (random.Value() < p ? 1 : 0) + (random.Value() < 0.5f * p ? 1 : 0);
  while (static_cast<int>(recipe.extras.size()) < extras) {
    const Extra extra = Draw(kExtras, random);
    // The magic ball is kept off levels whose refill queues goal pieces: a ball firing while
    // the refill reuses one of its targets for a waffle or a fish fails on that piece.
    const bool queuesGoalPieces = recipe.goal == Goal::Bring || recipe.goal == Goal::Fish;
    // A clashing extra is dropped and drawn again. This ends because at most two are already held
    // and the goal rules out at most one more of the seventeen.
    const bool clash = recipe.Has(extra) || (extra == Extra::Jam && recipe.goal == Goal::Spread) ||
                       (extra == Extra::Ball && queuesGoalPieces);
    if (!clash) recipe.extras.push_back(extra);
  }
  // Harder boards get more moves, and four colours cost three. Spread with density 2, two extras
  // and six colours gets 34 + 3 + 4 + 3 = 44.
  recipe.moves =
      BaseMoves(recipe.goal) + 3 * (recipe.density - 1) + 2 * extras + 3 * (recipe.colours - 5);
  return recipe;
}

}  // namespace sweetfall::levels
