/*
 * Turns a laid-out level, with the recipe and seed behind it, into the JSON text of one level
 * file. LevelFileText builds the text from front to back and calls LayerText for each board layer,
 * which puts one board row on a line. The JSON is joined by hand, so the commas depend on the
 * order of the calls: only the final layer is passed as last.
 */
#include "tools/levels/level_file.h"

#include <fmt/format.h>

namespace sweetfall::levels {
namespace {

// Recipe::Parse keeps the colours between 3 and 6, which these six entries cover; a higher limit
// there needs more keys here.
const char* const kColourKeys[] = {"A", "B", "C", "D", "E", "F"};

std::string LayerText(const char* name, const Layer& layer, bool last) {
  std::string text = fmt::format("    \"{}\":[\n", name);
  for (std::size_t row = 0; row < layer.size(); ++row) {
    text += "      [";
    for (std::size_t column = 0; column < layer[row].size(); ++column) {
      if (column > 0) text += ',';
      text += '"' + layer[row][column] + '"';
    }
    text += row + 1 < layer.size() ? "],\n" : "]\n";
  }
  text += last ? "    ]\n" : "    ],\n";
  return text;
}

// The key the goal counts: fish and cakes count their last stage whatever stage they start in.
std::string TargetKey(const Recipe& recipe) {
  switch (recipe.goal) {
    case Goal::Fish:
      return "YU1";
    case Goal::Cake:
      return "S4";
    default:
      return recipe.goalKey;
  }
}

}  // namespace

// The scores depend on the moves alone: 25 moves give 1500, 3000 and 5000.
StarScores FirstStarScores(int moves) { return {moves * 60, moves * 120, moves * 200}; }

std::string LevelFileText(int number, const Recipe& recipe, std::uint64_t seed,
                          const LaidOutLevel& level) {
  const StarScores stars = FirstStarScores(recipe.moves);
  std::string colours;
  for (int colour = 0; colour < recipe.colours; ++colour) {
    colours += fmt::format("{}\"{}\":1", colour > 0 ? "," : "", kColourKeys[colour]);
  }
  const LevelBoard& board = level.board;
  std::string text = "{\n";
  text += fmt::format("  \"name\":\"{}\",\n", number);
  text += fmt::format("  \"recipe\":\"{}\",\"seed\":{},\n", recipe.ToText(), seed);
  // Doubled braces are how fmt writes a literal brace. The type is the number of the Goal
  // enumerator, so reordering that enum would change the files: Collect is written as 2.
  text +=
      fmt::format("  \"game\":{{\"moves\":{},\"type\":{},\"target\":[{{\"{}\":{}}}]}},\n",
                  recipe.moves, static_cast<int>(recipe.goal), TargetKey(recipe), level.goalValue);
  text += fmt::format("  \"score1\":{},\"score2\":{},\"score3\":{},\n", stars.one, stars.two,
                      stars.three);
  text += "  \"colors\":{" + colours + "},\n";
  text += "  \"board\":{\n";
  text +=
      fmt::format("    \"size\":{{\"width\":{},\"height\":{}}},\n", board.width(), board.height());
  text += LayerText("floor", board.floor, false);
  text += LayerText("top", board.top, false);
  text += LayerText("down", board.down, false);
  text += LayerText("obj", board.obj, false);
  text += LayerText("collect", board.collect, false);
  text += LayerText("portal", board.portal, true);
  text += "  }\n}\n";
  return text;
}

}  // namespace sweetfall::levels
