/*
 * Checks how TableRows splits a text into rows and finds them by key, using a small table of three
 * columns. The first two lines are skipped, each later line is split at the bars, and its pieces
 * are read through the column enumeration. Rows with too few pieces and repeated keys stop the
 * parse with a DataError. Flatten joins the kept pieces so that a whole table can be compared at
 * once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_error.h"
#include "game/data/table_rows.h"

namespace sweetfall {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The values are piece positions within a row; the 3 given to TableRows is the number of pieces a
// row must have at least.
enum class ThreeColumns { Key = 0, A = 1, B = 2 };
using Rows = TableRows<ThreeColumns, 3>;

// Every row as "key,a,b", in table order.
std::vector<std::string> Flatten(const Rows& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows) {
    out.push_back(row[ThreeColumns::Key] + "," + row[ThreeColumns::A] + "," + row[ThreeColumns::B]);
  }
  return out;
}

struct TextCase {
  std::string_view name;
  std::string_view text;
  std::vector<std::string> rows;
};

TEST(TableTextTest, RowsAreTheLinesAfterTheHeaderReadByColumnNumber) {
  // Bars always split, even inside quotes or after a backslash: the row with the quoted text falls
  // into four pieces, and the first three are kept. In "j|3|4|5" with a carriage return, the
  // return belongs to the fourth piece and is dropped with it.
  const TextCase cases[] = {
      {"empty text", "", {}},
      {"free line only", "anything|at|all", {}},
      {"free line and header", "free\nKey|A|B", {}},
      {"one row", "free\nKey|A|B\nk|1|2", {"k,1,2"}},
      {"header is not used", "free\nwhatever\nk|1|2", {"k,1,2"}},
      {"rows keep text order", "f\nh\nz|1|2\na|3|4\nm|5|6", {"z,1,2", "a,3,4", "m,5,6"}},
      {"extra pieces are dropped", "f\nh\nk|1|2|3|4\nj|5|6|", {"k,1,2", "j,5,6"}},
      {"empty pieces are values", "f\nh\nk|||\n||x", {"k,,", ",,x"}},
      {"nothing is trimmed", "f\nh\n k | 1 |2 ", {" k , 1 ,2 "}},
      {"carriage returns stay in the last piece",
       "f\r\nh\r\nk|1|2\r\nj|3|4|5\r",
       {"k,1,2\r", "j,3,4"}},
      {"other separators are text", "f\nh\nk\t1|\"a|b\"|c\\|d", {"k\t1,\"a,b\""}},
      {"non-ASCII text", "表\nh\n钥匙|金币|3", {"钥匙,金币,3"}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Flatten(Rows::Parse(c.text, "qmbTest.data")), c.rows);
  }
}

TEST(TableTextTest, RowsAreFoundByKey) {
  const Rows rows = Rows::Parse("f\nh\nk|1|2\nj|3|4", "qmbTest.data");
  ASSERT_NE(rows.Find("j"), nullptr);
  EXPECT_EQ((*rows.Find("j"))[ThreeColumns::B], "4");
  EXPECT_EQ(rows.Find("j")->key(), "j");
  EXPECT_EQ(rows.Find("x"), nullptr);
  // Keys are matched exactly, so a stray carriage return makes the lookup fail.
  EXPECT_EQ(rows.Find("j\r"), nullptr);
  EXPECT_EQ(rows.size(), 2u);
}

struct BadTextCase {
  std::string_view name;
  std::string_view text;
  std::string_view detail;
};

TEST(TableTextTest, ShortRowsAndRepeatedKeysAreErrorsNamingTheFileAndLine) {
  const BadTextCase cases[] = {
      {"short first row", "f\nh\nk|1", "line 3: the row has 2 of the table's 3 columns"},
      {"short later row", "f\nh\nk|1|2\nj|1|2\nshort", "line 5: the row has 1 of"},
      {"trailing line break makes an empty row", "f\nh\nk|1|2\n", "line 4: the row has 1 of"},
      {"empty line inside", "f\nh\nk|1|2\n\nj|1|2", "line 4: the row has 1 of"},
      {"carriage return does not make a piece", "f\r\nh\r\nk|1\r", "line 3: the row has 2 of"},
      {"repeated key", "f\nh\nk|1|2\nj|1|2\nk|3|4", "line 5: the row key \"k\" is already taken"},
      {"repeated empty key", "f\nh\n|1|2\n|3|4", "line 4: the row key \"\" is already taken"},
  };
  for (const BadTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Rows::Parse(c.text, "qmbTest.data");
      ADD_FAILURE() << "no error";
    } catch (const sf::DataError& error) {
      EXPECT_EQ(error.source(), "qmbTest.data");
      EXPECT_THAT(error.detail(), HasSubstr(c.detail));
    }
  }
}

// In the second row the carriage return sits in the key, so "k" and "k\r" do not collide and both
// rows are kept.
TEST(TableTextTest, KeysDifferingOnlyInACarriageReturnAreDifferentRows) {
  const Rows rows = Rows::Parse("f\nh\nk|1|2\r\nk\r|3|4", "qmbTest.data");
  EXPECT_THAT(Flatten(rows), ElementsAre("k,1,2\r", "k\r,3,4"));
}

}  // namespace
}  // namespace sweetfall
