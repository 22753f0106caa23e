#pragma once
// The win panel: the stars earned, the level's score and the coin balance, and the way on. The
// continue button (or the advert button, for a watched advert "WinAd") pays the win coins: the
// coin icons fly to the panel's coin counter, which counts up, while the stars fly into the star
// box and, during the key event, the level's key goes to the key box. Then the panel closes
// itself, unless the star box is full enough to open: the hand points at it and the player
// either taps it (the star box panel takes over) or closes the star area.
//
// Closing routes the player on (it never hides the panel, which stays beneath what it opens): a
// booster reached for the first time is announced first (UnlockPanel); else levels up to 10 are
// followed by the next level at once, without the level-start panel and without spending a
// life; later levels open the level-start panel; with the store's `inmap` setting the map.
//
// Shown with args[0] = the stars earned (1 to 3). Paying happens once per showing, whichever
// button (or advert) comes first. The level-end record's coin, star and key are cleared once paid
// here, so the map pays them only when the panel did not.
//
// Nodes under the body: "Title", "Star_0".."Star_2" (each with its "Full" mark), "ScoreText",
// "TopCoin" (its "Coin" icon and "CoinText"), "StarBox" (with "CountText"), "Hand", "CloseBt",
// "FlyStar_0".."FlyStar_2", "Bt" (its "Text", and the idle hint "HandBtClickGuide": a hand
// pulses over it after 5 s untouched), "AdBt" (its "Text") and the hidden coin icon
// "CoinTemplate" that each flying coin copies.
//
// Lifetime: a panel of the window manager (layer _nor), destroyed when the game scene it was
// shown in ends or when the star box is opened. Its timed steps run on the run scheduler and stop
// when it goes. Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/node_ref.h"
#include "engine/tween/tween_handle.h"
#include "game/play/idle_button_hint.h"
#include "game/profile/bridge_ad_routes.h"
#include "game/shell/my_ui_base.h"

namespace sweetfall {

class qmbWinPanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "qmbWinPanel";
  static constexpr int kStarMarks = 3;
  // --- Waits and animation lengths (seconds) ---
  static constexpr double kStarMarkSeconds = 0.5;     // between two star marks
  static constexpr double kFirstCoinSeconds = 0.5;    // before the first coin icon
  static constexpr double kCoinStepSeconds = 0.2;     // between two coin icons
  static constexpr double kFlyStarStepSeconds = 0.2;  // between two flying stars
  static constexpr double kPopSeconds = 0.4;
  static constexpr double kFlySeconds = 0.5;
  static constexpr double kShrinkSeconds = 0.2;
  static constexpr double kCoinCountSeconds = 0.5;
  // The coin icons are drawn at this scale.
  static constexpr float kCoinIconScale = 0.6f;
  // Coin icons for an amount: 3 below kFewCoins, else one per 10 coins.
  static constexpr int kFewCoins = 40;
  static int CoinIconCount(int amount) { return amount < kFewCoins ? 3 : amount / 10; }

  explicit qmbWinPanel(App& app);
  ~qmbWinPanel() override;

  void Show(const UiArgs& args) override;
  // Routes the player on (see above); the panel stays.
  void Close() override;
  // Destroys the panel; its timed steps stop at once.
  void Des() override;

  // --- Buttons ---
  // Continue: the win coins (wingoldcount).
  void Click() override;
  // The rewarded advert "WinAd".
  void ClickAds();
  // The advert was watched: the advert coins (winadgoldcount).
  void Reward();
  // The star area's close button.
  void StarClose();
  // The star box, while the hand points at it: the panel goes at once and the star box panel
  // opens. Until that panel exists, this closes as StarClose does.
  void ClickStarBox();

  // --- Nodes ---
  sf::NodeRef stars[kStarMarks];     // the "Full" marks
  sf::NodeRef flyStars[kStarMarks];  // the stars that fly to the star box
  sf::NodeRef scoreText, coinText;
  sf::NodeRef addCoinText, addaddCoinText;  // texts of the continue and advert buttons
  sf::NodeRef btObj, btAdObj;
  sf::NodeRef coinTemplate, coinTargetObj, topCoinObj;
  sf::NodeRef boxObj, boxCountText, closeBtObj, hand;

  // The stars earned, from the show argument.
  int starCount = 0;

 protected:
  void Build() override;

 private:
  // Pays `amount` coins, the stars and the key (or leaves them to the map).
  void Continue(int amount);
  // --- Timed steps (game/play/panels/win_panel_flights.cpp) ---
  sf::Task ShowStarMarks(int count);
  sf::Task FlyCoin(int index, int count);
  sf::Task FlyStar(int index);
  // Pops `icon` up to `scale`, then flies it to where `target` is.
  sf::Task PopAndFly(sf::NodeRef icon, sf::NodeRef target, float scale);
  // Starts shrinking `icon` away (kShrinkSeconds).
  void ShrinkAway(const sf::NodeRef& icon);
  // After the last coin: closes, or waits for the player when the star box can be opened.
  void CoinFlightEnded();
  // The coin counter counts up to the balance.
  void CountCoins();
  void RefreshStarBox();
  // Destroys the panel once the game scene behind `sceneRoot` has ended.
  sf::Task WatchScene(sf::NodeRef sceneRoot);

  void Start(sf::Task task);
  void StopTasks();

  std::vector<sf::TaskHandle> tasks_;
  AdvertReceivers::Registration advert_;
  std::unique_ptr<HandBtClickGuide> continueHint_;
  bool paid_ = false;
  int shownCoins_ = 0;  // what the coin counter shows
  sf::TweenHandle countUp_;
};

}  // namespace sweetfall
