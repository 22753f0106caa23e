/*
 * Plays the phone's part with a little state: advert_ holds at most one card, pending_ the
 * callbacks waiting for a frame, and introduced_ whether the greeting has been sent. Requests from
 * the game change that state or write to the log, and Update is where answers go back. Both kinds
 * of advert open through CanOpenCard, so a new card cannot replace the one on screen.
 */
#include "app/host/desktop_host.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace sweetfall {

int AdvertCard::SecondsLeft() const {
  if (remaining <= 0) return 0;
  // Adding one tick less than a second before the division rounds up: a single tick left shows 1,
  // exactly two seconds show 2, and one tick more shows 3.
  return static_cast<int>((remaining + sf::kTicksPerSecond - 1) / sf::kTicksPerSecond);
}

DesktopHost::DesktopHost(sf::Log& log, DesktopHostSettings settings)
    : log_(log), settings_(std::move(settings)) {}

void DesktopHost::Connect(HostCallbacks* callbacks) {
  callbacks_ = callbacks;
  // A new connection starts afresh: the price list and user id will be sent again, and callbacks
  // queued for the former connection are dropped.
  introduced_ = false;
  pending_.clear();
}

void DesktopHost::Deliver(const Callback& callback) {
  if (callbacks_ != nullptr) callback(*callbacks_);
}

void DesktopHost::Update(sf::Ticks elapsed) {
  if (callbacks_ != nullptr && !introduced_) {
    // The flag is set even when both texts are empty, so a price list set after this point waits
    // for another Connect.
    introduced_ = true;
    if (!settings_.priceList.empty()) callbacks_->SDK_SetPrices(settings_.priceList);
    if (!settings_.platformUserId.empty()) callbacks_->setuserid(settings_.platformUserId);
  }

  // Callbacks queued while these run wait for the next frame.
  for (const Callback& callback : std::exchange(pending_, {})) Deliver(callback);

  if (!advert_) return;
  // The clamp makes the test for 0 below work when a frame overshoots: 10 ticks left and 16
  // elapsed give 0, not -6.
  advert_->remaining = std::max<sf::Ticks>(0, advert_->remaining - elapsed);
  if (advert_->kind == AdvertCard::Kind::Rewarded && advert_->remaining == 0) {
    // The card goes before the game is told, so that the callback may ask for another advert. With
    // the card still up, CanOpenCard would refuse it.
    advert_.reset();
    log_.Debug("DesktopHost: rewarded advert watched");
    Deliver([](HostCallbacks& game) { game.VideoAdCallBack(); });
  }
}

bool DesktopHost::CloseAdvert() {
  if (!advert_) return false;
  if (advert_->kind == AdvertCard::Kind::Interstitial && advert_->remaining > 0) return false;
  // A rewarded card may close at any moment. Its VideoAdCallBack is then never sent, because
  // Update sends it only for a card whose countdown reaches 0.
  if (advert_->kind == AdvertCard::Kind::Rewarded) {
    log_.Debug("DesktopHost: rewarded advert closed before its end");
  }
  advert_.reset();
  return true;
}

void DesktopHost::AndroidPay(std::string_view productKey, std::string_view storeProductId) {
  log_.Debug("DesktopHost: purchase of " + std::string(productKey) + " (" +
             std::string(storeProductId) + ") goes through");
  // The key is copied into a string because the callback runs in a later Update, when the text
  // behind the view may be gone.
  pending_.push_back(
      [key = std::string(productKey)](HostCallbacks& game) { game.PaySuccessCallBack(key); });
}

bool DesktopHost::CanOpenCard(std::string_view what) {
  const char* refusal = nullptr;
  if (advert_) {
    refusal = "another advert is on screen";
  } else if (settings_.adverts == DesktopAdverts::Unavailable) {
    refusal = "no advert is ready";
  } else if (settings_.adverts == DesktopAdverts::Fail) {
    refusal = "the advert failed to play";
  }
  if (refusal == nullptr) return true;
  log_.Debug("DesktopHost: " + std::string(what) + ": " + refusal);
  return false;
}

void DesktopHost::ShowAdVideo() {
  if (!CanOpenCard("rewarded advert")) return;
  advert_ = AdvertCard{AdvertCard::Kind::Rewarded, settings_.rewardedAdvertLength};
}

bool DesktopHost::isAdVideo() {
  // Only Unavailable is tested here. Under Fail the answer is still true, and the refusal comes
  // from ShowAdVideo, which logs it and queues no callback.
  return settings_.adverts != DesktopAdverts::Unavailable && !advert_;
}

void DesktopHost::ShowIns() {
  if (!CanOpenCard("interstitial advert")) return;
  // Update counts this delay down to 0 but leaves the card up; it takes CloseAdvert to remove it.
  advert_ = AdvertCard{AdvertCard::Kind::Interstitial, settings_.interstitialSkipDelay};
}

void DesktopHost::Praise() { log_.Debug("DesktopHost: rating request Praise"); }

void DesktopHost::haoping2() { log_.Debug("DesktopHost: rating request haoping2"); }

// A desktop has no mail application it could be sure of; the link goes to the log.
void DesktopHost::OpenURL(std::string_view url) {
  log_.Debug("DesktopHost: open " + std::string(url));
}

void DesktopHost::UpLog(std::string_view text) { log_.Debug("UpLog " + std::string(text)); }

void DesktopHost::UpDB(int level, std::string_view names, std::string_view /*names1*/) {
  log_.Debug(fmt::format("DesktopHost: leaderboard entry {} at level {} (no server to send it to)",
                         names, level));
}

void DesktopHost::DDB(std::string_view /*citycode*/) {
  log_.Debug("DesktopHost: no leaderboard server; the stored leaderboard stays");
}

}  // namespace sweetfall
