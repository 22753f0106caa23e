// The border pieces a board of floor tiles and holes gets, and where they sit.

#include "game/board/border.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace sweetfall {
namespace {

using ::testing::ElementsAre;
using Dir = CornerDirectionType;

// A board written top row first: '#' has a floor tile, '.' is a hole.
struct TextBoard {
  // Needs at least one row, and rows of equal length, because size() takes the width from the
  // first.
  std::vector<std::string> rows;

  Size size() const {
    return {static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
  }
  // Rows are stored top first while row 0 is the bottom one, so the index is flipped: in {"#.",
  // "##"}, row 1 reads "#." and (1, 1) is a hole. The cell has to lie on the board, as the
  // indexing does not check it.
  bool HasFloor(int row, int column) const {
    return rows[rows.size() - 1 - static_cast<std::size_t>(row)]
               [static_cast<std::size_t>(column)] == '#';
  }
  std::vector<EdgePiece> Border() const {
    return BorderPieces(size(), [this](int row, int column) { return HasFloor(row, column); });
  }
};

// Keeps the pieces in their original order, which the ElementsAre checks rely on.
std::vector<EdgePiece> OfType(const std::vector<EdgePiece>& pieces, EdgeType type) {
  std::vector<EdgePiece> found;
  std::copy_if(pieces.begin(), pieces.end(), std::back_inserter(found),
               [type](const EdgePiece& piece) { return piece.type == type; });
  return found;
}

// The corner pieces already cover the whole outline of a lone cell, so it gets no line pieces.
TEST(BorderTest, SingleCellGetsTheFourOutsideCornersInRuleOrder) {
  EXPECT_THAT(TextBoard{{"#"}}.Border(),
              ElementsAre(EdgePiece{{0, 0}, EdgeType::OutSide, Dir::Left, EdgeABType::A},
                          EdgePiece{{0, 0}, EdgeType::OutSide, Dir::Top, EdgeABType::A},
                          EdgePiece{{0, 0}, EdgeType::OutSide, Dir::Bot, EdgeABType::A},
                          EdgePiece{{0, 0}, EdgeType::OutSide, Dir::Right, EdgeABType::A}));
}

TEST(BorderTest, FullBoardHasOutsideCornersAndLinesAlongTheEdgesOnly) {
  const std::vector<EdgePiece> border = TextBoard{{"###", "###", "###"}}.Border();
  EXPECT_TRUE(OfType(border, EdgeType::Interior).empty());
  // The order shows the cells being visited column by column, each from the bottom up: (0, 0), (2,
  // 0), (0, 2), (2, 2).
  EXPECT_THAT(OfType(border, EdgeType::OutSide),
              ElementsAre(EdgePiece{{0, 0}, EdgeType::OutSide, Dir::Bot, EdgeABType::A},
                          EdgePiece{{2, 0}, EdgeType::OutSide, Dir::Left, EdgeABType::A},
                          EdgePiece{{0, 2}, EdgeType::OutSide, Dir::Right, EdgeABType::A},
                          EdgePiece{{2, 2}, EdgeType::OutSide, Dir::Top, EdgeABType::A}));
  // Four half edges per side: the corner cells give the inner half, the middle cells both.
  const std::vector<EdgePiece> lines = OfType(border, EdgeType::Line);
  // Four corner cells with two halves each and four middle cells with two halves each: 8 + 8 = 16.
  EXPECT_EQ(lines.size(), 16u);
  for (const EdgePiece& line : lines) {
    EXPECT_TRUE(line.cell.row != 1 || line.cell.column != 1) << "the centre cell has no edge";
  }
  // The bottom-left corner cell: its corner piece, then the inner halves of its two edges.
  std::vector<EdgePiece> corner;
  std::copy_if(border.begin(), border.end(), std::back_inserter(corner),
               [](const EdgePiece& piece) {
                 return piece.cell == Cell{0, 0};
               });
  // The B halves are the right half of the bottom edge and the upper half of the left edge. The A
  // halves next to the corner are missing because the corner piece takes their place.
  EXPECT_THAT(corner, ElementsAre(EdgePiece{{0, 0}, EdgeType::OutSide, Dir::Bot, EdgeABType::A},
                                  EdgePiece{{0, 0}, EdgeType::Line, Dir::Bot, EdgeABType::B},
                                  EdgePiece{{0, 0}, EdgeType::Line, Dir::Left, EdgeABType::B}));
}

// Interior pieces belong to a floor cell beside the hole. For the notch at (1, 1) that is cell (1,
// 0) with Top, whose offset (e, -e) points to its lower right corner, where the floor turns
// inwards.
TEST(BorderTest, ConcaveCornersGetInteriorPiecesOnTheirCorners) {
  // A notch at the top right: one concave corner.
  EXPECT_THAT(OfType(TextBoard{{"#.", "##"}}.Border(), EdgeType::Interior),
              ElementsAre(EdgePiece{{1, 0}, EdgeType::Interior, Dir::Top, EdgeABType::A}));

  // A hole in the middle: its four corners, each covered by one interior piece.
  const float gridSize = 0.76f;
  // Exactly half of gridSize, so sums such as -gridSize + e give -e without rounding and the set
  // can compare floats for equality.
  const float e = gridSize / 2;
  // A set, because only the positions matter here and not the order in which the pieces are made.
  std::set<std::pair<float, float>> corners;
  for (const EdgePiece& piece :
       OfType(TextBoard{{"###", "#.#", "###"}}.Border(), EdgeType::Interior)) {
    const sf::Vec3 offset = EdgeOffset(piece, gridSize);
    // Positions relative to the hole's centre at (1, 1).
    corners.insert({static_cast<float>(piece.cell.column - 1) * gridSize + offset.x,
                    static_cast<float>(piece.cell.row - 1) * gridSize + offset.y});
  }
  EXPECT_EQ(corners, (std::set<std::pair<float, float>>{{-e, -e}, {-e, e}, {e, -e}, {e, e}}));
}

// Offsets run from the cell's centre, with e as half a cell. An outside piece sits on a corner,
// for instance Left at the top left, and an interior piece with the same direction has the
// opposite y. For lines the direction picks the side, and A or B picks the half: A is the left or
// lower one, B the right or upper one, centred e / 2 = 0.19 from the middle of that side.
TEST(BorderTest, OffsetsFollowTypeDirectionAndHalf) {
  const float e = 0.38f;
  const struct {
    EdgeType type;
    Dir direction;
    EdgeABType ab;
    float x, y;
  } cases[] = {
      {EdgeType::OutSide, Dir::Left, EdgeABType::A, -e, e},
      {EdgeType::OutSide, Dir::Top, EdgeABType::A, e, e},
      {EdgeType::OutSide, Dir::Right, EdgeABType::A, e, -e},
      {EdgeType::OutSide, Dir::Bot, EdgeABType::A, -e, -e},
      {EdgeType::Interior, Dir::Left, EdgeABType::A, -e, -e},
      {EdgeType::Interior, Dir::Top, EdgeABType::A, e, -e},
      {EdgeType::Interior, Dir::Right, EdgeABType::A, e, e},
      {EdgeType::Interior, Dir::Bot, EdgeABType::A, -e, e},
      {EdgeType::Line, Dir::Left, EdgeABType::A, -e, -e / 2},
      {EdgeType::Line, Dir::Left, EdgeABType::B, -e, e / 2},
      {EdgeType::Line, Dir::Top, EdgeABType::A, -e / 2, e},
      {EdgeType::Line, Dir::Top, EdgeABType::B, e / 2, e},
      {EdgeType::Line, Dir::Right, EdgeABType::A, e, -e / 2},
      {EdgeType::Line, Dir::Right, EdgeABType::B, e, e / 2},
      {EdgeType::Line, Dir::Bot, EdgeABType::A, -e / 2, -e},
      {EdgeType::Line, Dir::Bot, EdgeABType::B, e / 2, -e},
  };
  for (const auto& c : cases) {
    // The cell (0, 0) is only a placeholder for the piece's position; the expected offsets depend
    // on type, direction, half and the cell size 0.76.
    const sf::Vec3 offset = EdgeOffset({{0, 0}, c.type, c.direction, c.ab}, 0.76f);
    EXPECT_FLOAT_EQ(offset.x, c.x) << static_cast<int>(c.type) << static_cast<int>(c.direction);
    EXPECT_FLOAT_EQ(offset.y, c.y) << static_cast<int>(c.type) << static_cast<int>(c.direction);
  }
}

}  // namespace
}  // namespace sweetfall
