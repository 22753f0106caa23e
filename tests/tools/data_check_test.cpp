// sweetfall-data check over the shipped data folder and over damaged copies of it.

#include "tests/tools/tool_fixture.h"

namespace sweetfall::tools_test {
namespace {

// Runs the data tool's check command on whole data folders and looks for fragments of its report.
// A test that needs a fault copies the shipped folder once, overwrites files in the copy, and
// expects exit code 1 with a message naming the file and the fault. Levels are wrapped by
// WritePayload first, so the container reads well and only the level inside is wrong.
class DataCheck : public DataTool {
 protected:
  // A copy of the shipped data folder that a test may damage.
  fs::path CopyOfShippedData() const {
    const fs::path copy = Path("data");
    // No overwrite option is given, so a second call in the same test would throw on the files
    // already there.
    fs::copy(SWEETFALL_DATA_DIR, copy, fs::copy_options::recursive);
    return copy;
  }
};

TEST_F(DataCheck, ShippedDataPasses) {
  const RunResult result = Run({"check", SWEETFALL_DATA_DIR});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_NE(result.out.find("table DataKey:"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("level 1:"), std::string::npos) << result.out;
  // The totals are exact: adding or removing a shipped table or level means changing this line
  // too.
  EXPECT_NE(result.out.find("ok: 15 tables and 1450 levels"), std::string::npos) << result.out;
}

TEST_F(DataCheck, ALevelShippedTwiceFails) {
  const fs::path data = CopyOfShippedData();
  const fs::path levels = data / "qmb2021LevelData";
  // Level 9 now holds the bytes of level 7. The message is expected against the higher number and
  // refers back to the lower one.
  fs::copy_file(levels / "qmbLevel_7.data", levels / "qmbLevel_9.data",
                fs::copy_options::overwrite_existing);

  const RunResult result = Run({"check", data.string(), "--all"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("qmbLevel_9.data: plays exactly as level 7"), std::string::npos)
      << result.err;
}

TEST_F(DataCheck, DamagedFilesAreNamedWithWhatIsWrong) {
  const fs::path data = CopyOfShippedData();
  const fs::path table = data / "qmb2021GameData" / "qmbDataShop.data";
  // Half a file breaks the table's container itself, while the level below has a good container
  // and text where its move count should be. The two faults are met at different depths of
  // reading.
  fs::resize_file(table, fs::file_size(table) / 2);
  const std::string level = R"({"name":"3","game":{"moves":"twenty","type":2,"target":[{"X":0}]}})";
  WriteFile(data / "qmb2021LevelData" / "qmbLevel_3.data", sf::nrbf::WritePayload(level));

  const RunResult all = Run({"check", data.string(), "--all"});
  EXPECT_EQ(all.exit_code, 1);
  EXPECT_NE(all.err.find("qmbDataShop.data"), std::string::npos) << all.err;
  EXPECT_NE(all.err.find("qmbLevel_3.data"), std::string::npos) << all.err;
  EXPECT_NE(all.err.find("game.moves"), std::string::npos) << all.err;

  // Without --all the check ends at the first bad file. The table is met before the level, so the
  // level must not be mentioned.
  const RunResult first = Run({"check", data.string()});
  EXPECT_EQ(first.exit_code, 1);
  EXPECT_NE(first.err.find("qmbDataShop.data"), std::string::npos) << first.err;
  EXPECT_EQ(first.err.find("qmbLevel_3.data"), std::string::npos) << first.err;
}

TEST_F(DataCheck, LevelNamingAKeyWithoutATableRowFails) {
  const fs::path data = CopyOfShippedData();
  // A 1 x 1 board in which the floor key is the fault under test.
  const std::string level = R"({"name":"2","game":{"moves":20,"type":2,"target":[{"X":1}]},
    "score1":1,"score2":2,"score3":3,"colors":{"A":1,"B":1,"C":1},
    "board":{"size":{"width":1,"height":1},"floor":[["no-such-floor"]],"top":[["N"]],
    "down":[["N"]],"obj":[["@#0#@#@"]],"collect":[["N"]],"portal":[["N"]]}})";
  WriteFile(data / "qmb2021LevelData" / "qmbLevel_2.data", sf::nrbf::WritePayload(level));

  const RunResult result = Run({"check", data.string(), "--all"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("qmbLevel_2.data: floor cell [0, 0] names \"no-such-floor\""),
            std::string::npos)
      << result.err;
}

TEST_F(DataCheck, RefusesWhatTheGameRefusesInTheGamesWordsAndPassesWhatItPlays) {
  const fs::path data = CopyOfShippedData();
  // Five faults sit in one file and each has its own expected line, so the check has to carry on
  // within a file after the first.
  const std::string refused = R"({"name":"2","game":{"moves":0,"type":99,"target":[{"X":-1}]},
    "score1":-5,"score2":2,"score3":3,"colors":{"A":1,"B":0},
    "board":{"size":{"width":1,"height":1},"floor":[["F"]],"top":[["N"]],
    "down":[["N"]],"obj":[["@#0#@#@"]],"collect":[["N"]],"portal":[["N"]]}})";
  WriteFile(data / "qmb2021LevelData" / "qmbLevel_2.data", sf::nrbf::WritePayload(refused));
  // Holes hold no piece, so their obj cells are never read: "N" there is fine.
  const std::string played = R"({"name":"3","game":{"moves":20,"type":8,"target":[{"MB":1}]},
    "score1":1,"score2":2,"score3":3,"colors":{"A":1,"B":1},
    "board":{"size":{"width":2,"height":1},"floor":[["N","F"]],"top":[["N","N"]],
    "down":[["N","N"]],"obj":[["N","MB#0#@#@"]],"collect":[["N","N"]],"portal":[["N","N"]]}})";
  WriteFile(data / "qmb2021LevelData" / "qmbLevel_3.data", sf::nrbf::WritePayload(played));

  const RunResult result = Run({"check", data.string(), "--all"});
  EXPECT_EQ(result.exit_code, 1);
  for (const char* line : {"qmbLevel_2.data: game.moves: 0 is outside 1..999",
                           "qmbLevel_2.data: game.type: goal type 99 is not one of 1..8",
                           "qmbLevel_2.data: game.target: goal \"X\" counts -1",
                           "qmbLevel_2.data: score1: -5 is outside 1..10000000",
                           "qmbLevel_2.data: colors.B: weight 0"}) {
    EXPECT_NE(result.err.find(line), std::string::npos) << line << "\n" << result.err;
  }
  EXPECT_EQ(result.err.find("qmbLevel_3.data"), std::string::npos) << result.err;
  // Silence on standard error could also mean the level was skipped; its line in the output shows
  // that it was read.
  EXPECT_NE(result.out.find("level 3:"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace sweetfall::tools_test
