// Starting counts of the level goal per goal type, the type-3 rewrite of uncovered "J" pieces
// and the level flags found on the board.

#include "game/level/level_goal.h"

#include <string>

#include <gtest/gtest.h>

#include "game/level/level_file.h"
#include "game/level/level_flags.h"
#include "tests/support/level_fixture.h"

namespace sweetfall {
namespace {

using testing::FixtureFieldNames;
using testing::kLevel7File;
using testing::LevelSource;
using Json = LevelSource::Json;

// ParseLevelFile also works out the starting count and rewrites the pieces, so the tests below see
// both through the parsed model.
LevelFile Parse(const LevelSource& level) {
  return ParseLevelFile(level.ToText(), kLevel7File, FixtureFieldNames());
}

// The goal list gets one entry. For types 1, 2, 3 and 5 the tests write 0 to have the board
// counted.
LevelSource WithGoal(int type, const char* key, int value) {
  LevelSource level;
  level.type = type;
  level.targets = Json::array({Json{{key, value}}});
  return level;
}

// Goal type 1 over 6 x 10 = 60 cells: 6 without floor ("N"), 4 of floor "E", 5 already "D".
LevelSource SpreadLevel(int writtenValue) {
  LevelSource level = WithGoal(1, "D", writtenValue);
  // 60 cells minus 6 "N" and 4 "E" leave 50 that can be covered. The down layer holds five "D",
  // none of them on an excluded cell; its "D1" has another key and does not count. The starting
  // count is therefore 50 - 5 = 45.
  level.floor = {"N N N N N N A A A A", "E E E E A A A A A A", "A A A A A A A A A A",
                 "A A A A A A A A A A", "A A A A A A A A A A", "A A A A A A A A A A"};
  level.down = {"N N N N N N N N N N", "N N N N D D N N N N", "N N N N N N N N N N",
                "N D N N N N N N N N", "N N N N N N N N N D", "D N N N N N N D1 N N"};
  return level;
}

// Four "J" pieces, three under top blockers and one uncovered (file row 0, column 0).
LevelSource CherryLevel(int writtenValue) {
  LevelSource level = WithGoal(3, "J", writtenValue);
  // Both "I1" and "I2" cover the piece below them, which leaves 3 of the 4 "J" pieces to count.
  level.top = {"N I1", "I1 N", "I2 N"};
  level.obj = {"J#@#0#@# J#@#0#@#", "J#@#0#@# @#@#0#@#", "J#@#0#@# @#@#0#@#"};
  return level;
}

TEST(LevelGoalTest, StartingCountPerGoalType) {
  struct Case {
    const char* name;
    LevelSource level;
    int value;
    int totalValue;
  };
  LevelSource collectibles = WithGoal(2, "C1", 0);
  // "C2#0" counts although the goal names "C1": the collect key only has to differ from "N", which
  // gives 3.
  collectibles.collect = {"C1#0 C1", "N N", "N C2#0"};
  LevelSource stages = WithGoal(5, "S4", 0);
  // The two "S1" cells and "S3" count towards a goal named "S4"; "SJ1" and "S5" do not, so the
  // result is 3.
  stages.obj = {"S1 S1#@#@#@", "S3 SJ1", "S5 @#@#0#@#"};
  LevelSource boxes = WithGoal(6, "CM", 5);
  // Only a "CM" cell whose part 1 is "1" is an anchor. There are two of them, so the count is 2 *
  // 9 = 18; "CM#0" and the bare "CM" add nothing.
  boxes.obj = {"CM#1#@#@ CM#0#@#@", "CM CM#1", "@#@#0#@# @#@#0#@#"};
  LevelSource unwrittenBoxes = boxes;
  unwrittenBoxes.targets = Json::array({Json{{"CM", 0}}});

  // Only the counted spread goal fills totalValue. With a written count of 10 it stays 0, even on
  // the same board.
  const Case cases[] = {
      {"spread: playable cells minus those already covered", SpreadLevel(0), 45, 50},
      {"spread with a written count", SpreadLevel(10), 10, 0},
      {"collectibles: every cell whose collect key is not N", collectibles, 3, 0},
      {"covered cherries only", CherryLevel(0), 3, 0},
      {"cherries with a written count", CherryLevel(4), 4, 0},
      {"all four stage pieces, no others", stages, 3, 0},
      {"boxes: nine per anchor, the written count ignored", boxes, 18, 0},
      {"boxes written with 0", unwrittenBoxes, 18, 0},
      {"waffles need a written count", WithGoal(4, "H", 0), 0, 0},
      {"waffles with a written count", WithGoal(4, "H", 12), 12, 0},
      {"fish with a written count", WithGoal(7, "YU1", 9), 9, 0},
      {"blocks written with 0", WithGoal(8, "MB", 0), 0, 0},
      {"a goal type outside 1 to 8 counts nothing", WithGoal(9, "X", 0), 0, 0},
  };
  for (const Case& c : cases) {
    const LevelObject goal = Parse(c.level).model.ObjTarget_Queue;
    EXPECT_EQ(goal.value, c.value) << c.name;
    EXPECT_EQ(goal.totalValue, c.totalValue) << c.name;
  }
}

TEST(LevelGoalTest, CountsReadTheBoardForTheirGoalTypeOnly) {
  LevelModel spread = Parse(SpreadLevel(10)).model;
  // The type argument decides what is counted, whatever goal the model holds. For type 1 this is
  // the number of cells already covered, 5, which the starting count subtracts from the 50 below.
  EXPECT_EQ(TargetCount(spread, LevelsType::_1), 5);
  EXPECT_EQ(TotalDownAffectTargetCount(spread, LevelsType::_1), 50);
  EXPECT_EQ(TotalDownAffectTargetCount(spread, LevelsType::_2), 0);
  EXPECT_EQ(TargetCount(spread, LevelsType::_4), 0);
}

TEST(LevelGoalTest, UncoveredCherryBecomesARandomCandyWhenCounted) {
  // Counting leaves 3 "J" pieces on the board, as many as the goal asks for. File row 0 is grid
  // row 2 here.
  const LevelModel counted = Parse(CherryLevel(0)).model;
  EXPECT_EQ(counted.obj.at(2, 0), kRandomCandyCell);  // file row 0, column 0: uncovered
  EXPECT_EQ(counted.obj.at(2, 1), "J#@#0#@#");
  EXPECT_EQ(counted.obj.at(1, 0), "J#@#0#@#");
  EXPECT_EQ(counted.obj.at(0, 0), "J#@#0#@#");

  // A written count skips the counting and with it the rewrite, so all 4 pieces stay.
  const LevelModel written = Parse(CherryLevel(4)).model;
  EXPECT_EQ(written.obj.at(2, 0), "J#@#0#@#");

  // The same board under goal type 2 keeps its uncovered "J", since the rewrite belongs to type 3.
  LevelSource otherGoal = CherryLevel(0);
  otherGoal.type = 2;
  EXPECT_EQ(Parse(otherGoal).model.obj.at(2, 0), "J#@#0#@#");
}

TEST(LevelFlagsTest, FlagsFollowTheCellKeys) {
  struct Case {
    const char* name;
    // A pointer to member, so that each case can choose the layer its cell is written to.
    LevelSource::Rows LevelSource::*layer;
    const char* cell;
    LevelFlags flags;
  };
  const Case cases[] = {
      {"nothing anywhere", &LevelSource::down, "N", {}},
      {"a portal entrance", &LevelSource::portal, "A#1", {._portal = true}},
      {"a portal exit", &LevelSource::portal, "B#2", {._portal = true}},
      {"a spreading down layer", &LevelSource::down, "D", {._affect = true}},
      {"another down key", &LevelSource::down, "D1", {}},
      {"a spreading piece", &LevelSource::obj, "MFG1#@#@#@", {._affect = true}},
      {"an ice-like down layer", &LevelSource::down, "BICE2", {._iceDown = true}},
  };
  for (const Case& c : cases) {
    LevelSource level;
    // The cell goes into the last column of the last file row, which is grid cell [0, 1]; a scan
    // that stops short of that row or column misses it.
    level.*c.layer = {"N N", "N N", std::string("N ") + c.cell};
    const LevelFlags flags = ScanLevelFlags(Parse(level).model);
    // All three flags are compared in every case, so a key that also sets a flag it should not is
    // caught.
    EXPECT_EQ(flags._portal, c.flags._portal) << c.name;
    EXPECT_EQ(flags._affect, c.flags._affect) << c.name;
    EXPECT_EQ(flags._iceDown, c.flags._iceDown) << c.name;
  }
}

}  // namespace
}  // namespace sweetfall
