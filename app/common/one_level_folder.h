#pragma once
// A data folder for one level, in a private temporary folder: the shipped folders linked, the
// level written as level `number` (a JSON level source is packed; a packed file is copied).
// Removed on destruction, and at once when making it fails.

#include <filesystem>
#include <string>

namespace sweetfall::app {

class OneLevelFolder {
 public:
  // From a level file (JSON source or packed). Throws sf::DataError when it cannot be read.
  static OneLevelFolder FromFile(const std::filesystem::path& shippedRoot,
                                 const std::filesystem::path& levelFile, int number);
  // From the level's bytes (JSON source or packed).
  OneLevelFolder(const std::filesystem::path& shippedRoot, const std::string& level, int number);
  ~OneLevelFolder();
  OneLevelFolder(OneLevelFolder&& other) noexcept;
  OneLevelFolder(const OneLevelFolder&) = delete;
  OneLevelFolder& operator=(const OneLevelFolder&) = delete;
  OneLevelFolder& operator=(OneLevelFolder&&) = delete;

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace sweetfall::app
