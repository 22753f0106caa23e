// Reading the leaderboard text: the splitting rules, and texts from outside that are malformed
// or huge.

#include "game/profile/phb_world_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sweetfall {
namespace {

// Checks how ReadPhbWorldData turns leaderboard text into entries of id, name and level, with "|"
// between entries and "," between fields. The first test runs a table of short texts, each with
// the entries and the number of skipped ones it should give; the second feeds in huge texts and
// checks the entry limit, the second argument.
struct Case {
  const char* name;
  std::string text;
  std::vector<PhbEntry> entries;
  int skipped;
};

TEST(PhbWorldDataTest, SplitsEntriesAndFieldsDroppingEmptyOnesAndSkippingMalformedEntries) {
  // A skipped entry is one with some text but fewer than three non-empty fields or a bad level. In
  // "|,|,,|" the pieces "," and ",," count as two, while the empty ends count as nothing. The
  // level must be a number as a whole field and fit an int, so "5x" and " 4" both fail.
  const Case cases[] = {
      {"plain", "a1,Milo,530|b2,Ava,522", {{"a1", "Milo", 530}, {"b2", "Ava", 522}}, 0},
      {"an empty field is dropped before counting", "a11,joa,,530", {{"a11", "joa", 530}}, 0},
      {"empty entries and separators at the ends", "||a,b,3||", {{"a", "b", 3}}, 0},
      {"fields past the third are ignored", "a,b,3,extra,more", {{"a", "b", 3}}, 0},
      {"two fields are skipped", "a,b|c,d,7", {{"c", "d", 7}}, 1},
      {"a missing name leaves two fields", "a,,9|b,e,8", {{"b", "e", 8}}, 1},
      {"a level that is not a number", "a,b,ten|c,d,5x|e,f, 4|g,h,6", {{"g", "h", 6}}, 3},
      {"a level past an int", "a,b,99999999999|c,d,-3", {{"c", "d", -3}}, 1},
      {"spaces belong to the fields", " a , b c ,12", {{" a ", " b c ", 12}}, 0},
      {"nothing", "", {}, 0},
      {"entries of separators only have no fields", "|,|,,|", {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PhbWorldData data = ReadPhbWorldData(c.text, 50);
    EXPECT_EQ(data.entries, c.entries);
    EXPECT_EQ(data.skipped, c.skipped);
  }
}

TEST(PhbWorldDataTest, ReadsOnlyUpToTheLimitOfAHugeText) {
  std::string many;
  for (int i = 0; i < 10000; ++i)
    many += "id" + std::to_string(i) + ",n," + std::to_string(i) + "|";
  // Ids start at 0, so the 51 entries end with id50.
  const PhbWorldData data = ReadPhbWorldData(many, 51);
  ASSERT_EQ(data.entries.size(), 51u);
  EXPECT_EQ(data.entries.back(), (PhbEntry{"id50", "n", 50}));

  // One megabyte in one name, then a good entry; and a megabyte of separators.
  const std::string longName = "a," + std::string(1 << 20, 'x') + ",7|b,c,8";
  // The limit is on entries, not on length: the name of 1,048,576 characters comes back whole and
  // the entry after it is still read.
  const PhbWorldData read = ReadPhbWorldData(longName, 51);
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[0].name.size(), std::size_t{1} << 20);
  EXPECT_TRUE(ReadPhbWorldData(std::string(1 << 20, '|'), 51).entries.empty());
}

}  // namespace
}  // namespace sweetfall
