/*
 * Checks how MyData turns a table or level name into a file, reads it and unwraps the text from
 * its container. DataFolder writes the files and CountingData records which ones are read. Good
 * files must give back their exact text, files that are missing or damaged must end in a DataError
 * with the full path, and folder or file names that are not plain must be refused.
 */
#include "game/data/my_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/data_error.h"
#include "engine/nrbf/nrbf.h"
#include "tests/game/data/data_folder.h"

namespace sweetfall {
namespace {

using testing::CountingData;
using testing::DataFolder;
using ::testing::HasSubstr;

TEST(MyDataTest, TableTextComesBackUnchanged) {
  // Mixes line breaks, non-ASCII text and trailing separators, so trimming or converting anything
  // on the way would show.
  const std::string text = "free text\r\nKey|OutKey\r\nLevel_2|游戏|\r\n|";
  DataFolder folder;
  folder.WriteTable("DataKey", text);
  const MyData data(folder.root());

  EXPECT_EQ(data.LoadGameData("DataKey"), text);
  // Both loading calls must return the same text for the same table.
  EXPECT_EQ(data.LoadGameData_Text("DataKey"), text);
}

TEST(MyDataTest, LevelSevenIsReadFromItsFileInTheLevelFolder) {
  DataFolder folder;
  folder.WriteLevel("7", R"({"name":"seven"})");
  // A neighbour whose number starts with the same digit; picking it by a loose name match would
  // return the wrong text.
  folder.WriteLevel("70", R"({"name":"seventy"})");
  const CountingData data(folder.root());

  EXPECT_EQ(data.LoadDataLevel("7"), R"({"name":"seven"})");
  // Comparing the whole map shows that this one file was read once and that no other was tried.
  EXPECT_EQ(data.allReads(), (std::map<std::string, int>{{"qmb2021LevelData/qmbLevel_7.data", 1}}));
}

TEST(MyDataTest, TablesAreReadFromTheTableFolder) {
  DataFolder folder;
  folder.WriteTable("DataGameObj", "a\nb");
  const CountingData data(folder.root());

  EXPECT_EQ(data.LoadGameData("DataGameObj"), "a\nb");
  EXPECT_EQ(data.allReads(),
            (std::map<std::string, int>{{"qmb2021GameData/qmbDataGameObj.data", 1}}));
}

// One way to spoil qmbDataKey.data, with the text expected in the resulting error.
struct BadFileCase {
  std::string name;
  // Prepares the folder; the load then reads qmbDataKey.data.
  std::function<void(const DataFolder&)> prepare;
  // Has to occur somewhere in the error detail; the rest of the message is left open.
  std::string detail;

  // Prints the case name, as the stored function has no readable form.
  friend void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }
};

class MyDataBadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(MyDataBadFileTest, IsADataErrorNamingTheFile) {
  DataFolder folder;
  GetParam().prepare(folder);
  const MyData data(folder.root());
  // The error source is the full path, so it is built from the temporary root, which differs on
  // each run.
  const std::string path = (folder.root() / "qmb2021GameData" / "qmbDataKey.data").string();
  try {
    data.LoadGameData("DataKey");
    FAIL() << "no error";
  } catch (const sf::DataError& error) {
    EXPECT_EQ(error.source(), path);
    EXPECT_THAT(error.detail(), HasSubstr(GetParam().detail));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, MyDataBadFileTest,
    ::testing::Values(
        BadFileCase{"Missing", [](const DataFolder&) {}, "missing file"},
        BadFileCase{"MissingInAnExistingFolder",
                    [](const DataFolder& f) { f.WriteTable("DataGameObj", "a"); }, "missing file"},
        BadFileCase{"AFolderInItsPlace",
                    [](const DataFolder& f) {
                      // A directory with the exact name of the file: the path exists, yet it
                      // cannot be read as a file.
                      std::filesystem::create_directories(f.root() / "qmb2021GameData" /
                                                          "qmbDataKey.data");
                    },
                    "not a regular file"},
        BadFileCase{
            "Empty",
            [](const DataFolder& f) { f.WriteBytes("qmb2021GameData", "qmbDataKey.data", ""); },
            ""},
        BadFileCase{"PlainTextInsteadOfAContainer",
                    [](const DataFolder& f) {
                      // The text would be a valid table, but it lacks the container that
                      // WriteTable puts around it.
                      f.WriteBytes("qmb2021GameData", "qmbDataKey.data", "x\nKey|OutKey\na|b");
                    },
                    ""},
        BadFileCase{"CutShort",
                    [](const DataFolder& f) {
                      // Starts from a valid container and drops its last 3 bytes, so the beginning
                      // looks right and the fault shows only towards the end.
                      const std::string whole = sf::nrbf::WritePayload("x\nKey|OutKey\na|b");
                      f.WriteBytes("qmb2021GameData", "qmbDataKey.data",
                                   std::string_view(whole).substr(0, whole.size() - 3));
                    },
                    ""},
        BadFileCase{"LargerThanAnyContainer",
                    [](const DataFolder& f) {
                      // Sparse: the size check must refuse it before a byte is read.
                      const auto path = f.WriteBytes("qmb2021GameData", "qmbDataKey.data", "");
                      // One byte above the limit is the smallest size that has to be refused.
                      std::filesystem::resize_file(path, sf::nrbf::kMaxContainerBytes + 1);
                    },
                    "more than the limit"}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(MyDataTest, NamesThatWouldLeaveTheDataFolderAreRefused) {
  // Files that exist one level above the data root, so only the name check can refuse them.
  DataFolder folder;
  folder.WriteTable("DataKey", "x");
  folder.WriteBytes(".", "outside", "x");
  std::filesystem::create_directories(folder.root() / "inner");
  // The data root is the inner folder, which puts the files written above outside it.
  const MyData data(folder.root() / "inner");

  // Tries parent steps in the folder, in the file and in the middle of a name, then a lone dot and
  // names that are empty. The last pair passes a length because a string_view made from the bare
  // literal would end at the zero byte and hold only "a".
  for (const auto& [folderName, file] :
       std::initializer_list<std::pair<std::string_view, std::string_view>>{
           {"../qmb2021GameData", "qmbDataKey.data"},
           {"..", "outside"},
           {"inner/..", "outside"},
           {"qmb2021GameData", "../../outside"},
           {"qmb2021GameData", ".."},
           {".", "x"},
           {"", "outside"},
           {"qmb2021GameData", ""},
           {std::string_view("a\0b", 3), "x"}}) {
    SCOPED_TRACE(std::string(folderName) + " " + std::string(file));
    try {
      data.loadDataFromAndroid(folderName, file);
      FAIL() << "no error";
    } catch (const sf::DataError& error) {
      // A missing file is a DataError too, so the detail is what proves that the name itself was
      // refused.
      EXPECT_THAT(error.detail(), HasSubstr("not a plain folder and file name"));
    }
  }
  EXPECT_THROW(data.LoadGameData("/../../qmb2021GameData/qmbDataKey"), sf::DataError);
}

}  // namespace
}  // namespace sweetfall
