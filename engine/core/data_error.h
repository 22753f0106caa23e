#pragma once
// The one exception type for bad shipped or stored data: a missing file, a malformed container,
// a table row that is too short, a level field of the wrong type. It always says where.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace sf {

class DataError : public std::runtime_error {
 public:
  // `source` names the file (or table, or level) the error was found in; `offset` is the byte
  // offset inside it when one is meaningful.
  DataError(std::string source, std::string detail, std::optional<std::size_t> offset = {});

  const std::string& source() const { return source_; }
  const std::string& detail() const { return detail_; }
  std::optional<std::size_t> offset() const { return offset_; }

 private:
  std::string source_;
  std::string detail_;
  std::optional<std::size_t> offset_;
};

}  // namespace sf
