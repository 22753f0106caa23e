/*
 * Provides level data for tests from text written in the test itself. A LevelSource holds the
 * layers as text rows, and ToJson turns them into the level's JSON. TempDataFolder is a data
 * folder on disk whose files get their names and places from MyData and their wrapping from the
 * NRBF writer. The JSON keys, the DataKey table and FixtureFieldNames spell their shared fields
 * alike and have to change together.
 */
#include "tests/support/level_fixture.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/nrbf/nrbf.h"
#include "game/data/my_data.h"
#include "tests/support/data_key_fixture.h"

namespace sweetfall::testing {
namespace {

std::vector<std::string> SplitCells(const std::string& row) {
  std::vector<std::string> cells;
  std::istringstream in(row);
  for (std::string cell; in >> cell;) cells.push_back(cell);
  return cells;
}

// A layer without rows is filled with `empty` to height times width. A given layer needs at least
// height rows, since rows.at throws std::out_of_range for a missing one; its rows keep their own
// cell count, and width plays no part.
nlohmann::ordered_json Layer(const LevelSource::Rows& rows, std::size_t height, std::size_t width,
                             std::string_view empty) {
  auto layer = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < height; ++i) {
    auto row = nlohmann::ordered_json::array();
    if (rows.empty()) {
      for (std::size_t j = 0; j < width; ++j) row.push_back(empty);
    } else {
      for (const std::string& cell : SplitCells(rows.at(i))) row.push_back(cell);
    }
    layer.push_back(std::move(row));
  }
  return layer;
}

}  // namespace

TempDataFolder::TempDataFolder() {
  // mkdtemp replaces the six X in place, so pattern holds the real folder name afterwards and each
  // object gets a folder of its own.
  std::string pattern = (std::filesystem::temp_directory_path() / "sweetfall-level-XXXXXX");
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
  root_ = pattern;
  WriteTable("DataKey", kLevelDataKeyTable);
}

TempDataFolder::~TempDataFolder() {
  // With an error code, a failed removal is reported and not thrown; an exception leaving a
  // destructor would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void TempDataFolder::WriteLevel(int number, std::string_view payload) const {
  Write(MyData::kLevelFolder, MyData::LevelFileName(std::to_string(number)), payload);
}

void TempDataFolder::WriteTable(std::string_view name, std::string_view payload) const {
  Write(MyData::kTableFolder, MyData::GameDataFileName(name), payload);
}

void TempDataFolder::WriteShippedTables() const {
  const std::filesystem::path tables =
      std::filesystem::path(SWEETFALL_SOURCE_DIR) / "content" / "tables";
  for (const auto& entry : std::filesystem::directory_iterator(tables)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A table that cannot be opened stops the test here instead of arriving as an empty one.
    if (!in) throw std::runtime_error("cannot read " + entry.path().string());
    WriteTable(entry.path().stem().string(), text.str());
  }
}

void TempDataFolder::Write(std::string_view folder, std::string_view file,
                           std::string_view payload) const {
  const std::filesystem::path dir = root_ / folder;
  std::filesystem::create_directories(dir);
  // Opening for output replaces a file already written under the same name.
  std::ofstream out(dir / file, std::ios::binary);
  out << sf::nrbf::WritePayload(payload);
  if (!out) throw std::runtime_error("cannot write " + (dir / file).string());
}

// The floor sets the size: {"F F F", "F F F"} gives height 2 and width 3, counted from its first
// row. Other layers left empty are filled to that size, and an empty floor gives 0 by 0.
nlohmann::ordered_json LevelSource::ToJson() const {
  const std::size_t height = floor.size();
  const std::size_t width = floor.empty() ? 0 : SplitCells(floor.front()).size();
  Json board = {{"size", {{"width", width}, {"height", height}}},
                {"floor", Layer(floor, height, width, "F")},
                {"top", Layer(top, height, width, "N")},
                {"down", Layer(down, height, width, "N")},
                {"obj", Layer(obj, height, width, "@#@#0#@#")},
                {"collect", Layer(collect, height, width, "N")},
                {"portal", Layer(portal, height, width, "N")}};
  return Json{{"name", name},
              {"game", {{"moves", moves}, {"type", type}, {"target", targets}}},
              {"score1", 1000},
              {"score2", 2000},
              {"score3", 3000},
              {"colors", colors},
              {"board", std::move(board)}};
}

LevelFieldNames FixtureFieldNames() {
  LevelFieldNames names;
  names.game = "game";
  names.moves = "moves";
  names.type = "type";
  names.score1 = "score1";
  names.score2 = "score2";
  names.score3 = "score3";
  names.colors = "colors";
  names.board = "board";
  names.size = "size";
  names.width = "width";
  names.height = "height";
  names.floor = "floor";
  names.top = "top";
  names.down = "down";
  names.obj = "obj";
  names.collect = "collect";
  names.portal = "portal";
  return names;
}

}  // namespace sweetfall::testing
