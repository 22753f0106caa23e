#pragma once
// The rows of one configuration table: each row holds one text per column of the table's
// column enumeration (column 0 is the row key), and the rows keep the order of the table text.

#include <fmt/core.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/data_error.h"
#include "game/data/table_text.h"

namespace sweetfall {

// One row: the texts of columns 0 .. N-1, read by the column enumeration `Column`.
template <class Column, std::size_t N>
class TableRow {
 public:
  explicit TableRow(std::array<std::string, N> values) : values_(std::move(values)) {}

  // The text of `column`; std::out_of_range for a value outside the enumeration.
  const std::string& operator[](Column column) const {
    return values_.at(static_cast<std::size_t>(column));
  }
  const std::string& key() const { return values_[0]; }

 private:
  std::array<std::string, N> values_;
};

// Hashes std::string and std::string_view alike, so a lookup by view makes no copy.
struct RowKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// Rows by key, iterated in the order they were added. Lookups hash the key: the board asks the
// piece and blocker tables for a row on every cell it scans.
template <class Column, std::size_t N>
class TableRows {
 public:
  using Row = TableRow<Column, N>;

  // Parses a table text (see table_text.h). Throws sf::DataError naming `source` and the line
  // for a row that is too short or whose key an earlier row already has.
  static TableRows Parse(std::string_view text, std::string_view source) {
    TableRows rows;
    TableTextReader reader(text, N, source);
    while (reader.Next()) {
      std::array<std::string, N> values;
      for (std::size_t column = 0; column < N; ++column) {
        values[column] = std::string(reader.pieces()[column]);
      }
      if (!rows.Add(Row(std::move(values)))) {
        throw sf::DataError(std::string(source),
                            fmt::format("line {}: the row key \"{}\" is already taken",
                                        reader.lineNumber(), reader.pieces()[0]));
      }
    }
    return rows;
  }

  // Appends `row`; false, adding nothing, when a row with its key is already there.
  bool Add(Row row) {
    const auto [where, added] = index_.try_emplace(row.key(), rows_.size());
    if (added) rows_.push_back(std::move(row));
    return added;
  }

  // The row under `key`, or null. The pointer is valid until the next Add.
  const Row* Find(std::string_view key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &rows_[found->second];
  }

  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }

 private:
  std::vector<Row> rows_;
  std::unordered_map<std::string, std::size_t, RowKeyHash, std::equal_to<>> index_;
};

}  // namespace sweetfall
