// Feeds arbitrary text to the table parser as three tables of different kinds: the piece table
// (guarded numbers, missing rows read as empty text), the key table (unguarded, two columns)
// and the star box (weighted picks). A DataError is the expected answer to bad text; any other
// exception, crash or sanitizer report is a bug, and so is a loaded table that disagrees with
// itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/data/data_game_obj.h"
#include "game/data/data_key.h"
#include "game/data/data_star_box.h"
#include "game/data/table_int.h"

namespace {

using sweetfall::ConfigTable;

void Check(bool condition) {
  if (!condition) std::abort();
}

// Every row must be found under its own key with the same texts, and every number lookup must
// agree with the number parser.
template <class Table>
void ExerciseLookups(const Table& table) {
  using Column = typename Table::Column;
  for (const auto& row : table.dDataObj()) {
    Check(table.dDataObj().Find(row.key()) == &row);
    for (std::size_t number = 0; number < Table::kColumnCount; ++number) {
      const auto column = static_cast<Column>(number);
      const std::string& text = table.GetKeyAndType(row.key(), column);
      Check(&text == &row[column]);
      const auto parsed = sweetfall::ParseTableInt(text);
      if (parsed) Check(sweetfall::ParseTableInt(std::to_string(*parsed)) == parsed);
      try {
        const std::int32_t value = table.GetKeyAndType_Int(row.key(), column);
        Check(parsed ? value == *parsed : value == 0);
      } catch (const sf::DataError&) {
        Check(!parsed);
      }
    }
  }
  try {
    table.GetKeyAndType("\x01 no such row \x02", static_cast<Column>(0));
  } catch (const sf::DataError&) {
  }
}

void ExercisePicks(const sweetfall::DataStarBox& table) {
  sf::Random random(1);
  std::size_t slots = 0;
  for (const auto& row : table.dDataObj()) {
    if (++slots > 8) break;
    const auto rows = table.GetPos(row[sweetfall::DataStarBoxType::Pos]);
    Check(!rows.empty());
    try {
      const std::string key = table.GetDicKey(rows, random);
      Check(key.empty() || rows.Find(key) != nullptr);
    } catch (const sf::DataError&) {
    }
  }
}

template <class Table>
void Load(std::string_view text, sf::Log& log, void (*exercise)(const Table&)) {
  try {
    const Table table(text, "fuzz input", log);
    exercise(table);
  } catch (const sf::DataError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  sf::Log log;  // no sinks: guarded lookups write their error lines into nothing
  Load<sweetfall::DataGameObj>(text, log, &ExerciseLookups<sweetfall::DataGameObj>);
  Load<sweetfall::DataKey>(text, log, &ExerciseLookups<sweetfall::DataKey>);
  Load<sweetfall::DataStarBox>(text, log, [](const sweetfall::DataStarBox& table) {
    ExerciseLookups(table);
    ExercisePicks(table);
  });
  return 0;
}
