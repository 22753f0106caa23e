#include "engine/render/sprite_atlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "engine/core/data_error.h"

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

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path artFolder, Log& log)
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
}

SpriteAtlas::~SpriteAtlas() {
  for (auto& [key, texture] : loaded_) {
    if (texture.texture != nullptr) SDL_DestroyTexture(texture.texture);
  }
}

bool SpriteAtlas::Lists(std::string_view key) const { return listed_.contains(Resolve(key)); }

std::string_view SpriteAtlas::Resolve(std::string_view key) const {
  const auto alias = aliases_.find(key);
  return alias != aliases_.end() ? std::string_view(alias->second) : key;
}

const Texture* SpriteAtlas::Find(std::string_view key) {
  const std::string_view name = Resolve(key);
  const auto found = loaded_.find(name);
  if (found != loaded_.end()) return found->second.texture != nullptr ? &found->second : nullptr;
  return Load(key, std::string(name));
}

const Texture* SpriteAtlas::Load(std::string_view asked, const std::string& name) {
  Texture& entry = loaded_[name];
  if (!listed_.contains(name)) {
    log_.Error(fmt::format("sprite \"{}\" is not in the art; it is not drawn", asked));
    return nullptr;
  }
  const std::filesystem::path file = folder_ / (name + ".png");
  SDL_Texture* texture = IMG_LoadTexture(renderer_, file.string().c_str());
  if (texture == nullptr) {
    log_.Error(fmt::format("sprite \"{}\" cannot be loaded from {}: {}; it is not drawn", asked,
                           file.string(), IMG_GetError()));
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  entry = {texture, width, height};
  return &entry;
}

}  // namespace sf
