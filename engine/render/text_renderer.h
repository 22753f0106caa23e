#pragma once
// Text as textures, drawn with one TrueType font (DejaVu Sans by default). A string is rendered
// white at a pixel size, lines split at "\n" and centred, and tinted when it is drawn, so one
// texture serves every colour.
//
// Rendered strings are kept across frames: text that comes back (a panel opened again, a label
// that toggles) is not rasterised again. The least recently drawn strings are given up once more
// than `TextCacheLimits::strings` strings or `texels` pixels are kept, so text that changes every
// frame (a counting score, a label being scaled) never piles up. Fonts, one per pixel size, are
// kept the same way, at most `fonts` of them; the font file is read once. Whatever is given up
// goes in EndFrame(). A text that cannot be rendered gives null and one log line for as long as
// it stays cached.
//
// Lifetime: the renderer and the Log must outlive the TextRenderer. A pointer returned by Render
// is valid until the next EndFrame. Main thread only.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/texture.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace sf {

struct TextCacheLimits {
  std::size_t strings = 256;
  std::int64_t texels = 1024 * 1024;  // 4 MB of RGBA
  std::size_t fonts = 16;
};

class TextRenderer {
 public:
  static constexpr std::string_view kDefaultFont =
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Sizes are clamped to 1..kMaxPixelSize; a larger text is drawn scaled up.
  static constexpr int kMaxPixelSize = 512;

  // Throws PlatformError when the font file cannot be read or is not a font.
  TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile, Log& log,
               TextCacheLimits limits = {});
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // `text` (UTF-8) at `pixelSize`; null for an empty text or one that cannot be rendered.
  const Texture* Render(std::string_view text, int pixelSize);
  // Gives up what is beyond the limits, least recently drawn first.
  void EndFrame();
  // How many strings are cached now, and how many fonts are open.
  std::size_t cachedCount() const { return strings_.size(); }
  std::size_t fontCount() const { return fonts_.size(); }
  // Whether `text` at `pixelSize` is cached now (a Render of it would not rasterise).
  bool IsCached(std::string_view text, int pixelSize) const;
  // How many strings have been rasterised so far.
  std::int64_t renderedCount() const { return rendered_; }

 private:
  // A cached string by pixel size and text; lookups take a view, so a hit allocates nothing.
  struct Key {
    int size = 0;
    std::string_view text;  // points into the cached entry's own string, or the caller's
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return std::hash<std::string_view>{}(key.text) * 31u + static_cast<std::size_t>(key.size);
    }
  };
  struct CachedText {
    std::string text;
    int size = 0;
    Texture texture;
  };
  using Recency = std::list<CachedText>;  // most recently drawn first
  struct CachedFont {
    TTF_Font* font = nullptr;
    std::int64_t lastUsed = 0;
  };

  TTF_Font* OpenFont(int pixelSize) const;
  TTF_Font* FontOfSize(int pixelSize);
  Texture Make(const std::string& text, int pixelSize);
  void Evict(Recency::iterator entry);

  SDL_Renderer* renderer_;
  std::filesystem::path fontFile_;
  Log& log_;
  TextCacheLimits limits_;
  std::vector<char> fontData_;  // the font file, which every open font reads from
  std::int64_t frame_ = 0;
  std::map<int, CachedFont> fonts_;
  Recency recency_;
  std::unordered_map<Key, Recency::iterator, KeyHash> strings_;
  std::int64_t texels_ = 0;
  std::int64_t rendered_ = 0;
};

}  // namespace sf
