/*
 * Cuts a table text into rows without copying it. The constructor steps over the first two lines,
 * then each Next takes one line off the front of rest_ and SplitRow points pieces_ at its columns.
 */
#include "game/data/table_text.h"

#include <fmt/core.h>

#include "engine/core/data_error.h"

namespace sweetfall {
namespace {

constexpr char kLineFeed = '\n';
constexpr char kSeparator = '|';

}  // namespace

TableTextReader::TableTextReader(std::string_view text, std::size_t columns,
                                 std::string_view source)
    : rest_(text), source_(source), pieces_(columns) {
  for (int skipped = 0; skipped < 2; ++skipped) {
    const std::size_t end = rest_.find(kLineFeed);
    if (end == std::string_view::npos) {
      atEnd_ = true;  // fewer than three lines: no rows at all
      return;
    }
    rest_.remove_prefix(end + 1);
  }
}

bool TableTextReader::Next() {
  if (atEnd_) return false;
  const std::size_t end = rest_.find(kLineFeed);
  std::string_view line = rest_;
  if (end == std::string_view::npos) {
    // The last line needs no line feed. If the text does end with one, the empty remainder is
    // still a row, and it fails in SplitRow when the table has two or more columns.
    atEnd_ = true;
  } else {
    line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
  }
  // Counted before the split, so an error in SplitRow names this row.
  ++lineNumber_;
  SplitRow(line);
  return true;
}

// With three columns, "k|5|x|y" yields "k", "5" and "x" and leaves "y" unread; "k|5" ends with
// found at 2 and throws. An empty piece, as in "k||x", counts as a column.
void TableTextReader::SplitRow(std::string_view line) {
  std::size_t found = 0;
  while (found < pieces_.size()) {
    const std::size_t end = line.find(kSeparator);
    pieces_[found++] = line.substr(0, end);
    if (end == std::string_view::npos) break;
    line.remove_prefix(end + 1);
  }
  if (found < pieces_.size()) {
    throw sf::DataError(source_, fmt::format("line {}: the row has {} of the table's {} columns",
                                             lineNumber_, found, pieces_.size()));
  }
}

}  // namespace sweetfall
