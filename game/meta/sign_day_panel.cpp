/*
 * Runs the seven-day gift panel, which grants one claim a day, either plain or through an advert.
 * Show sets up the days and offers the buttons only while today's claim is open. Both the plain
 * button and the advert's answer end in Claim, which marks the day as claimed, grants the reward,
 * moves the day counter on and closes the panel.
 */
#include "game/meta/sign_day_panel.h"

#include "game/meta/level_scene_ui.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"
#include "game/shell/top_ui_panel.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kRibbonAt{0.0f, 365.0f};
constexpr sf::Vec2 kCloseAt{262.0f, 350.0f};
constexpr sf::Vec2 kCloseSize{110.0f, 110.0f};
// Days 1 to 6 in two rows of three, day 7 alone below them.
constexpr float kDayStepX = 180.0f;
constexpr float kDayTopY = 200.0f;
constexpr float kDayStepY = 185.0f;
constexpr sf::Vec2 kButtonSize{256.0f, 112.0f};
// The two claim buttons side by side, a little smaller than a wide button, inside the frame's
// sides.
constexpr float kButtonScale = 0.92f;
constexpr float kButtonY = -310.0f;
constexpr float kAdvertX = 153.0f;

// The index starts at 0: index 4 lands at (0, 15), the middle of the second row, and index 6, the
// last day, at (0, -170).
sf::Vec2 DayPlace(int index) {
  if (index == DayObjInit::kDays - 1) return {0.0f, kDayTopY - 2.0f * kDayStepY};
  return {static_cast<float>(index % 3 - 1) * kDayStepX,
          kDayTopY - static_cast<float>(index / 3) * kDayStepY};
}

}  // namespace

SignDayPanel::SignDayPanel(App& app) : MyUIBase(app) {}

SignDayPanel::~SignDayPanel() = default;

void SignDayPanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_large");
  sf::Node& ribbon = AddPicture(body, "Title", "panel_ribbon", kRibbonAt);
  AddLabel(ribbon, "TitleText", "Daily Gift", {0.0f, 6.0f}, 52);
  AddButton(body, "CloseBt", "button_close", kCloseAt, kCloseSize, [this] { CloseButton(); });
  sf::Node& days = body.CreateChild("Days");
  for (int i = 0; i < DayObjInit::kDays; ++i) {
    SignList[static_cast<std::size_t>(i)] =
        DayObjInit::Make(app(), i, days, DayPlace(i), manager().tweens());
  }
  SignButton = AddButton(
                   body, "SignButton", "button_wide_green", {0.0f, kButtonY}, kButtonSize,
                   [this] { ClickSignBtn(); }, "Claim")
                   .Ref();
  SignButton->SetScale({kButtonScale, kButtonScale, 1.0f});
  sf::Node& ads = AddButton(
      body, "SignButtonPanelAds", "button_wide_blue", {kAdvertX, kButtonY}, kButtonSize,
      [this] { ClickAdsSignBtn(); }, "x2");
  ads.SetScale({kButtonScale, kButtonScale, 1.0f});
  AddPicture(ads, "Advert", "icon_advert", {-82.0f, 0.0f});
  SignButtonPanelAds = ads.Ref();
}

void SignDayPanel::Show(const UiArgs& args) {
  MyUIBase::Show(args);
  for (int i = 0; i < DayObjInit::kDays; ++i) SignList[static_cast<std::size_t>(i)]->InitSignDay(i);
  TopUIPanel::OpenIfNone(manager()).ShowTop_H();
  const bool open = !app().user().DB_SignOk();
  SignButton->SetActive(open);
  SignButtonPanelAds->SetActive(open);
  // With today's gift taken, the panel only shows the days, and no advert receiver is registered.
  if (!open) return;
  const bool advert = app().pay().PD_CanShowVideoAd();
  SignButtonPanelAds->SetActive(advert);
  // The plain button moves aside only to make room for the advert button; without an advert it
  // stands in the middle.
  SignButton->SetPosition({advert ? kPlainBesideAdvertX : 0.0f, kButtonY, 0.0f});
  advert_ = app().pay().adverts().Register(AdvertRoute::SignDayVideo,
                                           [this](std::string_view) { AdsSignBtnReward(); });
}

void SignDayPanel::Hide() {
  // Dropped on hiding, so an advert answer that comes later no longer reaches this panel.
  advert_ = {};
  MyUIBase::Hide();
  // The top bar may not exist at this point, hence the test.
  if (TopUIPanel* bar = TopUIPanel::instance(manager())) bar->ClearTop_defsortingOrder();
}

void SignDayPanel::ClickSignBtn() {
  app().audio().Bt();
  Claim(false);
}

void SignDayPanel::ClickAdsSignBtn() {
  app().audio().Bt();
  app().pay().ShowVideoAd(kPlacementSignDayVideo);
}

void SignDayPanel::AdsSignBtnReward() { Claim(true); }

void SignDayPanel::Claim(bool advert) {
  UserData& user = app().user();
  // One claim a day, however the buttons and the advert's answer arrive.
  if (!isOpenIng || user.DB_SignOk()) return;
  // Stored before anything is granted, so a second call during the steps below stops at the test
  // above.
  user.DB_SignOk(true);
  const int claimed = user.DB_QmbSignNumber();
  // The counter holds the days claimed in this round, which is also the index of the next day.
  // With 3 claimed, slot 3 (day 4) is granted and 4 is stored; with 7 claimed, a new round starts
  // at slot 0 and 1 is stored.
  const int slot = claimed == DayObjInit::kDays ? 0 : claimed;
  DayObjInit& day = *SignList[static_cast<std::size_t>(slot)];
  const RewardControl granted = advert ? day.RewardAds() : day.Reward();
  day.CheckIsSign();
  LevelSceneUI* map = app().state().levelSceneUI;
  // The reward is granted with or without a map screen; only the flying icons, HaoPing and the red
  // point need one.
  if (map != nullptr) {
    map->FlyProp(granted);
    map->HaoPing(slot);
  }
  user.DB_QmbSignNumber(slot + 1);
  SignButton->SetActive(false);
  SignButtonPanelAds->SetActive(false);
  // Comes after the claim flag and the counter are stored, so the refresh can work from the new
  // state.
  if (map != nullptr) map->RefreshSignRedPoint();
  Close();
}

}  // namespace sweetfall
