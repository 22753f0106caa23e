/*
 * Compares the still boards noted in a recorded run with those of its replay and words the first
 * difference for a reader. FirstParting walks both lists in step and hands back the pair that
 * differs, or the one board that has no partner. DescribeParting turns that pair into a heading
 * and a two-column table, with either side allowed to be absent.
 */
#include "app/sim/replay_parting.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>

namespace sweetfall::sim {
namespace {

std::string When(const std::optional<StillBoard>& still) {
  if (!still) return "no still board";
  return fmt::format("move {}, frame {}, digest {}", still->movesMade, still->frame, still->digest);
}

// The least width is the length of the heading, so the heading still fits over a board narrower
// than itself or over none.
std::size_t Width(const std::optional<StillBoard>& still, std::size_t least) {
  std::size_t width = least;
  if (still) {
    for (const std::string& row : still->board) width = std::max(width, row.size());
  }
  return width;
}

std::string Row(const std::optional<StillBoard>& still, std::size_t index) {
  return still && index < still->board.size() ? still->board[index] : std::string();
}

}  // namespace

std::optional<Parting> FirstParting(const std::vector<StillBoard>& recorded,
                                    const std::vector<StillBoard>& played) {
  const std::size_t common = std::min(recorded.size(), played.size());
  for (std::size_t index = 0; index < common; ++index) {
    const StillBoard& mine = recorded[index];
    const StillBoard& theirs = played[index];
    // The rows themselves are not compared here; a difference in the board shows through the
    // digest.
    if (mine.frame != theirs.frame || mine.movesMade != theirs.movesMade ||
        mine.digest != theirs.digest) {
      return Parting{mine, theirs};
    }
  }
  if (recorded.size() == played.size()) return std::nullopt;
  Parting parting;
  // The sizes differ here, so exactly one side is filled. With 3 recorded and 5 played, common is
  // 3: recorded stays empty and played becomes played[3].
  if (common < recorded.size()) parting.recorded = recorded[common];
  if (common < played.size()) parting.played = played[common];
  return parting;
}

std::string DescribeParting(const Parting& parting) {
  constexpr const char* kRecorded = "recorded";
  constexpr const char* kPlayed = "played";
  std::string text = fmt::format("first still board that differs:\n  {}: {}\n  {}: {}\n", kRecorded,
                                 When(parting.recorded), kPlayed, When(parting.played));
  const std::size_t width = Width(parting.recorded, std::char_traits<char>::length(kRecorded));
  const std::size_t rows = std::max(parting.recorded ? parting.recorded->board.size() : 0,
                                    parting.played ? parting.played->board.size() : 0);
  text += fmt::format("  {:<{}}   {}\n", kRecorded, width, kPlayed);
  for (std::size_t index = 0; index < rows; ++index) {
    const std::string left = Row(parting.recorded, index);
    const std::string right = Row(parting.played, index);
    // The left row is padded to the width, which keeps the marks in one column; a bar marks rows
    // that differ.
    text += fmt::format("  {:<{}} {} {}\n", left, width, left == right ? ' ' : '|', right);
  }
  return text;
}

}  // namespace sweetfall::sim
