// Reading a level file's JSON into the level model: field places, row flip, cell texts, the
// goal entry rules and the errors a malformed file gets.

#include "game/level/level_file.h"

#include <functional>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/data_error.h"
#include "tests/support/level_fixture.h"

namespace sweetfall {
namespace {

using testing::FixtureFieldNames;
using ::testing::HasSubstr;
using testing::kLevel7File;
using testing::LevelSource;
using Json = LevelSource::Json;

// Parses with the fixture's field names and a fixed file name, which the error tests expect back
// as the source.
LevelFile Parse(const std::string& text) {
  return ParseLevelFile(text, kLevel7File, FixtureFieldNames());
}
// Goes through text, so edited JSON takes the same path as a file. With both overloads present a
// bare string literal would be ambiguous, which is why the tests wrap theirs in std::string.
LevelFile Parse(const Json& json) { return Parse(json.dump()); }

// The numbers differ from field to field, so two swapped fields cannot pass unnoticed.
TEST(LevelFileTest, ReadsEveryValueFromItsPlace) {
  LevelSource level;
  level.name = "Sugar Lane";
  level.moves = 23;
  level.type = 5;
  level.targets = Json::array({Json{{"S4", 6}}});
  // Deliberately not in alphabetical order: the spawn list must follow the file, and sorted keys
  // would put A first.
  level.colors = Json{{"C", 3}, {"A", 1}, {"F", 2}};
  Json json = level.ToJson();
  json["score1"] = 100;
  json["score2"] = 200;
  json["score3"] = 300;

  const LevelFile file = Parse(json);
  const LevelModel& model = file.model;
  EXPECT_EQ(model.levelName, "Sugar Lane");
  EXPECT_EQ(model.moveStep, 23);
  // The goal type is kept beside the model, not inside it.
  EXPECT_EQ(file.levelsType, LevelsType::_5);
  EXPECT_EQ(model.levelMasteryScore1, 100);
  EXPECT_EQ(model.levelMasteryScore2, 200);
  EXPECT_EQ(model.levelMasteryScore3, 300);
  // The width and height come from the fixture's default board of two columns and three rows.
  EXPECT_EQ(model.GribVisibleSize, (Size{.width = 2, .height = 3}));
  ASSERT_EQ(model.gemSpawnChance.size(), 3u);  // file order, written weights
  EXPECT_EQ(model.gemSpawnChance[0].key, "C");
  EXPECT_EQ(model.gemSpawnChance[0].value, 3);
  EXPECT_EQ(model.gemSpawnChance[1].key, "A");
  EXPECT_EQ(model.gemSpawnChance[2].key, "F");
  EXPECT_EQ(model.gemSpawnChance[2].value, 2);
  EXPECT_EQ(model.ObjTarget_Queue.key, "S4");
  EXPECT_EQ(model.ObjTarget_Queue.value, 6);
}

TEST(LevelFileTest, LevelNameOfAnyTypeIsTakenAsText) {
  // A string is taken without its quotes; any other value becomes its compact JSON text, so null
  // gives "null".
  const std::pair<Json, std::string> cases[] = {
      {"Candy", "Candy"}, {12, "12"}, {Json{{"a", 1}}, R"({"a":1})"}, {nullptr, "null"}};
  for (const auto& [name, text] : cases) {
    LevelSource level;
    level.name = name;
    EXPECT_EQ(Parse(level.ToJson()).model.levelName, text) << name.dump();
  }
}

// The file lists rows from the top down: file row i is grid row height-1-i, in every layer.
TEST(LevelFileTest, FileRowsAreFlippedIntoGridRows) {
  // Builds nine rows of nine cells separated by blanks, each cell telling its layer and file
  // position, such as "f0:8". A swapped layer, row or column then shows in the text.
  const auto rows = [](const char* layer) {
    LevelSource::Rows result;
    for (int i = 0; i < 9; ++i) {
      std::string row;
      for (int j = 0; j < 9; ++j) row += fmt::format("{}{}:{} ", layer, i, j);
      result.push_back(row);
    }
    return result;
  };
  LevelSource level;
  level.floor = rows("f");
  level.top = rows("t");
  level.down = rows("d");
  level.obj = rows("o");
  level.collect = rows("c");
  level.portal = rows("p");

  const LevelModel model = Parse(level.ToJson()).model;
  // The file's portal layer is the model's chuansong grid.
  const std::pair<const LayerGrid*, const char*> layers[] = {
      {&model.floor, "f"}, {&model.top, "t"},     {&model.down, "d"},
      {&model.obj, "o"},   {&model.collect, "c"}, {&model.chuansong, "p"}};
  for (const auto& [grid, layer] : layers) {
    ASSERT_EQ(grid->rows(), 9);
    ASSERT_EQ(grid->columns(), 9);
    for (int i = 0; i < 9; ++i) {
      for (int j = 0; j < 9; ++j) {
        // File row 0 must arrive in grid row 8 and file row 8 in grid row 0, with the columns
        // unchanged.
        EXPECT_EQ(grid->at(8 - i, j), fmt::format("{}{}:{}", layer, i, j));
      }
    }
  }
}

TEST(LevelFileTest, NumberCellsGiveTheirDecimalText) {
  // The default board has three rows, so file row 0 is read back at grid row 2 and file row 2 at
  // grid row 0.
  Json json = LevelSource{}.ToJson();
  json["board"]["floor"][0][0] = 7;
  json["board"]["floor"][0][1] = -2;
  json["board"]["obj"][2][1] = 1.5;
  const LevelModel model = Parse(json).model;
  EXPECT_EQ(model.floor.at(2, 0), "7");
  EXPECT_EQ(model.floor.at(2, 1), "-2");
  EXPECT_EQ(model.obj.at(0, 1), "1.5");
}

TEST(LevelFileTest, GoalIsTheLastEntryWithAKey) {
  struct Case {
    const char* name;
    Json targets;
    const char* key;
    int value;
  };
  // Later entries replace earlier ones, but an entry without keys replaces nothing, and inside an
  // entry only the first key counts.
  const Case cases[] = {
      {"two entries keep the second", Json::parse(R"([{"a":5},{"b":7}])"), "b", 7},
      {"an empty entry is skipped", Json::parse(R"([{"a":5},{}])"), "a", 5},
      {"the first key of an entry names it", Json::parse(R"([{"a":5,"z":9}])"), "a", 5},
  };
  for (const Case& c : cases) {
    LevelSource level;
    level.targets = c.targets;
    // Taken by value, because the parsed file is a temporary that ends with this statement.
    const LevelObject goal = Parse(level.ToJson()).model.ObjTarget_Queue;
    EXPECT_EQ(goal.key, c.key) << c.name;
    EXPECT_EQ(goal.value, c.value) << c.name;
  }
}

TEST(LevelFileTest, MalformedFilesNameTheFileAndTheField) {
  struct Case {
    const char* name;
    // Gets the root by reference, so it can change a single field or replace the whole document.
    std::function<void(Json&)> damage;
    // Compared in full, unlike the substring matches elsewhere, so a change in wording breaks the
    // case.
    const char* detail;
  };
  // Paths in these messages use the file's own row numbers, without the flip: board.obj[2][1] is
  // the third row as written. The numbers sit at the edges: sides 0 and 21 are just outside 1..20,
  // 2147483648 is one more than a 32-bit int holds, and 4294967296 would become 0 if it were cut
  // to 32 bits. A bad goal value is refused even in an entry that a later one would replace.
  const Case cases[] = {
      {"root is not an object", [](Json& j) { j = Json::array(); },
       "top level: expected an object, found array"},
      {"name absent", [](Json& j) { j.erase("name"); }, "name: missing field"},
      {"game is not an object", [](Json& j) { j["game"] = Json::array(); },
       "game: expected an object, found array"},
      {"moves is text", [](Json& j) { j["game"]["moves"] = "20"; },
       "game.moves: expected an integer, found string"},
      {"type absent", [](Json& j) { j["game"].erase("type"); }, "game.type: missing field"},
      {"score is fractional", [](Json& j) { j["score2"] = 1.5; },
       "score2: expected an integer, found number"},
      {"score beyond 32 bits", [](Json& j) { j["score3"] = 4294967296; },
       "score3: integer out of 32-bit range"},
      {"colour weight is text", [](Json& j) { j["colors"]["B"] = "x"; },
       "colors.B: expected an integer, found string"},
      {"no colour", [](Json& j) { j["colors"] = Json::object(); }, "colors: no colour may spawn"},
      {"width 0", [](Json& j) { j["board"]["size"]["width"] = 0; },
       "board.size.width: board side 0 outside 1..20"},
      {"width negative", [](Json& j) { j["board"]["size"]["width"] = -4; },
       "board.size.width: board side -4 outside 1..20"},
      {"height 21", [](Json& j) { j["board"]["size"]["height"] = 21; },
       "board.size.height: board side 21 outside 1..20"},
      {"height huge", [](Json& j) { j["board"]["size"]["height"] = 2147483648u; },
       "board.size.height: integer out of 32-bit range"},
      {"size absent", [](Json& j) { j["board"].erase("size"); }, "board.size: missing field"},
      {"a floor row missing", [](Json& j) { j["board"]["floor"].erase(2); },
       "board.floor: has 2 rows, the board has 3"},
      {"an extra top row",
       [](Json& j) {
         // One row more than the height; surplus rows are refused just like missing ones, not
         // ignored.
         j["board"]["top"].push_back(Json::array({"N", "N"}));
       },
       "board.top: has 4 rows, the board has 3"},
      {"a short down row", [](Json& j) { j["board"]["down"][1].erase(0); },
       "board.down[1]: has 1 cells, the board has 2 columns"},
      {"layer is text", [](Json& j) { j["board"]["collect"] = "N"; },
       "board.collect: expected an array, found string"},
      {"row is an object", [](Json& j) { j["board"]["obj"][0] = Json::object(); },
       "board.obj[0]: expected an array, found object"},
      {"portal layer absent", [](Json& j) { j["board"].erase("portal"); },
       "board.portal: missing field"},
      {"cell is a boolean", [](Json& j) { j["board"]["obj"][2][1] = true; },
       "board.obj[2][1]: expected a string or a number, found boolean"},
      {"cell is null", [](Json& j) { j["board"]["collect"][0][0] = nullptr; },
       "board.collect[0][0]: expected a string or a number, found null"},
      {"cell is an array", [](Json& j) { j["board"]["floor"][1][1] = Json::array({"A"}); },
       "board.floor[1][1]: expected a string or a number, found array"},
      {"target absent", [](Json& j) { j["game"].erase("target"); }, "game.target: missing field"},
      {"target is an object", [](Json& j) { j["game"]["target"] = Json::object(); },
       "game.target: expected an array, found object"},
      {"target is empty", [](Json& j) { j["game"]["target"] = Json::array(); },
       "game.target: no goal entry with a key"},
      {"target entries have no key", [](Json& j) { j["game"]["target"] = Json::parse("[{},{}]"); },
       "game.target: no goal entry with a key"},
      {"target entry is a number", [](Json& j) { j["game"]["target"] = Json::parse("[5]"); },
       "game.target[0]: expected an object, found number"},
      {"goal value is text", [](Json& j) { j["game"]["target"] = Json::parse(R"([{"J":"3"}])"); },
       "game.target[0].J: expected an integer, found string"},
      {"an earlier goal value is text",
       [](Json& j) { j["game"]["target"] = Json::parse(R"([{"J":"3"},{"K":1}])"); },
       "game.target[0].J: expected an integer, found string"},
  };
  for (const Case& c : cases) {
    // Starts from a fresh well-formed level, so the damage is the only thing that can be reported.
    Json json = LevelSource{}.ToJson();
    c.damage(json);
    try {
      Parse(json);
      ADD_FAILURE() << c.name << ": loaded";
    } catch (const sf::DataError& error) {
      EXPECT_EQ(error.source(), kLevel7File) << c.name;
      EXPECT_EQ(error.detail(), c.detail) << c.name;
    }
  }
}

TEST(LevelFileTest, InvalidJsonIsADataErrorAtItsBytePosition) {
  // Covers empty and cut-off texts, a missing colon, a trailing comma, an unfinished literal, half
  // of a surrogate pair, text after the end, and a number too large for a double. Each must
  // surface as sf::DataError, not as the JSON library's own exception.
  const char* const texts[] = {"",
                               "{",
                               R"({"name": )",
                               R"({"name" 1})",
                               R"({"a":1,})",
                               "nul",
                               R"({"a":"\ud800"})",
                               "{} x",
                               R"({"a":1e999})"};
  for (const char* text : texts) {
    try {
      Parse(std::string(text));
      ADD_FAILURE() << text << ": parsed";
    } catch (const sf::DataError& error) {
      EXPECT_EQ(error.source(), kLevel7File) << text;
      EXPECT_THAT(error.detail(), HasSubstr("invalid JSON")) << text;
    }
  }
  try {
    // Counted from 1, "12" ends at byte 11 and "34" takes bytes 13 and 14, which gives the offset
    // expected below.
    Parse(std::string(R"({"name": 12 34})"));
    ADD_FAILURE() << "parsed";
  } catch (const sf::DataError& error) {
    EXPECT_EQ(error.offset(), 14u);  // just past "34", the token that breaks the object
  }
}

TEST(LevelFileTest, DeepNestingIsRefused) {
  // The brackets balance, so depth is the only reason to refuse this text. The limit has to act
  // during parsing: following 100000 levels by recursion could exhaust the stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Tried both at the root and inside the name field, which otherwise takes a value of any type.
  for (const std::string& text : {deep, R"({"name":)" + deep + "}"}) {
    try {
      Parse(text);
      ADD_FAILURE() << "parsed";
    } catch (const sf::DataError& error) {
      EXPECT_EQ(error.source(), kLevel7File);
      EXPECT_THAT(error.detail(), HasSubstr("nested deeper than"));
    }
  }
}

}  // namespace
}  // namespace sweetfall
