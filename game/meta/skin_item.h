#pragma once
// One item of the cat's wardrobe: slot `skinType` (0 hat, 1 accessory, 2 clothes), item
// `skinIndex` (from 1), unlocked from cat level `openLevel`. It shows the item on a plate that
// is green while the item is worn, with "Lv <openLevel>" and a lock while the cat is below it.
// Tapping an unlocked item wears it, or takes it off when it is worn (worn index 0), stores the
// slot and hands over to the panel to rebuild the cat and the wardrobe.
//
// Nodes under the item "Skin_<type>_<index>": "Bg" (the plate, a button), "Item", "Level",
// "Lock".
//
// Lifetime: the nodes belong to the cat panel's tree; the profile and the button set must
// outlive the item. Main thread only.

#include <functional>

#include "engine/input/button_set.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"

namespace sweetfall {

class AudioManage;
class UserData;

class SkinItem {
 public:
  // Which item it is and the cat level that unlocks it.
  struct Item {
    int skinType = 0;
    int skinIndex = 1;
    int openLevel = 1;
  };

  SkinItem(Item item, sf::Node& parent, sf::Vec2 at, sf::ButtonSet& buttons, AudioManage& audio,
           UserData& user, std::function<void()> onWornChanged);

  // Shows the lock for a cat of level `catLevel` and the worn look.
  void Refresh(int catLevel);
  void ClickSkin();

  [[nodiscard]] bool locked() const { return locked_; }

  const int skinType;
  const int skinIndex;
  const int openLevel;
  sf::NodeRef bg, level, lock;

 private:
  AudioManage& audio_;
  UserData& user_;
  std::function<void()> onWornChanged_;
  bool locked_ = true;
};

}  // namespace sweetfall
