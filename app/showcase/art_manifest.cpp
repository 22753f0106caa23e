/*
 * Reads sprite sizes and aliases into two maps in the constructor and answers lookups from them
 * afterwards. A name that Resolve returns can be given to SizeOf, and both answer a miss with an
 * empty result instead of throwing.
 */
#include "app/showcase/art_manifest.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/data_error.h"

namespace sweetfall::app {

ArtManifest::ArtManifest(const std::filesystem::path& artFolder) : folder_(artFolder) {
  const std::filesystem::path file = artFolder / "manifest.json";
  std::ifstream in(file);
  if (!in) throw sf::DataError(file.string(), "cannot read the art manifest");
  try {
    const nlohmann::json manifest = nlohmann::json::parse(in);
    // A missing entry makes at() throw, and the catch below turns that into a DataError naming the
    // file. Only the aliases may be absent.
    pixelsPerCell_ = manifest.at("pixels_per_cell").get<int>();
    for (const auto& entry : manifest.at("sprites")) {
      sizes_[entry.at("name").get<std::string>()] = {entry.at("width").get<float>(),
                                                     entry.at("height").get<float>()};
    }
    // This needs a named variable: items() refers to the object it is called on, and a temporary
    // would be gone before the loop runs.
    const nlohmann::json aliases = manifest.value("aliases", nlohmann::json::object());
    for (const auto& [key, sprite] : aliases.items()) {
      aliases_[key] = sprite.get<std::string>();
    }
  } catch (const nlohmann::json::exception& error) {
    throw sf::DataError(file.string(), error.what());
  }
}

std::string ArtManifest::ResolveKey(const std::string& key) const {
  // A listed sprite wins over an alias of the same name. Aliases are followed one step only: with
  // a to b and b to c, a gives b if b is listed, otherwise an empty string.
  if (sizes_.contains(key)) return key;
  const auto alias = aliases_.find(key);
  return alias != aliases_.end() && sizes_.contains(alias->second) ? alias->second : std::string();
}

std::string ArtManifest::Resolve(const sf::Sprite& sprite) const {
  if (!sprite.variant.empty()) {
    if (std::string skin = ResolveKey(sprite.key + "@" + sprite.variant); !skin.empty()) {
      return skin;
    }
  }
  return ResolveKey(sprite.key);
}

std::optional<sf::Vec2> ArtManifest::SizeOf(const std::string& sprite) const {
  const auto found = sizes_.find(sprite);
  if (found == sizes_.end()) return std::nullopt;
  return found->second;
}

}  // namespace sweetfall::app
