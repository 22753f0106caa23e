#pragma once
// The small widgets of the three reward boxes on the map (the star box also in the level): the
// box picture, a fill bar, its count on a caption pill (map_icon_caption.h), an open button shown
// when the box is full, and the point flying icons travel to. A full box sways ("doudong"); one
// that is filling stands still ("jingzhi").
//
// Nodes under the parent: <name> (the box picture, tappable) with "Fill" (the bar, its "Bar"
// scaled across), "Caption" (its "Text"), "OpenBt" and "Target".
//
// Counting: Refresh() shows the stored count; Refresh(v) shows v while icons are still flying
// in. The level box first stores DB_PassLevel as its progress (the store caps it at the target).
//
// Lifetime: its scene's nodes and tweens must outlive it. Main thread only.

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "engine/tween/tween_handle.h"
#include "game/meta/map_scene_parts.h"

namespace sweetfall {

class UserData;

enum class BoxKind { Star, Key, Level };

class BoxWidget {
 public:
  static constexpr int openStarCount = 20;
  static constexpr int openKeyCount = 10;
  static constexpr double kFillSeconds = 0.2;

  BoxWidget(BoxKind kind, UserData& user, const MapSceneParts& scene, sf::Vec2 at,
            std::function<void()> click);
  ~BoxWidget();
  BoxWidget(const BoxWidget&) = delete;
  BoxWidget& operator=(const BoxWidget&) = delete;

  void Refresh();
  void Refresh(int shown);
  // The stored count and what opens the box.
  int count() const;
  int target() const;
  bool canOpen() const;

  // The first-time highlight: drawn above everything beside it (the map's cover), and back to
  // its place.
  void SetLight();
  void CloseLight();
  bool Guide = false;
  void Shake();

  BoxKind kind() const { return kind_; }
  sf::Node& node() const { return *box_; }
  sf::Vec3 targetTr() const { return target_->worldPosition(); }
  const std::string& animation() const { return animation_; }
  std::string countText() const;

 private:
  void Show(int shown);
  void Play(std::string animation);

  BoxKind kind_;
  UserData& user_;
  sf::TweenRunner& tweens_;
  sf::NodeRef box_, bar_, countText_, openBt_, target_;
  sf::TweenHandle fill_, sway_;
  std::string animation_;
  std::size_t placeBeforeLight_ = 0;
};

}  // namespace sweetfall
