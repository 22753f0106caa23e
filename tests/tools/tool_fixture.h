#pragma once
// A test fixture that runs one of the real command-line tools in a fresh folder of its own, the
// way the content build and a developer do. A test derives from ToolTest<kToolPath>.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "engine/nrbf/nrbf.h"

namespace sweetfall::tools_test {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct RunResult {
  int exit_code;
  std::string out;
  std::string err;
};

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string Quote(const std::string& argument) {
  std::string quoted = "'";
  for (const char c : argument) quoted += c == '\'' ? "'\\''"s : std::string(1, c);
  return quoted + "'";
}

template <const char* kTool>
class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("sweetfall-tool-test-" + std::to_string(::getpid()) + "-" + test->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Path(const std::string& name) const { return dir_ / name; }
  void Write(const std::string& name, const std::string& text) const {
    WriteFile(Path(name), text);
  }

  RunResult Run(const std::vector<std::string>& arguments) const {
    std::string command = Quote(kTool);
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "literal" + string here.
    for (const auto& argument : arguments) {
      command += ' ';
      command += Quote(argument);
    }
    command += " >";
    command += Quote(Path("stdout").string());
    command += " 2>";
    command += Quote(Path("stderr").string());
    const int status = std::system(command.c_str());
    RunResult result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(Path("stdout")),
                     ReadFile(Path("stderr"))};
    fs::remove(Path("stdout"));
    fs::remove(Path("stderr"));
    return result;
  }

  // Names in the test folder, so tests can check that no temporary file was left behind.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
      names.push_back(fs::relative(entry.path(), dir_).string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path dir_;
};

#ifdef SWEETFALL_DATA_TOOL
inline constexpr char kDataToolPath[] = SWEETFALL_DATA_TOOL;
using DataTool = ToolTest<kDataToolPath>;
#endif

}  // namespace sweetfall::tools_test
