// sweetfall-sim script: plays given swaps on a level file, each once the board is still, and
// prints the board after each.

#include <fmt/core.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/common/one_level_folder.h"
#include "app/sim/commands.h"
#include "app/sim/drive.h"
#include "app/sim/sim_run.h"
#include "game/match/obj_generation.h"
#include "game/scene/game_scene.h"

namespace sweetfall::sim {
namespace {

// The level number a script's level file is played as.
constexpr int kScriptLevel = 1;

struct ScriptMove {
  Cell from;
  Cell to;
  std::string text;
};

// Reads a number of at most three digits at `at`, then the separator `then` (0: the end).
bool ReadNumber(std::string_view text, std::size_t& at, int& number, char then) {
  const char* begin = text.data() + at;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(begin, end, number);
  if (error != std::errc{} || stop - begin > 3 || number < 0) return false;
  at = static_cast<std::size_t>(stop - text.data());
  if (then == 0) return at == text.size();
  if (at >= text.size() || text[at] != then) return false;
  ++at;
  return true;
}

// "r,c>r,c" with nothing around it.
std::optional<ScriptMove> ParseMove(std::string_view text) {
  ScriptMove move;
  std::size_t at = 0;
  if (!ReadNumber(text, at, move.from.row, ',') || !ReadNumber(text, at, move.from.column, '>') ||
      !ReadNumber(text, at, move.to.row, ',') || !ReadNumber(text, at, move.to.column, 0)) {
    return std::nullopt;
  }
  move.text = std::string(text);
  return move;
}

std::vector<ScriptMove> ParseMoves(const std::string& text) {
  std::vector<ScriptMove> moves;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(';', start), text.size());
    const std::string part = text.substr(start, end - start);
    const std::optional<ScriptMove> move = ParseMove(part);
    if (!move) throw std::invalid_argument("--moves: \"" + part + "\" is not row,col>row,col");
    if (std::abs(move->from.row - move->to.row) + std::abs(move->from.column - move->to.column) !=
        1) {
      throw std::invalid_argument("--moves: \"" + part + "\" does not join two neighbours");
    }
    moves.push_back(*move);
    start = end + 1;
  }
  return moves;
}

void PrintState(SimRun& run, const std::string& title, bool dump) {
  const RunOutcome outcome = run.Outcome();
  fmt::print("{}\n", title);
  if (dump) {
    for (const std::string& row : run.Board()) fmt::print("  {}\n", row);
  }
  fmt::print("score {} moves-left {} goal {}\n", outcome.score, outcome.movesLeft,
             outcome.goalLeft);
}

}  // namespace

int RunScript(const ScriptOptions& options) {
  const std::vector<ScriptMove> moves = ParseMoves(options.moves);
  const app::OneLevelFolder folder =
      app::OneLevelFolder::FromFile(options.dataRoot, options.levelFile, kScriptLevel);
  SimRun run(folder.root(), kScriptLevel, options.seed);
  if (!StepUntilInput(run, options.maxFrames)) {
    PrintStillRunning(fmt::format("the level did not open within {} frames", options.maxFrames),
                      run.RunningTasks());
    return kExitMismatch;
  }
  PrintState(run, "start", options.dump);
  const auto& board = run.scene().objGeneration().objArray();
  for (std::size_t index = 0; index < moves.size(); ++index) {
    const ScriptMove& move = moves[index];
    if (run.Decided()) {
      fmt::print("level {} before move {}\n", ResultName(run.Outcome().result), index + 1);
      break;
    }
    for (const Cell& cell : {move.from, move.to}) {
      if (cell.row >= board.rows() || cell.column >= board.columns()) {
        throw std::invalid_argument("--moves: \"" + move.text + "\" leaves the board");
      }
    }
    const int usedBefore = run.Outcome().movesUsed;
    Drag(run, move.from, move.to);
    if (!StepUntilInput(run, options.maxFrames)) {
      PrintStillRunning(fmt::format("the board did not settle after move {}", index + 1),
                        run.RunningTasks());
      return kExitMismatch;
    }
    const bool accepted = run.Outcome().movesUsed != usedBefore;
    PrintState(run, fmt::format("move {} {}{}", index + 1, move.text, accepted ? "" : " refused"),
               options.dump);
  }
  if (run.Decided()) fmt::print("result {}\n", ResultName(run.Outcome().result));
  return 0;
}

}  // namespace sweetfall::sim
