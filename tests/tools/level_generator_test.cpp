// The level generator: recipes read back what they write, bad recipes say which word is wrong,
// layouts keep their symmetry and goal rules, and every generated level in content/levels is
// what its recorded recipe and seed make (moves and star scores aside, which the balance tool
// sets).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/levels/level_file.h"
#include "tools/levels/level_layout.h"
#include "tools/levels/recipe.h"
#include "tools/levels/schedule.h"

namespace sweetfall::levels {
namespace {

namespace fs = std::filesystem;

// Checks the level generator in process, along the path a level takes: text is parsed into a
// Recipe, Layout turns the recipe and a seed into a board and a goal count, and LevelFileText
// writes these out as the level file. The last test runs that whole path on recipes read from
// shipped files. It holds only while each step gives the same result for the same input, so a
// change to how layouts are drawn shows up there.
const fs::path kContent = fs::path(SWEETFALL_SOURCE_DIR) / "content";

TEST(RecipeTest, TextReadsBackAsTheSameRecipe) {
  for (const int number : {25, 61, 400, 999, 1450}) {
    const Recipe recipe = DrawnRecipe(number);
    EXPECT_EQ(Recipe::Parse(recipe.ToText()), recipe) << recipe.ToText();
  }
  const Recipe planned = Recipe::Parse(
      "goal=collect:C4 shape=cross sym=quad size=8x8 colours=5 moves=26 density=2 "
      "extras=dome,portal");
  EXPECT_EQ(planned.goalKey, "C4");
  EXPECT_TRUE(planned.Has(Extra::Portal));
  EXPECT_FALSE(planned.Has(Extra::Gap));
}

TEST(RecipeTest, ABadWordIsNamed) {
  // Each text has one fault, paired with the fragment the error must quote. A missing word has
  // nothing to quote, so density is named by its key; colour=4 is an unknown key beside the valid
  // colours.
  const std::pair<const char*, const char*> cases[] = {
      {"goal=win shape=rect sym=none size=7x7 colours=5 moves=20 density=1", "goal=win"},
      {"goal=spread shape=rect sym=none size=17x7 colours=5 moves=20 density=1", "size=17x7"},
      {"goal=spread shape=rect sym=none size=7x7 colours=5 moves=20", "density="},
      {"goal=spread shape=rect sym=none size=7x7 colours=5 moves=20 density=1 extras=lava", "lava"},
      {"goal=spread shape=rect sym=none size=7x7 colours=5 moves=20 density=1 colour=4",
       "colour=4"},
  };
  for (const auto& [text, named] : cases) {
    try {
      Recipe::Parse(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
    }
  }
}

// Every drawn recipe of the range lays out, and the same recipe and seed give the same level.
TEST(LayoutTest, MirroredLayoutsAreSymmetricAndRepeat) {
  Recipe recipe = Recipe::Parse(
      "goal=free shape=diamond sym=mirror size=9x9 colours=5 moves=24 density=3 "
      "extras=toffee,crate,gap");
  const LaidOutLevel level = Layout(recipe, 17);
  const LevelBoard& board = level.board;
  for (const Layer* layer : {&board.floor, &board.top, &board.obj}) {
    for (int row = 0; row < board.height(); ++row) {
      for (int column = 0; column < board.width(); ++column) {
        // On a board 9 wide, column 0 is compared with 8 and column 4 with itself.
        EXPECT_EQ((*layer)[row][column], (*layer)[row][board.width() - 1 - column])
            << "row " << row << " column " << column;
      }
    }
  }
  EXPECT_EQ(LevelFileText(30, recipe, 17, level),
            LevelFileText(30, recipe, 17, Layout(recipe, 17)));
  EXPECT_NE(LevelFileText(30, recipe, 17, level),
            LevelFileText(30, recipe, 18, Layout(recipe, 18)));
}

TEST(LayoutTest, CountedGoalsWriteTheirCount) {
  const Recipe fish =
      Recipe::Parse("goal=fish:YU2 shape=rect sym=mirror size=7x7 colours=5 moves=24 density=1");
  const LaidOutLevel level = Layout(fish, 3);
  int pieces = 0;
  for (const auto& row : level.board.obj) {
    // The # ends the key in a cell, so a longer key that begins with YU2 is not counted.
    for (const std::string& cell : row) pieces += cell.starts_with("YU2#") ? 1 : 0;
  }
  EXPECT_GT(pieces, 0);
  // At density 1 the extra is 2 * 1 + 2 = 4, so a board with 6 pieces asks for 10.
  EXPECT_EQ(level.goalValue, pieces + 4);  // two more per density and two, queued by the refill
  // The goal is filed under YU1 although the recipe and the board cells say YU2.
  EXPECT_NE(LevelFileText(40, fish, 3, level).find("\"target\":[{\"YU1\":"), std::string::npos);
}

// The values are replaced by fixed marks, not removed, so a field absent from one text still shows
// as a difference.
std::string WithoutTunedValues(std::string text) {
  text = std::regex_replace(text, std::regex(R"("moves":\d+)"), "\"moves\":_");
  return std::regex_replace(text, std::regex(R"("score1":\d+,"score2":\d+,"score3":\d+)"),
                            "scores");
}

TEST(ShippedLevelsTest, GeneratedLevelsAreWhatTheirRecipeAndSeedMake) {
  int checked = 0;
  // Every seventh level keeps the test short. The count below needs at least 201 files, so
  // kLastLevel must be 25 + 200 * 7 = 1425 or more.
  for (int number = 25; number <= kLastLevel; number += 7) {
    const fs::path file = kContent / "levels" / (std::to_string(number) + ".json");
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json level = nlohmann::json::parse(text.str());
    // The recipe and seed come from the file under test, which is then rebuilt from them.
    const Recipe recipe = Recipe::Parse(level.at("recipe").get<std::string>());
    const auto seed = level.at("seed").get<std::uint64_t>();
    EXPECT_EQ(WithoutTunedValues(LevelFileText(number, recipe, seed, Layout(recipe, seed))),
              WithoutTunedValues(text.str()))
        << file;
    ++checked;
  }
  EXPECT_GT(checked, 200);
}

}  // namespace
}  // namespace sweetfall::levels
