/*
 * Measures text from SDL_ttf's line widths and font metrics, without rasterising anything. Size
 * gets its font from FontOfSize, which clamps the pixel size and keeps every font it opens until
 * the destructor, and then scales the result back to the size asked for.
 */
#include "engine/render/text_measure.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/render/sdl_error.h"

namespace sf {

TextMeasure::TextMeasure(std::filesystem::path fontFile) : fontFile_(std::move(fontFile)) {
  if (TTF_Init() != 0) throw SdlError("cannot start the font renderer");
  // Opening one font now, at 512 / 8 = 64 pixels, tests the file. A throwing constructor never
  // reaches the destructor, hence the TTF_Quit here.
  if (FontOfSize(TextRenderer::kMaxPixelSize / 8) == nullptr) {
    TTF_Quit();
    throw SdlError("cannot open the font " + fontFile_.string());
  }
}

TextMeasure::~TextMeasure() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* TextMeasure::FontOfSize(int pixelSize) {
  const int size = std::clamp(pixelSize, 1, TextRenderer::kMaxPixelSize);
  if (const auto found = fonts_.find(size); found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), size);
  if (font != nullptr) fonts_.emplace(size, font);
  return font;
}

Vec2 TextMeasure::Size(std::string_view text, int pixelSize) {
  if (text.empty()) return {};
  TTF_Font* font = FontOfSize(pixelSize);
  if (font == nullptr) return {};
  // A text larger than the largest font is drawn scaled up, so it measures scaled up too.
  const float scale = static_cast<float>(pixelSize) /
                      static_cast<float>(std::clamp(pixelSize, 1, TextRenderer::kMaxPixelSize));
  int widest = 0;
  int lines = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further "\n" find gives npos, which min turns into the text's end. "a\n" takes two
    // passes, with end 1 and then 2, so a trailing empty line adds to the height.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line(text.substr(start, end - start));
    int width = 0;
    int height = 0;
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &width, &height) == 0) {
      widest = std::max(widest, width);
    }
    ++lines;
    start = end + 1;
  }
  const int height = TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font);
  return {static_cast<float>(widest) * scale, static_cast<float>(height) * scale};
}

}  // namespace sf
