#pragma once
// Table text: lines separated by a line feed alone, pieces separated by "|". Line 0 is free
// text and line 1 the header; both are skipped. Every later line, up to and including the
// last, is one row whose pieces 0 .. columns-1 are its column values (piece 0 is the row key);
// pieces beyond those are ignored. Nothing is trimmed, quoted or escaped, so a carriage return
// stays at the end of a line's last piece.
//
// Line numbers in errors count from 1, as an editor shows them: the first row is line 3.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sweetfall {

// Walks the rows of one table text. It views `text`, which must outlive the reader; pieces()
// stays valid until the next call of Next().
class TableTextReader {
 public:
  // `columns` (at least 1) is the number of columns the table declares; `source` names the
  // text in errors.
  TableTextReader(std::string_view text, std::size_t columns, std::string_view source);

  // Moves to the next row; false when there is none. Throws sf::DataError, naming the source
  // and the line, when the row has fewer pieces than the table has columns.
  bool Next();

  // The current row's line number, counted from 1.
  std::size_t lineNumber() const { return lineNumber_; }
  // The current row's first `columns` pieces.
  std::span<const std::string_view> pieces() const { return pieces_; }

 private:
  void SplitRow(std::string_view line);

  std::string_view rest_;  // the lines not read yet
  bool atEnd_ = false;
  std::size_t lineNumber_ = 2;  // the header's number until the first row is read
  std::string source_;
  std::vector<std::string_view> pieces_;
};

}  // namespace sweetfall
