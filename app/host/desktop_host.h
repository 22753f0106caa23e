#pragma once
// The host side on a desktop computer, standing in for the phone's: purchases go through at once,
// a rewarded advert is a card with a short countdown that counts as watched when it runs out, an
// interstitial advert is a card the player skips, and rating requests and analytics texts go to
// the log. A setting makes adverts unavailable or makes every advert fail.
//
// Callbacks reach the game only from Update, which the window calls once per frame on the main
// loop: a purchase goes through on the next Update, a rewarded advert reports on the Update in
// which its countdown runs out, and the price list and the platform user id are sent on the first
// Update after the bridge connects.
//
// Drawing: while advert() holds a card, the window draws it over the game (the countdown from
// SecondsLeft()) and passes the player's close button to CloseAdvert(). The host only keeps the
// state.
//
// Lifetime: the host must outlive the bridge connected to it. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "game/profile/host.h"

namespace sweetfall {

enum class DesktopAdverts {
  Watch,        // adverts are ready; a rewarded one counts as watched when its countdown ends
  Unavailable,  // no advert is ever ready
  Fail,         // adverts report ready, but every one fails to play and rewards nothing
};

struct DesktopHostSettings {
  DesktopAdverts adverts = DesktopAdverts::Watch;
  sf::Ticks rewardedAdvertLength = 3 * sf::kTicksPerSecond;
  sf::Ticks interstitialSkipDelay = 2 * sf::kTicksPerSecond;
  // Sent through SDK_SetPrices when not empty ("productId#price|...").
  std::string priceList;
  // Sent through setuserid when not empty.
  std::string platformUserId = "desktop";
  // The answer to vqgetdebug: 0 removes the developer overlay.
  int debugOverlay = 1;
};

// The advert card on screen.
struct AdvertCard {
  enum class Kind { Rewarded, Interstitial };
  Kind kind;
  // Rewarded: time until it counts as watched. Interstitial: time until it can be skipped (0
  // once it can).
  sf::Ticks remaining;

  // `remaining` in whole seconds, rounded up: the countdown the card shows.
  int SecondsLeft() const;
};

class DesktopHost final : public Host {
 public:
  explicit DesktopHost(sf::Log& log, DesktopHostSettings settings = {});

  // The price list sent through SDK_SetPrices when the bridge connects (or on the next Update,
  // if it has connected and not been told yet).
  void SetPriceList(std::string priceList) { settings_.priceList = std::move(priceList); }
  // Changes whether adverts are ready or fail from now on; a card on screen plays on.
  void SetAdverts(DesktopAdverts adverts) { settings_.adverts = adverts; }

  // One frame of `elapsed` game time: delivers the callbacks that are due and runs the card's
  // countdown.
  void Update(sf::Ticks elapsed);

  const std::optional<AdvertCard>& advert() const { return advert_; }
  // The player closes the card. A rewarded advert closed before its countdown ends rewards
  // nothing; an interstitial closes only once its skip delay has passed. False when nothing
  // closed.
  bool CloseAdvert();

  void Connect(HostCallbacks* callbacks) override;
  void AndroidPay(std::string_view productKey, std::string_view storeProductId) override;
  void ShowAdVideo() override;
  // Ready unless adverts are unavailable or a card is already on screen.
  bool isAdVideo() override;
  void ShowIns() override;
  void Praise() override;
  void haoping2() override;
  void OpenURL(std::string_view url) override;
  int vqgetdebug() override { return settings_.debugOverlay; }
  void UpLog(std::string_view text) override;
  // No leaderboard server stands behind the desktop: the upload is logged, and the download
  // leaves the profile's leaderboard text as it is (the game shows its built-in board when
  // that is empty).
  void UpDB(int level, std::string_view names, std::string_view names1) override;
  void DDB(std::string_view citycode) override;

 private:
  using Callback = std::function<void(HostCallbacks&)>;

  // Whether a new card may open; logs why not.
  bool CanOpenCard(std::string_view what);
  void Deliver(const Callback& callback);

  sf::Log& log_;
  DesktopHostSettings settings_;
  HostCallbacks* callbacks_ = nullptr;
  bool introduced_ = false;  // the price list and user id have been sent
  std::vector<Callback> pending_;
  std::optional<AdvertCard> advert_;
};

}  // namespace sweetfall
