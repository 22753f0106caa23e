// Ulti's shuffle planning: the sixteen templates of a guaranteed move and the random
// permutations the shuffle and the hint search use.

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/random.h"
#include "game/match/obj_generation.h"
#include "game/match/ulti.h"

namespace sweetfall {

namespace {

// One template, as offsets from the starting cell P = (x, y): the change cell A that P moves
// into, and the two cells B and C that line up with A once three candies of one colour stand
// at P, B and C.
struct MoveTemplate {
  Cell a, b, c;
};

// Tried in this order; rows first in each offset, as cells are (row, column).
constexpr std::array<MoveTemplate, 16> kTemplates{{
    // P moves down or up into the middle of a row of three.
    {{-1, 0}, {-1, -1}, {-1, 1}},
    {{1, 0}, {1, -1}, {1, 1}},
    // P moves left or right into the middle of a column of three.
    {{0, -1}, {-1, -1}, {1, -1}},
    {{0, 1}, {-1, 1}, {1, 1}},
    // P moves down or up onto the end of a row of three.
    {{-1, 0}, {-1, 1}, {-1, 2}},
    {{-1, 0}, {-1, -1}, {-1, -2}},
    {{1, 0}, {1, 1}, {1, 2}},
    {{1, 0}, {1, -1}, {1, -2}},
    // P moves left or right onto the end of a column of three.
    {{0, -1}, {-1, -1}, {-2, -1}},
    {{0, -1}, {1, -1}, {2, -1}},
    {{0, 1}, {-1, 1}, {-2, 1}},
    {{0, 1}, {1, 1}, {2, 1}},
    // P moves along its own line onto the end of a line of three.
    {{-1, 0}, {-2, 0}, {-3, 0}},
    {{1, 0}, {2, 0}, {3, 0}},
    {{0, -1}, {0, -2}, {0, -3}},
    {{0, 1}, {0, 2}, {0, 3}},
}};

Cell Offset(int x, int y, Cell by) { return {x + by.row, y + by.column}; }

template <class T>
void Permute(sf::Random& random, std::vector<T>& items) {
  const int n = static_cast<int>(items.size());
  for (int i = 0; i < n; ++i) {
    std::swap(items[static_cast<std::size_t>(i)],
              items[static_cast<std::size_t>(random.Range(i, n))]);
  }
}

}  // namespace

std::optional<ShuffleData> Ulti::GetConnectionPos(int x, int y, const std::vector<Cell>& pos_List) {
  for (const MoveTemplate& shape : kTemplates) {
    const Cell a = Offset(x, y, shape.a);
    const Cell b = Offset(x, y, shape.b);
    const Cell c = Offset(x, y, shape.c);
    if (PD_IsShuffleEndDropPos_X({a, b, c}, pos_List)) {
      return ShuffleData{{Cell{x, y}, b, c}, a};
    }
  }
  return std::nullopt;
}

bool Ulti::PD_IsShuffleEndDropPos_X(const std::vector<Cell>& tPos,
                                    const std::vector<Cell>& pos_List) {
  return std::all_of(tPos.begin(), tPos.end(), [&pos_List](const Cell& cell) {
    return std::find(pos_List.begin(), pos_List.end(), cell) != pos_List.end();
  });
}

void Ulti::UpsetArr(sf::Random& random, std::vector<Cell>& arr) { Permute(random, arr); }
void Ulti::UpsetArr(sf::Random& random, std::vector<Obj*>& arr) { Permute(random, arr); }
void Ulti::UpsetArr(sf::Random& random, std::vector<std::string_view>& arr) { Permute(random, arr); }

}  // namespace sweetfall
