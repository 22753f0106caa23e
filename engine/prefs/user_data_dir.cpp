#include "engine/prefs/user_data_dir.h"

#include <cstdlib>

#include "engine/core/data_error.h"

namespace sf {
namespace {

// The variable's value when it is set to an absolute path; the XDG rules say to ignore relative
// ones, which would otherwise depend on the working folder.
std::filesystem::path AbsoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path{};
}

}  // namespace

std::filesystem::path UserDataDir(std::string_view appName) {
  if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / appName;
  if (auto home = AbsoluteFromEnv("HOME"); !home.empty()) {
    return home / ".local" / "share" / appName;
  }
  throw DataError("user data directory", "neither XDG_DATA_HOME nor HOME is an absolute path");
}

}  // namespace sf
