#include "engine/render/sprite_atlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/data_error.h"
#include "engine/render/atlas_layout.h"
#include "engine/render/png_size.h"

namespace sf {
namespace {

constexpr std::string_view kManifest = "manifest.json";

// A sprite name is one plain file name: letters, digits, "_", "-" and ".", not starting with ".".
bool IsPlainName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

nlohmann::json ReadManifest(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string(), "cannot open the art manifest");
  nlohmann::json manifest = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (manifest.is_discarded()) throw DataError(file.string(), "the art manifest is not JSON");
  return manifest;
}

// The manifest's "aliases": each key stands for a listed sprite, and no sprite name is taken.
StringMap<std::string> ReadAliases(const nlohmann::json& manifest, const std::string& source,
                                   const StringSet& listed) {
  StringMap<std::string> result;
  const auto aliases = manifest.find("aliases");
  if (aliases == manifest.end()) return result;
  if (!aliases->is_object()) throw DataError(source, "\"aliases\" is not an object");
  for (const auto& [key, sprite] : aliases->items()) {
    if (!sprite.is_string()) {
      throw DataError(source, fmt::format("the alias \"{}\" does not name a sprite", key));
    }
    const std::string& name = sprite.get_ref<const std::string&>();
    if (!listed.contains(name)) {
      throw DataError(source, fmt::format("the alias \"{}\" names \"{}\", which is not a sprite",
                                          key, name));
    }
    if (listed.contains(key)) {
      throw DataError(source, fmt::format("the alias \"{}\" is also a sprite's name", key));
    }
    result.emplace(key, name);
  }
  return result;
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The pixel format of every picture and page: the one SDL_image gives an RGBA PNG, so textures
// of pages draw exactly as textures loaded one by one (SDL's software blitters round differently
// for other formats); 32 bits, so pictures copy row by row.
constexpr std::uint32_t kFormat = SDL_PIXELFORMAT_ABGR8888;

std::uint32_t* Row(SDL_Surface& surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

// Copies `picture` onto `page` with its top left at (x, y), and repeats its edge pixels over
// the `gutter` around it.
void CopyWithGutter(SDL_Surface& picture, SDL_Surface& page, int x, int y, int gutter) {
  const int width = picture.w;
  for (int row = -gutter; row < picture.h + gutter; ++row) {
    const std::uint32_t* from = Row(picture, std::clamp(row, 0, picture.h - 1));
    std::uint32_t* to = Row(page, y + row) + x;
    std::memcpy(to, from, static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    std::fill(to - gutter, to, from[0]);
    std::fill(to + width, to + width + gutter, from[width - 1]);
  }
}

// The picture in `file` in kFormat, or null with `problem` saying why.
Surface DecodePicture(const std::filesystem::path& file, std::string& problem) {
  Surface read(IMG_Load(file.string().c_str()));
  if (read != nullptr && read->format->format == kFormat) return read;
  Surface picture(read != nullptr ? SDL_ConvertSurfaceFormat(read.get(), kFormat, 0) : nullptr);
  if (picture == nullptr) problem = fmt::format("from {}: {}", file.string(), IMG_GetError());
  return picture;
}

// The format SDL_CreateTextureFromSurface would give a kFormat surface: kFormat itself when the
// renderer takes it, else its first format with alpha; so pages draw as pictures of their own.
std::uint32_t PageFormat(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 ||
      info.num_texture_formats == 0) {
    return kFormat;
  }
  const std::span<const std::uint32_t> formats(info.texture_formats, info.num_texture_formats);
  if (std::find(formats.begin(), formats.end(), kFormat) != formats.end()) return kFormat;
  const auto withAlpha = std::find_if(formats.begin(), formats.end(), [](std::uint32_t format) {
    return !SDL_ISPIXELFORMAT_FOURCC(format) && SDL_ISPIXELFORMAT_ALPHA(format);
  });
  return withAlpha != formats.end() ? *withAlpha : formats.front();
}

// Puts `picture` framed by its gutter onto `page` (of `pageFormat`) with the picture's top left
// at (x, y); false when SDL cannot.
bool UploadFramed(SDL_Surface& picture, SDL_Texture* page, std::uint32_t pageFormat, int x,
                  int y) {
  const int gutter = SpriteAtlas::kGutter;
  Surface framed(SDL_CreateRGBSurfaceWithFormat(0, picture.w + 2 * gutter,
                                                picture.h + 2 * gutter, 32, kFormat));
  if (framed == nullptr) return false;
  CopyWithGutter(picture, *framed, gutter, gutter, gutter);
  if (pageFormat != kFormat) {
    framed.reset(SDL_ConvertSurfaceFormat(framed.get(), pageFormat, 0));
    if (framed == nullptr) return false;
  }
  const SDL_Rect area{x - gutter, y - gutter, framed->w, framed->h};
  return SDL_UpdateTexture(page, &area, framed->pixels, framed->pitch) == 0;
}

// The largest page side the renderer takes, up to `wanted`.
int PageSideFor(SDL_Renderer* renderer, int wanted) {
  SDL_RendererInfo info;
  if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) return wanted;
  if (info.max_texture_width > 0) wanted = std::min(wanted, info.max_texture_width);
  if (info.max_texture_height > 0) wanted = std::min(wanted, info.max_texture_height);
  return wanted;
}

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path artFolder, Log& log,
                         int pageSide)
    : renderer_(renderer), folder_(std::move(artFolder)), log_(log) {
  const std::string source = (folder_ / kManifest).string();
  const nlohmann::json manifest = ReadManifest(folder_ / kManifest);
  if (!manifest.is_object()) throw DataError(source, "the art manifest is not an object");
  const auto scale = manifest.find("pixels_per_cell");
  if (scale == manifest.end() || !scale->is_number_integer() || scale->get<long long>() <= 0 ||
      scale->get<long long>() > 65536) {
    throw DataError(source, "\"pixels_per_cell\" is not a positive whole number");
  }
  pixelsPerCell_ = scale->get<int>();
  const auto sprites = manifest.find("sprites");
  if (sprites == manifest.end() || !sprites->is_array()) {
    throw DataError(source, "\"sprites\" is not a list");
  }
  for (std::size_t i = 0; i < sprites->size(); ++i) {
    const nlohmann::json& sprite = (*sprites)[i];
    const auto name = sprite.is_object() ? sprite.find("name") : sprite.end();
    if (!sprite.is_object() || name == sprite.end() || !name->is_string()) {
      throw DataError(source, fmt::format("sprite {} has no name", i));
    }
    if (!IsPlainName(name->get_ref<const std::string&>())) {
      throw DataError(
          source, fmt::format("sprite {} has the name \"{}\", which is not a plain file name", i,
                              name->get<std::string>()));
    }
    listed_.insert(name->get<std::string>());
  }
  aliases_ = ReadAliases(manifest, source, listed_);
  LoadAll(PageSideFor(renderer_, pageSide));
}

SpriteAtlas::~SpriteAtlas() {
  for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
}

void SpriteAtlas::LoadAll(int pageSide) {
  // Sorted, so the same art always gives the same pages.
  std::vector<std::string> names(listed_.begin(), listed_.end());
  std::sort(names.begin(), names.end());
  // The layout needs only sizes, which PNG headers give; each picture is decoded when its page
  // is filled and freed right after, so the pictures are never all in memory at once. A file
  // whose header says nothing is decoded here to learn its size (or why it cannot be loaded).
  const auto decode = [&](const std::string& name) {
    std::string problem;
    Surface picture = DecodePicture(folder_ / (name + ".png"), problem);
    if (picture == nullptr) problems_[name] = std::move(problem);
    return picture;
  };
  std::vector<std::string> loadedNames;
  std::vector<PictureSize> sizes;
  std::vector<Surface> decoded;
  for (const std::string& name : names) {
    if (const std::optional<PictureSize> size = ReadPngSize(folder_ / (name + ".png"))) {
      sizes.push_back(*size);
      decoded.emplace_back();
    } else {
      Surface picture = decode(name);
      if (picture == nullptr) continue;
      sizes.push_back({picture->w, picture->h});
      decoded.push_back(std::move(picture));
    }
    loadedNames.push_back(name);
  }

  const AtlasLayout layout = LayOutAtlas(sizes, pageSide, kGutter);
  // The picture of `i`, decoded now unless it was already, or null (with its problem noted) when
  // it cannot be decoded or is not the size its header gave.
  const auto picture = [&](std::size_t i) -> Surface {
    Surface surface = decoded[i] != nullptr ? std::move(decoded[i]) : decode(loadedNames[i]);
    if (surface != nullptr && (surface->w != sizes[i].width || surface->h != sizes[i].height)) {
      problems_[loadedNames[i]] =
          fmt::format("from {}: it is {} x {} pixels, its header said {} x {}",
                      (folder_ / (loadedNames[i] + ".png")).string(), surface->w, surface->h,
                      sizes[i].width, sizes[i].height);
      return nullptr;
    }
    return surface;
  };
  const auto failed = [&](std::size_t i, PictureSize size) {
    problems_[loadedNames[i]] = fmt::format("onto a texture of {} x {} pixels: {}", size.width,
                                            size.height, SDL_GetError());
  };

  // Each page is one texture; every picture goes onto it with its gutter, one at a time.
  const std::uint32_t pageFormat = PageFormat(renderer_);
  for (std::size_t page = 0; page < layout.pageSizes.size(); ++page) {
    const PictureSize size = layout.pageSizes[page];
    SDL_Texture* texture = SDL_CreateTexture(renderer_, pageFormat, SDL_TEXTUREACCESS_STATIC,
                                             size.width, size.height);
    for (std::size_t i = 0; i < loadedNames.size(); ++i) {
      const AtlasLayout::Place& at = layout.places[i];
      if (at.page != static_cast<int>(page)) continue;
      if (texture == nullptr) {
        failed(i, size);
        continue;
      }
      const Surface surface = picture(i);
      if (surface == nullptr) continue;
      if (!UploadFramed(*surface, texture, pageFormat, at.x, at.y)) {
        failed(i, size);
        continue;
      }
      pictures_[loadedNames[i]] = {texture, at.x, at.y, sizes[i].width, sizes[i].height};
    }
    if (texture != nullptr) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      textures_.push_back(texture);
    }
  }
  // A picture too large for a page gets a texture of its own.
  for (std::size_t i = 0; i < loadedNames.size(); ++i) {
    if (layout.places[i].page >= 0) continue;
    const Surface surface = picture(i);
    if (surface == nullptr) continue;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
    if (texture == nullptr) {
      failed(i, sizes[i]);
      continue;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_.push_back(texture);
    pictures_[loadedNames[i]] = {texture, 0, 0, sizes[i].width, sizes[i].height};
  }
}

bool SpriteAtlas::Lists(std::string_view key) const { return listed_.contains(Resolve(key)); }

std::string_view SpriteAtlas::Resolve(std::string_view key) const {
  const auto alias = aliases_.find(key);
  return alias != aliases_.end() ? std::string_view(alias->second) : key;
}

const Texture* SpriteAtlas::Find(std::string_view key) {
  const std::string_view name = Resolve(key);
  const auto found = pictures_.find(name);
  if (found != pictures_.end()) return &found->second;
  ReportMissing(key, name);
  return nullptr;
}

void SpriteAtlas::ReportMissing(std::string_view asked, std::string_view name) {
  const auto problem = problems_.find(name);
  if (problem != problems_.end()) {
    if (problem->second.empty()) return;
    log_.Error(fmt::format("sprite \"{}\" cannot be loaded {}; it is not drawn", asked,
                           problem->second));
    problem->second.clear();
    return;
  }
  if (reportedUnknown_.emplace(name).second) {
    log_.Error(fmt::format("sprite \"{}\" is not in the art; it is not drawn", asked));
  }
}

}  // namespace sf
