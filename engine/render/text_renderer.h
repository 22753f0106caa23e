#pragma once
// Text as textures, drawn with one TrueType font (DejaVu Sans by default). A string is rendered
// white at a pixel size, lines split at "\n" and centred, and tinted when it is drawn, so one
// texture serves every colour.
//
// Rendered strings and the fonts of each size are cached. EndFrame() ends a frame: whatever was
// not asked for during the last kKeepFrames frames is released, so text that changes every frame
// (a counting score, a label being scaled) never piles up. A text that cannot be rendered gives
// null and one log line for as long as it keeps being asked for.
//
// Lifetime: the renderer and the Log must outlive the TextRenderer. A pointer returned by Render
// is valid until the next EndFrame. Main thread only.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/sprite_atlas.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace sf {

class TextRenderer {
 public:
  static constexpr std::string_view kDefaultFont =
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Sizes are clamped to 1..kMaxPixelSize; a larger text is drawn scaled up.
  static constexpr int kMaxPixelSize = 512;
  static constexpr std::int64_t kKeepFrames = 120;

  // Throws PlatformError when the font file cannot be opened.
  TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile, Log& log);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // `text` (UTF-8) at `pixelSize`; null for an empty text or one that cannot be rendered.
  const Texture* Render(std::string_view text, int pixelSize);
  void EndFrame();
  // How many strings are cached now.
  std::size_t cachedCount() const { return strings_.size(); }

 private:
  struct CachedText {
    Texture texture;
    std::int64_t lastUsed = 0;
  };
  struct CachedFont {
    TTF_Font* font = nullptr;
    std::int64_t lastUsed = 0;
  };

  TTF_Font* FontOfSize(int pixelSize);
  Texture Make(const std::string& text, int pixelSize);

  SDL_Renderer* renderer_;
  std::filesystem::path fontFile_;
  Log& log_;
  std::int64_t frame_ = 0;
  std::map<int, CachedFont> fonts_;
  std::unordered_map<std::string, CachedText> strings_;  // by "<size>|<text>"
};

}  // namespace sf
