#pragma once
// The extra-moves offer, opened when the moves ran out without a win: five more moves for coins
// or for a rewarded advert ("LoseBuyStep"). The price grows with each offer of one attempt: 600
// coins for the first, 700 for the second, and so on (the level controller starts the count
// again when it sets a level up). With too few coins the coin-pack panel opens on top and the
// offer stays. The moves are granted to the running level: five more, play goes on, the moves
// shown again, and one random candy becomes a horizontal line candy. Declining hands the loss
// decision to the goal display (GameUI::DeclineExtraMoves).
//
// The offer takes one answer per showing: buying, the advert's reward and declining each end it,
// and whatever comes after (an advert that reports back late, a second tap during the closing
// animation) is ignored. The back key declines, as the close button does, so the level is never
// left waiting without the offer on screen.
//
// Button groups: `bt1` (coin button and advert button) is shown when an advert can be shown,
// `bt2` (coin button only) otherwise. Nodes under the body: "Title", "Text", "Bt1" (with "BuyBt"
// and "AdBt"), "Bt2" (with "BuyBt"), "CloseBt"; each "BuyBt" shows the price in its "Text".
//
// Lifetime: a panel of the window manager (layer _nor). It acts on the level through
// App::gameScene() and does nothing to a level that has gone. Main thread only.

#include <string_view>
#include <vector>

#include "engine/scene/node_ref.h"
#include "game/profile/bridge_ad_routes.h"
#include "game/shell/my_ui_base.h"

namespace sweetfall {

class LoseBuyStepPanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "LoseBuyStepPanel";
  static constexpr int kExtraMoves = 5;
  // The price of offer number `showCount` (counted from 1) of an attempt.
  static constexpr int PriceOf(int showCount) { return showCount * 100 + 500; }

  explicit LoseBuyStepPanel(App& app);

  void Show(const UiArgs& args) override;
  void Hide() override;
  // The back key: declines.
  void Close() override;

  // --- Buttons ---
  // The coin buttons of the two groups (the same): buys the moves, or opens the coin-pack panel.
  void ClickBuyStep();
  void ClickBuyStep2() { ClickBuyStep(); }
  // The rewarded advert "LoseBuyStep".
  void ClickLookStepAds();
  // Grants the extra moves (paid, or the advert watched).
  void Reward();
  // Declines the offer.
  void ClickClose();

  // Offers made in the current attempt (this one included).
  int showCount() const;

  int coin = 0;  // the price of this offer
  std::vector<sf::NodeRef> coinTexts;
  sf::NodeRef bt1, bt2;

 protected:
  void Build() override;

 private:
  // True, once per showing, when the offer may still take an answer; the answer is then taken.
  bool TakeAnswer();
  void BuildCoinButton(sf::Node& group, sf::Vec2 at);

  AdvertReceivers::Registration advert_;
  bool answered_ = true;
};

}  // namespace sweetfall
