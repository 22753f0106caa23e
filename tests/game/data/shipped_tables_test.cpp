// Every table text shipped in content/tables loads: no short rows, no repeated keys, and the
// box tables' weights can be drawn from. Catches a bad row before it reaches a packed file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/data/all_tables.h"
#include "game/data/config_tables.h"
#include "tests/game/data/data_folder.h"

namespace sweetfall {
namespace {

// Points into the source tree, so the plain texts are tested rather than packed files.
const std::filesystem::path kShippedTables =
    std::filesystem::path(SWEETFALL_SOURCE_DIR) / "content" / "tables";

// Binary mode hands carriage returns to the parser unchanged. A file that cannot be opened yields
// an empty text, which is why the caller checks first that it exists.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Recognises a box table by whether GetPos and GetDicKey can be called on it, so a new one is
// covered without being listed here.
template <class Table>
constexpr bool kIsBoxTable = requires(const Table& table, sf::Random& random) {
  table.GetDicKey(table.GetPos(""), random);
};

TEST(ShippedTablesTest, EveryTableTextLoads) {
  testing::DataFolder folder;
  const MyData data(folder.root());
  sf::Log log;
  ConfigTables tables(data, log);

  // A failed ASSERT returns only from the lambda, so the tables after it are still checked.
  AllConfigTables::ForEach([&]<class Table>() {
    const std::string name(Table::kName);
    SCOPED_TRACE(name);
    const std::filesystem::path source = kShippedTables / (name + ".txt");
    ASSERT_TRUE(std::filesystem::is_regular_file(source)) << source;
    // Wraps the text in a container and loads it through MyData, the way ConfigTables gets its
    // data elsewhere.
    folder.WriteTable(name, ReadText(source));
    try {
      const Table& table = tables.Instance<Table>();
      EXPECT_FALSE(table.dDataObj().empty());
      if constexpr (kIsBoxTable<Table>) {
        sf::Random random(1);
        // Draws once per row from the group sharing its Pos, so each group is drawn from at least
        // once. A bad weight throws and lands in the catch below.
        for (const auto& row : table.dDataObj()) {
          table.GetDicKey(table.GetPos(row[Table::Column::Pos]), random);
        }
      }
    } catch (const sf::DataError& error) {
      ADD_FAILURE() << error.what();
    }
  });
}

// The reverse of the test above: a text file whose name matches no table is reported.
TEST(ShippedTablesTest, EveryTableTextBelongsToATable) {
  std::set<std::string> known;
  AllConfigTables::ForEach([&known]<class Table>() { known.emplace(Table::kName); });
  for (const auto& entry : std::filesystem::directory_iterator(kShippedTables)) {
    if (entry.path().extension() != ".txt") continue;
    EXPECT_TRUE(known.contains(entry.path().stem().string()))
        << entry.path() << " is packed but no table reads it";
  }
}

}  // namespace
}  // namespace sweetfall
