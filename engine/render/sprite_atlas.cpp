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

#include "engine/core/data_error.h"
#include "engine/render/atlas_layout.h"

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

// A side the manifest gives a sprite, or `fallback` when it gives none that is usable.
int ListedSide(const nlohmann::json& sprite, const char* side, int fallback) {
  constexpr long long kLargestSide = 8192;
  const auto found = sprite.find(side);
  if (found == sprite.end() || !found->is_number_integer()) return fallback;
  const long long value = found->get<long long>();
  return value >= 1 && value <= kLargestSide ? static_cast<int>(value) : fallback;
}

// The stand-in for a picture that cannot be read: a magenta and black checkerboard, which no
// art looks like.
Surface Placeholder(PictureSize size) {
  constexpr int kSquare = 16;
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, kFormat));
  if (surface == nullptr) return surface;
  const std::uint32_t magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
  const std::uint32_t black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
  for (int y = 0; y < size.height; ++y) {
    std::uint32_t* row = Row(*surface, y);
    for (int x = 0; x < size.width; ++x) {
      row[x] = ((x / kSquare + y / kSquare) % 2 == 0) ? magenta : black;
    }
  }
  return surface;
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
    listedSizes_[name->get<std::string>()] = {ListedSide(sprite, "width", pixelsPerCell_),
                                              ListedSide(sprite, "height", pixelsPerCell_)};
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
  std::vector<std::string> loadedNames;
  std::vector<Surface> surfaces;
  std::vector<PictureSize> sizes;
  for (const std::string& name : names) {
    const std::string file = (folder_ / (name + ".png")).string();
    Surface read(IMG_Load(file.c_str()));
    Surface picture(read != nullptr ? SDL_ConvertSurfaceFormat(read.get(), kFormat, 0) : nullptr);
    if (picture == nullptr) {
      log_.Error(fmt::format("art picture {} cannot be read ({}); it is drawn as a placeholder",
                             file, IMG_GetError()));
      picture = Placeholder(listedSizes_.at(name));
    }
    if (picture == nullptr) {
      problems_[name] = fmt::format("from {}: {}", file, SDL_GetError());
      continue;
    }
    sizes.push_back({picture->w, picture->h});
    surfaces.push_back(std::move(picture));
    loadedNames.push_back(name);
  }

  const AtlasLayout layout = LayOutAtlas(sizes, pageSide, kGutter);
  // Each page (and each picture too large for one) becomes one texture; pictures on a texture
  // that cannot be made are logged like unreadable files.
  const auto upload = [&](SDL_Surface& surface, const std::vector<std::size_t>& pictures) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, &surface);
    if (texture == nullptr) {
      for (const std::size_t i : pictures) {
        problems_[loadedNames[i]] = fmt::format("onto a texture of {} x {} pixels: {}", surface.w,
                                                surface.h, SDL_GetError());
      }
      return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_.push_back(texture);
    for (const std::size_t i : pictures) {
      const AtlasLayout::Place& place = layout.places[i];
      const bool alone = place.page < 0;
      pictures_[loadedNames[i]] = {texture, alone ? 0 : place.x, alone ? 0 : place.y,
                                   sizes[i].width, sizes[i].height};
    }
  };
  for (std::size_t page = 0; page < layout.pageSizes.size(); ++page) {
    const PictureSize size = layout.pageSizes[page];
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, kFormat));
    std::vector<std::size_t> onPage;
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
      if (layout.places[i].page == static_cast<int>(page)) onPage.push_back(i);
    }
    if (surface == nullptr) {
      for (const std::size_t i : onPage) {
        problems_[loadedNames[i]] = fmt::format("onto a page of {} x {} pixels: {}", size.width,
                                                size.height, SDL_GetError());
      }
      continue;
    }
    for (const std::size_t i : onPage) {
      CopyWithGutter(*surfaces[i], *surface, layout.places[i].x, layout.places[i].y, kGutter);
    }
    upload(*surface, onPage);
  }
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    if (layout.places[i].page < 0) upload(*surfaces[i], {i});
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
