#pragma once
// The offers' icons on the map screen: the two hot-sale icons (hot_icon.h), which share a place
// since one offer runs at a time.
//
// Lifetime: one per map screen (LevelSceneUI); the App and the scene's parts must outlive it.
// Main thread only.

#include <memory>

#include "game/meta/hot_icon.h"
#include "game/meta/map_scene_parts.h"

namespace sweetfall {

class App;

class MapShopIcons {
 public:
  MapShopIcons(App& app, const MapSceneParts& scene);
  ~MapShopIcons();
  MapShopIcons(const MapShopIcons&) = delete;
  MapShopIcons& operator=(const MapShopIcons&) = delete;

  // Shows the icons as the profile stands and starts their updates.
  void Start();
  // Shows the icons again as the profile stands (after a purchase or a box).
  void Refresh();

  HotIcon& hotIcon(int type) const { return type == 1 ? *hot1_ : *hot2_; }

 private:
  std::unique_ptr<HotIcon> hot1_, hot2_;
};

}  // namespace sweetfall
