#pragma once
// Shipped assets found by resource path ("qmbAudio/button", "Spine/cat", "qmbPanel/qmbWinPanel").
// A path maps to a file below the asset root whose name is the path plus one of the extensions
// the caller accepts; lookups are cached.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sf {

class Resources {
 public:
  explicit Resources(std::filesystem::path assetRoot);

  const std::filesystem::path& root() const { return root_; }
  // The file behind `resourcePath` with the first of `extensions` that exists, or nothing.
  std::optional<std::filesystem::path> Find(std::string_view resourcePath,
                                            std::initializer_list<std::string_view> extensions);
  // Whole file contents of a found resource; throws DataError when it is missing or unreadable.
  std::string ReadText(std::string_view resourcePath,
                       std::initializer_list<std::string_view> extensions);

 private:
  std::filesystem::path root_;
  std::unordered_map<std::string, std::optional<std::filesystem::path>> cache_;
};

}  // namespace sf
