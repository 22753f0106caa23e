/*
 * Runs the same checks on the box tables DataKeyBox, DataLevelBox and DataStarBox. Rows given as
 * inline text are parsed into a table, GetPos selects those of one position, and GetDicKey takes
 * that selection with a seeded generator and returns the key of one row, drawn by weight. The
 * tests fix the selection order, the mapping from draw to row, the answer when there is nothing to
 * draw, and the weights that are refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/data/data_key_box.h"
#include "game/data/data_level_box.h"
#include "game/data/data_star_box.h"

namespace sweetfall {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr std::string_view kHeader = "box rewards\nKey|Pos|Name|Reward|Number|Weight\n";

template <class Rows>
std::vector<std::string> Keys(const Rows& rows) {
  std::vector<std::string> keys;
  for (const auto& row : rows) keys.push_back(row.key());
  return keys;
}

template <class Table>
class BoxTableTest : public ::testing::Test {
 protected:
  Table Make(std::string_view rows) {
    return Table(std::string(kHeader) + std::string(rows), "qmbBox.data", log_);
  }
  sf::Log log_;
};

using BoxTables = ::testing::Types<DataKeyBox, DataLevelBox, DataStarBox>;
TYPED_TEST_SUITE(BoxTableTest, BoxTables);

// Pos is compared as text: neither " 1" in row d nor "10" in row e matches "1".
TYPED_TEST(BoxTableTest, GetPosKeepsTableOrderAndMatchesExactly) {
  const TypeParam table = this->Make(
      "a|1|coin|R|5|1\n"
      "b|2|coin|R|5|1\n"
      "c|1|life|R|1|1\n"
      "d| 1|life|R|1|1\n"
      "e|10|life|R|1|1\n"
      "f|1|life|R|1|1");

  EXPECT_THAT(Keys(table.GetPos("1")), ElementsAre("a", "c", "f"));
  EXPECT_THAT(Keys(table.GetPos("2")), ElementsAre("b"));
  EXPECT_TRUE(table.GetPos("3").empty());
  EXPECT_TRUE(table.GetPos("").empty());
  EXPECT_EQ(table.GetPos("1").Find("c")->key(), "c");
}

// The weights 1, 0 and 3 give running totals 1, 1 and 4. Draw 0 is below 1 and picks first; draws
// 1 to 3 are below 4 and pick third. A weight of 0 leaves the total unchanged, so that row is
// never reached.
TYPED_TEST(BoxTableTest, GetDicKeyWalksTheRunningTotalOfWeights) {
  const TypeParam table = this->Make(
      "first|1|coin|R|5|1\n"
      "never|1|coin|R|5|0\n"
      "third|1|coin|R|5|3");
  const auto rows = table.GetPos("1");

  // The pick draws r from [0, 4); find seeds for every r with the same generator the pick uses.
  std::set<int> drawsSeen;
  for (std::uint64_t seed = 1; seed <= 64; ++seed) {
    const int r = sf::Random(seed).Range(0, 4);
    drawsSeen.insert(r);
    // A new generator from the same seed repeats r; the one above has already advanced.
    sf::Random random(seed);
    EXPECT_EQ(table.GetDicKey(rows, random), r == 0 ? "first" : "third") << "draw " << r;
  }
  // Without this check the loop could pass although some draw never came up.
  EXPECT_EQ(drawsSeen, (std::set<int>{0, 1, 2, 3}));
}

TYPED_TEST(BoxTableTest, GetDicKeyOfNothingToPickIsTheEmptyText) {
  const TypeParam table = this->Make(
      "a|1|coin|R|5|0\n"
      "b|1|coin|R|5|0\n"
      "c|2|coin|R|5|4");
  sf::Random random(7);

  EXPECT_EQ(table.GetDicKey(table.GetPos("9"), random), "");
  EXPECT_EQ(table.GetDicKey(table.GetPos("1"), random), "");
  EXPECT_EQ(table.GetDicKey(table.GetPos("2"), random), "c");
}

TYPED_TEST(BoxTableTest, GetDicKeyRefusesWeightsThatAreNotACount) {
  struct Case {
    std::string_view rows;
    std::string_view detail;
  };
  const Case cases[] = {
      {"a|1|coin|R|5|1\nb|1|coin|R|5|heavy", "row \"b\", column Weight: \"heavy\" is not a number"},
      {"a|1|coin|R|5|", "row \"a\", column Weight: \"\" is not a number"},
      {"a|1|coin|R|5|3\nb|1|coin|R|5|-1", "row \"b\", column Weight: -1 is negative"},
      {"a|1|coin|R|5|2147483647\nb|1|coin|R|5|1", "add up to more than 2147483647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    const TypeParam table = this->Make(c.rows);
    sf::Random random(3);
    try {
      table.GetDicKey(table.GetPos("1"), random);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const sf::DataError& error) {
      EXPECT_EQ(error.source(), "qmbBox.data");
      EXPECT_THAT(error.detail(), HasSubstr(c.detail));
    }
  }
}

// 2147483646 + 1 is exactly 2147483647, the largest total that is accepted. Which row wins depends
// on the seed, so both keys are allowed.
TEST(BoxTableTest, TheLargestTotalWeightStillPicks) {
  sf::Log log;
  const DataStarBox table(std::string(kHeader) + "a|1|coin|R|5|2147483646\nb|1|coin|R|5|1",
                          "qmbDataStarBox.data", log);
  sf::Random random(11);
  const std::string key = table.GetDicKey(table.GetPos("1"), random);
  EXPECT_TRUE(key == "a" || key == "b") << key;
}

}  // namespace
}  // namespace sweetfall
