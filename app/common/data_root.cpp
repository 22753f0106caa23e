/*
 * Picks the data folder, either the caller's or one derived from the running executable, and
 * throws unless the table folder exists below it.
 */
#include "app/common/data_root.h"

#include "engine/core/data_error.h"
#include "game/data/my_data.h"

namespace sweetfall::app {

std::filesystem::path ExecutableDir() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without a readable /proc link the working directory stands in, and the default data folder is
  // then looked for relative to it.
  if (error) return std::filesystem::current_path();
  return self.parent_path();
}

std::filesystem::path ResolveDataRoot(const std::optional<std::filesystem::path>& requested) {
  const std::filesystem::path root =
      requested ? *requested : ExecutableDir() / ".." / "share" / "sweetfall" / "data";
  std::error_code error;
  if (!std::filesystem::is_directory(root / MyData::kTableFolder, error)) {
    throw sf::DataError(root.lexically_normal().string(),
                        "not a data folder: it has no " + std::string(MyData::kTableFolder) +
                            " folder (give another one with --data)");
  }
  return root.lexically_normal();
}

}  // namespace sweetfall::app
