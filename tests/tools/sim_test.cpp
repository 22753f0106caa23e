// Runs the real sweetfall-sim binary on the shipped data, as a developer does.

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/shipped_levels.h"
#include "tests/tools/tool_fixture.h"

namespace sweetfall::tools_test {
namespace {

// Runs the simulator as a separate process for each command and checks its exit code, both output
// streams and the files it writes. Within a test, files carry state from one run to the next: a
// recording is replayed, shards are merged, a profile is opened again. Play is expected to repeat
// exactly for the same seed, so many checks compare whole outputs or exact lines, and a change to
// levels, bots or random draws can move them. Exit code 3 is kept for a replay that does not
// reproduce its recording; bad input gives 1 or 2.
constexpr char kSimToolPath[] = SWEETFALL_SIM_TOOL;

// getline drops the line break and a final one adds no empty entry, so the size equals the number
// of lines printed. Empty text gives an empty vector, which is why callers check the size before
// indexing.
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

// A 3 x 2 board holding each colour twice: no line can ever be made, so no reshuffle gives it a
// move and the level is lost at its opening with every move left.
constexpr const char* kDeadEndLevel = R"({
  "name": "dead end", "game": {"moves": 5, "type": 2, "target": [{"goal": 10}]},
  "score1": 1000, "score2": 2000, "score3": 3000,
  "colors": {"A": 1, "B": 1, "C": 1},
  "board": {
    "size": {"width": 3, "height": 2},
    "floor": [["F","F","F"],["F","F","F"]],
    "top": [["N","N","N"],["N","N","N"]],
    "down": [["N","N","N"],["N","N","N"]],
    "obj": [["A#0#@#@","B#0#@#@","C#0#@#@"],
            ["B#0#@#@","C#0#@#@","A#0#@#@"]],
    "collect": [["N","N","N"],["N","N","N"]],
    "portal": [["N","N","N"],["N","N","N"]]
  }
})";

using SimTool = ToolTest<kSimToolPath>;
using Json = nlohmann::ordered_json;

// A data folder in `folder`: the shipped one, with its level files copied so a test can damage
// one.
void ShippedDataWithOwnLevels(const fs::path& folder) {
  const fs::path shipped = SWEETFALL_DATA_DIR;
  fs::create_directories(folder);
  // The level folder is the one a test may write to. Everything else is a link into the shipped
  // data, so writing through it would change the original.
  for (const auto& entry : fs::directory_iterator(shipped)) {
    if (entry.path().filename() == "qmb2021LevelData") {
      fs::copy(entry.path(), folder / "qmb2021LevelData", fs::copy_options::recursive);
    } else {
      // The link stores the entry's path as it is, so SWEETFALL_DATA_DIR has to be absolute: a
      // relative target would be looked up from the new folder.
      fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    }
  }
}

TEST_F(SimTool, PlaySettlesEveryRunAndRepeatsItself) {
  const std::vector<std::string> command = {"play",  "--levels", "1-3",    "--runs", "2",
                                            "--bot", "greedy",   "--jobs", "3",      "--json"};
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
      // Index 4 is the second run of the second group: 4 / 3 + 1 gives level 2.
      EXPECT_NE(line.find("\"level\":" + std::to_string(index / 3 + 1)), std::string::npos);
    }
  }
  // Threads or not, the same command prints the same lines.
  std::vector<std::string> oneThread = command;
  // Index 8 is the value after --jobs, counting \"play\" as 0. An argument added before it in the
  // command shifts this.
  oneThread[8] = "1";
  // Three workers may finish in another order than they started, so equal output means the lines
  // are put back in order before printing.
  EXPECT_EQ(Run(oneThread).out, first.out);
}

// A fixed seed gives the same report every time, and two shards merged give the report of one
// run byte for byte.
TEST_F(SimTool, BalanceReportsRepeatAndShardsMergeIntoOneRun) {
  const std::string curve = std::string(SWEETFALL_SOURCE_DIR) + "/content/balance_curve.txt";
  const auto balance = [&](const std::string& out, std::vector<std::string> extra) {
    std::vector<std::string> command = {
        "balance", "--levels", "1-4",     "--runs", "3",     "--seed",          "5",
        "--jobs",  "2",        "--curve", curve,    "--out", Path(out).string()};
    command.insert(command.end(), extra.begin(), extra.end());
    const RunResult result = Run(command);
    // An ASSERT here would not compile, since it returns without a value and this lambda returns
    // the report. After a failure the lambda therefore goes on to read the file.
    EXPECT_EQ(result.exit_code, 0) << result.err;
    return ReadFile(Path(out).string());
  };
  const std::string whole = balance("whole.jsonl", {});
  EXPECT_EQ(balance("again.jsonl", {}), whole);
  const std::vector<std::string> lines = Lines(whole);
  ASSERT_EQ(lines.size(), 5u) << whole;  // four levels and the summary
  EXPECT_NE(lines[0].find("\"level\":1,"), std::string::npos) << lines[0];
  // The 3 runs are counted per bot, not shared out: goal and greedy each play every level three
  // times.
  EXPECT_NE(lines[0].find("\"goal\":{\"runs\":3"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("\"greedy\":{\"runs\":3"), std::string::npos) << lines[0];
  EXPECT_NE(lines[4].find("\"summary\":true,\"levels\":4"), std::string::npos) << lines[4];

  balance("shard1.jsonl", {"--shard", "1/2"});
  balance("shard2.jsonl", {"--shard", "2/2"});
  // The shards are passed in reverse, so the merge cannot simply join the files: it has to restore
  // the level order and build a summary over all four levels.
  const RunResult merged =
      Run({"balance-merge", Path("shard2.jsonl").string(), Path("shard1.jsonl").string(), "--out",
           Path("merged.jsonl").string()});
  ASSERT_EQ(merged.exit_code, 0) << merged.err;
  EXPECT_EQ(ReadFile(Path("merged.jsonl").string()), whole);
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
  // The searched text is 10 characters long, so this lands on the first digit of the value.
  // Sixteen characters replace sixteen, which keeps the file valid JSON and leaves the digest as
  // the sole difference.
  text.replace(digest + 10, 16, "0123456789abcdef");
  Write("tampered.json", text);
  const RunResult tampered = Run({"replay", Path("tampered.json").string()});
  // The file reads well and its run plays to the end, so this is the code for a mismatch and not
  // one of those for bad input.
  EXPECT_EQ(tampered.exit_code, 3) << tampered.out;
  EXPECT_NE(tampered.err.find("differs"), std::string::npos) << tampered.err;
}

TEST_F(SimTool, ScriptDumpsTheBoardAfterEachMove) {
  Write("small.json", kSmallLevel);
  // Cells are row,column from 0. The first move trades the A at 1,2 for the B at 1,3, which puts
  // A's in rows 1 to 3 of column 3.
  const RunResult result = Run({"script", "--level-file", Path("small.json").string(), "--seed",
                                "3", "--moves", "1,2>1,3;0,0>0,1", "--dump"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  // start, move 1, move 2: a title, four board rows and the counts each.
  ASSERT_EQ(lines.size(), 18u) << result.out;
  // Each block takes six lines, so the titles are at 0, 6 and 12 and the counts at 5, 11 and 17.
  EXPECT_EQ(lines[0], "start");
  EXPECT_EQ(lines[1], "  C A B C");
  EXPECT_EQ(lines[3], "  A A B A");
  EXPECT_EQ(lines[5], "score 0 moves-left 5 goal 10");
  EXPECT_EQ(lines[6], "move 1 1,2>1,3");
  EXPECT_EQ(lines[11].rfind("score ", 0), 0u);
  // The score after the move is not pinned; it is enough that the counts changed and one move was
  // spent.
  EXPECT_NE(lines[11], "score 0 moves-left 5 goal 10");
  EXPECT_NE(lines[11].find("moves-left 4"), std::string::npos) << lines[11];
  EXPECT_EQ(lines[12].rfind("move 2 0,0>0,1", 0), 0u) << lines[12];
}

TEST_F(SimTool, AcceptingTheExtraMovesOfferTurnsALossIntoAWin) {
  // The test rests on this one game: greedy has to run out of moves on level 12 with seed 2. If
  // the level, the bot or the draws change, another level and seed that lose this way may be
  // needed.
  const std::vector<std::string> command = {"play",   "--levels", "12",    "--runs", "1",
                                            "--seed", "2",        "--bot", "greedy", "--json"};
  const RunResult declined = Run(command);
  ASSERT_EQ(declined.exit_code, 0) << declined.err;
  EXPECT_NE(declined.out.find("\"result\":\"lose\",\"loss\":\"out_of_moves\""),
            std::string::npos)
      << declined.out;

  std::vector<std::string> accepting = command;
  // The option is the only difference between the two runs, so the changed result comes from
  // taking the offer.
  accepting.push_back("--accept-offers");
  const RunResult accepted = Run(accepting);
  ASSERT_EQ(accepted.exit_code, 0) << accepted.err;
  EXPECT_NE(accepted.out.find("\"result\":\"win\""), std::string::npos) << accepted.out;
}

TEST_F(SimTool, ALevelLostToABoardNoReshuffleCanMendSaysSo) {
  Write("dead-end.json", kDeadEndLevel);
  const RunResult result =
      Run({"script", "--level-file", Path("dead-end.json").string(), "--moves", "0,0>0,1"});
  // A lost level is a valid outcome of a script, so the tool still exits with 0.
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "result lose (no_move_after_shuffle)") << result.out;
  // All 5 moves are left although the script names one: the level ended before the swap could be
  // spent.
  EXPECT_NE(result.out.find("moves-left 5"), std::string::npos) << result.out;
}

TEST_F(SimTool, ARunCutOffAtTheFrameCapSaysWhatWasStillRunning) {
  // 30 frames into level 1 the opening is still playing.
  const RunResult cut = Run({"--max-frames", "30", "play", "--levels", "1", "--runs", "1"});
  EXPECT_NE(cut.exit_code, 0);
  // No seed was passed, so the message also shows that runs start from seed 1.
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
  const std::vector<std::string> command = {"play",      "--level", "2", "--runs",  "1", "--bot",
                                            "lookahead", "--width", "2", "--depth", "2", "--json"};
  const RunResult first = Run(command);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  // Either result will do: the point is that the bot reaches an end, not how well it plays.
  EXPECT_TRUE(first.out.find("\"result\":\"win\"") != std::string::npos ||
              first.out.find("\"result\":\"lose\"") != std::string::npos)
      << first.out;
  EXPECT_EQ(Run(command).out, first.out);
}

TEST_F(SimTool, TheGameCommandPlaysTheMapAndItsPanelsOnAProfileAcrossDays) {
  const std::string profile = Path("profile.db").string();
  // The clock starts ten minutes before midnight, so that the second script can cross into the
  // next day with a short wait.
  const std::vector<std::string> game = {"game",    "--profile",           profile,  "--map",
                                         "--clock", "2026-05-10T23:50:00", "--show", "SignNumber"};
  std::vector<std::string> first = game;
  first.insert(first.end(), {"--steps",
                             "tap SignBt; tap SignDayPanel/Rect/SignButton; frames 60; "
                             "level 1; tap PlayPanel/Rect/PlayBt; frames 300"});
  const RunResult played = Run(first);
  ASSERT_EQ(played.exit_code, 0) << played.err;
  const std::vector<std::string> lines = Lines(played.out);
  ASSERT_EQ(lines.size(), 7u) << played.out;  // the start, then one line per step
  // This line is compared whole and so fixes the format, with the value asked for by --show at the
  // end. The later checks pick out fragments. Line n is the state after step n.
  EXPECT_EQ(lines[1],
            "tap SignBt -> scene vqmap | panels TopUIPanel,SignDayPanel | coins 1000 | lives 5 | "
            "passLevel 1 "
            "| SignNumber 0");
  // Signing in pays at the tap itself: 1000 coins become 1100 before any frames are stepped.
  EXPECT_NE(lines[2].find("coins 1100"), std::string::npos) << lines[2];
  EXPECT_NE(lines[2].find("SignNumber 1"), std::string::npos) << lines[2];
  EXPECT_NE(lines[4].find("panels TopUIPanel,PlayPanel"), std::string::npos) << lines[4];
  // The life is taken when the play button is tapped, before the level's scene is there.
  EXPECT_NE(lines[5].find("lives 4"), std::string::npos) << lines[5];
  EXPECT_NE(lines[6].find("scene norvikgamein"), std::string::npos) << lines[6];
  EXPECT_NE(lines[6].find("level 1: 20 moves left, score 0"), std::string::npos) << lines[6];
  EXPECT_EQ(lines[6].find("TopUIPanel"), std::string::npos) << "a level hides the top bar";

  // The profile is kept between runs, the clock moves with the script, and an unknown step is a
  // usage error.
  std::vector<std::string> again = game;
  // Both runs start from the same clock setting. The 1200 seconds, or 20 minutes, take this one
  // from 23:50 to about 00:10, after which the sign panel is tapped again.
  again.insert(again.end(), {"--steps", "tap SignBt; wait 1200s; back; tap SignBt"});
  const RunResult later = Run(again);
  ASSERT_EQ(later.exit_code, 0) << later.err;
  const std::vector<std::string> laterLines = Lines(later.out);
  ASSERT_EQ(laterLines.size(), 5u) << later.out;
  EXPECT_NE(laterLines[1].find("panels TopUIPanel,SignDayPanel"), std::string::npos);
  EXPECT_EQ(Run({"game", "--profile", profile, "--map", "--steps", "jump"}).exit_code, 2);
}

TEST_F(SimTool, WithInMapAWonLevelLeadsBackToTheMapWhichPaysIt) {
  const std::string profile = Path("profile.db").string();
  // Creates the profile and moves its progress on, so that level 2 can be started from the map.
  ASSERT_EQ(Run({"game", "--profile", profile, "--map", "--steps", "set PassLevel 2"}).exit_code,
            0);
  // Level 2 won with the swaps of its recorded run (tests/replays/level_2.json, seed 7).
  const std::string win =
      "level 2; tap PlayPanel/Rect/PlayBt; frames 300; swap 3,1>3,2; still; swap 4,2>4,1; still; "
      "swap 4,0>4,1; still; swap 2,1>3,1; frames 900; tap qmbWinPanel/Rect/Bt; frames 300";
  const std::filesystem::path saved = Path("saved.db");
  std::filesystem::copy_file(profile, saved);
  for (const bool inmap : {true, false}) {
    SCOPED_TRACE(inmap ? "with --inmap" : "without it");
    // Winning pays into the profile, so each round starts from the saved copy. Otherwise the
    // second round would begin with the first one's coins and stars and the shared checks below
    // would fail.
    std::filesystem::copy_file(saved, profile, std::filesystem::copy_options::overwrite_existing);
    std::vector<std::string> command = {"game", "--profile", profile,        "--map",   "--seed",
                                        "7",    "--show",    "StarBoxCount", "--steps", win};
    if (inmap) command.push_back("--inmap");
    const RunResult played = Run(command);
    ASSERT_EQ(played.exit_code, 0) << played.err;
    const std::vector<std::string> lines = Lines(played.out);
    ASSERT_GE(lines.size(), 2u) << played.out;
    // The second to last line belongs to the tap on the panel's button, where the panel is still
    // listed. The 300 frames after it give the change of scene time to happen, and the last line
    // shows where it led.
    const std::string& won = lines[lines.size() - 2];
    EXPECT_NE(won.find("panels qmbWinPanel"), std::string::npos) << won;
    const std::string& after = lines.back();
    EXPECT_NE(after.find(inmap ? "scene vqmap" : "level 3:"), std::string::npos) << after;
    // Coins and stars are the same in both rounds: the option decides where the player lands, not
    // what the win pays.
    EXPECT_NE(after.find("coins 1050"), std::string::npos) << after;
    EXPECT_NE(after.find("StarBoxCount 3"), std::string::npos) << after;
  }
}

TEST_F(SimTool, TheGameCommandTypesIntoTheTextFieldLastTapped) {
  const std::string profile = Path("profile.db").string();
  // Typing ann, removing one letter and typing n again ends at ann, so the field is edited both
  // ways before enter saves it.
  const RunResult named =
      Run({"game", "--profile", profile, "--map", "--steps",
           "tap Tab_2; tap NameField; type ann; key backspace; type n; key enter; frames 30"});
  ASSERT_EQ(named.exit_code, 0) << named.err;
  const std::vector<std::string> lines = Lines(named.out);
  ASSERT_EQ(lines.size(), 8u) << named.out;
  EXPECT_NE(lines[1].find("PhbNamePanel"), std::string::npos) << "no name yet";
  EXPECT_EQ(lines[7].find("PhbNamePanel"), std::string::npos) << "enter saved and closed the panel";
  const RunResult again = Run({"game", "--profile", profile, "--map", "--steps", "tap Tab_2"});
  // A new process on the same profile shows that the name reached the file. at() throws if the run
  // printed too little, where [] would read past the end.
  EXPECT_EQ(Lines(again.out).at(1).find("PhbNamePanel"), std::string::npos)
      << "the name was stored: " << again.out;

  // Nothing was tapped before, so there is no field for the text. A step that cannot be carried
  // out counts as a usage error, like an unknown step or key.
  const RunResult unfocused = Run({"game", "--profile", profile, "--map", "--steps", "type x"});
  EXPECT_EQ(unfocused.exit_code, 2);
  EXPECT_NE(unfocused.err.find("no text field has the focus"), std::string::npos) << unfocused.err;
  EXPECT_EQ(Run({"game", "--profile", profile, "--map", "--steps", "key tab"}).exit_code, 2);
}

TEST_F(SimTool, BadInputIsAMessageAndAFailure) {
  Write("broken.json", "{ not a level");
  Write("replay.json", R"({"format": "sweetfall-replay", "version": 1, "level": 1})");
  Write("report.jsonl", "{\"level\":1}\nnot a line\n");
  const std::string curve = std::string(SWEETFALL_SOURCE_DIR) + "/content/balance_curve.txt";
  Write("curve.txt", "band|0.1\npoint|1|2.5\n");
  const std::string out = Path("out.jsonl").string();
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // Several cases pair broken.json with a bad seed or swap and expect the message to be about that
  // argument. Arguments therefore have to be checked before the level file is read. The swap
  // 0,0>1,1 is refused because the two cells touch only at a corner.
  const std::vector<Case> cases = {
      {{"play"}, "--level"},
      {{"play", "--level", "1", "--bot", "clever"}, "clever"},
      {{"play", "--level", "1", "--bot", "lookahead", "--depth", "0"}, "--depth"},
      {{"play", "--levels", "3-1"}, "3-1"},
      {{"play", "--level", "999999"}, "level 999999: levels past 2000"},
      {{"play", "--level", "1", "--seed", "-1"}, "--seed: a seed is a whole number from 0"},
      {{"record", "--level", "1", "--seed", "-1", "--out", Path("r.json").string()}, "--seed"},
      {{"script", "--level-file", Path("broken.json").string(), "--seed", "-2", "--moves",
        "0,0>0,1"},
       "not \"-2\""},
      {{"--max-frames", "0", "play", "--level", "1"},
       "--max-frames: a frame count is a whole number from 1 to 5184000, not \"0\""},
      {{"--max-frames", "99999999999", "play", "--level", "1"}, "from 1 to 5184000"},
      {{"record", "--level", "1", "--out", Path("missing/run.json").string()},
       Path("missing/run.json").string() + ": cannot write the replay: No such file or directory"},
      {{"record", "--level", "1"}, "--out"},
      {{"play", "--level", "0"}, "--level"},
      {{"balance", "--levels", "1-2", "--curve", curve, "--out", out, "--shard", "3/2"}, "3/2"},
      {{"balance", "--levels", "1-2", "--curve", curve, "--out", out, "--bots", "goal,clever"},
       "clever"},
      {{"balance", "--levels", "1-2", "--curve", Path("curve.txt").string(), "--out", out},
       "curve.txt:2"},
      {{"balance-merge", Path("report.jsonl").string(), "--out", out}, "report.jsonl:2"},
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
    // A crash is tested for apart from the range below, so that the failure says so.
    EXPECT_NE(result.exit_code, -1) << "crashed: " << result.err;
    EXPECT_GE(result.exit_code, 1);
    // The upper limit keeps bad input apart from 3, the code for a replay that differs.
    EXPECT_LE(result.exit_code, 2) << result.err;
    EXPECT_FALSE(result.err.empty());
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
}

TEST_F(SimTool, LevelRangesAreCheckedAgainstWhatShipsBeforeAnyRun) {
  // A range reaching past what ships is refused at once, naming the first level without a file,
  // instead of playing the levels before it and then failing, or filling memory for millions.
  const fs::path data = Path("data");
  ShippedDataWithOwnLevels(data);
  // The file is removed from the copy. Levels 20 to 24 can still be played, so only a check made
  // in advance can name level 25 with nothing printed.
  fs::remove(data / "qmb2021LevelData" / "qmbLevel_25.data");
  const struct {
    std::string range;
    std::string message;
  } cases[] = {
      {"20-30", "level 25 has no level file"},
      {"1-9999999", "levels past 2000 load a level drawn at random"},
  };
  for (const auto& c : cases) {
    // With 100000 runs per level, a tool that played first and checked later would keep this test
    // busy for a very long time.
    const RunResult result =
        Run({"--data", data.string(), "play", "--levels", c.range, "--runs", "100000"});
    EXPECT_EQ(result.exit_code, 2) << c.range;
    EXPECT_EQ(result.out, "") << c.range;
    EXPECT_NE(result.err.find("levels " + c.range + ": " + c.message), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("(it has "), std::string::npos) << result.err;
  }
}

TEST_F(SimTool, RunsArePrintedUntilALevelFailsToLoad) {
  const fs::path data = Path("data");
  ShippedDataWithOwnLevels(data);
  // The file exists, so the range check lets it through and the fault is met only when the level
  // is loaded.
  WriteFile(data / "qmb2021LevelData" / "qmbLevel_3.data", "damaged");
  const RunResult result = Run({"--data", data.string(), "play", "--levels", "1-4", "--runs", "2",
                                "--bot", "greedy", "--jobs", "4", "--json"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("qmbLevel_3.data"), std::string::npos) << result.err;
  // Levels 1 and 2: two runs and a summary each, in order.
  const std::vector<std::string> lines = Lines(result.out);
  // Level 4 is intact and another worker may have played it by then, but its lines must not follow
  // a gap: output ends with the last level before the failure.
  ASSERT_EQ(lines.size(), 6u) << result.out;
  EXPECT_NE(lines[2].find("\"summary\":true,\"level\":1"), std::string::npos) << lines[2];
  EXPECT_NE(lines[5].find("\"summary\":true,\"level\":2"), std::string::npos) << lines[5];
}

TEST_F(SimTool, AWinReportsTheMovesThePlayerSaw) {
  const RunResult result =
      Run({"play", "--levels", "1-6", "--runs", "2", "--bot", "greedy", "--jobs", "4", "--json"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  int wins = 0;
  for (const std::string& line : Lines(result.out)) {
    const Json run = Json::parse(line);
    // The summary test has to come first: run is const, and [] with a missing key on a const Json
    // is undefined.
    if (run.contains("summary") || run["result"] != "win") continue;
    ++wins;
    // The move counter on screen when the goal was met: every move made was taken from it.
    const int levelMoves = testing::ShippedLevel(run["level"].get<int>()).moves;
    // On a level of 20 moves, a win with 8 left has to report 12 used.
    EXPECT_EQ(run["moves_used"].get<int>() + run["moves_left"].get<int>(), levelMoves) << line;
  }
  // Without a win the loop would have compared nothing and the test would pass empty.
  EXPECT_GT(wins, 0);
}

TEST_F(SimTool, ReplayStopsAtTheFrameCap) {
  // A replay that claims a thousand million million frames and never touches the board.
  Write("endless.json", R"({"format": "sweetfall-replay", "version": 1, "level": 1, "seed": 1,
    "bot": "greedy", "frames": 1000000000000000, "result": "win", "digest": "0", "touches": []})");
  const RunResult result = Run({"--max-frames", "600", "replay", Path("endless.json").string()});
  // The file itself is well formed, so stopping at the cap counts as a run that was not
  // reproduced, not as bad input.
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_NE(result.err.find("played unsettled after 600 frames"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("stopped at --max-frames 600"), std::string::npos) << result.err;
}

TEST_F(SimTool, AReplayThatPartsSaysWhereAndShowsBothBoards) {
  const std::string replay = Path("run.json").string();
  ASSERT_EQ(
      Run({"record", "--level", "3", "--seed", "7", "--bot", "greedy", "--out", replay}).exit_code,
      0);
  Json recorded = Json::parse(ReadFile(replay));
  // A reference into recorded, which stays unchanged from here on; the damage goes into a copy.
  // Entry 0 is the opening and entry n the board after move n, with the frame at index 0 and the
  // rows at index 3.
  const Json& stills = recorded["stills"];
  ASSERT_GE(stills.size(), 3u) << "the opening and at least two moves";
  const std::int64_t afterFirstMove = stills[1][0].get<std::int64_t>();
  const std::int64_t afterSecondMove = stills[2][0].get<std::int64_t>();

  // The second swap made one frame late: the run parts from the recording at the still board
  // after it, not before.
  Json late = recorded;
  for (Json& touch : late["touches"]) {
    // Every touch after the first still board moves by one, so the gestures keep their own timing.
    // With that board at frame 400, a touch at 390 stays and one at 410 becomes 411.
    if (touch[0].get<std::int64_t>() > afterFirstMove) touch[0] = touch[0].get<std::int64_t>() + 1;
  }
  Write("late.json", late.dump());
  const RunResult result = Run({"replay", Path("late.json").string()});
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_NE(result.err.find("first still board that differs:\n  recorded: move 2, frame " +
                            std::to_string(afterSecondMove)),
            std::string::npos)
      << result.err;
  // A swap made one frame late comes to rest one frame late, hence the + 1.
  EXPECT_NE(result.err.find("played: move 2, frame " + std::to_string(afterSecondMove + 1)),
            std::string::npos)
      << result.err;
  // Both boards, row by row: the recorded one on the left, the played one on the right.
  const std::string firstRow = stills[2][3][0].get<std::string>();
  // The space after the row shows that more follows on the same line, which is where the played
  // board stands.
  EXPECT_NE(result.err.find("  " + firstRow + " "), std::string::npos) << result.err;
}

TEST_F(SimTool, RecordingAgainKeepsTheRunAndReadsTheFirstFormat) {
  const std::string replay = Path("run.json").string();
  ASSERT_EQ(
      Run({"record", "--level", "4", "--seed", "3", "--bot", "random", "--out", replay}).exit_code,
      0);
  const std::string recorded = ReadFile(replay);

  // A file of the first format, without still boards, still replays on its final state.
  Json first = Json::parse(recorded);
  // Lowering the version and dropping the still boards turns a new recording into a file of the
  // first format, so no old file has to be kept for the test.
  first["version"] = 1;
  first.erase("stills");
  Write("first.json", first.dump());
  const RunResult replayed = Run({"replay", Path("first.json").string()});
  EXPECT_EQ(replayed.exit_code, 0) << replayed.err;

  // Recorded again, it comes back in the newest format, the same run to the byte.
  const RunResult again = Run({"record", "--again", Path("first.json").string()});
  ASSERT_EQ(again.exit_code, 0) << again.err;
  EXPECT_NE(again.out.find("(final state unchanged)"), std::string::npos) << again.out;
  // --again rewrites the file it is given. Equality with the first recording shows that the still
  // boards were rebuilt by playing the touches, since the input no longer had them.
  EXPECT_EQ(ReadFile(Path("first.json")), recorded);
}

TEST_F(SimTool, ScriptReadsTheLevelFileWhereItIsAndNamesItInErrors) {
  Write("small.json", kSmallLevel);
  Write("notjson.txt", "moves: 5\n");
  // The 13 bytes before E9 are plain ASCII, so the bad one is at offset 13, as the message below
  // expects.
  Write("latin1.json", "{\"name\": \"caf\xE9\"}");
  Write("short.json", R"({"name": "short"})");
  // No temporary folder is made: a script plays with the system's one missing.
  const std::string temporary = Path("no-such-folder").string();
  // The tool inherits the variable from this process, so it must be set before the run. It names a
  // folder that does not exist, so an attempt to use it would fail.
  ASSERT_EQ(::setenv("TMPDIR", temporary.c_str(), 1), 0);
  const RunResult played =
      Run({"script", "--level-file", Path("small.json").string(), "--moves", "1,2>1,3"});
  ::unsetenv("TMPDIR");
  EXPECT_EQ(played.exit_code, 0) << played.err;

  const struct {
    const char* file;
    std::string message;
  } cases[] = {
      {"notjson.txt", "notjson.txt: at byte 0: neither a JSON level"},
      {"latin1.json", "latin1.json: at byte 13: expected UTF-8 text"},
      {"short.json", "short.json: game: missing field"},
  };
  for (const auto& c : cases) {
    const RunResult result =
        Run({"script", "--level-file", Path(c.file).string(), "--moves", "0,0>0,1"});
    EXPECT_EQ(result.exit_code, 1) << c.file;
    // Each message begins with the file name, so Path puts the test's folder in front of it and
    // the tool has to report the file under the full path it was given.
    EXPECT_NE(result.err.find(Path(c.message).string()), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace sweetfall::tools_test
