/*
 * Builds the offers' icons in the side columns and shows or hides them by the player's progress.
 * The constructor places the nodes, Start() sets the two hot-sale icons going, and Refresh() reads
 * the profile again. Nothing here watches the profile, so Refresh() has to be called after a
 * change for the piggy bank and free-gift icons to follow it.
 */
#include "game/meta/map_shop_icons.h"

#include <utility>

#include "game/meta/buy_jing_zhu_panel.h"
#include "game/meta/map_icon_caption.h"
#include "game/meta/map_side_columns.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

// Row 1 of the right column works out at x 294, y 195; each further row lies 155 lower.
constexpr sf::Vec2 kHotSaleAt = MapSideColumns::Right(1);
constexpr sf::Vec2 kPiggyAt = MapSideColumns::Right(2);
constexpr sf::Vec2 kFreeAt = MapSideColumns::Left(2);
constexpr sf::Vec2 kCrownAt = MapSideColumns::Right(3);
// The free rewards open above this level.
constexpr int kFreeAboveLevel = 14;
constexpr float kIconPixels = 128.0f;

}  // namespace

MapShopIcons::MapShopIcons(App& app, const MapSceneParts& scene, Clicks clicks)
    : app_(app),
      hot1_(std::make_unique<HotIcon>(app, 1, scene, kHotSaleAt)),
      hot2_(std::make_unique<HotIcon>(app, 2, scene, kHotSaleAt)) {
  // The tap handler captures this object, so the button must not be tapped once the object is
  // gone.
  sf::Node& piggy = AddSideIcon(scene.buttons, scene.parent, "PiggyIcon", "piggy_icon", kIconPixels,
                                kPiggyAt, [this] {
                                  app_.audio().Bt();
                                  app_.ui().OpenUI<BuyJingZhuPanel>();
                                });
  piggy_ = piggy.Ref();
  // The caption divides by the icon's scale, so it can be added only after AddSideIcon has set it:
  // 45 pixels below becomes about 62.6 in the icon's own units at scale 92/128.
  piggyText_ = AddMapIconCaption(piggy, kMapIconCaptionBelow).Ref();
  free_ = AddSideIcon(scene.buttons, scene.parent, "FreeBt", "free_gift", kIconPixels, kFreeAt,
                      std::move(clicks.free))
              .Ref();
  // No reference is kept, because Refresh() never changes the crown button.
  AddSideIcon(scene.buttons, scene.parent, "CrownBt", "crown", kIconPixels, kCrownAt,
              std::move(clicks.crown));
}

MapShopIcons::~MapShopIcons() = default;

void MapShopIcons::Start() {
  hot1_->Start();
  hot2_->Start();
  Refresh();
}

void MapShopIcons::Refresh() {
  hot1_->Refresh();
  hot2_->Refresh();
  UserData& user = app_.user();
  // This limit is inclusive, unlike the free gift's below, which stays hidden at level 14 and can
  // first show at 15.
  piggy_->SetActive(user.DB_PassLevel() >= UserData::JingZhuOpenLevel());
  SetLabelText(piggyText_, std::to_string(user.DB_JingZhuCoinCount()) + "/" +
                               std::to_string(BuyJingZhuPanel::kCapacity));
  free_->SetActive(user.DB_PassLevel() > kFreeAboveLevel && app_.pay().PD_CanShowVideoAd());
}

std::string MapShopIcons::piggyText() const { return LabelText(piggyText_); }

}  // namespace sweetfall
