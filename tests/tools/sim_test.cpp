// Runs the real sweetfall-sim binary on the shipped data, as a developer does.

#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/tool_fixture.h"

namespace sweetfall::tools_test {
namespace {

constexpr char kSimToolPath[] = SWEETFALL_SIM_TOOL;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A 4 x 4 level with no line standing: dragging (1, 2) right lines up three A's in row 1.
constexpr const char* kSmallLevel = R"({
  "name": "small", "game": {"moves": 5, "type": 2, "target": [{"goal": 10}]},
  "score1": 1000, "score2": 2000, "score3": 3000,
  "colors": {"A": 1, "B": 1, "C": 1},
  "board": {
    "size": {"width": 4, "height": 4},
    "floor": [["F","F","F","F"],["F","F","F","F"],["F","F","F","F"],["F","F","F","F"]],
    "top": [["N","N","N","N"],["N","N","N","N"],["N","N","N","N"],["N","N","N","N"]],
    "down": [["N","N","N","N"],["N","N","N","N"],["N","N","N","N"],["N","N","N","N"]],
    "obj": [["C#0#@#@","A#0#@#@","B#0#@#@","C#0#@#@"],
            ["B#0#@#@","C#0#@#@","A#0#@#@","B#0#@#@"],
            ["A#0#@#@","A#0#@#@","B#0#@#@","A#0#@#@"],
            ["B#0#@#@","C#0#@#@","C#0#@#@","A#0#@#@"]],
    "collect": [["N","N","N","N"],["N","N","N","N"],["N","N","N","N"],["N","N","N","N"]],
    "portal": [["N","N","N","N"],["N","N","N","N"],["N","N","N","N"],["N","N","N","N"]]
  }
})";

using SimTool = ToolTest<kSimToolPath>;

TEST_F(SimTool, PlaySettlesEveryRunAndRepeatsItself) {
  const std::vector<std::string> command = {"play", "--levels", "1-3", "--runs", "2",
                                            "--bot", "greedy", "--jobs", "3", "--json"};
  const RunResult first = Run(command);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  const std::vector<std::string> lines = Lines(first.out);
  ASSERT_EQ(lines.size(), 9u) << first.out;  // per level: two runs and a summary
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    if (index % 3 == 2) {
      EXPECT_NE(line.find("\"summary\":true"), std::string::npos) << line;
      EXPECT_NE(line.find("\"win_rate\":"), std::string::npos) << line;
    } else {
      EXPECT_TRUE(line.find("\"result\":\"win\"") != std::string::npos ||
                  line.find("\"result\":\"lose\"") != std::string::npos)
          << line;
      EXPECT_NE(line.find("\"level\":" + std::to_string(index / 3 + 1)), std::string::npos);
    }
  }
  // Threads or not, the same command prints the same lines.
  std::vector<std::string> oneThread = command;
  oneThread[8] = "1";
  EXPECT_EQ(Run(oneThread).out, first.out);
}

TEST_F(SimTool, ReplayOfARecordIsCleanAndATamperedOneFails) {
  const std::string replay = Path("run.json").string();
  const RunResult record =
      Run({"record", "--level", "2", "--seed", "5", "--bot", "random", "--out", replay});
  ASSERT_EQ(record.exit_code, 0) << record.err;

  const RunResult clean = Run({"replay", replay});
  EXPECT_EQ(clean.exit_code, 0) << clean.err;
  EXPECT_NE(clean.out.find("matches"), std::string::npos) << clean.out;

  // A different final state recorded: the digest no longer matches what the touches give.
  std::string text = ReadFile(replay);
  const std::size_t digest = text.find("\"digest\":\"");
  ASSERT_NE(digest, std::string::npos);
  text.replace(digest + 10, 16, "0123456789abcdef");
  Write("tampered.json", text);
  const RunResult tampered = Run({"replay", Path("tampered.json").string()});
  EXPECT_EQ(tampered.exit_code, 3) << tampered.out;
  EXPECT_NE(tampered.err.find("differs"), std::string::npos) << tampered.err;
}

TEST_F(SimTool, ScriptDumpsTheBoardAfterEachMove) {
  Write("small.json", kSmallLevel);
  const RunResult result = Run({"script", "--level-file", Path("small.json").string(), "--seed",
                                "3", "--moves", "1,2>1,3;0,0>0,1", "--dump"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  // start, move 1, move 2: a title, four board rows and the counts each.
  ASSERT_EQ(lines.size(), 18u) << result.out;
  EXPECT_EQ(lines[0], "start");
  EXPECT_EQ(lines[1], "  C A B C");
  EXPECT_EQ(lines[3], "  A A B A");
  EXPECT_EQ(lines[5], "score 0 moves-left 5 goal 10");
  EXPECT_EQ(lines[6], "move 1 1,2>1,3");
  EXPECT_EQ(lines[11].rfind("score ", 0), 0u);
  EXPECT_NE(lines[11], "score 0 moves-left 5 goal 10");
  EXPECT_NE(lines[11].find("moves-left 4"), std::string::npos) << lines[11];
  EXPECT_EQ(lines[12].rfind("move 2 0,0>0,1", 0), 0u) << lines[12];
}

TEST_F(SimTool, AcceptingTheExtraMovesOfferTurnsALossIntoAWin) {
  const std::vector<std::string> command = {"play", "--levels", "12", "--runs", "1",
                                            "--seed", "2", "--bot", "greedy", "--json"};
  const RunResult declined = Run(command);
  ASSERT_EQ(declined.exit_code, 0) << declined.err;
  EXPECT_NE(declined.out.find("\"result\":\"lose\""), std::string::npos) << declined.out;

  std::vector<std::string> accepting = command;
  accepting.push_back("--accept-offers");
  const RunResult accepted = Run(accepting);
  ASSERT_EQ(accepted.exit_code, 0) << accepted.err;
  EXPECT_NE(accepted.out.find("\"result\":\"win\""), std::string::npos) << accepted.out;
}

TEST_F(SimTool, ARunCutOffAtTheFrameCapSaysWhatWasStillRunning) {
  // 30 frames into level 1 the opening is still playing.
  const RunResult cut = Run({"--max-frames", "30", "play", "--levels", "1", "--runs", "1"});
  EXPECT_NE(cut.exit_code, 0);
  EXPECT_NE(cut.err.find("level 1 seed 1 was not decided within 30 frames; still running:"),
            std::string::npos)
      << cut.err;
  EXPECT_NE(cut.err.find("  scene: InitAllData waits for the task Opening, which waits "),
            std::string::npos)
      << cut.err;
}

// The lookahead bot plays its best swaps forward on replayed copies of the run, two deep here;
// it decides the level, and the same command prints the same line again.
TEST_F(SimTool, LookaheadPlaysALevelToTheEndAndRepeatsItself) {
  const std::vector<std::string> command = {"play",    "--level", "2", "--runs",  "1",
                                            "--bot",   "lookahead", "--width", "2",
                                            "--depth", "2",       "--json"};
  const RunResult first = Run(command);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  EXPECT_TRUE(first.out.find("\"result\":\"win\"") != std::string::npos ||
              first.out.find("\"result\":\"lose\"") != std::string::npos)
      << first.out;
  EXPECT_EQ(Run(command).out, first.out);
}

TEST_F(SimTool, BadInputIsAMessageAndAFailure) {
  Write("broken.json", "{ not a level");
  Write("replay.json", R"({"format": "sweetfall-replay", "version": 1, "level": 1})");
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"play"}, "--level"},
      {{"play", "--level", "1", "--bot", "clever"}, "clever"},
      {{"play", "--level", "1", "--bot", "lookahead", "--depth", "0"}, "--depth"},
      {{"play", "--levels", "3-1"}, "3-1"},
      {{"play", "--level", "999999"}, "missing file"},
      {{"frobnicate"}, "subcommand"},
      {{"script", "--level-file", Path("broken.json").string(), "--moves", "0,0>0,1"}, ""},
      {{"script", "--level-file", Path("broken.json").string(), "--moves", "0,0>1,1"},
       "neighbours"},
      {{"script", "--level-file", Path("broken.json").string(), "--moves", "0,0"}, "row,col"},
      {{"replay", Path("replay.json").string()}, "seed"},
      {{"replay", Path("missing.json").string()}, "missing.json"},
  };
  for (const Case& c : cases) {
    const RunResult result = Run(c.arguments);
    EXPECT_NE(result.exit_code, 0) << c.arguments.front() << " " << result.out;
    EXPECT_NE(result.exit_code, -1) << "crashed: " << result.err;
    EXPECT_GE(result.exit_code, 1);
    EXPECT_LE(result.exit_code, 2) << result.err;
    EXPECT_FALSE(result.err.empty());
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace sweetfall::tools_test
