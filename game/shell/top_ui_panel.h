#pragma once
// The top bar: the run-wide strip at the top of the screen with the coin balance, and the life
// count with the countdown to the next life (or "Full"), or the infinite lives left while they
// run. It is a window of the window manager (layer _meun, so the back key and the count of open
// panels pass it by) that lives for the whole run once opened: the map shows it, the level
// hides it, and the shops bring it up over themselves so the player sees the coins they spend.
//
// Drawing order: the bar is drawn below every other panel (sort order kBelowOrder, -1) or above
// all of them (kAboveOrder, 1, while a shop is open over it). Every node of the bar carries the
// order, so touches follow it too: a dimmed panel over the bar takes the bar's touches.
//
// Refreshing: the coin text follows the balance every frame while the bar is shown, except while
// a count-up runs or coins still fly in (HoldCoins); RefreshAnim counts from what the text shows
// to the balance.
// Once per second the life display runs regeneration (the model's RefreshLive), and every life
// operation of the profile refreshes it too through the model's hook. The life task runs on the
// run scheduler while the bar exists, shown or hidden; the coin text's only while it is shown.
//
// The "+" buttons: ClickAddCoin opens the coin-pack panel, ClickAddLove the lives panel.
//
// Nodes under the panel's root: "Ui" (the "top_bar" picture) with "LoveObj" ("Love" with its
// count "LoveText", "LiveTime", "Full"), "LoveInfiniteObj" ("Love", "liveInfiniteTime"),
// "Coin" (where flying coins land), "CoinText", and the buttons "AddLove" and "AddCoin".
//
// Lifetime: created by the window manager on the first open and kept for the run; while it
// exists its model is the profile's one top bar. Main thread only.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"
#include "engine/tween/tween_handle.h"
#include "game/profile/top_bar_model.h"
#include "game/shell/my_ui_base.h"

namespace sweetfall {

class TopUIPanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "TopUIPanel";
  // The panels HideTop leaves the bar up for: the coin packs, the lives, the booster shop.
  static constexpr std::array<std::string_view, 3> kShopPanels{"BuyGoldPanel", "BuyLovePanelUI",
                                                               "BuySkillPanel"};
  static constexpr int kBelowOrder = -1;
  static constexpr int kAboveOrder = 1;
  static constexpr sf::Vec2 kBarAt{0.0f, 580.0f};
  // The coin icon flying coins land on, on the bar.
  static constexpr sf::Vec2 kCoinAt{140.0f, 0.0f};

  explicit TopUIPanel(App& app);
  ~TopUIPanel() override;

  // The run's top bar, or null while none has been opened.
  static TopUIPanel* instance(MyUiManager& ui);
  // The run's top bar, opened (and so shown) first when none exists.
  static TopUIPanel& OpenIfNone(MyUiManager& ui);

  // Shows the window and sets the bar up from the profile (InitUI).
  void Show(const UiArgs& args) override;
  // Hides the window; the coin text stops following the balance until the bar is shown again
  // (showing sets it up afresh).
  void Hide() override;
  // The bar does not pop up or dim the screen.
  void ShowAnim() override {}

  // The coins and the lives from the profile.
  void InitUI();
  // The coin text from the balance (not while a count-up runs).
  void Refresh();
  // Counts the coin text from the number it shows to the balance over `duration` seconds.
  void RefreshAnim(double duration);
  // Stops and restarts the life display from the profile.
  void RefreshLive();
  // Shows `coins` instead of the balance until the next RefreshAnim (coins still flying in).
  void HoldCoins(int coins);

  // Shown below the other windows.
  void ShowTop();
  // Shown above the other windows (a shop is open over the bar).
  void ShowTop_H();
  // Hidden, unless a shop of kShopPanels is shown.
  void HideTop();
  void ClearTop_defsortingOrder();
  // What a shop does when it closes: in a level the bar is hidden again (HideTop), elsewhere it
  // goes back below the other windows unless another shop is still shown.
  void ShopClosed();

  void ClickAddCoin();
  void ClickAddLove();
  // Where flying coins land, in interface units.
  [[nodiscard]] sf::Vec3 GetCoinTargetPos() const;

  // The bar's sort order (kBelowOrder or kAboveOrder).
  [[nodiscard]] int sortingOrder() const { return sortingOrder_; }

  // --- Nodes ---
  sf::NodeRef ui;  // the bar's visible root
  sf::NodeRef coinText, coinTarget;
  sf::NodeRef LoveObj, LoveText, LiveTime, Full;
  sf::NodeRef LoveInfiniteObj, liveInfiniteTime;

 protected:
  void Build() override;

 private:
  [[nodiscard]] bool AShopIsShown() const;
  void SetSortingOrder(int order);
  void Write();
  sf::Task LiveTask();
  sf::Task FollowBalance();

  TopBarModel model_;
  int sortingOrder_ = kBelowOrder;
  sf::TaskHandle cor1, follow_;
  sf::TweenHandle countUp_;
  bool holding_ = false;  // the coin text shows shownCoins_ instead of the balance
  int shownCoins_ = 0;
};

}  // namespace sweetfall
