#pragma once
// Reads a level file a user names on the command line, refusing one that cannot be read or is
// larger than any data file may be, with the file's name in the error.

#include <filesystem>
#include <string>

namespace sweetfall::app {

// The file's bytes; throws sf::DataError naming the file when it cannot be read.
std::string ReadLevelFile(const std::filesystem::path& file);

}  // namespace sweetfall::app
