#pragma once
// The store manager `PayManager`: what the rest of the game asks of purchases, adverts and
// rewards. It starts purchases of shop rows and grants a row once its purchase has gone through,
// asks whether a rewarded advert can be shown and shows one under a placement key, routes a
// watched advert to the panel still waiting for it (bridge_ad_routes.h), shows interstitial
// adverts after won levels, reports level starts, wins and losses, and grants reward lists
// (rewards.h) and has them shown (rewards_show.h).
//
// Lifetime: one for the whole run, made after the bridge and with the first scene. While it lives
// it is the bridge's listener. The bridge, the tables, the profile, the random source and the log
// must outlive it; a reward presenter must stay alive while it is set. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/data/config_tables.h"
#include "game/profile/bridge.h"
#include "game/profile/bridge_ad_routes.h"
#include "game/profile/rewards.h"
#include "game/profile/rewards_show.h"
#include "game/profile/user_data.h"

namespace sweetfall {

// The store manager's settings, which other parts of the game read.
struct PaySettings {
  int wingoldcount = 50;    // coins for continuing from the win panel
  int winadgoldcount = 50;  // coins for the win panel's advert
  // Every way out of a level goes to the map with an interstitial advert.
  bool inmap = false;
  int tiptype = 2;                               // hint style of the level controller
  sf::Ticks tiptimes = 2 * sf::kTicksPerSecond;  // wait before the level controller's hint
  // Where the settings panel's contact button writes to; the reserved .example domain until the
  // studio's real address is set here.
  std::string supportMail = "support@sweetfall.example";
};

class PayManager final : public BridgeListener {
 public:
  PayManager(norvikcandysdk& bridge, ConfigTables& tables, UserData& user, sf::Random& random,
             sf::Log& log, PaySettings settings = {});
  ~PayManager();
  PayManager(const PayManager&) = delete;
  PayManager& operator=(const PayManager&) = delete;

  const PaySettings& settings() const { return settings_; }
  // The executables set the settings a player or tester chooses (sweetfall --inmap) here, before
  // the first scene starts.
  PaySettings& settings() { return settings_; }
  // Panels waiting for a rewarded advert register here.
  AdvertReceivers& adverts() { return adverts_; }
  // What shows granted rewards; nullptr (the default) shows nothing.
  void SetRewardPresenter(RewardPresenter* presenter) { presenter_ = presenter; }
  // Told the shop row of every purchase that went through, once the row has been granted; one
  // listener at a time, an empty function for none. It may replace itself while it runs.
  using PaidListener = std::function<void(std::string_view id)>;
  void SetPaidListener(PaidListener listener) { paid_ = std::move(listener); }

  // --- Purchases ---

  // Starts the purchase of shop row PayKey, logging "PayKey = " + PayKey and "googlePay = " +
  // its store product id. Throws sf::DataError for a row the shop table does not have.
  void Pay(std::string_view PayKey);
  // The price text of store product `payKey` (norvikcandysdk::GetPrice).
  std::string GetPrice(std::string_view payKey) const { return bridge_.GetPrice(payKey); }
  // A purchase of shop row ID went through: "PayIsSuccess" is stored (no interstitial advert
  // ever again), the id logged, the row granted with its show and the paid listener told. Throws
  // sf::DataError for a row the shop table does not have.
  void ResultPay(std::string_view ID) override;

  // --- Adverts ---

  // Whether a rewarded advert can be shown: always in a desktop development build, otherwise
  // norvikcandysdk::checkad.
  bool PD_CanShowVideoAd();
  // Shows a rewarded advert for placement `key`; in a desktop development build it counts as
  // watched at once.
  void ShowVideoAd(std::string_view key);
  // Routes a watched advert: "FreeLive" fills the lives; any other placement goes to the
  // receiver registered for its route, if one still is; anything else is ignored.
  void VideoCallBack(std::string_view key) override;
  // The interstitial advert after a won level (placement "Win").
  void ShowInterstitialAd();

  // --- Level analytics: the LevelData texts for DB_SelectLevel ---

  void EnterGame();
  void GameWin();
  void GameLose();

  // --- Rewards ---

  // The reward list of shop row `id`: for each reward type in order, its column's count when
  // above 0. Throws sf::DataError for a row the shop table does not have or a count that is not
  // a number.
  RewardControl GetRewardList(std::string_view id);
  // Grants every pair of the list to the profile, then, with `anim`, has the list shown (its coin
  // pair is taken out of the caller's list for the show), or else has the top bar's coin text
  // count up to the new balance over one second.
  void Reward(RewardControl& rewardControl, bool anim);
  void SendReward_ShopKey(std::string_view shopKey, bool anim);

 private:
  norvikcandysdk& bridge_;
  ConfigTables& tables_;
  UserData& user_;
  sf::Random& random_;
  sf::Log& log_;
  PaySettings settings_;
  AdvertReceivers adverts_;
  RewardPresenter* presenter_ = nullptr;
  PaidListener paid_;
};

}  // namespace sweetfall
