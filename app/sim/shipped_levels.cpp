/*
 * Checks a range of level numbers against the files in a data folder and throws before any run if
 * one cannot be played. CheckLevelsShipped maps each number to its file number and tests for that
 * file. Only on a failure do LevelFiles and Describe list the folder and word what it holds.
 */
#include "app/sim/shipped_levels.h"

#include <fmt/core.h>

#include <charconv>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/random.h"
#include "game/data/my_data.h"
#include "game/level/level_number.h"

namespace sweetfall::sim {
namespace {

namespace fs = std::filesystem;

// The level numbers N of the files qmbLevel_N.data in the level folder.
std::set<int> LevelFiles(const fs::path& folder) {
  // The name made with an empty number is split at its first dot, giving the text before and after
  // the number.
  const std::string prefix = MyData::LevelFileName("");
  const std::string suffix = prefix.substr(prefix.find('.'));
  const std::string stem = prefix.substr(0, prefix.find('.'));
  std::set<int> levels;
  std::error_code error;
  // With the error code a missing or unreadable folder ends the loop without throwing and leaves
  // the set as filled so far.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() <= stem.size() + suffix.size() || !name.starts_with(stem) ||
        !name.ends_with(suffix)) {
      continue;
    }
    const char* begin = name.data() + stem.size();
    const char* stop = name.data() + name.size() - suffix.size();
    int level = 0;
    const auto [parsed, problem] = std::from_chars(begin, stop, level);
    // Forming the name again from the number drops spellings with leading zeros: 007 parses as 7,
    // but the file name for 7 has no zeros.
    if (problem == std::errc{} && parsed == stop && level > 0 &&
        name == MyData::LevelFileName(std::to_string(level))) {
      levels.insert(level);
    }
  }
  return levels;
}

std::string Describe(const std::set<int>& levels) {
  if (levels.empty()) return "no levels";
  // A set holds no duplicates, so a span equal to the size means no gaps. For 3, 4, 5 the span is
  // 3 and so is the size; for 3, 5, 6 the span is 4, so the count is told instead.
  if (*levels.rbegin() - *levels.begin() + 1 == static_cast<int>(levels.size())) {
    return fmt::format("levels {}-{}", *levels.begin(), *levels.rbegin());
  }
  return fmt::format("{} levels from {} to {}", levels.size(), *levels.begin(), *levels.rbegin());
}

}  // namespace

void CheckLevelsShipped(const fs::path& dataRoot, int first, int last) {
  const fs::path folder = dataRoot / MyData::kLevelFolder;
  const std::string range =
      first == last ? fmt::format("level {}", first) : fmt::format("levels {}-{}", first, last);
  // The folder is listed only for the message: a start that finds its files needs no listing.
  if (last > kLastMappedLevel) {
    throw std::invalid_argument(fmt::format(
        "{}: levels past {} load a level drawn at random, not a level file of {} (it has {})",
        range, kLastMappedLevel, folder.string(), Describe(LevelFiles(folder))));
  }
  sf::Random unused(0);  // numbers up to kLastMappedLevel map to their file without a draw
  for (int level = first; level <= last; ++level) {
    const int file = ResolveLevelNumber(level, unused);
    std::error_code error;
    // The error code makes a path that cannot be examined count as a missing file.
    if (!fs::is_regular_file(folder / MyData::LevelFileName(std::to_string(file)), error)) {
      throw std::invalid_argument(fmt::format("{}: level {} has no level file in {} (it has {})",
                                              range, level, folder.string(),
                                              Describe(LevelFiles(folder))));
    }
  }
}

}  // namespace sweetfall::sim
