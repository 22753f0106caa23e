#pragma once
// Where a player's own files live: $XDG_DATA_HOME/<app> when that variable holds an absolute
// path, otherwise ~/.local/share/<app>. The folder is named, not created; the store that opens a
// file in it creates it.

#include <filesystem>
#include <string_view>

namespace sf {

// Throws DataError when neither XDG_DATA_HOME nor HOME gives an absolute path.
std::filesystem::path UserDataDir(std::string_view appName);

}  // namespace sf
