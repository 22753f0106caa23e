/*
 * Keeps a hot-sale icon on the map in step with its offer. Start draws it once and launches a task
 * that calls Refresh every second; Refresh reads the profile, shows or hides the icon, and ends
 * the offers when a visible icon's time has run out.
 */
#include "game/meta/hot_icon.h"

#include "engine/core/scheduler.h"
#include "game/meta/buy_hot_sale_panel.h"
#include "game/meta/hot_sale_time.h"
#include "game/meta/map_icon_caption.h"
#include "game/meta/map_side_columns.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

constexpr float kIconPixels = 128.0f;

}  // namespace

HotIcon::HotIcon(App& app, int type, const MapSceneParts& scene, sf::Vec2 at)
    : app_(app), type_(type), scheduler_(scene.scheduler) {
  sf::Node& icon = AddSideIcon(
      scene.buttons, scene.parent, "HotIcon" + std::to_string(type), "hot_sale_icon", kIconPixels,
      at, [this] {
        app_.audio().Bt();
        app_.ui().OpenUI(type_ == 1 ? BuyHotSale1Panel::kName : BuyHotSale2Panel::kName);
      });
  icon_ = icon.Ref();
  timeText_ = AddMapIconCaption(icon, kMapIconCaptionBelow).Ref();
  icon.SetActive(false);
}

// The task calls Refresh on this object, so it has to stop before the members go.
HotIcon::~HotIcon() { task_.Stop(); }

void HotIcon::Start() {
  // RefreshIE waits a second before its first update, so the icon is drawn here at once.
  Refresh();
  task_.Stop();
  task_ = scheduler_.Start(RefreshIE().Named("HotIcon::RefreshIE"));
}

sf::Task HotIcon::RefreshIE() {
  while (true) {
    co_await scheduler_.Seconds(1.0);
    Refresh();
  }
}

bool HotIcon::OfferOpen() {
  UserData& user = app_.user();
  return type_ == 1 ? user.DB_Hot1_OpenState() : user.DB_Hot2_OpenState();
}

void HotIcon::Refresh() {
  const std::int64_t left = HotSaleSecondsLeft(app_.user());
  // Only a visible icon ends the offers; one that is already hidden does not call ClearHot again.
  if (icon_->active() && left <= 0) {
    SetLabelText(timeText_, {});
    icon_->SetActive(false);
    app_.user().ClearHot();
    return;
  }
  const bool open = OfferOpen();
  icon_->SetActive(open);
  SetLabelText(timeText_, open ? HotSaleTimeText(left) : std::string());
}

std::string HotIcon::timeText() const { return LabelText(timeText_); }

}  // namespace sweetfall
