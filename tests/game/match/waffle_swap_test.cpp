// A waffle (goal type 4) swapped into the bottom rows is collected 0.3 s after the swap, at the
// same moment the swap's match test runs: the partner's line must still be removed, and the
// board must fill the waffle's cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/match/piece_level.h"
#include "tests/support/board_fixture.h"

namespace sweetfall {
namespace {

using testing::BoardFixture;
using testing::LevelSource;

TEST(WaffleSwap, ThePartnersLineIsRemovedWhenTheWaffleIsCollected) {
  // The waffle moves down into row 0; the A moving up lines up with the two beside it.
  LevelSource level = testing::PieceLevel({"B C B", "A H A", "C A C"}, {}, {"D", "E", "F"});
  level.type = 4;
  BoardFixture board(level);
  ASSERT_TRUE(board.Swap({1, 1}, {0, 1}));
  ASSERT_TRUE(board.Settle());

  const std::vector<std::string> sounds = board.app().TakeSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "obj_waffle_collect"), sounds.end());
  for (const std::string& row : board.ObjRows()) {
    EXPECT_EQ(row.find('A'), std::string::npos) << "the line of A stayed: " << row;
    EXPECT_EQ(row.find('.'), std::string::npos) << "a cell stayed empty: " << row;
  }
}

}  // namespace
}  // namespace sweetfall
