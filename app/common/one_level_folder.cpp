#include "app/common/one_level_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

#include "app/common/level_file_text.h"
#include "engine/nrbf/nrbf.h"
#include "game/data/my_data.h"

namespace sweetfall::app {
namespace {

namespace fs = std::filesystem;

// A new folder of the system's temporary folder that nobody else can have made or entered: its
// name is drawn by mkdtemp, which creates it (mode 0700) and fails rather than reuse a path.
fs::path NewPrivateFolder() {
  std::string name = (fs::temp_directory_path() / "sweetfall-level-XXXXXX").string();
  if (::mkdtemp(name.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(),
                            "cannot make a temporary folder like " + name);
  }
  return name;
}

}  // namespace

OneLevelFolder OneLevelFolder::FromFile(const fs::path& shippedRoot, const fs::path& levelFile,
                                        int number) {
  return OneLevelFolder(shippedRoot, ReadLevelFile(levelFile), number);
}

OneLevelFolder::OneLevelFolder(const fs::path& shippedRoot, const std::string& level, int number)
    : root_(NewPrivateFolder()) {
  // The destructor does not run when the constructor throws: the folder goes here then.
  try {
    fs::create_directory(root_ / MyData::kLevelFolder);
    for (const auto& entry : fs::directory_iterator(shippedRoot)) {
      if (entry.path().filename() != MyData::kLevelFolder) {
        fs::create_directory_symlink(fs::absolute(entry.path()), root_ / entry.path().filename());
      }
    }
    const std::size_t first = level.find_first_not_of(" \t\r\n");
    const bool source = first != std::string::npos && level[first] == '{';
    std::ofstream(root_ / MyData::kLevelFolder / MyData::LevelFileName(std::to_string(number)),
                  std::ios::binary)
        << (source ? sf::nrbf::WritePayload(level) : level);
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
    throw;
  }
}

OneLevelFolder::OneLevelFolder(OneLevelFolder&& other) noexcept
    : root_(std::exchange(other.root_, {})) {}

OneLevelFolder::~OneLevelFolder() {
  if (root_.empty()) return;
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

}  // namespace sweetfall::app
