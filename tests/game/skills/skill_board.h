#pragma once
// A board scene whose specials go to the real specials manager (manager()), and helpers for
// the specials' tests: boards of candies that never line up, the board picture with cells
// blanked, and the frame at which each watched piece leaves the board.

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_time.h"
#include "game/level/cell.h"
#include "game/match/obj.h"
#include "game/scene/game_scene.h"
#include "game/skills/skill_manager.h"
#include "tests/game/match/piece_level.h"
#include "tests/support/board_fixture.h"

namespace sweetfall::testing {

class SkillBoard : public BoardFixture {
 public:
  explicit SkillBoard(const LevelSource& level, std::uint64_t seed = 1)
      : BoardFixture(level, seed, 1, Specials::Real) {}

  SkillManager& manager() { return *specials(); }
  Obj& Piece(Cell cell) const { return PieceAt(*this, cell.row, cell.column); }

  // Steps until `done` holds (checked before each frame), at most `maxSeconds` of game time.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds = 10.0) {
    return scene().frames().StepUntil(done,
                                      static_cast<std::int64_t>(maxSeconds * sf::kStepsPerSecond));
  }
};

// Spawn keys: one the pattern boards do not use (for tests that end before any refill), and
// enough colours for refills to avoid lines (for tests that let the board settle).
inline const std::vector<std::string> kRefillColours = {"F"};
inline const std::vector<std::string> kCandyColours = {"A", "B", "C", "D", "E"};

// The piece is on the board, at its own cell.
inline bool StandsOnBoard(const BoardFixture& board, const Obj& piece) {
  return piece.activeSelf() && board.At(piece.data.cell()) == &piece;
}

// A height x width board of the candies "A" .. "E" in which no two neighbours match, so nothing
// lines up; `tokens` replaces single cells (piece_level.h tokens: "A:1", "CB", ".").
inline std::vector<std::string> Pattern(int height, int width,
                                        const std::map<Cell, std::string>& tokens = {}) {
  static constexpr const char* kKeys[] = {"A", "B", "C", "D", "E"};
  std::vector<std::string> rows;
  for (int row = height - 1; row >= 0; --row) {
    std::vector<std::string> cells;
    for (int col = 0; col < width; ++col) {
      const auto token = tokens.find({row, col});
      cells.push_back(token != tokens.end() ? token->second : kKeys[(2 * row + col) % 5]);
    }
    rows.push_back(fmt::format("{}", fmt::join(cells, " ")));
  }
  return rows;
}

// `rows` (a board picture, top row first) with the cells `cells` shown empty.
inline std::vector<std::string> Blank(const std::vector<std::string>& rows,
                                      const std::vector<Cell>& cells) {
  std::vector<std::vector<std::string>> grid;
  for (const std::string& row : rows) grid.push_back(SplitTokens(row));
  const int height = static_cast<int>(grid.size());
  for (const Cell cell : cells) {
    std::string& token = grid.at(static_cast<std::size_t>(height - 1 - cell.row))
                             .at(static_cast<std::size_t>(cell.column));
    token.assign(1, '.');  // (assigning the literal trips a false -Wrestrict of GCC 12)
  }
  std::vector<std::string> out;
  for (const auto& row : grid) out.push_back(fmt::format("{}", fmt::join(row, " ")));
  return out;
}

// Every cell of the rows `fromRow` .. `toRow` and the columns `fromCol` .. `toCol`.
inline std::vector<Cell> Block(int fromRow, int toRow, int fromCol, int toCol) {
  std::vector<Cell> cells;
  for (int row = fromRow; row <= toRow; ++row) {
    for (int col = fromCol; col <= toCol; ++col) cells.push_back({row, col});
  }
  return cells;
}

// Steps `frames` frames and returns, for each watched cell, the first frame (counted from now)
// after which the piece it holds now had left it; cells whose piece stayed are missing.
inline std::map<Cell, int> LeavingFrames(SkillBoard& board, const std::vector<Cell>& cells,
                                         int frames) {
  std::map<Cell, const Obj*> held;
  for (const Cell cell : cells) held[cell] = board.At(cell);
  std::map<Cell, int> left;
  for (int frame = 1; frame <= frames; ++frame) {
    board.Step();
    for (const auto& [cell, piece] : held) {
      if (!left.contains(cell) && board.At(cell) != piece) left[cell] = frame;
    }
  }
  return left;
}

}  // namespace sweetfall::testing
