#pragma once
// The level-start panel: "Level N" for the chosen level (DB_SelectLevel when shown), its best
// stars (all three for the newest unlocked level), the three pre-level boosters
// (play_props_item.h), a play button that spends a life, an advert button that starts the level
// for a rewarded advert instead (shown only when an advert can be shown and the level is above
// 10), and a close button.
//
// The first showing with DB_PassLevel exactly at the boosters' unlock level, while they are
// still locked, gives one of each and plays their unlock. Starting a level sets it as the level
// to load, takes one of each chosen booster from the profile into the level's booster list (in
// item order) and starts the transition to the game scene; with no life left, play opens the
// lives panel (BuyLovePanelUI) instead. While a transition is running the play buttons do
// nothing, so a second tap cannot spend a second life. A booster the player has none of goes to
// the booster purchase through the installed BoosterFlow (by default the booster shop); when a
// panel over it closes, the boosters show their counts again.
//
// The panel waits for the advert "PLay" only while it is shown (its receiver is dropped when it
// hides). The play button carries the idle hint (a hand pulses over it after 5 s untouched).
// Nodes under the body: "Title" (its label "LevelText"), "Star_0".."Star_2" (each with a "Full"
// mark), "Props" (the boosters "Prop_0".."Prop_2"), "PlayBt" (with the hint's
// "HandBtClickGuide"), "AdBt", "CloseBt".
//
// Lifetime: a panel of the window manager (layer _nor). Main thread only.

#include <array>
#include <memory>
#include <string_view>

#include "engine/scene/node_ref.h"
#include "game/meta/play_props_item.h"
#include "game/meta/shop_booster_flow.h"
#include "game/play/idle_button_hint.h"
#include "game/profile/bridge_ad_routes.h"
#include "game/shell/my_ui_base.h"

namespace sweetfall {

class PlayPanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "PlayPanel";
  // Levels up to this one are never started through an advert.
  static constexpr int kAdvertFromLevel = 10;

  explicit PlayPanel(App& app);
  ~PlayPanel();

  // Where a booster the player has none of is bought; null: the booster shop.
  void SetBoosterFlow(BoosterFlow* flow) { flow_ = flow != nullptr ? flow : &shopFlow_; }

  void Show(const UiArgs& args) override;
  void Hide() override;
  void ResetUI() override;

  // The play button: the click sound; with no life, the lives panel; otherwise one life is
  // spent and the level starts (with the win-streak gift when the streak runs).
  void ClickPlay();
  // The advert button: the click sound and the rewarded advert "PLay".
  void ClickPlay_Ads();
  // The advert was watched: the level starts without spending a life, with the advert gift.
  void AdEnterGame();
  // The close button: after a level (in the game scene, no transition running) it goes back to
  // the map, reports the abandoned attempt and asks for the interstitial advert "close"; then
  // the panel closes.
  void ClickBack();

  int selectLevel = 1;
  sf::NodeRef levelText;
  sf::NodeRef adBt;
  std::array<sf::NodeRef, 3> stars;  // the "Full" marks
  std::array<std::unique_ptr<PlayPropsItem>, 3> playPropsItems;

 protected:
  void Build() override;

 private:
  void EnterGame();
  bool Leaving() const;

  void ShowPlayProps();

  AdvertReceivers::Registration advert_;
  std::unique_ptr<HandBtClickGuide> playHint_;
  ShopBoosterFlow shopFlow_;
  BoosterFlow* flow_ = &shopFlow_;
};

}  // namespace sweetfall
