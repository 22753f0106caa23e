/*
 * Checks that resource lookups try extensions in order, remember their answers, read whole files
 * and stay inside the asset root. Each test writes files to a temporary folder and asks a
 * Resources rooted there for paths without extensions. Find gives an empty optional for an absent
 * file, while ReadText throws a DataError; a malformed path makes both throw.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/data_error.h"
#include "tests/support/temp_folder.h"

namespace sf {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  // Must stay declared before resources_, whose initialiser reads its path.
  testing::TempFolder assets_;
  Resources resources_{assets_.path()};
};

TEST_F(ResourcesTest, FindsTheFirstExtensionThatExists) {
  assets_.Write("qmbAudio/button.ogg", "ogg");
  assets_.Write("qmbAudio/button.wav", "wav");
  assets_.Write("qmbAudio/cheer.wav", "wav");
  std::filesystem::create_directories(assets_.path() / "Spine/cat.json");  // a folder, not a file

  // The caller's extension order decides between button.wav and button.ogg, not the order in which
  // they were written.
  EXPECT_EQ(resources_.Find("qmbAudio/button", {".wav", ".ogg"}),
            assets_.path() / "qmbAudio/button.wav");
  EXPECT_EQ(resources_.Find("qmbAudio/button", {".mp3", ".ogg"}),
            assets_.path() / "qmbAudio/button.ogg");
  EXPECT_EQ(resources_.Find("qmbAudio/cheer", {".ogg", ".wav"}),
            assets_.path() / "qmbAudio/cheer.wav");
  EXPECT_EQ(resources_.Find("qmbAudio/missing", {".wav"}), std::nullopt);
  EXPECT_EQ(resources_.Find("Spine/cat", {".json"}), std::nullopt);
  // An empty extension leaves the path as it is, and that names a folder, which does not count as
  // a resource.
  EXPECT_EQ(resources_.Find("qmbAudio", {""}), std::nullopt);
}

// Shipped assets do not change while the game runs, so an answer, found or not, is kept.
TEST_F(ResourcesTest, AnswersAreCachedPerPathAndExtensions) {
  const auto file = assets_.Write("qmbPanel/qmbWinPanel.json", "{}");
  EXPECT_EQ(resources_.Find("qmbPanel/qmbWinPanel", {".json"}), file);
  EXPECT_EQ(resources_.Find("qmbPanel/qmbLosePanel", {".json"}), std::nullopt);

  // Both answers are now out of date on disk: the found file is gone and the missing one exists.
  // The repeated calls must still return the first answers, while another extension list is a
  // separate entry and looks at the disk again.
  std::filesystem::remove(file);
  assets_.Write("qmbPanel/qmbLosePanel.json", "{}");
  EXPECT_EQ(resources_.Find("qmbPanel/qmbWinPanel", {".json"}), file);
  EXPECT_EQ(resources_.Find("qmbPanel/qmbLosePanel", {".json"}), std::nullopt);
  EXPECT_EQ(resources_.Find("qmbPanel/qmbLosePanel", {".txt", ".json"}),
            assets_.path() / "qmbPanel/qmbLosePanel.json");
}

TEST_F(ResourcesTest, ReadTextGivesTheWholeFileOrADataError) {
  // The explicit length of 15 keeps the text after the NUL, where a plain C string would end at 12
  // characters. The \r\n must also come back unchanged.
  const std::string bytes = std::string("line 1\r\nline\0 2", 15);
  assets_.Write("tables/DataGameAudio.txt", bytes);
  assets_.Write("tables/empty.txt", "");
  EXPECT_EQ(resources_.ReadText("tables/DataGameAudio", {".txt"}), bytes);
  EXPECT_EQ(resources_.ReadText("tables/empty", {".txt"}), "");
  try {
    resources_.ReadText("tables/Missing", {".txt", ".bytes"});
    ADD_FAILURE() << "read a missing resource";
  } catch (const DataError& error) {
    // The source is the path as requested, and the detail names a file that was tried.
    EXPECT_EQ(error.source(), "tables/Missing");
    EXPECT_NE(error.detail().find("tables/Missing.bytes"), std::string::npos) << error.what();
  }
}

// Paths come from data tables; none may reach outside the asset root, even when the file exists.
TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRejected) {
  testing::TempFolder outside;
  outside.Write("secret.txt", "x");
  // Adding ".txt" to this path gives a file that does exist, so the refusal has to come from the
  // path itself and not from a failed lookup.
  const std::string outsideAbsolute = (outside.path() / "secret").string();
  const std::string escapes[] = {"",
                                 "..",
                                 "../secret",
                                 "qmbAudio/../../secret",
                                 "qmbAudio/..",
                                 outsideAbsolute,
                                 "/etc/passwd",
                                 "qmbAudio//button",
                                 "qmbAudio/",
                                 "qmbAudio\\..\\..\\secret",
                                 std::string("qmbAudio/button\0/../x", 21)};
  for (const std::string& path : escapes) {
    EXPECT_THROW(resources_.Find(path, {".txt", ""}), DataError) << path;
    EXPECT_THROW(resources_.ReadText(path, {".txt"}), DataError) << path;
  }
  // Only a whole ".." component is refused. Here "a..b/c." plus ".txt" gives the file
  // "a..b/c..txt".
  assets_.Write("a..b/c..txt", "dots are fine inside names");
  EXPECT_EQ(resources_.ReadText("a..b/c.", {".txt"}), "dots are fine inside names");
}

}  // namespace
}  // namespace sf
