/*
 * Reads two-column rows by key with forgiving lookups: a text read on an unknown key yields the
 * empty text, and a number read that fails logs an error and yields 0.
 */
#pragma once
// The audio table: the clip name behind each sound key.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/data/config_table.h"

namespace sweetfall {

enum class DataGameAudioType {
  Key = 0,
  name = 1,
};

struct DataGameAudioTraits {
  using Column = DataGameAudioType;
  static constexpr std::string_view kName = "DataGameAudio";
  static constexpr std::array<std::string_view, 2> kColumns{"Key", "name"};
  static constexpr MissingRow kMissingRow = MissingRow::EmptyText;
  static constexpr IntLookup kIntLookup = IntLookup::Guarded;
  static constexpr bool kLogsText = false;
  // Both arguments are dropped, so every failed number lookup on this table logs the same bare
  // prefix, with neither row nor column in it.
  static std::string IntErrorLine(std::string_view, std::string_view) {
    return std::string(kIntErrorPrefix);
  }
};
static_assert(DataGameAudioTraits::kColumns.size() ==
              static_cast<std::size_t>(DataGameAudioType::name) + 1);

class DataGameAudio final : public ConfigTable<DataGameAudioTraits> {
 public:
  using ConfigTable::ConfigTable;
};

}  // namespace sweetfall
