/*
 * Splits the text with one helper at two levels, first into entries and then into fields, using
 * views into the caller's text and copying only the id and name of each entry.
 */
#include "game/profile/phb_world_data.h"

#include <array>
#include <charconv>
#include <utility>

namespace sweetfall {
namespace {

// The next non-empty piece of `text` before `separator`, taken off its front; empty when none
// is left.
std::string_view TakePiece(std::string_view& text, char separator) {
  while (!text.empty()) {
    const std::size_t end = text.find(separator);
    const std::string_view piece = text.substr(0, end);
    // Without a separator the whole rest is taken; npos + 1 would wrap to 0 and never shorten the
    // text.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!piece.empty()) return piece;
  }
  return {};
}

bool ReadLevel(std::string_view text, int& level) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, level);
  // Requiring the parse to reach the end rejects "12x", which from_chars alone would read as 12.
  return error == std::errc() && stop == end;
}

}  // namespace

PhbWorldData ReadPhbWorldData(std::string_view text, std::size_t limit) {
  PhbWorldData data;
  while (data.entries.size() < limit) {
    std::string_view entry = TakePiece(text, kPhbEntrySeparator);
    if (entry.empty()) break;
    std::array<std::string_view, 3> fields;
    for (std::string_view& field : fields) field = TakePiece(entry, kPhbFieldSeparator);
    PhbEntry read{std::string(fields[0]), std::string(fields[1]), 0};
    // Fields fill from the left, so an empty third one means fewer than three were present.
    if (fields[2].empty() || !ReadLevel(fields[2], read.level)) {
      ++data.skipped;
      continue;
    }
    data.entries.push_back(std::move(read));
  }
  return data;
}

}  // namespace sweetfall
