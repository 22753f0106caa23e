#pragma once
// A level design recipe: what a generated level holds and how its board is shaped. The generator
// turns a recipe and a seed into a level file, and records both in the file, so the level can be
// made again or edited by hand from its recipe.
//
// Text form, words separated by spaces (the order is free, every word is needed but extras):
//   goal=collect:C4 shape=diamond sym=mirror size=9x9 colours=5 moves=26 density=2
//   extras=dome,portal
// Parse throws std::invalid_argument naming the word that is wrong.

#include <string>
#include <string_view>
#include <vector>

namespace sweetfall::levels {

// The goal of the level, by the game's goal types 1 to 8.
enum class Goal { Spread = 1, Collect, Free, Bring, Cake, Berry, Fish, Choco };

// The board outline; holes are solid ("N") unless a feature asks for gaps.
enum class Shape { Rect, Diamond, Hourglass, Cross, Ring, Notched, Pillars, Arch };

// How the layer patterns repeat over the board.
enum class Symmetry { None, Mirror, Rotate, Quad };

// Things a level may hold besides its goal; each is placed on its own cells.
enum class Extra {
  Net,       // sugar net "B" over pieces
  Lock,      // licorice locks "L1", "L2"
  Dome,      // glass domes "A1".."A3"
  Toffee,    // toffee layers "B1".."B4"
  Curtain,   // curtains "CL1" heads with "CL2" below
  Ice,       // ice "ICE1".."ICE3" on cells without a collectible
  Crate,     // crates "BX1".."BX3"
  Chain,     // chained pieces around a padlock "SJ.."
  Caramel,   // caramel candies that do not fall ("A_B"..)
  Jar,       // jam jars "MFG1", "MFG2" that spread jam
  Jam,       // spreading jam "D" on a level of another goal
  Ball,      // the magic ball "MQ"
  Bomb,      // a colour bomb "CB" on the opening board
  Specials,  // line and area specials on the opening board
  Portal,    // a row of holes crossed by portals
  Gap,       // cells that pieces fall through ("E")
  DropIn,    // cells that start empty and fill from above ("K")
};

struct Recipe {
  Goal goal = Goal::Collect;
  std::string goalKey;  // the goal's piece or collectible key ("C4", "S2", "MB3", "YU1", ...)
  Shape shape = Shape::Rect;
  Symmetry symmetry = Symmetry::Mirror;
  int width = 9;
  int height = 9;
  int colours = 5;
  int moves = 25;
  int density = 1;  // 1 to 3: how much of the goal and of each extra the board holds
  std::vector<Extra> extras;

  bool Has(Extra extra) const;
  // One step easier: less density, else one extra fewer, else a plain rectangle; the same
  // recipe when it is as easy as it gets.
  Recipe Easier() const;
  std::string ToText() const;
  static Recipe Parse(std::string_view text);
  friend bool operator==(const Recipe&, const Recipe&) = default;
};

std::string_view GoalName(Goal goal);
std::string_view ExtraName(Extra extra);
// The goal key a recipe of this goal gets when its text names none.
std::string_view DefaultGoalKey(Goal goal);

}  // namespace sweetfall::levels
