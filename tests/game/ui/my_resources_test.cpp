/*
 * Checks how sprite names are looked up and how the lists behind them are built. Lookups run on
 * small hand-made lists, so an expected name or error text can be read off the list sizes.
 * Building runs on the shipped tables, whose names are compared with the art generator's
 * catalogue, and on tiny tables written per test, which show how a value is picked and when a type
 * is refused.
 */
#include "game/ui/my_resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "game/data/config_tables.h"
#include "game/data/my_data.h"
#include "game/ui/sprite_naming.h"
#include "tests/game/data/data_folder.h"
#include "tools/art/catalogue.h"

namespace sweetfall {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A list of `count` names "<prefix>0", "<prefix>1", ...
SpriteLists::Names Names(const std::string& prefix, int count) {
  SpriteLists::Names names;
  for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

// Fills only four lists. The others stay empty, and the topSprites case of the error test depends
// on that. The numbered names make an index that is off by one show up in the result.
MyResources SmallResources() {
  SpriteLists lists;
  lists.floorSprites = {"light", "dark"};
  lists.objSprites = Names("obj", 3);
  lists.targetSprites = Names("target", 8);
  lists.rewardProps = Names("reward", 10);
  return MyResources(std::move(lists));
}

TEST(MyResourcesTest, IndexRules) {
  const MyResources resources = SmallResources();
  struct Case {
    const char* call;
    // The lambdas below spell out the reference as their return type. Without it they would return
    // a copy, and the wrapper would hand out a reference to a string already gone.
    std::function<const std::string&()> get;
    const char* expected;
  };
  // A floor cell takes its tone from the parity of row plus column: 3 + 4 = 7 is odd and gives
  // "dark", 5 + 7 = 12 is even and gives "light". Goal types count from 1 and the list from 0, so
  // _8 reads entry 7.
  const std::vector<Case> cases = {
      {"floor 0,0", [&]() -> const std::string& { return resources.GetFloorImg(0, 0); }, "light"},
      {"floor 0,1", [&]() -> const std::string& { return resources.GetFloorImg(0, 1); }, "dark"},
      {"floor 3,4", [&]() -> const std::string& { return resources.GetFloorImg(3, 4); }, "dark"},
      {"floor 5,7", [&]() -> const std::string& { return resources.GetFloorImg(5, 7); }, "light"},
      {"goal 1", [&]() -> const std::string& { return resources.GetTargetSprite(LevelsType::_1); },
       "target0"},
      {"goal 8", [&]() -> const std::string& { return resources.GetTargetSprite(LevelsType::_8); },
       "target7"},
      {"reward 7", [&]() -> const std::string& { return resources.GetRewardSprite(7); }, "reward7"},
      {"hammer",
       [&]() -> const std::string& {
         // Both overloads read the same rewardProps list, each with its own offset. Here the
         // offset is 1, so PropsSkill_2 lands on entry 3.
         return resources.GetRewardPropsSkillSprite(PropsSkillType::PropsSkill_0);
       },
       "reward1"},
      {"glove",
       [&]() -> const std::string& {
         return resources.GetRewardPropsSkillSprite(PropsSkillType::PropsSkill_2);
       },
       "reward3"},
      {"pre-level 0",
       [&]() -> const std::string& {
         // This overload starts at entry 4, so PlayPropsSkill_2 reads entry 4 + 2 = 6.
         return resources.GetRewardPropsSkillSprite(PlayPropsSkillType::PlayPropsSkill_0);
       },
       "reward4"},
      {"pre-level 2",
       [&]() -> const std::string& {
         return resources.GetRewardPropsSkillSprite(PlayPropsSkillType::PlayPropsSkill_2);
       },
       "reward6"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.get(), c.expected) << c.call;
}

TEST(MyResourcesTest, IndexOutsideAListIsAnAssetErrorNamingListAndIndex) {
  const MyResources resources = SmallResources();
  struct Case {
    std::function<void()> call;
    const char* detail;
  };
  // The error reports the index after conversion, not the argument: goal type 0 is looked up as
  // -1, and goal type 9 as 8, one past the last of eight entries.
  const std::vector<Case> cases = {
      {[&] { resources.GetObjImg(3); }, "objSprites has no entry 3 (it holds 3)"},
      {[&] { resources.GetObjImg(-1); }, "objSprites has no entry -1 (it holds 3)"},
      {[&] { resources.GetTargetSprite(static_cast<LevelsType>(0)); },
       "targetSprites has no entry -1 (it holds 8)"},
      {[&] { resources.GetTargetSprite(static_cast<LevelsType>(9)); },
       "targetSprites has no entry 8 (it holds 8)"},
      {[&] { resources.GetTopImg(0); }, "topSprites has no entry 0 (it holds 0)"},
      {[&] { resources.GetRewardSprite(10); }, "rewardProps has no entry 10 (it holds 10)"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << "no error for: " << c.detail;
    } catch (const sf::DataError& error) {
      EXPECT_EQ(error.source(), "MyResources");
      EXPECT_EQ(error.detail(), c.detail);
    }
  }
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lists built from the shipped tables, with the shipped table texts.
class ShippedSpriteListsTest : public ::testing::Test {
 protected:
  // The body runs after tables_ has been constructed, so the texts reach the folder only then. The
  // fixture counts on the tables being read on use, by BuildSpriteLists, and not on construction.
  ShippedSpriteListsTest() {
    const std::filesystem::path shipped =
        std::filesystem::path(SWEETFALL_SOURCE_DIR) / "content" / "tables";
    for (const char* table : {"DataGameObj", "DataGameTop", "DataGameDown", "DataGameCollect"}) {
      folder_.WriteTable(table, ReadText(shipped / (std::string(table) + ".txt")));
    }
  }

  // The order of these members matters: data_ takes the folder's root, tables_ takes data_ and
  // log_, and members are constructed in the order of their declaration.
  testing::DataFolder folder_;
  MyData data_{folder_.root()};
  sf::Log log_;
  ConfigTables tables_{data_, log_};
};

// Every picture the lists name is one the art generator draws, so no board or icon key is left
// without a sprite.
TEST_F(ShippedSpriteListsTest, EverySpriteKeyIsDrawnByTheArtGenerator) {
  std::set<std::string> drawn;
  for (const auto& sprite : art::AllSprites()) drawn.insert(sprite.name);
  const SpriteLists lists = BuildSpriteLists(tables_);
  const std::vector<std::pair<const char*, const SpriteLists::Names*>> sprites = {
      {"floorSprites", &lists.floorSprites},
      {"downSprites", &lists.downSprites},
      {"collectSprites", &lists.collectSprites},
      {"interiorEdge", &lists.interiorEdge},
      {"lineEdge", &lists.lineEdge},
      {"outSidelEdge", &lists.outSidelEdge},
      {"objSprites", &lists.objSprites},
      {"topSprites", &lists.topSprites},
      {"targetSprites", &lists.targetSprites},
      {"skillSprites_H", &lists.skillSprites_H},
      {"skillSprites_V", &lists.skillSprites_V},
      {"skillSprites_X", &lists.skillSprites_X},
      {"skillSprites_L", &lists.skillSprites_L},
      {"skillSprites_T", &lists.skillSprites_T},
      {"skillSprites_FxHVDi", &lists.skillSprites_FxHVDi},
      {"skillSprites_FxHVDiLight", &lists.skillSprites_FxHVDiLight},
      {"skillSprites_FxHHImg", &lists.skillSprites_FxHHImg},
      {"rewardProps", &lists.rewardProps},
  };
  for (const auto& [list, names] : sprites) {
    // An empty list would pass the loop below without a single comparison, so it has to fail on
    // its own.
    EXPECT_FALSE(names->empty()) << list;
    for (const std::string& name : *names) {
      EXPECT_TRUE(drawn.contains(name)) << list << ": " << name;
    }
  }
  // skillSprites_C is a single name and not a list, so it is checked apart.
  EXPECT_TRUE(drawn.contains(lists.skillSprites_C));
}

// Small piece, blocker and collectible tables; `obj` holds the rows of DataGameObj below its two
// header lines, without a line feed at the end.
class SpriteTables {
 public:
  // T1 has no animation, which gives the "" in top_Anims. C2V repeats the 1 in C2's second column,
  // so three collect rows yield two entries.
  explicit SpriteTables(const std::string& obj) {
    folder_.WriteTable("DataGameObj", "free text\nheader\n" + obj);
    folder_.WriteTable("DataGameTop",
                       "free text\nheader\nT0|0|top0|top_anim|||||||\nT1|1|top1||||||||");
    folder_.WriteTable("DataGameDown", "free text\nheader\nD0|0|down0||||down_anim|");
    folder_.WriteTable("DataGameCollect", "free text\nheader\nC1|0|1|0|\nC2|1|2|0|\nC2V|1|2|1|");
  }
  ConfigTables& tables() { return tables_; }

 private:
  testing::DataFolder folder_;
  MyData data_{folder_.root()};
  sf::Log log_;
  ConfigTables tables_{data_, log_};
};

// Entry t is the first non-empty value among the rows of type t, in table order.
TEST(SpriteNamingTest, TableListsTakeTheFirstValueOfEachType) {
  // Type 0 has three rows. Its sprite comes from A, but A's animation is empty, so A_X supplies
  // "a_x_anim" and A_Y comes too late for both. C has neither value, yet type 2 keeps its place
  // with "" so that the index still equals the type.
  SpriteTables fixture(
      "A|0|a|||||||||||\n"
      "B|1|b||||||||||b_anim|\n"
      "A_X|0|a_x||||||||||a_x_anim|\n"
      "A_Y|0|a_y||||||||||a_y_anim|\n"
      "C|2||||||||||||");
  const SpriteLists lists = BuildSpriteLists(fixture.tables());
  EXPECT_THAT(lists.objSprites, ElementsAre("a", "b", ""));
  EXPECT_THAT(lists.obj_Anims, ElementsAre("a_x_anim", "b_anim", ""));
  EXPECT_THAT(lists.topSprites, ElementsAre("top0", "top1"));
  EXPECT_THAT(lists.top_Anims, ElementsAre("top_anim", ""));
  EXPECT_THAT(lists.downSprites, ElementsAre("down0"));
  EXPECT_THAT(lists.down_Anims, ElementsAre("down_anim"));
  EXPECT_THAT(lists.collectSprites, ElementsAre("collect_0", "collect_1"));
  EXPECT_THAT(lists.skillSprites_H,
              ElementsAre("special_h_red", "special_h_yellow", "special_h_blue", "special_h_green",
                          "special_h_purple", "special_h_orange"));
  EXPECT_THAT(lists.lineEdge,
              ElementsAre("edge_line_0", "edge_line_1", "edge_line_2", "edge_line_3"));
  // Entry 0 is "goal_1", which fits the lookup that subtracts 1 from the goal type.
  EXPECT_EQ(lists.targetSprites.front(), "goal_1");
  EXPECT_EQ(lists.targetSprites.back(), "goal_8");
  EXPECT_EQ(lists.rewardProps.size(), 10u);
}

// Types index the lists, so they must count 0, 1, 2, ... A type beyond the row count is refused
// before anything is sized by it.
TEST(SpriteNamingTest, TypesThatDoNotCountFromZeroAreDataErrors) {
  struct Case {
    const char* obj;
    const char* detail;
  };
  // The upper bound is the row count minus one: two rows allow 0 to 1, a single row only 0. The
  // first case has the types 0, 2, 2 in three rows, which keeps within the bound but is refused
  // because nothing fills slot 1.
  const std::vector<Case> cases = {
      {"A|0|a|||||||||||\nB|2|b|||||||||||\nC|2|c|||||||||||",
       "no row has the type 1, though a row has the type 2"},
      {"A|0|a|||||||||||\nB|x|b|||||||||||",
       "row \"B\": the type \"x\" is not a number from 0 to 1"},
      {"A|2000000000|a|||||||||||",
       "row \"A\": the type \"2000000000\" is not a number from 0 to 0"},
      {"A|-1|a|||||||||||", "row \"A\": the type \"-1\" is not a number from 0 to 0"},
  };
  for (const Case& c : cases) {
    SpriteTables fixture(c.obj);
    try {
      BuildSpriteLists(fixture.tables());
      ADD_FAILURE() << "no error for: " << c.detail;
    } catch (const sf::DataError& error) {
      EXPECT_EQ(error.source(), "qmbDataGameObj.data");
      EXPECT_EQ(error.detail(), c.detail);
    }
  }
}

}  // namespace
}  // namespace sweetfall
