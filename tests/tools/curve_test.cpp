// Runs the real sweetfall-curve binary on small balance reports.

#include <string>

#include "tests/tools/tool_fixture.h"

namespace sweetfall::tools_test {
namespace {

// Starts the chart tool as a separate process and judges it by exit code, standard error and the
// pictures left in the test's folder. A good report has to give two pictures, and a table of bad
// inputs has to give none. The path is a named array because ToolTest takes it as a template
// argument, which a string literal cannot be.
constexpr char kCurveToolPath[] = SWEETFALL_CURVE_TOOL;

// Two levels out of order, with the summary line the simulator writes last.
constexpr const char* kReport =
    R"({"level":7,"band":[0.5,0.8],"win_rate":0.9,"in_band":false,"bots":{"goal":{"win_rate":0.9},"greedy":{"win_rate":0.4}}}
{"level":3,"band":[0.6,0.9],"win_rate":0.7,"in_band":true,"bots":{"goal":{"win_rate":0.7},"greedy":{"win_rate":0.5}}}
{"summary":true,"levels":2}
)";

// Searching backwards from position 0 can only match at the start, so this is a prefix test.
bool IsPng(const std::string& bytes) { return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

class CurveTool : public ToolTest<kCurveToolPath> {};

TEST_F(CurveTool, DrawsTheReportAndItsZoomedLevels) {
  Write("report.jsonl", kReport);
  const RunResult result =
      Run({Path("report.jsonl").string(), "--png", Path("curve.png").string(), "--zoom", "2-5"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_TRUE(IsPng(ReadFile(Path("curve.png"))));
  // The zoomed picture is named after --png with the range added.
  EXPECT_TRUE(IsPng(ReadFile(Path("curve-2-5.png"))));
}

// Each bad input says what and where, and writes no picture.
TEST_F(CurveTool, RefusesWhatIsNotABalanceReport) {
  // Code 1 goes with an unusable report, 2 with a bad option value.
  struct Case {
    std::string report;
    std::vector<std::string> extra;
    int exitCode;
    std::string message;
  } cases[] = {
      {"{\"level\":3}\nnot json\n", {}, 1, "report.jsonl:2: "},
      {"{\"summary\":true}\n{\"win_rate\":1}\n", {}, 1, "report.jsonl:2: no level"},
      {"{\"summary\":true}\n", {}, 1, "report.jsonl: no level lines"},
      {"{\"level\":3}\n", {}, 1, "report.jsonl: not a balance report"},
      {kReport, {"--zoom", "9-4"}, 2, "--zoom: \"9-4\""},
  };
  for (const Case& test : cases) {
    Write("report.jsonl", test.report);
    std::vector<std::string> command = {Path("report.jsonl").string(), "--png",
                                        Path("curve.png").string()};
    command.insert(command.end(), test.extra.begin(), test.extra.end());
    const RunResult result = Run(command);
    EXPECT_EQ(result.exit_code, test.exitCode) << test.report;
    EXPECT_NE(result.err.find(test.message), std::string::npos) << result.err;
    // The cases share one folder, so a picture left by one would fail the later ones too.
    EXPECT_FALSE(fs::exists(Path("curve.png"))) << test.report;
  }
}

}  // namespace
}  // namespace sweetfall::tools_test
