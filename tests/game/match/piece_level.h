#pragma once
// Short level sources for the piece tests: the obj layer written as piece tokens, top row first,
// on floor "F", for BoardFixture.
//
//   A, B, CB, H, ...  a piece of that key          ?    a random candy
//   A:2               key A with the special id 2  .    an empty cell

#include <fmt/format.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/match/obj.h"
#include "tests/support/board_fixture.h"
#include "tests/support/level_fixture.h"

namespace sweetfall::testing {

inline std::vector<std::string> SplitTokens(const std::string& row) {
  std::vector<std::string> tokens;
  std::istringstream in(row);
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

inline std::string ObjCellText(const std::string& token) {
  if (token == ".") return "@#0#@#G";
  if (token == "?") return "@#0#@#@";
  const std::size_t colon = token.find(':');
  if (colon == std::string::npos) return fmt::format("{}#0#@#@", token);
  return fmt::format("{}#0#{}#@", token.substr(0, colon), token.substr(colon + 1));
}

// A level of `objTokens` on floor "F", with the top layer `top` ("N" = none) when given, and
// the spawn keys `colours`.
inline LevelSource PieceLevel(const std::vector<std::string>& objTokens,
                              const std::vector<std::string>& top = {},
                              const std::vector<std::string>& colours = {"A", "B", "C"}) {
  LevelSource level;
  level.obj.clear();
  level.floor.clear();
  for (const std::string& row : objTokens) {
    std::vector<std::string> cells;
    for (const std::string& token : SplitTokens(row)) cells.push_back(ObjCellText(token));
    level.obj.push_back(fmt::format("{}", fmt::join(cells, " ")));
    level.floor.push_back(
        fmt::format("{}", fmt::join(std::vector<std::string>(cells.size(), "F"), " ")));
  }
  level.top = top;
  level.colors = LevelSource::Json::object();
  for (const std::string& colour : colours) level.colors[colour] = 1;
  return level;
}

// The piece at (row, col); throws when the cell is empty.
inline Obj& PieceAt(const BoardFixture& board, int row, int col) {
  Obj* piece = board.At({row, col});
  if (piece == nullptr) throw std::logic_error("no piece at the cell");
  return *piece;
}

// Runs the frames of `seconds` of game time.
inline void StepSeconds(BoardFixture& board, double seconds) {
  board.Step(static_cast<int>(std::ceil(seconds * 60.0 - 1e-9)));
}

}  // namespace sweetfall::testing
