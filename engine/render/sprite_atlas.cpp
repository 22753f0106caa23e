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
#include "engine/render/picture_file.h"
#include "engine/render/png_size.h"

namespace sf {
namespace {

constexpr std::string_view kManifest = "manifest.json";
// Threads that decode pictures at once.
constexpr std::size_t kDecodeThreads = 4;
// Pictures decoded before they go onto their page, at most: the decoded pictures waiting for
// their page are part of the start-up's peak memory.
constexpr std::size_t kDecodeBatch = 4 * kDecodeThreads;

// A sprite name is one plain file name: letters, digits, "_", "-" and ".", not starting with ".".
bool IsPlainName(std::string_view name) {
  // Names become part of a file path, so separators must not pass: "hero.idle" is accepted, "../x"
  // fails on its first character and "a/b" on the slash.
  if (name.empty() || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

nlohmann::json ReadManifest(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string(), "cannot open the art manifest");
  // With exceptions off, a syntax error yields a discarded value, so the caller gets a DataError
  // naming the file instead of the JSON library's own exception.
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

// The pitch is counted in bytes and may exceed width * 4, so the step to a row is made on a byte
// pointer before the cast to whole pixels.
std::uint32_t* Row(SDL_Surface& surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

// Copies `picture` onto `page` with its top left at (x, y), and repeats its edge pixels over
// the `gutter` around it.
void CopyWithGutter(SDL_Surface& picture, SDL_Surface& page, int x, int y, int gutter) {
  const int width = picture.w;
  // Rows outside the picture are clamped to its first or last row. With a gutter of 2 and a height
  // of 3, rows -2 to 4 read source rows 0, 0, 0, 1, 2, 2, 2. The page must have `gutter` free
  // pixels on every side of the picture, or the writes land on a neighbour or outside the page.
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

// The format SDL_CreateTextureFromSurface would give a kPictureFormat surface: kPictureFormat
// itself when the renderer takes it, else its first format with alpha; so pages draw as pictures of
// their own.
std::uint32_t PageFormat(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 ||
      info.num_texture_formats == 0) {
    return kPictureFormat;
  }
  const std::span<const std::uint32_t> formats(info.texture_formats, info.num_texture_formats);
  if (std::find(formats.begin(), formats.end(), kPictureFormat) != formats.end())
    return kPictureFormat;
  const auto withAlpha = std::find_if(formats.begin(), formats.end(), [](std::uint32_t format) {
    return !SDL_ISPIXELFORMAT_FOURCC(format) && SDL_ISPIXELFORMAT_ALPHA(format);
  });
  return withAlpha != formats.end() ? *withAlpha : formats.front();
}

// `picture` framed by its gutter (see CopyWithGutter) in `format`, or null when SDL cannot.
Surface Framed(SDL_Surface& picture, std::uint32_t format) {
  const int gutter = SpriteAtlas::kGutter;
  Surface framed(SDL_CreateRGBSurfaceWithFormat(0, picture.w + 2 * gutter, picture.h + 2 * gutter,
                                                32, kPictureFormat));
  if (framed == nullptr) return nullptr;
  CopyWithGutter(picture, *framed, gutter, gutter, gutter);
  if (format != kPictureFormat) framed.reset(SDL_ConvertSurfaceFormat(framed.get(), format, 0));
  return framed;
}

// The largest page side the renderer takes, up to `wanted`.
int PageSideFor(SDL_Renderer* renderer, int wanted) {
  SDL_RendererInfo info;
  // Without a renderer, or when it cannot be queried, the wanted side stands. A reported limit of
  // 0 also leaves it alone, while a limit of 1024 brings 2048 down to 1024.
  if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) return wanted;
  if (info.max_texture_width > 0) wanted = std::min(wanted, info.max_texture_width);
  if (info.max_texture_height > 0) wanted = std::min(wanted, info.max_texture_height);
  return wanted;
}

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path artFolder, Log& log,
                         AtlasOptions options)
    : renderer_(renderer), folder_(std::move(artFolder)), log_(log), onDemand_(renderer, log) {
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
  LoadAll(PageSideFor(renderer_, options.pageSide), options);
}

SpriteAtlas::~SpriteAtlas() {
  // Many entries of pictures_ share one page, so textures are destroyed through this list, which
  // holds each of them once.
  for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
}

// A picture on its way onto a page or a texture of its own.
struct SpriteAtlas::PendingPicture {
  std::string name;
  PictureSize size;
  Surface surface;
  std::string problem;
  std::string unreadable;  // why the placeholder stands in for the file
};

std::vector<SpriteAtlas::PendingPicture> SpriteAtlas::ListPictures(const AtlasOptions& options) {
  // Sorted, so the same art always gives the same pages.
  std::vector<std::string> names(listed_.begin(), listed_.end());
  std::sort(names.begin(), names.end());
  // The layout needs only sizes, which PNG headers give. A file whose header says nothing is
  // decoded here to learn its size (or why it cannot be loaded).
  std::vector<PendingPicture> pictures;
  for (const std::string& name : names) {
    const std::filesystem::path file = folder_ / (name + ".png");
    if (const std::optional<PictureSize> size = ReadPngSize(file)) {
      const std::int64_t texels = std::int64_t{size->width} * size->height;
      if (texels >= options.onDemandTexels) {
        onDemand_.Add(name, file, *size,
                      texels >= options.largeTexels ? options.keepLargeFrames : options.keepFrames);
      } else {
        pictures.push_back({name, *size, nullptr, {}, {}});
      }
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
  return pictures;
}

void SpriteAtlas::Failed(const std::string& name, PictureSize size) {
  problems_[name] =
      fmt::format("onto a texture of {} x {} pixels: {}", size.width, size.height, SDL_GetError());
}

void SpriteAtlas::Place(PendingPicture& picture, const AtlasLayout::Place& at, SDL_Texture* page,
                        PictureSize pageSize) {
  if (!picture.unreadable.empty()) {
    log_.Error(fmt::format("art picture {} cannot be read ({}); it is drawn as a placeholder",
                           (folder_ / (picture.name + ".png")).string(), picture.unreadable));
  }
  const Surface surface = std::move(picture.surface);
  if (surface == nullptr) {
    problems_[picture.name] = std::move(picture.problem);
    return;
  }
  if (page != nullptr) {
    const SDL_Rect area{at.x - kGutter, at.y - kGutter, surface->w, surface->h};
    if (SDL_UpdateTexture(page, &area, surface->pixels, surface->pitch) != 0) {
      Failed(picture.name, pageSize);
      return;
    }
    pictures_[picture.name] = {page, at.x, at.y, picture.size.width, picture.size.height};
    return;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
  if (texture == nullptr) {
    Failed(picture.name, picture.size);
    return;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  textures_.push_back(texture);
  pictures_[picture.name] = {texture, 0, 0, picture.size.width, picture.size.height};
}

void SpriteAtlas::LoadAll(int pageSide, const AtlasOptions& options) {
  // SDL_image starts its PNG support on first use; start it here, before threads race to it.
  IMG_Init(IMG_INIT_PNG);
  std::vector<PendingPicture> pictures = ListPictures(options);
  std::vector<PictureSize> sizes;
  sizes.reserve(pictures.size());
  for (const PendingPicture& picture : pictures) sizes.push_back(picture.size);
  const AtlasLayout layout = LayOutAtlas(sizes, pageSide, kGutter);

  // Makes a picture ready for its texture, on a decoding thread (decoding is most of the
  // start-up): decoded, checked against its header's size, and for a page framed by its gutter
  // in the page's format. Textures are made on this thread only. The pictures are decoded a
  // batch at a time and freed once on their texture, so they are never all in memory at once.
  const std::uint32_t pageFormat = PageFormat(renderer_);
  const auto prepare = [&](PendingPicture& picture, bool onPage) {
    LoadedPicture loaded =
        LoadPicture(folder_ / (picture.name + ".png"), picture.size, std::move(picture.surface));
    picture.unreadable = std::move(loaded.unreadable);
    picture.problem = std::move(loaded.problem);
    picture.surface = std::move(loaded.surface);
    if (picture.surface == nullptr || !onPage) return;
    picture.surface = Framed(*picture.surface, pageFormat);
    if (picture.surface == nullptr)
      picture.problem = fmt::format("onto a page: {}", SDL_GetError());
  };

  // Each page is one texture (page -1 stands for the pictures too large for a page, each of
  // which gets a texture of its own).
  for (int page = 0; page <= static_cast<int>(layout.pageSizes.size()); ++page) {
    const bool shared = page < static_cast<int>(layout.pageSizes.size());
    std::vector<std::size_t> here;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      if (layout.places[i].page == (shared ? page : -1)) here.push_back(i);
    }
    const PictureSize size =
        shared ? layout.pageSizes[static_cast<std::size_t>(page)] : PictureSize{};
    SDL_Texture* pageTexture = nullptr;
    if (shared) {
      pageTexture = SDL_CreateTexture(renderer_, pageFormat, SDL_TEXTUREACCESS_STATIC, size.width,
                                      size.height);
      if (pageTexture == nullptr) {
        for (const std::size_t i : here) Failed(pictures[i].name, size);
        continue;
      }
      SDL_SetTextureBlendMode(pageTexture, SDL_BLENDMODE_BLEND);
      textures_.push_back(pageTexture);
    }
    for (std::size_t batch = 0; batch < here.size(); batch += kDecodeBatch) {
      const std::span<const std::size_t> part =
          std::span(here).subspan(batch, std::min(kDecodeBatch, here.size() - batch));
      ParallelFor(part.size(), [&](std::size_t k) { prepare(pictures[part[k]], shared); });
      for (const std::size_t i : part) Place(pictures[i], layout.places[i], pageTexture, size);
    }
  }
}

// True also for a listed sprite whose picture failed to load, so a following Find can still give
// null. A key with "@" can be listed as an alias alone, since sprite names exclude that character.
bool SpriteAtlas::Lists(std::string_view key) const { return listed_.contains(Resolve(key)); }

// The view points into aliases_ or at the caller's own text, so it must not be kept longer than
// `key`.
std::string_view SpriteAtlas::Resolve(std::string_view key) const {
  const auto alias = aliases_.find(key);
  return alias != aliases_.end() ? std::string_view(alias->second) : key;
}

const Texture* SpriteAtlas::Find(std::string_view key) {
  const std::string_view name = Resolve(key);
  const auto found = pictures_.find(name);
  if (found != pictures_.end()) return &found->second;
  if (onDemand_.Holds(name)) return onDemand_.Get(name);
  ReportMissing(key, name);
  return nullptr;
}

std::optional<PictureSize> SpriteAtlas::SizeOf(std::string_view key) const {
  const std::string_view name = Resolve(key);
  if (const auto found = pictures_.find(name); found != pictures_.end()) {
    return PictureSize{found->second.width, found->second.height};
  }
  if (const PictureSize* size = onDemand_.SizeOf(name)) return *size;
  return std::nullopt;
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
