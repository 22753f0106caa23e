#pragma once
// The bot that plays for the level's goal, the strong bot of the balance tool: it combines two
// specials when it can, and otherwise weighs each move by what it does for the goal (goal cells
// and goal pieces its match reaches: ice over a collectible, jam that spreads, blockers over
// cherries, cakes, fish, chocolate and strawberry boxes hit from the side, cells under a waffle),
// by the special it makes and by the pieces it lines up. Ties are drawn at random.

#include <memory>

#include "app/sim/bots.h"

namespace sweetfall::sim {

std::unique_ptr<Bot> MakeGoalBot();

}  // namespace sweetfall::sim
