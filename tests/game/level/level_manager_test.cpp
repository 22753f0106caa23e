// The level loader over a data folder: which file a level number loads, what it writes to the
// profile and the run state, the board hooks, and the cell accessors.

#include "game/level/level_manager.h"

#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/data_error.h"
#include "engine/core/random.h"
#include "game/data/my_data.h"
#include "game/level/run_state.h"
#include "game/level/shared_levels.h"
#include "tests/game/level/level_loader_fixture.h"
#include "tests/support/level_fixture.h"

namespace sweetfall {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::LevelSource;

// Each test writes level files into the fixture's temporary folder, picks a level on the run state
// and loads it, then reads the outcome back from the manager, the run state, the profile or the
// hooks. WriteLevel stamps the number into the level's name, so levelName tells which file was
// read. Load sets the run state first because LoadLevelData takes its number from there, and a
// successful load leaves the number of the file it used in the same place.
class LevelManagerTest : public testing::LevelLoaderTest {
 protected:
  // Writes level `number` under the name "level <number>" so a test sees which file loaded.
  void WriteLevel(int number, LevelSource level = {}) {
    // The level is taken by value, so the stamped name never reaches the caller's copy. A test
    // that needs its own name in the file calls folder.WriteLevel itself.
    level.name = fmt::format("level {}", number);
    folder.WriteLevel(number, level.ToText());
  }

  void Load(int level) {
    run.SetLevel(level);
    manager.LoadLevelData();
  }
};

TEST_F(LevelManagerTest, LoadsTheSubstituteFileAndStoresTheChosenLevel) {
  // The loader draws from a generator with the same seed, so this predicts the file for level
  // 2001. The row holds only while the draw is at most 1450, because a larger one would be mapped
  // again; a new kSeed has to keep to that.
  const int drawn = sf::Random(kSeed).Range(500, 1500);
  const std::pair<int, int> cases[] = {
      {7, 7}, {1450, 1450}, {1451, 1066}, {2000, 1184}, {2001, drawn}};
  for (const auto& [chosen, loaded] : cases) {
    WriteLevel(loaded);
    // Puts the shared generator back at its first draw, whatever earlier cases took from it.
    random.Seed(kSeed);
    Load(chosen);
    EXPECT_EQ(manager.levelName, fmt::format("level {}", loaded)) << chosen;
    // The two stores differ on purpose: for 1451 the run state ends with 1066, the file in use,
    // while the profile keeps 1451, the level chosen.
    EXPECT_EQ(run.level(), loaded) << chosen;
    EXPECT_EQ(user.DB_SelectLevel(), chosen) << chosen;
  }
}

// Scenes over one SharedLevels take a level as the first of them read it; a file that failed to
// load is read again by the next scene.
TEST_F(LevelManagerTest, SharedLevelsAreReadOnceAndKeepNoFailedLoad) {
  SharedLevels shared;
  LevelManager first{tables, data, user, run, random, log, &shared};
  LevelManager second{tables, data, user, run, random, log, &shared};
  // The object is never closed, so parsing it throws.
  folder.WriteLevel(7, R"({"name": "broken")");
  run.SetLevel(7);
  EXPECT_THROW(first.LoadLevelData(), sf::DataError);

  WriteLevel(7);
  run.SetLevel(7);
  first.LoadLevelData();
  LevelSource changed;
  changed.name = "changed";
  // The file changes after the first scene has read it, so "level 7" in the second scene can only
  // come from the shared copy.
  folder.WriteLevel(7, changed.ToText());
  run.SetLevel(7);
  second.LoadLevelData();
  EXPECT_EQ(first.levelName, "level 7");
  EXPECT_EQ(second.levelName, "level 7");
  Load(7);  // a scene without the shared files reads its own
  EXPECT_EQ(manager.levelName, "changed");
}

TEST_F(LevelManagerTest, LoadWritesGoalTypeAndFlagsToTheRunState) {
  LevelSource level;
  level.type = 4;
  level.targets = LevelSource::Json::array({LevelSource::Json{{"H", 6}}});
  level.portal = {"A#1 N", "N N", "B#1 N"};
  level.down = {"N N", "ICE1 N", "N D"};
  WriteLevel(7, level);
  Load(7);
  EXPECT_EQ(run.levelsType, LevelsType::_4);
  EXPECT_TRUE(run._portal);
  EXPECT_TRUE(run._affect);
  EXPECT_TRUE(run._iceDown);
  EXPECT_EQ(manager.ObjTarget_Queue.key, "H");
  // The single target is already the current one in ObjTarget_Queue, and the count reads 0, not
  // the 6 pieces it asks for.
  EXPECT_EQ(manager.GetTargetCount(), 0);
}

// A failed load has cleared the flags and stored the selected level, but keeps the model.
TEST_F(LevelManagerTest, FailedLoadClearsTheFlagsAndKeepsTheModel) {
  LevelSource level;
  level.portal = {"A#1 N", "N N", "B#1 N"};
  WriteLevel(7, level);
  Load(7);
  // Without this the check for a cleared flag below would pass even if the flag had never been
  // raised.
  ASSERT_TRUE(run._portal);

  folder.WriteLevel(8, R"({"name": "broken")");
  EXPECT_THROW(Load(8), sf::DataError);
  EXPECT_FALSE(run._portal);
  EXPECT_EQ(user.DB_SelectLevel(), 8);
  EXPECT_EQ(manager.levelName, "level 7");

  try {
    Load(9);
    ADD_FAILURE() << "level 9 has no file";
  } catch (const sf::DataError& error) {
    EXPECT_THAT(error.what(), HasSubstr("qmbLevel_9.data"));
  }
}

TEST_F(LevelManagerTest, ErrorsOfAMalformedFileNameItAndTheField) {
  LevelSource level;
  level.moves = 0;
  // LevelSource holds moves as a number, so the wrong type has to be put in through the JSON.
  LevelSource::Json json = level.ToJson();
  json["game"]["moves"] = "many";
  folder.WriteLevel(1066, json.dump());
  try {
    // Level 1451 loads file 1066, and the error has to name the file that was read, not the level
    // that was chosen.
    Load(1451);
    ADD_FAILURE() << "loaded";
  } catch (const sf::DataError& error) {
    EXPECT_EQ(error.source(), "qmbLevel_1066.data");
    EXPECT_EQ(error.detail(), "game.moves: expected an integer, found string");
  }
}

TEST_F(LevelManagerTest, InitSetsBoardGeometryThroughTheHooks) {
  std::vector<std::string> calls;
  // Both hooks append to one list, so the expectation covers their order, height before framing,
  // as well as their values.
  manager.SetBoardHooks(BoardHooks{
      .setBoardFraming =
          [&](Size size) {
            calls.push_back(fmt::format("framing {}x{}", size.width, size.height));
          },
      .setGridTotalHeight = [&](int height) { calls.push_back(fmt::format("height {}", height)); },
  });
  // The test picks no level, so Init on a fresh run state has to arrive at level 1.
  WriteLevel(1);
  manager.Init();
  EXPECT_THAT(calls, ElementsAre("height 3", "framing 2x3"));
  EXPECT_EQ(manager.GetSize(), (Size{.width = 2, .height = 3}));
}

TEST_F(LevelManagerTest, CellAccessorsSplitTheFlippedCellText) {
  // The file lists rows from the top, while the accessors count them from the bottom: "W N" is the
  // first line of three and answers as row 2.
  LevelSource level;
  level.floor = {"W N", "F F", "K E"};  // [2, 1] is a hole: its obj cell is never read in full
  level.top = {"L1 N", "N N", "N N"};
  level.down = {"N N", "N N", "ICE1 N"};
  level.obj = {"@#@#0#@# S1", "@#@#0#@# @#@#0#@#", "CM#1#3#G @#@#0#@#"};
  level.collect = {"N N", "C1#0 N", "N N"};
  level.portal = {"N N", "N N", "N A#2"};
  WriteLevel(7, level);
  Load(7);

  EXPECT_EQ(manager.GetfloorKey_0(2, 0), "W");
  EXPECT_EQ(manager.GetfloorKey_0(0, 1), "E");
  EXPECT_EQ(manager.GetTopKey_0(2, 0), "L1");
  EXPECT_EQ(manager.GetDownKey_0(0, 0), "ICE1");
  EXPECT_EQ(manager.GetCollectKey_0(1, 0), "C1");
  EXPECT_EQ(manager.GetPortalKey_0(0, 1), "A");
  EXPECT_EQ(manager.GetObjKey_0(2, 0), "@");
  EXPECT_EQ(manager.GetObjKey_1(2, 0), "@");
  EXPECT_EQ(manager.GetObjKey_2(2, 0), "0");
  EXPECT_EQ(manager.GetObjKey_3(2, 0), "@");
  // The text splits at each '#', so "CM#1#3#G" gives parts 0 to 3 as CM, 1, 3 and G.
  EXPECT_EQ(manager.GetObjKey_0(0, 0), "CM");
  EXPECT_EQ(manager.GetObjKey_1(0, 0), "1");
  EXPECT_EQ(manager.GetObjKey_2(0, 0), "3");
  EXPECT_EQ(manager.GetObjKey_3(0, 0), "G");

  try {
    // "S1" has part 0 alone. The error gives the cell by its flipped row, 2, though it stands in
    // the file's first line.
    manager.GetObjKey_1(2, 1);
    ADD_FAILURE() << "S1 has no part 1";
  } catch (const sf::DataError& error) {
    EXPECT_EQ(error.source(), "qmbLevel_7.data");
    EXPECT_EQ(error.detail(), "obj cell [2, 1] \"S1\" has no part 1");
  }
  // Rows run from 0 to 2 here. A position off the board is a caller's mistake and throws
  // out_of_range, not the DataError used for bad level text.
  EXPECT_THROW(manager.GetfloorKey_0(3, 0), std::out_of_range);
  EXPECT_THROW(manager.GetObjKey_0(0, -1), std::out_of_range);
}

TEST(LevelManagerSkillTest, OnlyPlaceableSpecialsKeepTheirNumber) {
  // Ids 5 and 6 lie between placeable ones yet give NONE, so a plain range check would not do; -1
  // and 8 probe past both ends.
  const std::pair<int, CreateSkillType> cases[] = {
      {-1, CreateSkillType::NONE},   {0, CreateSkillType::NONE},    {1, CreateSkillType::H_SKILL},
      {2, CreateSkillType::V_SKILL}, {3, CreateSkillType::L_SKILL}, {4, CreateSkillType::T_SKILL},
      {5, CreateSkillType::NONE},    {6, CreateSkillType::NONE},    {7, CreateSkillType::C_SKILL},
      {8, CreateSkillType::NONE},
  };
  for (const auto& [id, type] : cases) {
    EXPECT_EQ(LevelManager::GetCreateSkillTypeForID(id), type) << id;
  }
}

}  // namespace
}  // namespace sweetfall
