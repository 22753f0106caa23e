#pragma once
// Reads the game's shipped data files: configuration tables and level files, each an MS-NRBF
// container (engine/nrbf) whose one string is the payload text. Every read is synchronous and
// whole; nothing is cached here (tables keep what they parsed, see config_tables.h).

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sweetfall {

class MyData {
 public:
  static constexpr std::string_view kTableFolder = "qmb2021GameData";
  static constexpr std::string_view kLevelFolder = "qmb2021LevelData";

  // "qmb" + table name + ".data": the table DataKey lies in qmbDataKey.data.
  static std::string GameDataFileName(std::string_view tableName);
  // "qmbLevel_" + level number + ".data".
  static std::string LevelFileName(std::string_view levelNumber);

  // `shippedRoot` is the folder holding kTableFolder and kLevelFolder.
  explicit MyData(std::filesystem::path shippedRoot);
  virtual ~MyData() = default;

  const std::filesystem::path& root() const { return root_; }

  // The whole file root/folder/file. `folder` and `file` must be plain names (no separators,
  // not "." or ".."), so a read never leaves the shipped-data root. Throws sf::DataError naming
  // the path when a name is not plain, or the file is missing, unreadable or larger than
  // sf::nrbf::kMaxContainerBytes (the size is checked before anything is read).
  virtual std::vector<std::byte> loadDataFromAndroid(std::string_view folder,
                                                     std::string_view file) const;

  // The payload text of table `tableName` (for example "DataKey"). Throws sf::DataError when
  // the file cannot be read or is not a valid container.
  std::string LoadGameData(std::string_view tableName) const;
  // The same as LoadGameData.
  std::string LoadGameData_Text(std::string_view tableName) const;
  // The payload text (JSON) of level `levelNumber`, given in decimal. Throws sf::DataError.
  std::string LoadDataLevel(std::string_view levelNumber) const;

 private:
  std::string LoadPayload(std::string_view folder, std::string_view file) const;

  std::filesystem::path root_;
};

}  // namespace sweetfall
