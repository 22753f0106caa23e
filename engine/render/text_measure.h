#pragma once
// How large a label's text shows: the same font and line breaking as TextRenderer (lines split at
// "\n", each line as wide as the font sets it, lines one line skip apart), without a renderer,
// so layouts can be checked headless against the real font.
//
// Lifetime: owns its fonts, one per pixel size asked for. Main thread only.

#include <filesystem>
#include <map>
#include <string_view>

#include "engine/render/text_renderer.h"
#include "engine/scene/vec.h"

namespace sf {

class TextMeasure {
 public:
  // Throws PlatformError when the font file cannot be opened.
  explicit TextMeasure(std::filesystem::path fontFile = TextRenderer::kDefaultFont);
  ~TextMeasure();
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  // Width and height in pixels of `text` (UTF-8) set at `pixelSize`; (0, 0) for an empty text.
  Vec2 Size(std::string_view text, int pixelSize);

 private:
  TTF_Font* FontOfSize(int pixelSize);

  std::filesystem::path fontFile_;
  std::map<int, TTF_Font*> fonts_;
};

}  // namespace sf
