/*
 * Builds the nodes of one wardrobe item and keeps their look in step with the profile. The
 * constructor only lays things out; Refresh derives the lock and the worn plate from the cat level
 * and the stored worn index. An item starts locked, so taps change nothing until Refresh has run
 * with a high enough level. ClickSkin writes the profile and leaves the redrawing to the
 * onWornChanged callback.
 */
#include "game/meta/skin_item.h"

#include <string>
#include <utility>

#include "game/meta/my_skin.h"
#include "game/profile/user_data.h"
#include "game/shell/interface_nodes.h"
#include "game/shell/my_ui_base.h"
#include "game/ui/audio_manage.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kPlateSize{132.0f, 132.0f};
constexpr sf::Vec2 kLevelAt{0.0f, -48.0f};
constexpr sf::Vec2 kLockAt{38.0f, 38.0f};
constexpr float kLockScale = 0.5f;

// The picture that shows an item on its plate, scaled to fit.
struct ItemPicture {
  std::string_view sprite;
  float scale;
};

// The item number indexes the picture tables directly, with no shift: item 1 reads entry 1. A type
// outside the three cases falls through to the clothes tables.
ItemPicture PictureOf(int skinType, int skinIndex) {
  const auto index = static_cast<std::size_t>(skinIndex);
  switch (static_cast<CatSkinType>(skinType)) {
    case CatSkinType::Hat:
      return {MySkin::maozis.at(index), 0.7f};
    case CatSkinType::Accessory:
      return {MySkin::weijings.at(index), 0.9f};
    case CatSkinType::Clothes:
      break;
  }
  // Clothes show their coat, or the collar when they have none.
  const std::string_view coat = MySkin::yifus.at(index);
  return coat.empty() ? ItemPicture{MySkin::yilings.at(index), 0.75f} : ItemPicture{coat, 0.5f};
}

}  // namespace

SkinItem::SkinItem(Item item, sf::Node& parent, sf::Vec2 at, sf::ButtonSet& buttons,
                   AudioManage& audio, UserData& user, std::function<void()> onWornChanged)
    : skinType(item.skinType),
      skinIndex(item.skinIndex),
      openLevel(item.openLevel),
      audio_(audio),
      user_(user),
      onWornChanged_(std::move(onWornChanged)) {
  sf::Node& node =
      parent.CreateChild("Skin_" + std::to_string(skinType) + "_" + std::to_string(skinIndex));
  node.SetPosition({at.x, at.y, 0.0f});
  // The tap handler captures this, so the item must stay at one address while its button is
  // registered.
  bg = AddButton(buttons, node, "Bg", "cat_slot", {}, kPlateSize, [this] { ClickSkin(); }).Ref();
  const ItemPicture picture = PictureOf(skinType, skinIndex);
  AddPicture(node, "Item", std::string(picture.sprite), {0.0f, 8.0f}, picture.scale);
  level = AddLabel(node, "Level", "Lv " + std::to_string(openLevel), kLevelAt, 26,
                   MyUIBase::kBodyTextColour)
              .Ref();
  lock = AddPicture(node, "Lock", "icon_lock", kLockAt, kLockScale).Ref();
}

void SkinItem::Refresh(int catLevel) {
  locked_ = catLevel < openLevel;
  lock->SetActive(locked_);
  level->SetActive(locked_);
  const bool worn = user_.DB_CatSkin(skinType) == skinIndex;
  bg->SetSprite(worn ? "cat_slot_worn" : "cat_slot");
}

void SkinItem::ClickSkin() {
  audio_.Bt();
  if (locked_) return;
  const bool worn = user_.DB_CatSkin(skinType) == skinIndex;
  // With item 3 worn, tapping item 3 stores 0 and tapping item 2 stores 2. The profile is written
  // before the callback, so whatever the callback rebuilds reads the new value.
  user_.DB_CatSkin(skinType, worn ? 0 : skinIndex, true);
  onWornChanged_();
}

}  // namespace sweetfall
