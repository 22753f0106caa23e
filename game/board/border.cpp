/*
 * Chooses border pieces by testing every floor cell against one table of neighbour patterns, then
 * places each piece by its type, direction and half. BorderPieces yields cell-relative
 * descriptions without any world size, and EdgeOffset later turns one into a shift from the cell's
 * centre. The two must agree on what a direction means for each type, so a changed rule needs a
 * matching change in the offsets.
 */
#include "game/board/border.h"

#include <array>

namespace sweetfall {
namespace {

using Dir = CornerDirectionType;

// One border rule: the piece is placed when every listed neighbour (offsets from the cell) is
// empty and every `full` neighbour is not.
struct Neighbour {
  // Row 0 is the lowest row on screen, so a positive dr points up.
  int dr;
  int dc;
};
struct Rule {
  std::array<Neighbour, 3> empty;
  // The counts tell how many array entries are real. Unused entries are {0, 0}, the cell itself,
  // which has a floor tile, so an emptyCount set too high makes its rule fail for every cell.
  int emptyCount;
  std::array<Neighbour, 1> full;
  int fullCount;
  EdgeType type;
  Dir direction;
  EdgeABType ab;
};

constexpr Neighbour kLeft{0, -1};
constexpr Neighbour kRight{0, 1};
constexpr Neighbour kUp{1, 0};
constexpr Neighbour kDown{-1, 0};
constexpr Neighbour kUpLeft{1, -1};
constexpr Neighbour kUpRight{1, 1};
constexpr Neighbour kDownLeft{-1, -1};
constexpr Neighbour kDownRight{-1, 1};

// A straight half is placed on the side where the border runs on into a full neighbour. Two cells
// side by side share a top edge this way: the left one gets its B half, the right one its A half.
// An Interior rule looks only at a horizontal empty neighbour and the full cell above or below
// that, so a notch with three full cells gets one piece, not two.
constexpr std::array<Rule, 16> kRules{{
    {{kLeft, kUp, kUpLeft}, 3, {}, 0, EdgeType::OutSide, Dir::Left, EdgeABType::A},
    {{kRight, kUp, kUpRight}, 3, {}, 0, EdgeType::OutSide, Dir::Top, EdgeABType::A},
    {{kLeft, kDown, kDownLeft}, 3, {}, 0, EdgeType::OutSide, Dir::Bot, EdgeABType::A},
    {{kRight, kDown, kDownRight}, 3, {}, 0, EdgeType::OutSide, Dir::Right, EdgeABType::A},
    {{kUp, kUpRight}, 2, {kRight}, 1, EdgeType::Line, Dir::Top, EdgeABType::B},
    {{kUpLeft, kUp}, 2, {kLeft}, 1, EdgeType::Line, Dir::Top, EdgeABType::A},
    {{kDown, kDownRight}, 2, {kRight}, 1, EdgeType::Line, Dir::Bot, EdgeABType::B},
    {{kDownLeft, kDown}, 2, {kLeft}, 1, EdgeType::Line, Dir::Bot, EdgeABType::A},
    {{kLeft, kUpLeft}, 2, {kUp}, 1, EdgeType::Line, Dir::Left, EdgeABType::B},
    {{kDownLeft, kLeft}, 2, {kDown}, 1, EdgeType::Line, Dir::Left, EdgeABType::A},
    {{kRight, kUpRight}, 2, {kUp}, 1, EdgeType::Line, Dir::Right, EdgeABType::B},
    {{kDownRight, kRight}, 2, {kDown}, 1, EdgeType::Line, Dir::Right, EdgeABType::A},
    {{kRight}, 1, {kDownRight}, 1, EdgeType::Interior, Dir::Top, EdgeABType::A},
    {{kLeft}, 1, {kDownLeft}, 1, EdgeType::Interior, Dir::Left, EdgeABType::A},
    {{kRight}, 1, {kUpRight}, 1, EdgeType::Interior, Dir::Right, EdgeABType::A},
    {{kLeft}, 1, {kUpLeft}, 1, EdgeType::Interior, Dir::Bot, EdgeABType::A},
}};

}  // namespace

std::vector<EdgePiece> BorderPieces(Size board, const HasFloorTile& hasFloor) {
  const auto empty = [&](int row, int column) {
    const bool onBoard = row >= 0 && row < board.height && column >= 0 && column < board.width;
    // The bounds test comes first, so hasFloor is not asked about cells off the board.
    return !onBoard || !hasFloor(row, column);
  };
  std::vector<EdgePiece> pieces;
  for (int column = 0; column < board.width; ++column) {
    for (int row = 0; row < board.height; ++row) {
      if (empty(row, column)) continue;
      // Rules are not exclusive, so the loop goes on after a match: a lone cell matches the first
      // four and takes four OutSide corners.
      for (const Rule& rule : kRules) {
        bool holds = true;
        for (int i = 0; i < rule.emptyCount && holds; ++i) {
          holds = empty(row + rule.empty[i].dr, column + rule.empty[i].dc);
        }
        for (int i = 0; i < rule.fullCount && holds; ++i) {
          holds = !empty(row + rule.full[i].dr, column + rule.full[i].dc);
        }
        if (holds) pieces.push_back({{row, column}, rule.type, rule.direction, rule.ab});
      }
    }
  }
  return pieces;
}

// The same direction names different corners by type: Left is the upper-left corner for OutSide
// but the lower-left one for Interior. With gridSize 0.76, corners lie 0.38 out on both axes; a
// Line lies 0.38 out and 0.19 along its edge, towards the left or bottom for A and the right or
// top for B.
sf::Vec3 EdgeOffset(const EdgePiece& piece, float gridSize) {
  const float e = gridSize * 0.5f;
  const float h = e * 0.5f;
  const bool b = piece.ab == EdgeABType::B;
  switch (piece.type) {
    case EdgeType::OutSide:
      switch (piece.direction) {
        case Dir::Left:
          return {-e, e, 0.0f};
        case Dir::Top:
          return {e, e, 0.0f};
        case Dir::Right:
          return {e, -e, 0.0f};
        case Dir::Bot:
          return {-e, -e, 0.0f};
      }
      break;
    case EdgeType::Interior:
      switch (piece.direction) {
        case Dir::Left:
          return {-e, -e, 0.0f};
        case Dir::Top:
          return {e, -e, 0.0f};
        case Dir::Right:
          return {e, e, 0.0f};
        case Dir::Bot:
          return {-e, e, 0.0f};
      }
      break;
    case EdgeType::Line:
      switch (piece.direction) {
        case Dir::Left:
          return {-e, b ? h : -h, 0.0f};
        case Dir::Top:
          return {b ? h : -h, e, 0.0f};
        case Dir::Right:
          return {e, b ? h : -h, 0.0f};
        case Dir::Bot:
          return {b ? h : -h, -e, 0.0f};
      }
      break;
  }
  return {};
}

}  // namespace sweetfall
