#pragma once
// A picture on a texture, and the string-keyed maps the renderer's caches use.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

struct SDL_Texture;

namespace sf {

// Hashes std::string and std::string_view alike, so lookups by view need no copy.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;
using StringSet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

// A picture on a texture: the rectangle at (x, y) of width x height pixels in `texture`, which
// may hold other pictures around it. `opaque` when every pixel of the picture has full alpha.
struct Texture {
  SDL_Texture* texture = nullptr;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool opaque = false;
};

}  // namespace sf
