#pragma once
// The named animations and skins of one animated figure, read from a small JSON text:
//
//   {"animations": {"idle": 1.2, "win": 0.8}, "skins": ["default", "red"]}
//
// "animations" (required) maps each animation name to its length in seconds (0 or more);
// "skins" (optional) lists the looks, the first being the default; without it the one skin is
// "default". Anything else (another key, a wrong type, a negative or absurd length, an empty or
// repeated name, broken JSON) is a DataError naming the data and what was wrong.
//
// Immutable once parsed; players share it through shared_ptr<const AnimationData>.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_time.h"

namespace sf {

class AnimationData {
 public:
  // `name` is the data's name ("cat"): it prefixes the sprite keys of the figure and names the
  // data in errors.
  static AnimationData Parse(std::string name, std::string_view json);

  const std::string& name() const { return name_; }
  bool HasAnimation(std::string_view animation) const;
  // The animation's length, or nothing for an unknown name.
  std::optional<Ticks> Length(std::string_view animation) const;
  // Animation names in alphabetical order.
  std::vector<std::string> AnimationNames() const;
  const std::vector<std::string>& skins() const { return skins_; }
  bool HasSkin(std::string_view skin) const;
  const std::string& defaultSkin() const { return skins_.front(); }

 private:
  AnimationData() = default;

  std::string name_;
  std::map<std::string, Ticks, std::less<>> lengths_;
  std::vector<std::string> skins_;
};

}  // namespace sf
