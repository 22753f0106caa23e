#pragma once
// One row of the leaderboard: a plate with the rank, the name and the number of levels passed.
// The player's own row is tinted orange; other rows stay white, and on them the default name
// ("Zest Nova") gives way to the built-in first name at the row's index, when the list has one.
// Names from outside are shown at most kShownNameLength characters long, without control
// characters or malformed UTF-8.
//
// Nodes under the row's node: "Bg" (the plate), "Rank", "Name", "Level".
//
// Lifetime: the nodes belong to the parent's tree. Main thread only.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"

namespace sweetfall {

class PhbItem {
 public:
  // (1, 0.74, 0.42, 1): the player's row.
  static constexpr sf::Color kPlayerTint{255, 189, 107, 255};
  static constexpr std::size_t kShownNameLength = 14;

  PhbItem(sf::Node& parent, std::string name, sf::Vec2 at);

  void Init(std::string_view rank, std::string_view name, std::string_view level, bool isPlay,
            std::size_t index);

  [[nodiscard]] sf::Node& node() const { return *node_; }
  [[nodiscard]] std::string rank() const;
  [[nodiscard]] std::string name() const;
  [[nodiscard]] std::string level() const;
  [[nodiscard]] sf::Color tint() const;

 private:
  sf::NodeRef node_, bg_, rankText_, nameText_, levelText_;
};

}  // namespace sweetfall
