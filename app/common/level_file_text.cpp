/*
 * Asks for the size before opening the file, so an oversized one is refused unread, then returns
 * the content unchanged, packed or not.
 */
#include "app/common/level_file_text.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/data_error.h"
#include "engine/nrbf/nrbf.h"

namespace sweetfall::app {

std::string ReadLevelFile(const std::filesystem::path& file) {
  std::error_code error;
  // With an error_code a missing path does not throw filesystem_error, so it too ends as a
  // DataError.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) throw sf::DataError(file.string(), "cannot read the level file: " + error.message());
  if (size > sf::nrbf::kMaxContainerBytes) {
    throw sf::DataError(file.string(), "too large for a level file");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw sf::DataError(file.string(), "cannot open the level file");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace sweetfall::app
