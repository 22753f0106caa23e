#pragma once
// The art folder's manifest.json read without a renderer: every sprite's size and the aliases,
// and which sprite a node's key (and skin) is drawn with, by the rule the renderer follows.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/node_visual.h"
#include "engine/scene/vec.h"

namespace sweetfall::app {

class ArtManifest {
 public:
  // Throws sf::DataError naming the manifest when it is missing or malformed.
  explicit ArtManifest(const std::filesystem::path& artFolder);

  const std::filesystem::path& folder() const { return folder_; }
  int pixelsPerCell() const { return pixelsPerCell_; }
  // The sprite `sprite` is drawn with: its "<key>@<variant>" when listed, else its key; through
  // an alias when the key is one. Empty when neither is listed.
  std::string Resolve(const sf::Sprite& sprite) const;
  // The size in pixels of a listed sprite name.
  std::optional<sf::Vec2> SizeOf(const std::string& sprite) const;
  const std::map<std::string, sf::Vec2>& sprites() const { return sizes_; }

 private:
  std::string ResolveKey(const std::string& key) const;

  std::filesystem::path folder_;
  int pixelsPerCell_ = 0;
  std::map<std::string, sf::Vec2> sizes_;
  std::map<std::string, std::string> aliases_;
};

}  // namespace sweetfall::app
