#pragma once
// The shape every configuration table shares: rows parsed from the table's data file, read by
// a column enumeration whose values are column numbers, with text and number lookups. A table
// class is ConfigTable over a traits struct that names the table and sets its policies:
//
//   struct DataXTraits {
//     using Column = DataXType;                          // enum class, members 0, 1, 2, ...
//     static constexpr std::string_view kName = "DataX";  // the file is qmbDataX.data
//     static constexpr std::array<std::string_view, N> kColumns{...};  // member names, in order
//     static constexpr MissingRow kMissingRow = ...;      // what GetKeyAndType does on no row
//     static constexpr IntLookup kIntLookup = ...;        // what GetKeyAndType_Int is
//     static constexpr bool kLogsText = ...;              // whole text to the debug log on load
//     // only for IntLookup::Guarded: the error line for row key `id` and column name `column`
//     static std::string IntErrorLine(std::string_view id, std::string_view column);
//   };
//
// A table is immutable once constructed. It keeps a reference to the log it was given, which
// must outlive it; texts it returns by reference live as long as the table.

#include <fmt/core.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "game/data/my_data.h"
#include "game/data/table_int.h"
#include "game/data/table_rows.h"

namespace sweetfall {

// GetKeyAndType on a row key the table does not have.
enum class MissingRow {
  Error,      // sf::DataError to the caller
  EmptyText,  // the empty text
};

// The kind of GetKeyAndType_Int a table has.
enum class IntLookup {
  None,       // the table has no GetKeyAndType_Int
  Guarded,    // a missing row or a value that is not a number logs IntErrorLine and gives 0
  Unguarded,  // a missing row or a value that is not a number is a sf::DataError
};

// The fixed start of every guarded number lookup's error line.
inline constexpr std::string_view kIntErrorPrefix = "Try_获取Int整型失败";

template <class TableTraits>
class ConfigTable {
 public:
  using Traits = TableTraits;
  using Column = typename Traits::Column;
  // The table's name; its file is MyData::GameDataFileName(kName).
  static constexpr std::string_view kName = Traits::kName;
  static constexpr std::size_t kColumnCount = Traits::kColumns.size();
  using Row = TableRow<Column, kColumnCount>;
  using Rows = TableRows<Column, kColumnCount>;

  // A table file read and parsed: what any number of tables of this kind can share
  // (SharedTables), since a table never changes it.
  struct Parsed {
    std::string text;  // kept only when the table logs its text
    Rows rows;
  };

  // Reads and parses the table's file through `data`. Throws sf::DataError when the file
  // cannot be read or unwrapped, or a row is short or repeats a key.
  ConfigTable(const MyData& data, sf::Log& log)
      : ConfigTable(ReadText(data, log), MyData::GameDataFileName(kName), log) {}

  // Parses `text`; `source` names it in errors. Throws sf::DataError like the above.
  ConfigTable(std::string_view text, std::string_view source, sf::Log& log)
      : source_(source),
        log_(&log),
        parsed_(std::make_shared<const Parsed>(Parsed{{}, Rows::Parse(text, source)})) {}

  // Over the table file `parsed` read earlier (see Read): the same table as reading it now.
  ConfigTable(std::shared_ptr<const Parsed> parsed, sf::Log& log)
      : source_(MyData::GameDataFileName(kName)), log_(&log), parsed_(std::move(parsed)) {
    if constexpr (Traits::kLogsText) log.Debug(parsed_->text);
  }

  // Reads and parses the table's file through `data`, logging nothing. Throws like the first
  // constructor.
  static std::shared_ptr<const Parsed> Read(const MyData& data) {
    std::string text = data.LoadGameData(kName);
    Rows rows = Rows::Parse(text, MyData::GameDataFileName(kName));
    if constexpr (!Traits::kLogsText) text.clear();
    return std::make_shared<const Parsed>(Parsed{std::move(text), std::move(rows)});
  }

  // The name of a column's enumeration member, as the log lines print it.
  static std::string_view ColumnName(Column column) {
    return Traits::kColumns.at(static_cast<std::size_t>(column));
  }

  // Every row, in table order.
  const Rows& dDataObj() const { return parsed_->rows; }

  // The text of `column` in the row under `key`. For a key the table does not have: the empty
  // text or a sf::DataError, as the table's MissingRow policy says.
  const std::string& GetKeyAndType(std::string_view key, Column column) const {
    if (const Row* row = parsed_->rows.Find(key)) return (*row)[column];
    if constexpr (Traits::kMissingRow == MissingRow::EmptyText) {
      return EmptyText();
    } else {
      throw sf::DataError(source_, fmt::format("no row with the key \"{}\"", key));
    }
  }

  // The number in `column` of the row under `key`; on a missing row or a value that is not a
  // number, 0 and the table's error line (Guarded) or a sf::DataError (Unguarded).
  std::int32_t GetKeyAndType_Int(std::string_view key, Column column) const
      requires(Traits::kIntLookup != IntLookup::None) {
    if constexpr (Traits::kIntLookup == IntLookup::Guarded) {
      const Row* row = parsed_->rows.Find(key);
      const std::optional<std::int32_t> value = row ? ParseTableInt((*row)[column]) : std::nullopt;
      if (value) return *value;
      log_->Error(Traits::IntErrorLine(key, ColumnName(column)));
      return 0;
    } else {
      return IntOf(GetKeyAndType(key, column), key, column);
    }
  }

 protected:
  static const std::string& EmptyText() {
    static const std::string empty;
    return empty;
  }

  // `text` (the value of `column` in row `key`) as a number; sf::DataError when it is not one.
  std::int32_t IntOf(std::string_view text, std::string_view key, Column column) const {
    if (const std::optional<std::int32_t> value = ParseTableInt(text)) return *value;
    throw sf::DataError(source_, fmt::format("row \"{}\", column {}: \"{}\" is not a number", key,
                                             ColumnName(column), text));
  }

  const std::string& source() const { return source_; }

 private:
  static std::string ReadText(const MyData& data, sf::Log& log) {
    std::string text = data.LoadGameData(kName);
    if constexpr (Traits::kLogsText) log.Debug(text);
    return text;
  }

  std::string source_;
  sf::Log* log_;
  std::shared_ptr<const Parsed> parsed_;
};

}  // namespace sweetfall
