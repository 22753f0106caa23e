// The level check as every loader meets it: a level that breaks a rule is refused with a message
// naming the field or the cell, and what a well-formed level may hold loads.

#include "game/level/level_check.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/level/level_loader_fixture.h"
#include "tests/support/level_fixture.h"

namespace sweetfall {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::LevelSource;
using Json = LevelSource::Json;

// Writes a level into the fixture's folder and loads it through the level manager, so the check is
// met the way a real load meets it. Init comes last because it loads the level that the run state
// names.
class LevelCheckTest : public testing::LevelLoaderTest {
 protected:
  // Loads `level` as level 7 after `edit` changed its JSON.
  void Load(
      const LevelSource& level, const std::function<void(Json&)>& edit = [](Json&) {}) {
    // The edit works on the finished JSON, so a test can put in values of any type at any place.
    Json json = level.ToJson();
    edit(json);
    folder.WriteLevel(7, json.dump());
    run.SetLevel(7);
    manager.Init();
  }
};

// One broken level: a label for failure output, the change that breaks it, and a piece of the
// expected message.
struct RefusedCase {
  const char* what;
  std::function<void(Json&)> edit;
  const char* message;
};

TEST_F(LevelCheckTest, RefusesEachFaultNamingWhere) {
  // Cells are named as [row, column] with rows counted from the bottom, while the JSON lists rows
  // from the top. On the three-row board floor[0][1] is therefore [2, 1]. The four cells of "C4"
  // placed at collect[2][1] start at [0, 1] and reach [0, 2], past the two columns.
  const std::vector<RefusedCase> cases = {
      {"no moves", [](Json& j) { j["game"]["moves"] = 0; }, "game.moves: 0 is outside 1..999"},
      {"negative moves", [](Json& j) { j["game"]["moves"] = -3; }, "game.moves: -3 is outside"},
      {"moves that overflow the win bonus", [](Json& j) { j["game"]["moves"] = 2147483647; },
       "game.moves: 2147483647 is outside 1..999"},
      {"goal type 99", [](Json& j) { j["game"]["type"] = 99; },
       "game.type: goal type 99 is not one of 1..8"},
      {"goal type -1", [](Json& j) { j["game"]["type"] = -1; }, "goal type -1 is not one of"},
      {"negative goal",
       [](Json& j) {
         j["game"]["target"] = Json::array({Json{{"goal", -4}}});
       },
       "game.target: goal \"goal\" counts -4"},
      {"huge goal",
       [](Json& j) {
         // 10000 is the first count above the limit.
         j["game"]["target"] = Json::array({Json{{"goal", 10000}}});
       },
       "goal \"goal\": 10000 is above 9999"},
      {"negative star score", [](Json& j) { j["score1"] = -5; }, "score1: -5 is outside"},
      {"no third star score", [](Json& j) { j["score3"] = 0; }, "score3: 0 is outside"},
      {"star scores going down", [](Json& j) { j["score2"] = 500; },
       "star scores 1000, 500, 3000 go down"},
      {"one colour on random candies",
       [](Json& j) {
         // Replaces the whole set, leaving a single colour while the level still has cells that
         // start with a random candy.
         j["colors"] = Json{{"A", 1}};
       },
       "colors: 1 colour may spawn"},
      {"colour of weight 0", [](Json& j) { j["colors"]["B"] = 0; }, "colors.B: weight 0"},
      {"colour without a piece row", [](Json& j) { j["colors"]["Q"] = 1; },
       "spawn colour \"Q\" has no row in DataGameObj"},
      {"unknown floor", [](Json& j) { j["board"]["floor"][0][1] = "ZZ"; },
       "floor cell [2, 1] names \"ZZ\", which has no row in DataGameFloor"},
      {"unknown top", [](Json& j) { j["board"]["top"][2][0] = "ZZ"; },
       "top cell [0, 0] names \"ZZ\""},
      {"unknown down", [](Json& j) { j["board"]["down"][1][0] = "ZZ"; },
       "down cell [1, 0] names \"ZZ\""},
      {"unknown piece", [](Json& j) { j["board"]["obj"][0][0] = "ZZZZZZZZZZZZ#@#@#@"; },
       "obj cell [2, 0] names \"ZZZZZZZZZZZZ\", which has no row in DataGameObj"},
      {"piece cell short of parts", [](Json& j) { j["board"]["obj"][0][0] = "A"; },
       "obj cell [2, 0] \"A\" needs four parts"},
      {"portal without a pair", [](Json& j) { j["board"]["portal"][0][0] = "A"; },
       "portal cell [2, 0] \"A\" has no pair number"},
      {"collectible off the board", [](Json& j) { j["board"]["collect"][2][1] = "C4#0"; },
       "collectible \"C4\" at [0, 1] reaches outside the board at [0, 2]"},
  };
  for (const RefusedCase& c : cases) {
    try {
      // Every case starts from a fresh well-formed level, so its own edit is the only fault.
      Load(LevelSource{}, c.edit);
      // Does not return, so one level that wrongly loads leaves the remaining cases to run.
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const LevelCheckError& error) {
      EXPECT_EQ(error.source(), "qmbLevel_7.data") << c.what;
      EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.what;
    }
  }
}

// The check goes on after its first finding. Problems keep the order in which they are found, game
// fields before board cells here, and what() shows the first plus the number of others: two
// problems give "(and 1 more)".
TEST_F(LevelCheckTest, ListsEveryProblemAndNamesTheFirst) {
  try {
    Load(LevelSource{}, [](Json& j) {
      j["game"]["moves"] = 0;
      j["board"]["floor"][0][0] = "ZZ";
    });
    FAIL() << "loaded";
  } catch (const LevelCheckError& error) {
    EXPECT_THAT(error.problems(),
                ElementsAre("game.moves: 0 is outside 1..999",
                            "floor cell [2, 0] names \"ZZ\", which has no row in DataGameFloor"));
    EXPECT_STREQ(error.what(), "qmbLevel_7.data: game.moves: 0 is outside 1..999 (and 1 more)");
  }
}

TEST_F(LevelCheckTest, LoadsWhatAWellFormedLevelMayHold) {
  LevelSource level;
  level.floor = {"F N", "K E", "F W"};
  // Holes are never filled, so their obj cells may be anything; a cell may carry extra parts.
  level.obj = {"@#@#0#@# N", "@#@#0#@#extra N", "A#@#@#G MB#0#@#@"};
  level.top = {"L1 N", "N N", "N N"};
  // Two colours, because this board has random candies and one colour would be refused.
  level.colors = Json{{"A", 1}, {"B", 3}};
  level.targets = Json::array({Json{{"goal", 0}}});  // taken from the board: no collectibles
  // Both portal cells carry the number 1, which the check requires after the "#".
  level.portal = {"N N", "A#1 N", "B#1 N"};
  EXPECT_NO_THROW(Load(level));

  LevelSource fixed;  // one colour is enough where no cell starts with a random candy
  // Every cell names its colour, so no random candy is drawn at the start and the rule about a
  // second colour does not apply.
  fixed.obj = {"A#@#@#@ B#@#@#@", "B#@#@#@ A#@#@#@", "A#@#@#@ B#@#@#@"};
  fixed.colors = Json{{"A", 1}};
  // The highest allowed move count must itself load: the upper bound is inclusive.
  EXPECT_NO_THROW(Load(fixed, [](Json& j) { j["game"]["moves"] = kMaxMoves; }));
}

}  // namespace
}  // namespace sweetfall
