// Runs the real sweetfall-data binary the way the content build and a developer do.

#include "tests/tools/tool_fixture.h"

namespace sweetfall::tools_test {
namespace {

// Drives pack and unpack on files in the test's folder and compares bytes, exit codes and folder
// contents. Text goes through pack into a container and comes back by three ways: the library's
// reader, standard output and a file. The other tests cover failures, which have to name the file
// at fault and leave no new or changed output behind.
TEST_F(DataTool, PackThenUnpackGivesBackTheSameBytes) {
  const std::string texts[] = {
      "",
      "free text\nKey|Name|Value\nb1|Candy|3",
      "line\r\nends\r\nkept\r\n",
      "{\"level\": 7, \"name\": \"h\xC3\xA9llo \xF0\x9F\x8D\xAC\"}\n",
      std::string(20000, 'x'),
  };
  for (const std::string& text : texts) {
    // Cut to 40 bytes so that the 20000-byte text does not flood a failure message.
    SCOPED_TRACE(text.substr(0, 40));
    WriteFile(Path("in.txt"), text);
    ASSERT_EQ(Run({"pack", Path("in.txt"), Path("out/qmb2021GameData/qmbX.data")}).exit_code, 0);

    const std::string container = ReadFile(Path("out/qmb2021GameData/qmbX.data"));
    // Reading with the library checks pack without unpack, so two mistakes that cancel each other
    // out cannot pass.
    EXPECT_EQ(sf::nrbf::ReadPayload(std::as_bytes(std::span(container)), "packed"), text);

    const RunResult to_stdout = Run({"unpack", Path("out/qmb2021GameData/qmbX.data")});
    EXPECT_EQ(to_stdout.exit_code, 0) << to_stdout.err;
    EXPECT_EQ(to_stdout.out, text);

    // From the second text on, both the container and back.txt already exist, so replacing old
    // output is covered as well.
    ASSERT_EQ(Run({"unpack", Path("out/qmb2021GameData/qmbX.data"), Path("back.txt")}).exit_code,
              0);
    EXPECT_EQ(ReadFile(Path("back.txt")), text);
  }
  // The exact listing shows that pack made the missing folders and that no temporary file stayed
  // behind.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"back.txt", "in.txt", "out", "out/qmb2021GameData",
                                                 "out/qmb2021GameData/qmbX.data"}));
}

TEST_F(DataTool, FailuresExitNonZeroAndNameTheFile) {
  WriteFile(Path("in.txt"), "hello");
  ASSERT_EQ(Run({"pack", Path("in.txt"), Path("good.data")}).exit_code, 0);
  // The name would need 69 bytes from byte 22, up to 91, but the file ends at 50.
  WriteFile(Path("cut.data"), ReadFile(Path("good.data")).substr(0, 50));
  // In UTF-8, E9 opens a three-byte character; nothing follows it, so the error is at its own
  // offset, 3.
  WriteFile(Path("latin1.txt"), "caf\xE9");
  // resize_file works on an existing file only, hence the empty write first.
  WriteFile(Path("huge.data"), "");
  fs::resize_file(Path("huge.data"), sf::nrbf::kMaxContainerBytes + 1);  // sparse: no disk used

  // Code 1 means a file could not be used, 2 that the command line is wrong.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int exit_code;
    std::string message;  // part of standard error
  } cases[] = {
      {"truncated container",
       {"unpack", Path("cut.data")},
       1,
       Path("cut.data").string() + ": at byte 22: expected 69 bytes of LibraryName"},
      {"text that is not UTF-8",
       {"pack", Path("latin1.txt"), Path("x.data")},
       1,
       Path("latin1.txt").string() + ": at byte 3: expected UTF-8 text"},
      {"missing input",
       {"pack", Path("missing.txt"), Path("x.data")},
       1,
       Path("missing.txt").string() + ": cannot open: No such file or directory"},
      {"oversize container",
       {"unpack", Path("huge.data")},
       1,
       Path("huge.data").string() + ": at byte 67108864: expected a file of at most 67108864"},
      {"text given to unpack",
       {"unpack", Path("in.txt")},
       1,
       Path("in.txt").string() + ": at byte 0: expected SerializedStreamHeader (0)"},
      // Even root cannot create files in /sys; the message names the target, not a temporary.
      {"unwritable target",
       {"pack", Path("in.txt"), "/sys/sweetfall-pack-test.data"},
       1,
       "/sys/sweetfall-pack-test.data: cannot write: Permission denied"},
      {"no subcommand", {}, 2, "A subcommand is required"},
      {"pack without OUT", {"pack", Path("in.txt")}, 2, "OUT is required"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult result = Run(c.arguments);
    EXPECT_EQ(result.exit_code, c.exit_code);
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_TRUE(result.out.empty());
  }
  EXPECT_FALSE(fs::exists(Path("x.data")));
}

TEST_F(DataTool, FailedPackKeepsThePreviousOutputWhole) {
  WriteFile(Path("in.txt"), "first version");
  ASSERT_EQ(Run({"pack", Path("in.txt"), Path("table.data")}).exit_code, 0);
  const std::string before = ReadFile(Path("table.data"));

  // C0 AF is an overlong form that UTF-8 forbids, so this pack fails while a good output already
  // stands at the target.
  WriteFile(Path("in.txt"), "second version, broken: \xC0\xAF");
  EXPECT_EQ(Run({"pack", Path("in.txt"), Path("table.data")}).exit_code, 1);
  EXPECT_EQ(ReadFile(Path("table.data")), before);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"in.txt", "table.data"}));
}

}  // namespace
}  // namespace sweetfall::tools_test
