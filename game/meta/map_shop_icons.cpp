#include "game/meta/map_shop_icons.h"

#include <utility>

#include "game/meta/buy_jing_zhu_panel.h"
#include "game/meta/map_icon_caption.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

// Layout (content pixels, origin at the centre, y up): the right-hand column below the level box.
constexpr sf::Vec2 kHotSaleAt{275.0f, 150.0f};
constexpr sf::Vec2 kPiggyAt{275.0f, -30.0f};
constexpr sf::Vec2 kFreeAt{-275.0f, -30.0f};
constexpr sf::Vec2 kCrownAt{275.0f, -210.0f};
// The free rewards open above this level.
constexpr int kFreeAboveLevel = 14;
constexpr sf::Vec2 kIconSize{128.0f, 128.0f};

}  // namespace

MapShopIcons::MapShopIcons(App& app, const MapSceneParts& scene, Clicks clicks)
    : app_(app),
      hot1_(std::make_unique<HotIcon>(app, 1, scene, kHotSaleAt)),
      hot2_(std::make_unique<HotIcon>(app, 2, scene, kHotSaleAt)) {
  sf::Node& piggy = AddButton(scene.buttons, scene.parent, "PiggyIcon", "piggy_icon", kPiggyAt,
                              kIconSize, [this] {
                                app_.audio().Bt();
                                app_.ui().OpenUI<BuyJingZhuPanel>();
                              });
  piggy_ = piggy.Ref();
  piggyText_ = AddMapIconCaption(piggy).Ref();
  free_ = AddButton(scene.buttons, scene.parent, "FreeBt", "free_gift", kFreeAt, kIconSize,
                    std::move(clicks.free))
              .Ref();
  AddButton(scene.buttons, scene.parent, "CrownBt", "crown", kCrownAt, kIconSize,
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
  piggy_->SetActive(user.DB_PassLevel() >= UserData::JingZhuOpenLevel());
  SetLabelText(piggyText_, std::to_string(user.DB_JingZhuCoinCount()) + "/" +
                               std::to_string(BuyJingZhuPanel::kCapacity));
  free_->SetActive(user.DB_PassLevel() > kFreeAboveLevel && app_.pay().PD_CanShowVideoAd());
}

std::string MapShopIcons::piggyText() const { return LabelText(piggyText_); }

}  // namespace sweetfall
