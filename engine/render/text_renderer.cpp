#include "engine/render/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/render/sdl_error.h"

namespace sf {
namespace {

// The size opened at construction to check the font; it is kept for the renderer's life.
constexpr int kProbeSize = 24;

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile, Log& log)
    : renderer_(renderer), fontFile_(std::move(fontFile)), log_(log) {
  if (TTF_Init() != 0) throw SdlError("cannot start the font renderer");
  TTF_Font* probe = TTF_OpenFont(fontFile_.string().c_str(), kProbeSize);
  if (probe == nullptr) {
    const PlatformError error = SdlError("cannot open the font " + fontFile_.string());
    TTF_Quit();
    throw error;
  }
  TTF_SetFontWrappedAlign(probe, TTF_WRAPPED_ALIGN_CENTER);
  fonts_[kProbeSize] = {probe, 0};
}

TextRenderer::~TextRenderer() {
  for (auto& [key, text] : strings_) {
    if (text.texture.texture != nullptr) SDL_DestroyTexture(text.texture.texture);
  }
  for (auto& [size, font] : fonts_) TTF_CloseFont(font.font);
  TTF_Quit();
}

const Texture* TextRenderer::Render(std::string_view text, int pixelSize) {
  if (text.empty()) return nullptr;
  const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
  std::string key = fmt::format("{}|{}", size, text);
  auto found = strings_.find(key);
  if (found == strings_.end()) {
    found = strings_.emplace(std::move(key), CachedText{Make(std::string(text), size), 0}).first;
  }
  found->second.lastUsed = frame_;
  return found->second.texture.texture != nullptr ? &found->second.texture : nullptr;
}

void TextRenderer::EndFrame() {
  ++frame_;
  const std::int64_t oldest = frame_ - kKeepFrames;
  std::erase_if(strings_, [oldest](auto& entry) {
    if (entry.second.lastUsed >= oldest) return false;
    if (entry.second.texture.texture != nullptr) SDL_DestroyTexture(entry.second.texture.texture);
    return true;
  });
  std::erase_if(fonts_, [oldest](auto& entry) {
    if (entry.first == kProbeSize || entry.second.lastUsed >= oldest) return false;
    TTF_CloseFont(entry.second.font);
    return true;
  });
}

TTF_Font* TextRenderer::FontOfSize(int pixelSize) {
  auto found = fonts_.find(pixelSize);
  if (found == fonts_.end()) {
    TTF_Font* font = TTF_OpenFont(fontFile_.string().c_str(), pixelSize);
    if (font == nullptr) return nullptr;
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    found = fonts_.emplace(pixelSize, CachedFont{font, 0}).first;
  }
  found->second.lastUsed = frame_;
  return found->second.font;
}

Texture TextRenderer::Make(const std::string& text, int pixelSize) {
  TTF_Font* font = FontOfSize(pixelSize);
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
  const Texture result{texture, surface->w, surface->h};
  SDL_FreeSurface(surface);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return result;
}

}  // namespace sf
