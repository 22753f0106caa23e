#pragma once
// The offers' icons on the map screen: the two hot-sale icons (hot_icon.h), which share a place
// since one offer runs at a time, and the piggy bank ("PiggyIcon", shown from DB_PassLevel
// JingZhuOpenLevel() on with the coins saved as "N/6000" in "Caption/Text"), which opens its panel;
// the free-reward button ("FreeBt", shown above level 14 while an advert can be shown) and the
// crown button ("CrownBt"), whose taps go to the map screen.
//
// Lifetime: one per map screen (LevelSceneUI); the App and the scene's parts must outlive it.
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/node_ref.h"

#include "game/meta/hot_icon.h"
#include "game/meta/map_scene_parts.h"

namespace sweetfall {

class App;

class MapShopIcons {
 public:
  struct Clicks {
    std::function<void()> free;
    std::function<void()> crown;
  };
  MapShopIcons(App& app, const MapSceneParts& scene, Clicks clicks);
  ~MapShopIcons();
  MapShopIcons(const MapShopIcons&) = delete;
  MapShopIcons& operator=(const MapShopIcons&) = delete;

  // Shows the icons as the profile stands and starts their updates.
  void Start();
  // Shows the icons again as the profile stands (after a purchase or a box).
  void Refresh();

  [[nodiscard]] HotIcon& hotIcon(int type) const { return type == 1 ? *hot1_ : *hot2_; }
  [[nodiscard]] sf::Node& piggyIcon() const { return *piggy_; }
  [[nodiscard]] sf::Node& freeButton() const { return *free_; }
  [[nodiscard]] std::string piggyText() const;

 private:
  App& app_;
  std::unique_ptr<HotIcon> hot1_, hot2_;
  sf::NodeRef piggy_, piggyText_, free_;
};

}  // namespace sweetfall
