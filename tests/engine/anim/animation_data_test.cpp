/*
 * Checks how animation data is read from JSON text: Parse either returns a complete object or
 * throws a DataError. Good input is checked through the accessors for lengths, names and skins.
 * Bad input is checked by the error's source, by a part of its detail and, for broken JSON, by its
 * byte offset.
 */
#include "engine/anim/animation_data.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/data_error.h"

namespace sf {
namespace {

TEST(AnimationData, ReadsLengthsAndSkins) {
  const AnimationData data = AnimationData::Parse(
      "cat",
      R"({"animations": {"idle": 1.2, "win": 0.8, "pose": 0}, "skins": ["default", "red"]})");
  EXPECT_EQ(data.name(), "cat");
  EXPECT_EQ(data.Length("idle"), SecondsToTicks(1.2));
  EXPECT_EQ(data.Length("pose"), 0);
  EXPECT_FALSE(data.Length("run"));
  EXPECT_TRUE(data.HasAnimation("win"));
  // The names come back in alphabetical order, not in the order of the text, which has "win"
  // before "pose". The skins below keep their listed order.
  EXPECT_EQ(data.AnimationNames(), (std::vector<std::string>{"idle", "pose", "win"}));
  EXPECT_EQ(data.skins(), (std::vector<std::string>{"default", "red"}));
  EXPECT_EQ(data.defaultSkin(), "default");
  EXPECT_TRUE(data.HasSkin("red"));
  EXPECT_FALSE(data.HasSkin("blue"));
}

// An empty "animations" object is accepted, while a missing one is an error. Leaving out "skins"
// gives the default skin, but an empty list of skins is refused.
TEST(AnimationData, WithoutSkinsHasTheDefaultOne) {
  const AnimationData data = AnimationData::Parse("box", R"({"animations": {}})");
  EXPECT_EQ(data.skins(), (std::vector<std::string>{"default"}));
  EXPECT_TRUE(data.AnimationNames().empty());
}

struct MalformedCase {
  const char* json;
  const char* detail;  // a part of the error's detail
};

TEST(AnimationData, MalformedDataIsADataErrorSayingWhatIsWrong) {
  const MalformedCase cases[] = {
      {R"({"animations": {"idle": 1.2})", "malformed JSON"},
      {R"([1, 2])", "top level is not an object"},
      {R"({"skins": ["default"]})", "\"animations\" is missing"},
      {R"({"animations": [1.2]})", "\"animations\" is not an object"},
      {R"({"animations": {"idle": "long"}})", "length of \"idle\" is not a number"},
      {R"({"animations": {"idle": true}})", "length of \"idle\" is not a number"},
      {R"({"animations": {"idle": -0.5}})", "length of \"idle\" is out of range"},
      {R"({"animations": {"idle": 1e300}})", "length of \"idle\" is out of range"},
      {R"({"animations": {"": 1}})", "empty name"},
      {R"({"animations": {"idle": 1, "idle": 2}})", "key \"idle\" appears twice"},
      {R"({"animations": {}, "skins": "red"})", "\"skins\" is not a list of names"},
      {R"({"animations": {}, "skins": []})", "\"skins\" is not a list of names"},
      {R"({"animations": {}, "skins": [3]})", "something other than a name"},
      {R"({"animations": {}, "skins": [""]})", "something other than a name"},
      {R"({"animations": {}, "skins": ["red", "red"]})", "skin \"red\" is listed twice"},
      {R"({"animations": {}, "events": {}})", "unknown key \"events\""},
      {R"({"animations": {"a": {"b": {"c": 1}}}})", "nested deeper"},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      AnimationData::Parse("cat", c.json);
      // Records the failure without leaving the test, so the remaining cases still run.
      // SCOPED_TRACE adds the JSON of the case to the message.
      ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
      EXPECT_EQ(e.source(), "animation data 'cat'");
      // Only a fragment is matched, so the wording around it may change; a mismatch prints the
      // whole detail.
      EXPECT_NE(e.detail().find(c.detail), std::string::npos) << e.detail();
    }
  }
}

TEST(AnimationData, BrokenJsonErrorsCarryTheByteOffset) {
  try {
    AnimationData::Parse("cat", R"({"animations": {"idle": 1.2,}})");
    FAIL() << "no error";
  } catch (const DataError& e) {
    ASSERT_TRUE(e.offset());
    // Counting from 0, the trailing comma is byte 27 and the brace that breaks the parse is byte
    // 28. The offset is thus the number of bytes read once that brace has been taken in.
    EXPECT_EQ(*e.offset(), 29u);
  }
}

}  // namespace
}  // namespace sf
