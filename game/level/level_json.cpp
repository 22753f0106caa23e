/*
 * Parses level text into an ordered document and reads it through small views that carry their own
 * path. Field and Element make a child view with a longer path, and the readers at the end of the
 * chain check the JSON type before converting. Failures in a view end in a DataError built from
 * the source name and that path.
 */
#include "game/level/level_json.h"

#include <limits>

#include <fmt/core.h>

#include "engine/core/data_error.h"

namespace sweetfall {

LevelJsonValue ParseLevelJson(std::string_view text, const std::string& source) {
  const LevelJsonValue::parser_callback_t limitDepth =
      [&source](int depth, LevelJsonValue::parse_event_t, LevelJsonValue&) {
        // Throwing from the callback stops the parser at the first value that is too deep. The
        // DataError is not a JSON library exception, so the handlers below let it through.
        if (depth > kMaxLevelJsonDepth) {
          throw sf::DataError(source,
                              fmt::format("JSON nested deeper than {} levels", kMaxLevelJsonDepth));
        }
        return true;
      };
  try {
    return LevelJsonValue::parse(text.begin(), text.end(), limitDepth);
  } catch (const LevelJsonValue::parse_error& error) {
    throw sf::DataError(source, fmt::format("invalid JSON: {}", error.what()), error.byte);
  } catch (const LevelJsonValue::exception& error) {
    throw sf::DataError(source, fmt::format("invalid JSON: {}", error.what()));
  }
}

LevelJson::LevelJson(const LevelJsonValue& root, const std::string& source)
    : LevelJson(root, source, std::string()) {}

LevelJson::LevelJson(const LevelJsonValue& value, const std::string& source, std::string path)
    : value_(&value), source_(&source), path_(std::move(path)) {}

LevelJson LevelJson::Field(std::string_view key) const {
  if (!value_->is_object()) FailType("an object");
  const auto found = value_->find(key);
  // Below the top level the key is joined with a dot: "game" and then "moves" give "game.moves".
  // The path is built before the lookup result is tested so that a missing field can be named too.
  std::string childPath = path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key);
  if (found == value_->end()) {
    throw sf::DataError(*source_, fmt::format("{}: missing field", childPath));
  }
  return LevelJson(*found, *source_, std::move(childPath));
}

std::vector<std::string> LevelJson::Keys() const {
  if (!value_->is_object()) FailType("an object");
  std::vector<std::string> keys;
  keys.reserve(value_->size());
  for (const auto& item : value_->items()) keys.push_back(item.key());
  return keys;
}

std::size_t LevelJson::ArraySize() const {
  if (!value_->is_array()) FailType("an array");
  return value_->size();
}

LevelJson LevelJson::Element(std::size_t index) const {
  // ArraySize also rejects a value that is not an array, so the indexing below is reached only
  // with a valid array and index.
  if (index >= ArraySize()) Fail(fmt::format("no element {}", index));
  return LevelJson((*value_)[index], *source_, fmt::format("{}[{}]", path_, index));
}

std::int32_t LevelJson::Int() const {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // The library also counts unsigned numbers as integers, so this branch must come first: a value
  // above the signed 64-bit range would otherwise be converted before it is compared. 2147483647
  // passes and 2147483648 fails. A number written as 5.0 is a float and reaches FailType.
  if (value_->is_number_unsigned()) {
    const auto number = value_->get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(kMax)) Fail("integer out of 32-bit range");
    return static_cast<std::int32_t>(number);
  }
  if (value_->is_number_integer()) {
    const auto number = value_->get<std::int64_t>();
    if (number < kMin || number > kMax) Fail("integer out of 32-bit range");
    return static_cast<std::int32_t>(number);
  }
  FailType("an integer");
}

std::string LevelJson::AnyText() const {
  if (value_->is_string()) return value_->get<std::string>();
  return value_->dump();
}

std::string LevelJson::CellText() const {
  if (value_->is_string()) return value_->get<std::string>();
  // A cell written as the bare number 0 reads the same as one written "0".
  if (value_->is_number()) return value_->dump();
  FailType("a string or a number");
}

void LevelJson::Fail(std::string_view problem) const {
  throw sf::DataError(*source_,
                      fmt::format("{}: {}", path_.empty() ? "top level" : path_, problem));
}

void LevelJson::FailType(std::string_view expected) const {
  Fail(fmt::format("expected {}, found {}", expected, value_->type_name()));
}

}  // namespace sweetfall
