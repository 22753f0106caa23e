#pragma once
// Which recipe each generated level gets. The hand-written plan (content/level_plan.txt, lines
// "N|recipe") names the recipes of the early levels, where each new thing comes alone on an easy
// level before it returns in mixes; every later level gets a recipe drawn from its own number,
// so the goals take turns in each run of eight levels and boards grow fuller, with more extras,
// further along the range.

#include <cstdint>
#include <filesystem>
#include <map>

#include "tools/levels/recipe.h"

namespace sweetfall::levels {

inline constexpr int kLastLevel = 1450;

// Reads the plan; std::invalid_argument names the line that is wrong.
std::map<int, Recipe> ReadPlan(const std::filesystem::path& file);

// The recipe of level `number` when the plan has none.
Recipe DrawnRecipe(int number);

// The seed a level is first made with.
inline std::uint64_t FirstSeed(int number) { return static_cast<std::uint64_t>(number); }

}  // namespace sweetfall::levels
