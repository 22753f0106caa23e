#include "game/meta/map_shop_icons.h"

namespace sweetfall {
namespace {

// Layout (content pixels, origin at the centre, y up): the right-hand column below the level box.
constexpr sf::Vec2 kHotSaleAt{275.0f, 150.0f};

}  // namespace

MapShopIcons::MapShopIcons(App& app, const MapSceneParts& scene)
    : hot1_(std::make_unique<HotIcon>(app, 1, scene, kHotSaleAt)),
      hot2_(std::make_unique<HotIcon>(app, 2, scene, kHotSaleAt)) {}

MapShopIcons::~MapShopIcons() = default;

void MapShopIcons::Start() {
  hot1_->Start();
  hot2_->Start();
}

void MapShopIcons::Refresh() {
  hot1_->Refresh();
  hot2_->Refresh();
}

}  // namespace sweetfall
