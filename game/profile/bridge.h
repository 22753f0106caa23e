#pragma once
// The platform bridge `norvikcandysdk`: the game's one door to the host side of the device
// (host.h), for purchases, rewarded and interstitial adverts, rating requests and analytics. It
// calls the host by the contract's method names, takes the host's callbacks, keeps its own few
// values in the profile store (bridge_store.h) and hands purchase and advert successes to the
// store manager (BridgeListener, which PayManager implements).
//
// Platforms. With a host, every call goes to it (the phone's behaviour). Without one there is no
// host side: purchases succeed at once, rewarded adverts count as available but never play,
// prices are read from the "price_" keys and analytics texts go nowhere. A desktop development
// build (BridgeSettings::desktopDevelopment, without a host) also has rewarded adverts count as
// watched at once (PayManager) and writes analytics texts to the debug log. The build switch
// toapk skips every host call and has every advert count as available.
//
// Lifetime: one bridge for the whole run, made with the first scene. The host, the store, the
// profile, the tables, the random source and the log must outlive it. While it lives it is
// connected to the host as its callbacks. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs_store.h"
#include "game/data/config_tables.h"
#include "game/profile/bridge_store.h"
#include "game/profile/host.h"
#include "game/profile/user_data.h"

namespace sweetfall {

// The toast shown when a rewarded advert is asked for and none is ready.
inline constexpr std::string_view kToastAdsLoading = "ADS is loading...";

// Seconds that must pass between two interstitial adverts.
inline constexpr int kInterstitialPacingSeconds = 30;

struct BridgeSettings {
  bool toapk = false;
  // A desktop development build; only without a host.
  bool desktopDevelopment = false;
  // Interstitial adverts start only once DB_PassLevel is above this.
  int interstitialAdOpenNumber = 1;
};

// Where the bridge hands the successes the host reports.
class BridgeListener {
 public:
  // A purchase of shop row ID went through.
  virtual void ResultPay(std::string_view ID) = 0;
  // The rewarded advert shown under placement `key` was watched.
  virtual void VideoCallBack(std::string_view key) = 0;

 protected:
  ~BridgeListener() = default;
};

class norvikcandysdk final : public HostCallbacks {
 public:
  // Receives analytics events (name, value). The game's analytics go nowhere: an empty hook
  // drops them, and tests read them through one.
  using ClogHook = std::function<void(std::string_view name, std::string_view value)>;
  // Opens the toast window with a text.
  using ToastHook = std::function<void(std::string_view text)>;

  struct Services {
    sf::PrefsStore& prefs;
    UserData& user;
    ConfigTables& tables;  // the shop table names the products prices are kept for
    sf::Random& random;
    sf::Log& log;
  };

  // `host` is nullptr where there is no host side. Logs "~1". Throws std::invalid_argument for a
  // desktop development build given a host.
  norvikcandysdk(Host* host, Services services, BridgeSettings settings = {});
  ~norvikcandysdk();
  norvikcandysdk(const norvikcandysdk&) = delete;
  norvikcandysdk& operator=(const norvikcandysdk&) = delete;

  const BridgeSettings& settings() const { return settings_; }
  void SetListener(BridgeListener* listener) { listener_ = listener; }
  void SetToast(ToastHook toast) { toast_ = std::move(toast); }
  void SetClogHook(ClogHook hook) { clogHook_ = std::move(hook); }

  // The start-up jump, once per run when the first scene starts: on the first three runs of a
  // profile ("fistgame" 2 or less, then counted up), the level to open straight away in the game
  // scene, DB_PassLevel; the caller sets it as the level to load and loads the game scene.
  // Nothing on later runs and on any later call.
  std::optional<int> Start();

  // --- Purchases ---

  // Starts the purchase of shop row PayKey, sold as store product `googlePay`. Without a host it
  // succeeds at once (PaySuccessCallBack); with one, the host calls back when it has gone through.
  void Pay(std::string_view PayKey, std::string_view googlePay);
  // The price text of store product `payKey`: with a host, the price it reported or "$..."
  // before it has; without one, the text under "price_" + payKey or the empty text.
  std::string GetPrice(std::string_view payKey) const;

  // --- Adverts ---

  // Whether a rewarded advert can be shown: always with toapk or without a host, and while a
  // ready answer of the host has not been used; otherwise the host's answer, kept when positive.
  bool checkad();
  // Shows a rewarded advert for placement `key`: its success is routed under `key` (only the last
  // placement asked for can be rewarded). With no advert ready it opens the toast
  // kToastAdsLoading instead.
  void ShowVideoAd(std::string_view key);
  // An interstitial advert at placement `local` ("Win", "Lose" or "close"; not passed on). None
  // with toapk, while DB_PassLevel is at most interstitialAdOpenNumber, once any purchase has
  // gone through, or within kInterstitialPacingSeconds of the last one (by "adtimelastime",
  // which each request that passes these checks sets to now).
  void ShowInterstitialAd(std::string_view local);
  // Set by every advert start; the next resume of the app reports it and clears it.
  bool adexit() const { return adexit_; }

  // --- Rating requests, the developer overlay, analytics ---

  void haoping1();
  void haoping2();
  // Hands a link to the host to open; without a host the link goes to the debug log.
  void OpenURL(std::string_view url);
  // The host's answer whether to keep the developer overlay (0: remove it); 1 without a host.
  int getDebug();
  // One analytics text: to the host; in a desktop development build, to the debug log as
  // "UpdataALY" + text.
  void UpdataALY(std::string_view text);
  // A level abandoned: its ExitCustomize text (bridge_analytics.h) through UpdataALY.
  void candylogs(int count, int over, sf::Ticks usetime);
  // An analytics event, for the hook only.
  void clog(std::string_view name, std::string_view value);
  // The leaderboard's upload and download requests, handed to the host (Host::UpDB, DDB);
  // without one they go to the debug log.
  void UpDB(int level, std::string_view names, std::string_view names1);
  void DDB(std::string_view citycode);

  // The app going to the background and coming back, in scene `scene` ("vqmap" or
  // "norvikgamein"): reports exit / exitads and start / startads.
  void OnAppPause(std::string_view scene);
  void OnAppResume(std::string_view scene);

  // --- Host callbacks ---

  // Hands the purchase to the store manager, which grants the shop row. A row the tables do not
  // have, or cannot read, is logged as an error and grants nothing.
  void PaySuccessCallBack(std::string_view ID) override;
  // Routes the success under the placement last asked for, once: a repeated call for the same
  // advert routes nothing.
  void VideoAdCallBack() override;
  void VideoAdCallBackTest(std::string_view testid) override;
  // Stores the price of every product of the shop table the list names (bridge_prices.h); a
  // product the shop does not sell is logged and skipped, so a price list can never overwrite
  // other profile values.
  void SDK_SetPrices(std::string_view key) override;
  // Makes the player id once: the one already stored, or `id` + "_" + a random number from 100 to
  // 998, stored as "useriddb".
  void setuserid(std::string_view id) override;
  // The running id counter: "wyid" on the first call, plus one on each call (not stored).
  int getwyid() override;
  // Four random numbers (0 to 10, 0 to 21, 0 to 32, 0 to 43) written one after the other, drawn
  // on the first call and kept for the run.
  std::string getwyids() override;
  std::string getBasedatas() override { return {}; }

  // The player id setuserid made; empty before.
  const std::string& useriddb() const { return useriddb_; }
  // The placement of the rewarded advert being shown; empty once its success has been routed.
  const std::string& lastid() const { return lastid_; }

 private:
  bool CanCallHost() const { return host_ != nullptr && !settings_.toapk; }
  bool IsShopProduct(std::string_view productId);
  // Runs a host callback's work; bad data it meets is logged as an error under `callback`.
  template <class Work>
  void Guarded(std::string_view callback, Work&& work);

  Host* host_;
  BridgeStore store_;
  UserData& user_;
  ConfigTables& tables_;
  sf::Random& random_;
  sf::Log& log_;
  BridgeSettings settings_;
  BridgeListener* listener_ = nullptr;
  ToastHook toast_;
  ClogHook clogHook_;

  bool first_ = true;
  std::string lastid_;
  bool isvideo_ = false;
  bool adexit_ = false;
  int wyid_ = 1;
  bool bgetwyid_ = true;
  std::string ra1_;
  bool bgetwyid2_ = true;
  std::string useriddb_;
};

}  // namespace sweetfall
