#pragma once
// The map icon of hot-sale offer 1 or 2: shown only while its offer is open, with the time left
// ("h:mm:ss", hot_sale_time.h) updated once per second. When the shared end time has passed the
// icon clears its text, hides and ends both offers (UserData::ClearHot). A tap opens the offer's
// panel (BuyHotSale1Panel or BuyHotSale2Panel).
//
// Nodes under the parent: "HotIcon<type>" (tappable) with the time in "Caption/Text".
//
// Lifetime: one per offer per map scene; the App and the scene's parts must outlive it; its task
// runs on the scene's scheduler. Main thread only.

#include <string>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "game/meta/map_scene_parts.h"

namespace sweetfall {

class App;

class HotIcon {
 public:
  // `type` is 1 or 2.
  HotIcon(App& app, int type, const MapSceneParts& scene, sf::Vec2 at);
  ~HotIcon();
  HotIcon(const HotIcon&) = delete;
  HotIcon& operator=(const HotIcon&) = delete;

  // Shows the icon as the offer stands and starts the once-per-second update.
  void Start();
  // One update.
  void Refresh();

  [[nodiscard]] int type() const { return type_; }
  [[nodiscard]] sf::Node& node() const { return *icon_; }
  [[nodiscard]] std::string timeText() const;

 private:
  bool OfferOpen();
  sf::Task RefreshIE();

  App& app_;
  int type_;
  sf::Scheduler& scheduler_;
  sf::NodeRef icon_, timeText_;
  sf::TaskHandle task_;
};

}  // namespace sweetfall
