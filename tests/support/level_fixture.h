#pragma once
// Fixtures for level tests: a temporary shipped-data folder holding the DataKey table and level
// files, and a level source whose layers are written as rows of cell texts, top row first
// (the way the level file lists them), so a test shows the board it is about.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/level/level_field_names.h"

namespace sweetfall::testing {

// A fresh folder below the system temp folder, removed with everything in it on destruction.
// It starts with the DataKey table in place.
class TempDataFolder {
 public:
  TempDataFolder();
  ~TempDataFolder();
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // Writes `payload` wrapped in a data-file container as qmbLevel_<number>.data.
  void WriteLevel(int number, std::string_view payload) const;
  // Writes table text `payload` as the table `name` (replacing the fixture DataKey, say).
  void WriteTable(std::string_view name, std::string_view payload) const;
  // Writes every table of content/tables, so levels load against the keys the game ships.
  void WriteShippedTables() const;

 private:
  void Write(std::string_view folder, std::string_view file, std::string_view payload) const;

  std::filesystem::path root_;
};

// A level file with small defaults: 20 moves, goal type 2, three colours, a 3 x 2 board of
// floor "F" whose other layers hold nothing ("N", and random candies in the obj layer).
struct LevelSource {
  using Json = nlohmann::ordered_json;
  using Rows = std::vector<std::string>;  // one text per file row, cells separated by spaces

  Json name = "fixture";
  int moves = 20;
  int type = 2;
  Json targets = Json::array({Json{{"goal", 10}}});
  Json colors = Json{{"A", 1}, {"B", 1}, {"C", 1}};
  Rows floor = {"F F", "F F", "F F"};
  Rows top, down, obj, collect, portal;  // empty: every cell holds nothing

  // The file's JSON; the board size is taken from the floor rows.
  Json ToJson() const;
  std::string ToText() const { return ToJson().dump(); }
};

// The field names of kLevelDataKeyTable, for tests that parse level text without a data folder.
LevelFieldNames FixtureFieldNames();

// The name tests give the file of level 7 in errors.
inline constexpr const char* kLevel7File = "qmbLevel_7.data";

}  // namespace sweetfall::testing
