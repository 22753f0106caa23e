/*
 * Reads level files from the source tree and turns them into level sources, and groups their
 * numbers into blocks for parameterised tests. The folder is scanned afresh on each listing, and
 * the block grouping relies on that listing being sorted. Loading a level copies its fields one by
 * one and rewrites each board layer as rows of text.
 */
#include "tests/support/shipped_levels.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace sweetfall::testing {
namespace {

namespace fs = std::filesystem;
using Json = LevelSource::Json;

fs::path LevelFolder() { return fs::path(SWEETFALL_SOURCE_DIR) / "content" / "levels"; }

// Digits only, so a sign or an empty stem is refused before std::stoi sees it. The unsigned char
// parameter matters because std::isdigit is undefined for negative values.
bool IsNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
}

// One layer of the file (rows of cell texts) as source rows: cells joined by single spaces.
LevelSource::Rows LayerRows(const Json& layer, const std::string& where) {
  LevelSource::Rows rows;
  for (const Json& row : layer) {
    std::string text;
    for (const Json& cell : row) {
      const std::string& cellText = cell.get_ref<const std::string&>();
      // A space separates cells in a source row, so a text holding one would count as two cells
      // and an empty one would vanish, shifting the rest of the row.
      if (cellText.empty() || cellText.find(' ') != std::string::npos) {
        throw std::runtime_error(where + ": a cell text is empty or holds a space");
      }
      if (!text.empty()) text += ' ';
      text += cellText;
    }
    rows.push_back(std::move(text));
  }
  return rows;
}

}  // namespace

std::vector<int> ShippedLevelNumbers() {
  std::vector<int> numbers;
  if (!fs::is_directory(LevelFolder())) return numbers;
  for (const auto& entry : fs::directory_iterator(LevelFolder())) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".json" && IsNumber(stem)) numbers.push_back(std::stoi(stem));
  }
  // Directory iteration has no defined order.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

LevelSource ShippedLevel(int number) {
  const fs::path path = LevelFolder() / (std::to_string(number) + ".json");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  // Parse errors, absent fields and wrong types all surface as Json::exception and are rethrown
  // below with the path; the cell text error from LayerRows already names it and passes straight
  // through.
  try {
    const Json file = Json::parse(in);
    const Json& game = file.at("game");
    const Json& board = file.at("board");
    LevelSource level;
    level.name = file.at("name");
    level.moves = game.at("moves").get<int>();
    level.type = game.at("type").get<int>();
    level.targets = game.at("target");
    level.colors = file.at("colors");
    level.floor = LayerRows(board.at("floor"), path.string());
    level.top = LayerRows(board.at("top"), path.string());
    level.down = LayerRows(board.at("down"), path.string());
    level.obj = LayerRows(board.at("obj"), path.string());
    level.collect = LayerRows(board.at("collect"), path.string());
    level.portal = LayerRows(board.at("portal"), path.string());
    return level;
  } catch (const Json::exception& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

std::vector<int> ShippedLevelBlocks(int size, int after) {
  std::vector<int> blocks;
  for (const int level : ShippedLevelNumbers()) {
    // Levels count from 1, hence the subtraction: with size 50, level 50 falls in block 0 and
    // level 51 in block 1.
    const int block = (level - 1) / size;
    // Numbers ascend, so comparing with the last block is enough to drop repeats. A block that
    // `after` cuts through is still listed if a level above it exists.
    if (level > after && (blocks.empty() || blocks.back() != block)) blocks.push_back(block);
  }
  return blocks;
}

std::string LevelBlockName(int block, int size) {
  // Block 1 of size 50 gives "Levels51To100".
  return "Levels" + std::to_string(block * size + 1) + "To" + std::to_string(block * size + size);
}

}  // namespace sweetfall::testing
