#pragma once
// The daily sign-in calendar: seven day slots (day_slot.h) walked through in a cycle, one claim
// a calendar day, plainly ("SignButton") or for a rewarded advert at the slot's advert amounts
// ("SignButtonPanelAds", shown only while an advert can be shown, with the plain button moved
// beside it). A claim takes slot "SignNumber" (slot 0 again after the seventh), grants it,
// shows it claimed, flies its icons into the map's play button, asks the map for the rating
// prompt, stores the next slot, refreshes the map's red dot and closes the panel. Days without
// a claim do not break the cycle; the first showing on a new day after a full cycle opens all
// seven slots again. While shown, the top bar is drawn over it, so the coins of a claim are seen
// counting up.
//
// Nodes under the body: "Days" ("Day_0".."Day_6"), "SignButton", "SignButtonPanelAds",
// "CloseBt".
//
// Lifetime: a panel of the window manager (layer _nor). Main thread only.

#include <array>
#include <memory>
#include <string_view>

#include "engine/scene/node_ref.h"
#include "game/meta/day_slot.h"
#include "game/profile/bridge_ad_routes.h"
#include "game/shell/my_ui_base.h"

namespace sweetfall {

class SignDayPanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "SignDayPanel";
  static constexpr float kPlainBesideAdvertX = -153.0f;

  explicit SignDayPanel(App& app);
  ~SignDayPanel();

  void Show(const UiArgs& args) override;
  void Hide() override;

  void ClickSignBtn();
  void ClickAdsSignBtn();
  // The advert was watched: the claim at the advert amounts.
  void AdsSignBtnReward();
  void CloseButton() { Close(); }

  std::array<std::unique_ptr<DayObjInit>, DayObjInit::kDays> SignList;
  sf::NodeRef SignButton, SignButtonPanelAds;

 protected:
  void Build() override;

 private:
  void Claim(bool advert);

  AdvertReceivers::Registration advert_;
};

}  // namespace sweetfall
