#pragma once
// Checked reading of a level file's JSON. Every failure is an sf::DataError that names the
// level file and the JSON path of the value ("game.moves", "board.floor[2][5]"), so a
// malformed file is reported precisely instead of crashing the level.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace sweetfall {

using LevelJsonValue = nlohmann::ordered_json;

// Level files nest four levels deep; anything far deeper is refused while parsing, so later
// recursive walks of the document stay shallow.
inline constexpr int kMaxLevelJsonDepth = 32;

// Parses `text` keeping object keys in file order. Invalid JSON is a DataError whose offset is
// where the parser stopped: the byte just past the offending token.
LevelJsonValue ParseLevelJson(std::string_view text, const std::string& source);

// One value of a parsed document and the path it was reached by. A view refers to the
// document and to the source text it was made with; both must outlive it.
class LevelJson {
 public:
  LevelJson(const LevelJsonValue& root, const std::string& source);

  // The member `key` of this object; this not being an object, or the key being absent, fails.
  LevelJson Field(std::string_view key) const;
  // The keys of this object in file order.
  std::vector<std::string> Keys() const;
  // The number of elements of this array.
  std::size_t ArraySize() const;
  // Element `index` of this array (index below ArraySize()).
  LevelJson Element(std::size_t index) const;

  // A JSON integer within 32 bits.
  std::int32_t Int() const;
  // Any value: a string gives its own text, every other value its JSON text.
  std::string AnyText() const;
  // A string gives its own text, a number its decimal text; other types fail.
  std::string CellText() const;

  // Throws a DataError "<path>: <problem>".
  [[noreturn]] void Fail(std::string_view problem) const;

  const std::string& path() const { return path_; }

 private:
  LevelJson(const LevelJsonValue& value, const std::string& source, std::string path);
  [[noreturn]] void FailType(std::string_view expected) const;

  const LevelJsonValue* value_;
  const std::string* source_;
  std::string path_;
};

}  // namespace sweetfall
