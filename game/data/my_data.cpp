/*
 * Turns a table name or level number into the payload text of a shipped file. The public loaders
 * build the file name, LoadPayload gets the bytes through loadDataFromAndroid, and
 * sf::nrbf::ReadPayload takes the text out of them. The byte read is virtual, so a subclass can
 * supply the bytes from elsewhere while the naming and unpacking stay the same.
 */
#include "game/data/my_data.h"

#include <fmt/core.h>

#include <cstdint>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/data_error.h"
#include "engine/nrbf/nrbf.h"

namespace sweetfall {
namespace {

// The explicit length 3 keeps the NUL character in the searched set; built from the literal alone,
// the view would end before it. Dots inside a longer name are allowed, so "a..b" passes.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

std::string MyData::GameDataFileName(std::string_view tableName) {
  return fmt::format("qmb{}.data", tableName);
}

std::string MyData::LevelFileName(std::string_view levelNumber) {
  return fmt::format("qmbLevel_{}.data", levelNumber);
}

MyData::MyData(std::filesystem::path shippedRoot) : root_(std::move(shippedRoot)) {}

std::vector<std::byte> MyData::loadDataFromAndroid(std::string_view folder,
                                                   std::string_view file) const {
  // Has to come before the path is built: operator/ drops root_ when the right-hand side is an
  // absolute path, and ".." would climb out of it.
  if (!IsPlainName(folder) || !IsPlainName(file)) {
    throw sf::DataError(fmt::format("{}/{}", folder, file),
                        "not a plain folder and file name below the shipped-data folder");
  }
  const std::filesystem::path path = root_ / folder / file;
  const std::string where = path.string();

  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // Tested before the error code, because a missing file can set that code too and would then be
  // reported as "cannot read".
  if (status.type() == std::filesystem::file_type::not_found) {
    throw sf::DataError(where, "missing file");
  }
  if (error) throw sf::DataError(where, "cannot read: " + error.message());
  // The status call follows symbolic links, so a link to a regular file passes, while a folder
  // stops here.
  if (status.type() != std::filesystem::file_type::regular) {
    throw sf::DataError(where, "not a regular file");
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw sf::DataError(where, "cannot read its size: " + error.message());
  if (size > sf::nrbf::kMaxContainerBytes) {
    throw sf::DataError(where, fmt::format("{} bytes, more than the limit of {}", size,
                                           sf::nrbf::kMaxContainerBytes));
  }

  std::vector<std::byte> bytes(static_cast<std::size_t>(size));
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Also catches a file that could not be opened or that shrank after its size was taken. Bytes
  // appended since then are not read.
  if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    throw sf::DataError(where, "cannot read the whole file");
  }
  return bytes;
}

std::string MyData::LoadGameData(std::string_view tableName) const {
  return LoadPayload(kTableFolder, GameDataFileName(tableName));
}

std::string MyData::LoadGameData_Text(std::string_view tableName) const {
  return LoadGameData(tableName);
}

std::string MyData::LoadDataLevel(std::string_view levelNumber) const {
  return LoadPayload(kLevelFolder, LevelFileName(levelNumber));
}

std::string MyData::LoadPayload(std::string_view folder, std::string_view file) const {
  const std::vector<std::byte> bytes = loadDataFromAndroid(folder, file);
  return sf::nrbf::ReadPayload(bytes, (root_ / folder / file).string());
}

}  // namespace sweetfall
