/*
 * Checks that every table in the case list loads its data file and looks up rows as that list
 * promises, then checks column names, caching, failed loads and line ends. Each TableCase carries
 * the expected behaviour and a pointer to CheckTable<T>, so one parameterised test reaches a
 * different table type per case. CheckTable runs the same checks twice, once with tables that read
 * for themselves and once over SharedTables filled beforehand. Each test writes its files to its
 * own temporary folder before the first Instance call, because that call does the reading.
 */
#include "game/data/config_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "game/data/all_tables.h"
#include "tests/game/data/data_folder.h"

namespace sweetfall {
namespace {

using testing::CountingData;
using testing::DataFolder;
using ::testing::HasSubstr;

// How GetKeyAndType answers for a key the table does not hold: an empty text or an sf::DataError.
enum class OnMissingRow { EmptyText, Error };
// None: the table type has no GetKeyAndType_Int. Guarded: a text that is no number, or a missing
// row, gives 0 and one log line. Unguarded: both throw sf::DataError and log nothing.
enum class IntKind { None, Guarded, Unguarded };

// What a table promises, written down from the table list rather than taken from its traits.
struct TableCase {
  // File name without "qmb" and ".data". It also names the test instance, so it must be unique and
  // hold only letters, digits or underscores.
  std::string name;
  // Pieces in a full row, key included. At least 2, since the checks look into column 1.
  std::size_t columns;
  // Governs the text lookup only; DataGameTop throws there, yet its guarded integer lookup gives 0
  // for the same missing row.
  OnMissingRow missingRow;
  IntKind intKind;
  // Guarded tables: the line logged for "a", column 1, which holds no number.
  std::string guardedLine;
  // Whether loading the table puts the whole file text into the log.
  bool logsText;
  // A plain function pointer hides the table type, so cases for different tables fit in one
  // parameter list.
  void (*check)(const TableCase&);

  // GoogleTest finds this by argument-dependent lookup and prints the table name in place of the
  // raw bytes of the case.
  friend void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }
};

// Text of one cell: Piece("a", 0) is "a", the row's key, and Piece("a", 3) is "a.3". Every cell
// differs, so a lookup that hits the wrong column or row shows.
std::string Piece(std::string_view key, std::size_t column) {
  return column == 0 ? std::string(key) : std::string(key) + "." + std::to_string(column);
}

// "free text", a header, then rows a (one piece too many), n (a number in column 1) and
// b (CR line end) with `columns` pieces each.
std::string TableText(std::size_t columns) {
  std::string header, a, n, b;
  for (std::size_t c = 0; c < columns; ++c) {
    // The separator goes in front of every piece but the first, so a row does not end in an empty
    // surplus piece.
    const std::string separator = c == 0 ? "" : "|";
    header += separator + "col" + std::to_string(c);
    a += separator + Piece("a", c);
    // The blanks around -12 are deliberate: the integer lookup has to accept them.
    n += separator + (c == 1 ? std::string(" -12 ") : Piece("n", c));
    b += separator + Piece("b", c);
  }
  // For two columns the lines are "free text", "col0|col1", "a|a.1|extra", "n| -12 " and "b|b.1"
  // with a CR. No newline follows the last row.
  return "free text\n" + header + "\n" + a + "|extra\n" + n + "\n" + b + "\r";
}

// Own tables read the file; tables over SharedTables another run has loaded already do not read
// it again, yet behave the same and log to their own run's log.
template <class T>
void CheckTableOver(const TableCase& c, bool shared) {
  using Column = typename T::Column;
  // Relies on the enumerators numbering the columns from 0 in file order.
  const auto column = [](std::size_t number) { return static_cast<Column>(number); };
  const std::string text = TableText(c.columns);
  const std::string file = "qmb" + c.name + ".data";

  DataFolder folder;
  folder.WriteTable(c.name, text);
  const CountingData data(folder.root());
  sf::MemoryLogSink sink;
  sf::Log log;
  log.AddSink(sink);
  SharedTables sharedTables(data);
  // The other run spends the only file read before the tables under test exist. Its ConfigTables
  // is gone after this statement, so what it loaded has to live on in sharedTables.
  if (shared) {
    sf::Log otherRun;
    ConfigTables(data, otherRun, &sharedTables).Instance<T>();
  }
  ConfigTables tables(data, log, shared ? &sharedTables : nullptr);
  const T& table = tables.Instance<T>();

  // One read in both modes: the table's own, or the one made by the other run.
  EXPECT_EQ(data.reads("qmb2021GameData/" + file), 1);
  // Over shared tables the text must still reach this run's log, although this run read no file.
  EXPECT_EQ(sink.Contains(text), c.logsText) << "whole text in the debug log";

  std::vector<std::string> keys;
  for (const auto& row : table.dDataObj()) keys.push_back(row.key());
  // Rows keep their file order, and neither the free line nor the header becomes a row.
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "n", "b"}));
  for (std::size_t number = 0; number < c.columns; ++number) {
    // The last column of row a must be its own piece, which shows that "extra" is dropped and not
    // joined on.
    EXPECT_EQ(table.GetKeyAndType("a", column(number)), Piece("a", number));
  }
  // Rows are split at the newline alone, so the CR stays part of the last piece.
  EXPECT_EQ(table.GetKeyAndType("b", column(c.columns - 1)), Piece("b", c.columns - 1) + "\r");

  if (c.missingRow == OnMissingRow::EmptyText) {
    EXPECT_EQ(table.GetKeyAndType("absent", column(1)), "");
  } else {
    try {
      table.GetKeyAndType("absent", column(1));
      // ADD_FAILURE lets the function go on to the integer checks, where FAIL would return here.
      ADD_FAILURE() << "no error for a missing row";
    } catch (const sf::DataError& error) {
      EXPECT_EQ(error.source(), file);
      EXPECT_THAT(error.detail(), HasSubstr("\"absent\""));
    }
  }

  // The branch is chosen at compile time, so tables without the method still compile. Comparing
  // with intKind then catches a method that was added to or removed from a table without changing
  // its case.
  if constexpr (requires { table.GetKeyAndType_Int("n", column(1)); }) {
    ASSERT_NE(c.intKind, IntKind::None) << "has GetKeyAndType_Int";
    // Loading may have logged the file text; clearing makes the counts below cover integer lookups
    // alone.
    sink.Clear();
    EXPECT_EQ(table.GetKeyAndType_Int("n", column(1)), -12);
    EXPECT_TRUE(sink.entries().empty());
    if (c.intKind == IntKind::Guarded) {
      EXPECT_EQ(table.GetKeyAndType_Int("a", column(1)), 0);
      ASSERT_EQ(sink.entries().size(), 1u);
      EXPECT_EQ(sink.entries()[0].line, c.guardedLine);
      // The guard covers the missing row too, even in tables whose text lookup throws, and adds a
      // second entry.
      EXPECT_EQ(table.GetKeyAndType_Int("absent", column(1)), 0);
      EXPECT_EQ(sink.entries().size(), 2u);
    } else {
      EXPECT_THROW(table.GetKeyAndType_Int("a", column(1)), sf::DataError);
      EXPECT_THROW(table.GetKeyAndType_Int("absent", column(1)), sf::DataError);
      EXPECT_TRUE(sink.entries().empty());
    }
  } else {
    EXPECT_EQ(c.intKind, IntKind::None) << "has no GetKeyAndType_Int";
  }
}

template <class T>
void CheckTable(const TableCase& c) {
  for (const bool shared : {false, true}) {
    // Both modes run the same expectations, so a failure needs this trace to tell which one broke.
    SCOPED_TRACE(shared ? "over shared tables" : "own tables");
    CheckTableOver<T>(c, shared);
  }
}

class ConfigTableKindsTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(ConfigTableKindsTest, LoadsItsFileAndLooksUpAsItsKindPromises) {
  // The case is handed to its own check function, which needs the expected values as well as the
  // type.
  GetParam().check(GetParam());
}

// Start of the line a guarded lookup logs. What follows differs by table: DataGameObj adds the key
// and column with its own spacing, DataGameTop adds nothing.
const std::string kTry = "Try_获取Int整型失败";

// The name and the template argument of a case must mean the same table. Nothing ties them
// together at compile time; a mismatch writes one file and then looks for another.
INSTANTIATE_TEST_SUITE_P(
    AllTables, ConfigTableKindsTest,
    ::testing::Values(TableCase{"DataGameObj", 14, OnMissingRow::EmptyText, IntKind::Guarded,
                                kTry + "   a  type", false, &CheckTable<DataGameObj>},
                      TableCase{"DataGameTop", 11, OnMissingRow::Error, IntKind::Guarded, kTry,
                                false, &CheckTable<DataGameTop>},
                      TableCase{"DataGameDown", 8, OnMissingRow::Error, IntKind::Guarded,
                                kTry + "   a    type", false, &CheckTable<DataGameDown>},
                      TableCase{"DataGameFloor", 6, OnMissingRow::Error, IntKind::Guarded, kTry,
                                false, &CheckTable<DataGameFloor>},
                      TableCase{"DataGameCollect", 5, OnMissingRow::Error, IntKind::Guarded,
                                kTry + "a type", false, &CheckTable<DataGameCollect>},
                      TableCase{"DataGameAudio", 2, OnMissingRow::EmptyText, IntKind::Guarded, kTry,
                                false, &CheckTable<DataGameAudio>},
                      TableCase{"DataKey", 2, OnMissingRow::Error, IntKind::Unguarded, "", false,
                                &CheckTable<DataKey>},
                      TableCase{"DataKeyBox", 6, OnMissingRow::Error, IntKind::Unguarded, "", true,
                                &CheckTable<DataKeyBox>},
                      TableCase{"DataLevelBox", 6, OnMissingRow::Error, IntKind::Unguarded, "",
                                true, &CheckTable<DataLevelBox>},
                      TableCase{"DataStarBox", 6, OnMissingRow::Error, IntKind::Unguarded, "",
                                false, &CheckTable<DataStarBox>},
                      TableCase{"DataShop", 12, OnMissingRow::Error, IntKind::Unguarded, "", false,
                                &CheckTable<DataShop>},
                      TableCase{"DataSign", 4, OnMissingRow::Error, IntKind::None, "", true,
                                &CheckTable<DataSign>},
                      TableCase{"DataSpine", 5, OnMissingRow::Error, IntKind::None, "", false,
                                &CheckTable<DataSpine>},
                      TableCase{"DataCatTask", 5, OnMissingRow::Error, IntKind::Unguarded, "",
                                false, &CheckTable<DataCatTask>},
                      TableCase{"DataPropsCoin", 4, OnMissingRow::Error, IntKind::Unguarded, "",
                                true, &CheckTable<DataPropsCoin>}),
    [](const auto& testInfo) { return testInfo.param.name; });

// Guarded log lines print these names, so renaming an enumerator changes log text too.
TEST(ConfigTableColumnsTest, ColumnNamesAreTheEnumerationMembers) {
  EXPECT_EQ(DataGameObj::ColumnName(DataGameObjType::key), "key");
  EXPECT_EQ(DataGameObj::ColumnName(DataGameObjType::s_SoundName), "s_SoundName");
  EXPECT_EQ(DataGameTop::ColumnName(DataGameTopType::b_SelectByC), "b_SelectByC");
  EXPECT_EQ(DataGameDown::ColumnName(DataGameDownType::b_AffectByObj), "b_AffectByObj");
  EXPECT_EQ(DataGameFloor::ColumnName(DataGameFloorType::ismovedown), "ismovedown");
  EXPECT_EQ(DataGameCollect::ColumnName(DataGameCollectType::i_Direction), "i_Direction");
  EXPECT_EQ(DataShop::ColumnName(DataShopType::Reward09), "Reward09");
  EXPECT_EQ(DataCatTask::ColumnName(DataCatTaskType::ID), "ID");
  EXPECT_EQ(DataPropsCoin::ColumnName(DataPropsCoinType::_2), "_2");
}

TEST(ConfigTableColumnsTest, GuardedLinesNameTheRowAndTheColumn) {
  DataFolder folder;
  // "x" fills column 1 and the other cells are empty. The empty pieces are needed because a row
  // with too few pieces does not load. can_Des therefore holds an empty text, which is no number.
  folder.WriteTable("DataGameObj", "f\nh\n" + std::string("p|x|||||||||||||"));
  folder.WriteTable("DataGameDown", "f\nh\n" + std::string("d|x||||||"));
  folder.WriteTable("DataGameCollect", "f\nh\n" + std::string("c|x|||"));
  const MyData data(folder.root());
  sf::MemoryLogSink sink;
  sf::Log log;
  log.AddSink(sink);
  ConfigTables tables(data, log);

  EXPECT_EQ(tables.Instance<DataGameObj>().GetKeyAndType_Int("p", DataGameObjType::can_Des), 0);
  // The file has only row d, so this takes the missing-row path, and the line names the key that
  // was asked for.
  EXPECT_EQ(tables.Instance<DataGameDown>().GetKeyAndType_Int("q", DataGameDownType::s_Anim), 0);
  EXPECT_EQ(tables.Instance<DataGameCollect>().GetKeyAndType_Int("c", DataGameCollectType::i_Num),
            0);
  ASSERT_EQ(sink.entries().size(), 3u);
  EXPECT_EQ(sink.entries()[0].line, kTry + "   p  can_Des");
  EXPECT_EQ(sink.entries()[1].line, kTry + "   q    s_Anim");
  EXPECT_EQ(sink.entries()[2].line, kTry + "c i_Num");
}

TEST(ConfigTablesTest, ATableIsReadOnceAndKept) {
  DataFolder folder;
  folder.WriteTable("DataKey", "f\nKey|OutKey\nLevel_2|game");
  const CountingData data(folder.root());
  sf::Log log;
  ConfigTables tables(data, log);

  DataKey& first = tables.Instance<DataKey>();
  DataKey& second = tables.Instance<DataKey>();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(data.reads("qmb2021GameData/qmbDataKey.data"), 1);
  // Counts distinct files, since allReads has one entry per path however often it was read.
  EXPECT_EQ(data.allReads().size(), 1u);
  EXPECT_EQ(second.GetKeyAndType("Level_2", DataKeyType::OutKey), "game");
}

TEST(ConfigTablesTest, TablesAreIndependentOfEachOther) {
  DataFolder folder;
  folder.WriteTable("DataKeyBox", "f\nh\nk|1|n|r|1|1");
  folder.WriteTable("DataLevelBox", "f\nh\nl|1|n|r|1|1");
  const CountingData data(folder.root());
  sf::Log log;
  ConfigTables tables(data, log);

  EXPECT_NE(tables.Instance<DataKeyBox>().dDataObj().Find("k"), nullptr);
  EXPECT_NE(tables.Instance<DataLevelBox>().dDataObj().Find("l"), nullptr);
  EXPECT_THROW(tables.Instance<DataStarBox>(), sf::DataError);  // no file
  // CountingData counts before it reads, so the missing DataStarBox file is the third entry.
  EXPECT_EQ(data.allReads().size(), 3u);
}

TEST(ConfigTablesTest, AFailedLoadPublishesNothingAndTheNextAccessReadsTheFileAgain) {
  for (const bool shared : {false, true}) {
    SCOPED_TRACE(shared ? "over shared tables" : "own tables");
    DataFolder folder;
    const CountingData data(folder.root());
    sf::Log log;
    SharedTables sharedTables(data);
    ConfigTables tables(data, log, shared ? &sharedTables : nullptr);
    const std::string path = "qmb2021GameData/qmbDataKey.data";

    EXPECT_THROW(tables.Instance<DataKey>(), sf::DataError);  // no file yet
    EXPECT_EQ(data.reads(path), 1);

    folder.WriteTable("DataKey", "f\nKey|OutKey\nLevel_2|game\nLevel_3");
    try {
      tables.Instance<DataKey>();
      FAIL() << "a short row loaded";
    } catch (const sf::DataError& error) {
      EXPECT_EQ(error.source(), "qmbDataKey.data");
      EXPECT_THAT(error.detail(), HasSubstr("line 4"));
    }
    EXPECT_EQ(data.reads(path), 2);

    // A repeated key refuses the whole file; neither the first nor the last row wins.
    folder.WriteTable("DataKey", "f\nKey|OutKey\nLevel_2|game\nLevel_2|moves");
    EXPECT_THROW(tables.Instance<DataKey>(), sf::DataError);
    EXPECT_EQ(data.reads(path), 3);

    folder.WriteTable("DataKey", "f\nKey|OutKey\nLevel_2|game\nLevel_3|moves");
    EXPECT_EQ(tables.Instance<DataKey>().GetKeyAndType("Level_3", DataKeyType::OutKey), "moves");
    // The fourth read succeeded, so this access is served from the kept table and the count stays
    // at 4.
    tables.Instance<DataKey>();
    EXPECT_EQ(data.reads(path), 4);
  }
}

// The first two lines are never rows, so a file that ends before the third is a valid table
// without rows, not an error.
TEST(ConfigTablesTest, TablesOfOneOrTwoLinesAreEmpty) {
  for (const std::string_view text : {"", "only a free line", "free\nKey|OutKey"}) {
    SCOPED_TRACE(text);
    DataFolder folder;
    folder.WriteTable("DataKey", text);
    const MyData data(folder.root());
    sf::Log log;
    ConfigTables tables(data, log);
    EXPECT_TRUE(tables.Instance<DataKey>().dDataObj().empty());
  }
}

TEST(ConfigTablesTest, ACarriageReturnStaysInTheLastColumnAndNumbersStillParse) {
  DataFolder folder;
  folder.WriteTable("DataGameCollect",
                    "f\r\nkey|type|i_Num|i_Direction|s_SoundName\r\n"
                    "c1|9|2|1|pop\r\nc2|9|3|0| 4\r");
  const MyData data(folder.root());
  sf::Log log;
  ConfigTables tables(data, log);
  const DataGameCollect& table = tables.Instance<DataGameCollect>();

  EXPECT_EQ(table.GetKeyAndType("c1", DataGameCollectType::s_SoundName), "pop\r");
  // Only the last piece of a line touches the CR; the pieces before it come out bare.
  EXPECT_EQ(table.GetKeyAndType("c1", DataGameCollectType::i_Direction), "1");
  // The cell is " 4" plus a CR, and the integer lookup accepts both the blank and the CR around
  // the digit.
  EXPECT_EQ(table.GetKeyAndType_Int("c2", DataGameCollectType::s_SoundName), 4);
}

}  // namespace
}  // namespace sweetfall
