#pragma once
// The piggy bank ("JingZhu"): the coins saved (DB_JingZhuCoinCount, "N/6000"), the pack's price
// as the store reports it, and the bank itself, which looks full from kOpenThreshold on ("Piggy
// Bank is full. Open it to collect your earnings!", the unlock hint hidden, the animations
// "jinzhu_appear_full" then "jinzhu_stand_full") and empty below it ("Save at least 4500 coins to
// open your piggy bank.", the unlock hint shown, "jinzhu_appear" then "jinzhu_stand"). The buy
// button starts the purchase; the unlock hint only plays the click sound.
//
// The purchase's rewards are the shop row's (granted by the store manager). Whenever a purchase
// of "JingZhu" goes through, Reward() empties the bank, refreshes the map's boxes and icons and
// closes the panel: the panel listens to the store manager's purchases for as long as it lives.
//
// The bank's look: the named animation state of the "Piggy" node ("jinzhu/<animation>"), with a
// pop as it appears and a slow bob while it stands.
//
// Nodes under the body: "Title", "Piggy", "BankText", "InfoText", "UnlockBt", "BuyBt" (its price
// in "Text"), "CloseBt".
//
// Lifetime: a panel of the window manager (layer _nor). Main thread only.

#include <string_view>

#include "engine/scene/node_ref.h"
#include "engine/tween/tween_handle.h"
#include "game/board/named_anim.h"
#include "game/shell/my_ui_base.h"

namespace sweetfall {

class BuyJingZhuPanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "BuyJingZhuPanel";
  static constexpr std::string_view kPayKey = "JingZhu";
  static constexpr int kOpenThreshold = 4500;
  static constexpr int kCapacity = 6000;
  static constexpr double kAppearSeconds = 0.5;

  explicit BuyJingZhuPanel(App& app);
  ~BuyJingZhuPanel() override;

  // Throws sf::DataError when the shop table lacks the pack.
  void Show(const UiArgs& args) override;
  void Hide() override;

  // The buy button: the click sound and the purchase of "JingZhu".
  void ClickBuy();
  // The unlock hint: the click sound only.
  void ClickUnlock();
  // The bank has been bought: it is emptied, the map's boxes refreshed and the panel closed.
  void Reward();

  [[nodiscard]] const NamedAnim& bankAnim() const { return anim_; }
  sf::NodeRef bankText, infoText, unlockBt, priceText;

 protected:
  void Build() override;

 private:
  void PlayBank(bool full);

  NamedAnim anim_;
  sf::TweenHandle motion_;
};

}  // namespace sweetfall
