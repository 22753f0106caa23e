/*
 * Rasterises strings through SDL_ttf and caches the textures in a list ordered by use, with a hash
 * map of iterators into it for lookup. Render adds or refreshes entries and never removes any;
 * EndFrame alone trims strings and fonts, which is what keeps returned pointers valid during a
 * frame. Fonts are opened by size from one copy of the file in memory.
 */
#include "engine/render/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/render/sdl_error.h"

namespace sf {
namespace {

// The size opened at construction to check the font; it is kept for the renderer's life.
constexpr int kProbeSize = 24;

std::vector<char> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PlatformError("cannot open the font " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile, Log& log,
                           TextCacheLimits limits)
    : renderer_(renderer),
      fontFile_(std::move(fontFile)),
      log_(log),
      limits_(limits),
      fontData_(ReadFile(fontFile_)) {
  if (TTF_Init() != 0) throw SdlError("cannot start the font renderer");
  TTF_Font* probe = OpenFont(kProbeSize);
  if (probe == nullptr) {
    // The error is built before TTF_Quit runs, and the shutdown is done by hand because the
    // destructor does not run when the constructor throws.
    const PlatformError error = SdlError("cannot open the font " + fontFile_.string());
    TTF_Quit();
    throw error;
  }
  fonts_[kProbeSize] = {probe, 0};
}

TextRenderer::~TextRenderer() {
  for (CachedText& text : recency_) {
    if (text.texture.texture != nullptr) SDL_DestroyTexture(text.texture.texture);
  }
  for (auto& [size, font] : fonts_) TTF_CloseFont(font.font);
  TTF_Quit();
}

// SDL_RWFromConstMem does not copy the bytes, so fontData_ must stay unchanged while a font is
// open. With freesrc set, SDL_ttf closes the stream itself, also when opening fails.
TTF_Font* TextRenderer::OpenFont(int pixelSize) const {
  SDL_RWops* data = SDL_RWFromConstMem(fontData_.data(), static_cast<int>(fontData_.size()));
  if (data == nullptr) return nullptr;
  TTF_Font* font = TTF_OpenFontRW(data, /*freesrc=*/1, pixelSize);
  if (font != nullptr) TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
  return font;
}

const Texture* TextRenderer::Render(std::string_view text, int pixelSize) {
  if (text.empty()) return nullptr;
  const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto found = strings_.find({size, text});
  if (found != strings_.end()) {
    // splice relinks the node without moving it, so the map's iterator and the key's view of its
    // text stay valid.
    recency_.splice(recency_.begin(), recency_, found->second);
  } else {
    std::string owned(text);
    const Texture texture = Make(owned, size);
    ++rendered_;
    recency_.push_front({std::move(owned), size, texture});
    // The key must view the list entry's own string, since the caller's text may be gone by the
    // next lookup.
    found = strings_.emplace(Key{size, recency_.front().text}, recency_.begin()).first;
    texels_ += std::int64_t{texture.width} * texture.height;
  }
  const Texture& texture = found->second->texture;
  return texture.texture != nullptr ? &texture : nullptr;
}

bool TextRenderer::IsCached(std::string_view text, int pixelSize) const {
  return strings_.contains({std::clamp(pixelSize, 1, kMaxPixelSize), text});
}

void TextRenderer::Evict(Recency::iterator entry) {
  if (entry->texture.texture != nullptr) SDL_DestroyTexture(entry->texture.texture);
  texels_ -= std::int64_t{entry->texture.width} * entry->texture.height;
  // The map entry goes first: its key views the string that erasing the list node destroys.
  strings_.erase({entry->size, entry->text});
  recency_.erase(entry);
}

void TextRenderer::EndFrame() {
  ++frame_;
  // With the default limits, 300 small strings lose the 44 at the back. A single text over the
  // texel limit is dropped too, even if just drawn.
  while (!recency_.empty() && (recency_.size() > limits_.strings || texels_ > limits_.texels)) {
    Evict(std::prev(recency_.end()));
  }
  while (fonts_.size() > std::max<std::size_t>(limits_.fonts, 1)) {
    auto oldest = fonts_.end();
    for (auto font = fonts_.begin(); font != fonts_.end(); ++font) {
      // The probe font is never a candidate, so a limit of 0 or 1 leaves just that one open.
      if (font->first == kProbeSize) continue;
      if (oldest == fonts_.end() || font->second.lastUsed < oldest->second.lastUsed) oldest = font;
    }
    if (oldest == fonts_.end()) break;
    TTF_CloseFont(oldest->second.font);
    fonts_.erase(oldest);
  }
}

TTF_Font* TextRenderer::FontOfSize(int pixelSize) {
  auto found = fonts_.find(pixelSize);
  if (found == fonts_.end()) {
    TTF_Font* font = OpenFont(pixelSize);
    if (font == nullptr) return nullptr;
    found = fonts_.emplace(pixelSize, CachedFont{font, 0}).first;
  }
  // Only rasterising reaches this line; a string served from the cache does not renew its font's
  // age.
  found->second.lastUsed = frame_;
  return found->second.font;
}

Texture TextRenderer::Make(const std::string& text, int pixelSize) {
  TTF_Font* font = FontOfSize(pixelSize);
  // A wrap length of 0 breaks lines at "\n" only.
  SDL_Surface* surface =
      font != nullptr ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, 0)
                      : nullptr;
  SDL_Texture* texture =
      surface != nullptr ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (texture == nullptr) {
    log_.Error(
        fmt::format("text \"{}\" cannot be drawn at {} px: {}", text, pixelSize, SDL_GetError()));
    if (surface != nullptr) SDL_FreeSurface(surface);
    return {};
  }
  const Texture result{texture, 0, 0, surface->w, surface->h};
  SDL_FreeSurface(surface);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return result;
}

}  // namespace sf
