#pragma once
// The argument list a panel is opened or shown with: numbers (star counts, levels, booster
// types) and texts.

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace sweetfall {

using UiArg = std::variant<int, std::string>;
using UiArgs = std::vector<UiArg>;

// Argument `index` as a number; `fallback` when it is missing or a text.
inline int IntArg(const UiArgs& args, std::size_t index, int fallback = 0) {
  if (index >= args.size()) return fallback;
  const int* value = std::get_if<int>(&args[index]);
  return value != nullptr ? *value : fallback;
}

}  // namespace sweetfall
