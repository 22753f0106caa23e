#pragma once
// The cat's figure: parts on named attachment points, played by a named animation of the
// engine's animation layer, wearing the items of its three wardrobe slots.
//
// Nodes under `parent`: "Cat" (the animation's node, which shows the shadow the cat stands on)
// with, back to front: "Tail", "zuoTui2" (the hind leg), "Body" with "yiFu" (the coat), "yiling"
// (the collar), "youTui" and "zuoTui" (the front legs; each leg holds "Leg" and the sleeve over
// it), and "Head" with "bizi" (the nose), "maoZi" (the hat) and "shipin" (the accessory). An
// attachment point without an item shows nothing.
//
// Looks: the template "default" and "my custom skin", which Refresh builds from the stored worn
// items ("CatSkin" + slot) and wears. Animations (`CatAnimName`): `daiji` the idle loop, `erbu`,
// `weibu` and `xiongbu` for petting the head, the tail and the chest, `weishi` eating; each of
// the others is followed by the idle loop. The parts move by the animation that plays and how far
// it has come, every frame, through a looping tween tied to the figure.
//
// Lifetime: the nodes belong to the panel's tree; the runner and the tweens must outlive the
// figure's use of them. Main thread only.

#include <array>
#include <memory>
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/anim/animation_runner.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "engine/tween/tween_runner.h"

namespace sweetfall {

class UserData;

enum class CatAnimName { daiji = 0, erbu = 1, weibu = 2, weishi = 3, xiongbu = 4 };

// The wardrobe slots, as stored: "CatSkin0" the hat, "CatSkin1" the accessory, "CatSkin2" the
// clothes.
enum class CatSkinType { Hat = 0, Accessory = 1, Clothes = 2 };

class MySkin {
 public:
  static constexpr std::string_view kCustomSkin = "my custom skin";
  // Items per slot, numbered from 1 (0 is none).
  static constexpr int kItems = 3;

  // --- Art by item index (index 0: nothing worn) ---
  static constexpr std::array<std::string_view, kItems + 1> maozis{"", "cat_hat_1", "cat_hat_2",
                                                                   "cat_hat_3"};
  static constexpr std::array<std::string_view, kItems + 1> weijings{
      "", "cat_accessory_1", "cat_accessory_2", "cat_accessory_3"};
  static constexpr std::array<std::string_view, kItems + 1> yilings{"", "cat_collar_1",
                                                                    "cat_collar_2", "cat_collar_3"};
  static constexpr std::array<std::string_view, kItems + 1> yifus{"", "", "cat_coat_2",
                                                                  "cat_coat_3"};
  static constexpr std::array<std::string_view, kItems + 1> youtuis{"", "", "cat_sleeve_2",
                                                                    "cat_sleeve_3"};
  static constexpr std::array<std::string_view, kItems + 1> zuoTui = youtuis;
  static constexpr std::array<std::string_view, kItems + 1> youtui1s = youtuis;
  // The plain nose, and the clown's red one that goes with hat 2.
  static constexpr std::array<std::string_view, 2> bizis{"cat_nose", "cat_nose_2"};

  MySkin(sf::Node& parent, sf::Vec2 at, sf::AnimationRunner& runner, sf::TweenRunner& tweens,
         UserData& user);
  ~MySkin();
  MySkin(const MySkin&) = delete;
  MySkin& operator=(const MySkin&) = delete;

  // Reads the worn items and builds the custom look from them.
  void Refresh();
  // Plays `animation` once (the idle loop plays for ever), then the idle loop.
  void Play(CatAnimName animation);

  // The worn item of each slot, as last read.
  std::array<int, 3> worn{};
  [[nodiscard]] sf::Node& root() const { return *root_; }
  [[nodiscard]] const sf::AnimationPlayer& player() const { return *player_; }

 private:
  void Pose();

  UserData& user_;
  sf::NodeRef root_, tail_, body_, head_;
  sf::NodeRef maoZi_, shipin_, yiling_, yiFu_, youTui_, zuoTui_, zuoTui2_, bizi_;
  std::array<sf::NodeRef, 3> legs_;
  std::shared_ptr<sf::AnimationPlayer> player_;
};

}  // namespace sweetfall
