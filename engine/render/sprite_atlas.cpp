#include "engine/render/sprite_atlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <thread>

#include "engine/core/data_error.h"
#include "engine/render/atlas_layout.h"
#include "engine/render/png_size.h"

namespace sf {
namespace {

constexpr std::string_view kManifest = "manifest.json";
// Threads that decode pictures at once.
constexpr std::size_t kDecodeThreads = 4;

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
      throw DataError(
          source, fmt::format("the alias \"{}\" names \"{}\", which is not a sprite", key, name));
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

// The picture in `file` in kFormat, or null with `problem` saying why.
Surface DecodePicture(const std::filesystem::path& file, std::string& problem) {
  Surface read(IMG_Load(file.string().c_str()));
  if (read != nullptr && read->format->format == kFormat) return read;
  Surface picture(read != nullptr ? SDL_ConvertSurfaceFormat(read.get(), kFormat, 0) : nullptr);
  if (picture == nullptr) problem = fmt::format("from {}: {}", file.string(), IMG_GetError());
  return picture;
}

// Runs body(0) .. body(count - 1) on up to kDecodeThreads threads, this one among them.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body) {
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t k = next++; k < count; k = next++) body(k);
  };
  const std::size_t threads = std::min<std::size_t>(
      {kDecodeThreads, std::max(1u, std::thread::hardware_concurrency()), count});
  std::vector<std::thread> helpers;
  for (std::size_t thread = 1; thread < threads; ++thread) {
    helpers.emplace_back([&work] {
      work();
      // SDL keeps per-thread state (its error text) that only its own threads free on exit.
      SDL_TLSCleanup();
    });
  }
  work();
  for (std::thread& helper : helpers) helper.join();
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

// `picture` framed by its gutter (see CopyWithGutter) in `format`, or null when SDL cannot.
Surface Framed(SDL_Surface& picture, std::uint32_t format) {
  const int gutter = SpriteAtlas::kGutter;
  Surface framed(SDL_CreateRGBSurfaceWithFormat(0, picture.w + 2 * gutter, picture.h + 2 * gutter,
                                                32, kFormat));
  if (framed == nullptr) return nullptr;
  CopyWithGutter(picture, *framed, gutter, gutter, gutter);
  if (format != kFormat) framed.reset(SDL_ConvertSurfaceFormat(framed.get(), format, 0));
  return framed;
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
  // SDL_image starts its PNG support on first use; start it here, before threads race to it.
  IMG_Init(IMG_INIT_PNG);
  // Sorted, so the same art always gives the same pages.
  std::vector<std::string> names(listed_.begin(), listed_.end());
  std::sort(names.begin(), names.end());

  // The layout needs only sizes, which PNG headers give; the pictures are decoded a page at a
  // time and freed once on their texture, so they are never all in memory at once. A file whose
  // header says nothing is decoded here to learn its size (or why it cannot be loaded).
  struct Picture {
    std::string name;
    PictureSize size;
    Surface surface;
    std::string problem;
    std::string unreadable;  // why the placeholder stands in for the file
  };
  std::vector<Picture> pictures;
  for (const std::string& name : names) {
    const std::filesystem::path file = folder_ / (name + ".png");
    if (const std::optional<PictureSize> size = ReadPngSize(file)) {
      pictures.push_back({name, *size, nullptr, {}, {}});
      continue;
    }
    std::string problem;
    Surface surface = DecodePicture(file, problem);
    if (surface == nullptr) {
      // Decoded later like any picture: the decoding fails again and the placeholder stands in.
      pictures.push_back({name, listedSizes_.at(name), nullptr, {}, {}});
      continue;
    }
    const PictureSize size{surface->w, surface->h};
    pictures.push_back({name, size, std::move(surface), {}, {}});
  }
  std::vector<PictureSize> sizes;
  for (const Picture& picture : pictures) sizes.push_back(picture.size);
  const AtlasLayout layout = LayOutAtlas(sizes, pageSide, kGutter);

  // Makes a picture ready for its texture, on a decoding thread (decoding is most of the
  // start-up): decoded, checked against its header's size, and for a page framed by its gutter
  // in the page's format. Textures are made on this thread only.
  const std::uint32_t pageFormat = PageFormat(renderer_);
  const auto prepare = [&](Picture& picture, bool onPage) {
    const std::filesystem::path file = folder_ / (picture.name + ".png");
    if (picture.surface == nullptr) picture.surface = DecodePicture(file, picture.problem);
    if (picture.surface != nullptr &&
        (picture.surface->w != picture.size.width || picture.surface->h != picture.size.height)) {
      picture.problem = fmt::format("from {}: it is {} x {} pixels, its header said {} x {}",
                                    file.string(), picture.surface->w, picture.surface->h,
                                    picture.size.width, picture.size.height);
      picture.surface.reset();
    }
    if (picture.surface == nullptr) {
      picture.unreadable = std::move(picture.problem);
      picture.problem = fmt::format("as a placeholder: {}", SDL_GetError());
      picture.surface = Placeholder(picture.size);
      if (picture.surface == nullptr) return;
    }
    if (!onPage) return;
    picture.surface = Framed(*picture.surface, pageFormat);
    if (picture.surface == nullptr)
      picture.problem = fmt::format("onto a page: {}", SDL_GetError());
  };
  const auto failed = [&](Picture& picture, PictureSize size) {
    problems_[picture.name] = fmt::format("onto a texture of {} x {} pixels: {}", size.width,
                                          size.height, SDL_GetError());
  };

  // Each page is one texture (page -1 stands for the pictures too large for a page, each of
  // which gets a texture of its own).
  for (int page = 0; page <= static_cast<int>(layout.pageSizes.size()); ++page) {
    const bool shared = page < static_cast<int>(layout.pageSizes.size());
    const int placePage = shared ? page : -1;
    std::vector<std::size_t> here;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      if (layout.places[i].page == placePage) here.push_back(i);
    }
    SDL_Texture* pageTexture = nullptr;
    if (shared) {
      const PictureSize size = layout.pageSizes[static_cast<std::size_t>(page)];
      pageTexture = SDL_CreateTexture(renderer_, pageFormat, SDL_TEXTUREACCESS_STATIC, size.width,
                                      size.height);
      if (pageTexture == nullptr) {
        for (const std::size_t i : here) failed(pictures[i], size);
        continue;
      }
      SDL_SetTextureBlendMode(pageTexture, SDL_BLENDMODE_BLEND);
      textures_.push_back(pageTexture);
    }
    ParallelFor(here.size(), [&](std::size_t k) { prepare(pictures[here[k]], shared); });
    for (const std::size_t i : here) {
      Picture& picture = pictures[i];
      if (!picture.unreadable.empty()) {
        log_.Error(fmt::format("art picture {} cannot be read ({}); it is drawn as a placeholder",
                               (folder_ / (picture.name + ".png")).string(), picture.unreadable));
      }
      const Surface surface = std::move(picture.surface);
      if (surface == nullptr) {
        problems_[picture.name] = std::move(picture.problem);
        continue;
      }
      const AtlasLayout::Place& at = layout.places[i];
      if (shared) {
        const SDL_Rect area{at.x - kGutter, at.y - kGutter, surface->w, surface->h};
        if (SDL_UpdateTexture(pageTexture, &area, surface->pixels, surface->pitch) != 0) {
          failed(picture, layout.pageSizes[static_cast<std::size_t>(page)]);
          continue;
        }
        pictures_[picture.name] = {pageTexture, at.x, at.y, picture.size.width,
                                   picture.size.height};
        continue;
      }
      SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
      if (texture == nullptr) {
        failed(picture, picture.size);
        continue;
      }
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      textures_.push_back(texture);
      pictures_[picture.name] = {texture, 0, 0, picture.size.width, picture.size.height};
    }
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
    log_.Error(
        fmt::format("sprite \"{}\" cannot be loaded {}; it is not drawn", asked, problem->second));
    problem->second.clear();
    return;
  }
  if (reportedUnknown_.emplace(name).second) {
    log_.Error(fmt::format("sprite \"{}\" is not in the art; it is not drawn", asked));
  }
}

}  // namespace sf
