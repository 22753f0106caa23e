// sweetfall-sim script: plays given swaps on a level file, each once the board is still, and
// prints the board after each.

#include <fmt/core.h>

#include <charconv>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/level_file_text.h"
#include "app/sim/commands.h"
#include "app/sim/drive.h"
#include "app/sim/sim_run.h"
#include "engine/core/data_error.h"
#include "engine/nrbf/nrbf.h"
#include "engine/nrbf/utf8.h"
#include "game/data/my_data.h"
#include "game/match/obj_generation.h"
#include "game/scene/game_scene.h"

namespace sweetfall::sim {
namespace {

namespace fs = std::filesystem;

// The level number a script's level file is played as.
constexpr int kScriptLevel = 1;

struct ScriptMove {
  Cell from;
  Cell to;
  std::string text;
};

// Reads a number of at most three digits at `at`, then the separator `then` (0: the end).
bool ReadNumber(std::string_view text, std::size_t& at, int& number, char then) {
  // from_chars skips no blanks and takes no plus sign, so these fail, as does an empty rest. It
  // does read a minus, hence the test for negative numbers. The digit limit counts leading zeros:
  // "0012" is refused.
  const char* begin = text.data() + at;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(begin, end, number);
  if (error != std::errc{} || stop - begin > 3 || number < 0) return false;
  at = static_cast<std::size_t>(stop - text.data());
  // With no separator asked for, the number must end the text, so "0,0>0,1x" is refused.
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

// Splits the list at semicolons and refuses it whole at the first bad part, before anything is
// played.
std::vector<ScriptMove> ParseMoves(const std::string& text) {
  std::vector<ScriptMove> moves;
  std::size_t start = 0;
  // The bound includes the size itself, so an empty part at the end is still parsed and refused.
  // In "0,0>0,1;" the size is 8 and the second part starts at 8, empty. Without the semicolon the
  // size is 7, start becomes 8 and the loop ends.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(';', start), text.size());
    const std::string part = text.substr(start, end - start);
    const std::optional<ScriptMove> move = ParseMove(part);
    if (!move) throw std::invalid_argument("--moves: \"" + part + "\" is not row,col>row,col");
    // The row and column distances must add up to 1: 2,3>2,4 gives 1, the diagonal 2,3>3,4 gives
    // 2, and a cell joined to itself gives 0.
    if (std::abs(move->from.row - move->to.row) + std::abs(move->from.column - move->to.column) !=
        1) {
      throw std::invalid_argument("--moves: \"" + part + "\" does not join two neighbours");
    }
    moves.push_back(*move);
    start = end + 1;
  }
  return moves;
}

// The level file as a data-file container: a JSON source (its first character "{") is wrapped
// in memory, a packed file is taken as it is.
std::string LevelContainer(const fs::path& file) {
  std::string bytes = app::ReadLevelFile(file);
  const std::size_t first = bytes.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || bytes[first] != '{') {
    // The payload read here is thrown away; the call only proves that the file unpacks, so that a
    // failure can be told with both accepted forms named and the offset kept.
    try {
      sf::nrbf::ReadPayload(std::as_bytes(std::span(bytes)), file.string());
    } catch (const sf::DataError& error) {
      throw sf::DataError(
          file.string(),
          "neither a JSON level (it does not begin with \"{\") nor a packed one: " + error.detail(),
          error.offset());
    }
    return bytes;
  }
  // The text is checked before it is wrapped, so the offset reported counts from the start of the
  // user's own file.
  if (const auto fault = sf::nrbf::FindUtf8Fault(bytes)) {
    throw sf::DataError(file.string(), "expected UTF-8 text, found " + fault->description,
                        fault->offset);
  }
  return sf::nrbf::WritePayload(bytes);
}

// The shipped data, with the script's level file read as level kScriptLevel straight from where
// the user keeps it: nothing is copied anywhere.
class ScriptLevelData final : public MyData {
 public:
  // The bytes are copied into level_, because the container RunScript passes is a temporary that
  // is gone once this object is built.
  ScriptLevelData(const fs::path& shippedRoot, const std::string& container)
      : MyData(shippedRoot),
        level_(reinterpret_cast<const std::byte*>(container.data()),
               reinterpret_cast<const std::byte*>(container.data()) + container.size()) {}

  std::vector<std::byte> loadDataFromAndroid(std::string_view folder,
                                             std::string_view file) const override {
    // Just this one name in the level folder is answered from memory; other requests fall through
    // to the shipped files.
    if (folder == kLevelFolder && file == LevelFileName()) return level_;
    return MyData::loadDataFromAndroid(folder, file);
  }

  static std::string LevelFileName() { return MyData::LevelFileName(std::to_string(kScriptLevel)); }

 private:
  std::vector<std::byte> level_;
};

// The level's run, with errors about the level named after the user's file.
std::unique_ptr<SimRun> StartScriptRun(const ScriptOptions& options, const MyData& files) {
  try {
    return std::make_unique<SimRun>(options.dataRoot, kScriptLevel, options.seed, Offers::Decline,
                                    &files);
  } catch (const sf::DataError& error) {
    const std::string levelFile = ScriptLevelData::LevelFileName();
    // Only an error whose source ends in the level's file name is renamed. One about another data
    // file goes on unchanged, still naming that file.
    if (!error.source().ends_with(levelFile)) throw;
    throw sf::DataError(options.levelFile.string(), error.detail(), error.offset());
  }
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

// Plays the script from start to end. The moves and the level file are read before the run starts,
// so a fault in either throws before any board is printed. A level or move that does not settle
// within maxFrames gives kExitMismatch; a level won or lost before the list ends still gives 0.
int RunScript(const ScriptOptions& options) {
  const std::vector<ScriptMove> moves = ParseMoves(options.moves);
  const ScriptLevelData files(options.dataRoot, LevelContainer(options.levelFile));
  // The run keeps reading through files, which is declared before it and therefore destroyed after
  // it.
  const std::unique_ptr<SimRun> started = StartScriptRun(options, files);
  SimRun& run = *started;
  if (!StepUntilInput(run, options.maxFrames)) {
    PrintStillRunning(fmt::format("the level did not open within {} frames", options.maxFrames),
                      run.RunningTasks());
    return kExitMismatch;
  }
  PrintState(run, "start", options.dump);
  const auto& board = run.scene().objGeneration().objArray();
  for (std::size_t index = 0; index < moves.size(); ++index) {
    const ScriptMove& move = moves[index];
    // A decided level takes no more moves, so the rest of the list is left unplayed and the first
    // move not played is named, counted from 1.
    if (run.Decided()) {
      fmt::print("level {} before move {}\n", run.Outcome().ResultText(), index + 1);
      break;
    }
    for (const Cell& cell : {move.from, move.to}) {
      // Only the upper bounds need a test, as ReadNumber refuses negative numbers. The check comes
      // move by move, so boards of earlier moves are already printed when a later one throws.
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
    // A swap counts as accepted when it raised the number of moves used; a refused one leaves that
    // number alone and the script goes on.
    const bool accepted = run.Outcome().movesUsed != usedBefore;
    PrintState(run, fmt::format("move {} {}{}", index + 1, move.text, accepted ? "" : " refused"),
               options.dump);
  }
  if (run.Decided()) fmt::print("result {}\n", run.Outcome().ResultText());
  return 0;
}

}  // namespace sweetfall::sim
