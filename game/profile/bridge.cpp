/*
 * Passes the game's requests to the host and the host's answers back to the game. Most outgoing
 * calls are gated by CanCallHost, which is false without a host or under toapk; each method then
 * decides whether to succeed locally, log or do nothing. Purchase and advert successes go on to
 * listener_ through Guarded. A rewarded advert is tied to its success only by lastid_, which
 * ShowVideoAd fills and VideoAdCallBack empties, while adexit_ links an advert start to the pause
 * and resume that follow.
 */
#include "game/profile/bridge.h"

#include <fmt/core.h>

#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/data_error.h"
#include "game/data/data_shop.h"
#include "game/profile/bridge_analytics.h"
#include "game/profile/bridge_prices.h"

namespace sweetfall {
namespace {

constexpr int kStartupJumpRuns = 3;
constexpr std::string_view kPriceBeforeHostReports = "$...";

}  // namespace

norvikcandysdk::norvikcandysdk(Host* host, Services services, BridgeSettings settings)
    : host_(host),
      store_(services.prefs),
      user_(services.user),
      tables_(services.tables),
      random_(services.random),
      log_(services.log),
      settings_(settings) {
  if (host_ != nullptr && settings_.desktopDevelopment) {
    throw std::invalid_argument("a desktop development build has no host side");
  }
  log_.Debug("~1");
  // Connecting comes last, so the host never gets a bridge whose settings were refused or whose
  // members are not yet set.
  if (host_ != nullptr) host_->Connect(this);
}

norvikcandysdk::~norvikcandysdk() {
  if (host_ != nullptr) host_->Connect(nullptr);
}

std::optional<int> norvikcandysdk::Start() {
  if (!first_) return std::nullopt;
  first_ = false;
  const int runs = store_.DB_fistgame();
  // The stored count settles at 3: a profile at 2 stores 3 and gets its last jump, and later runs
  // return here without writing.
  if (runs >= kStartupJumpRuns) return std::nullopt;
  store_.DB_fistgame(runs + 1);
  return user_.DB_PassLevel();
}

void norvikcandysdk::Pay(std::string_view PayKey, std::string_view googlePay) {
  // Tests the host itself, not CanCallHost, which is also false under toapk; with a host and toapk
  // set, neither branch runs and no success is reported.
  if (host_ == nullptr) {
    PaySuccessCallBack(PayKey);
  } else if (CanCallHost()) {
    host_->AndroidPay(PayKey, googlePay);
  }
}

std::string norvikcandysdk::GetPrice(std::string_view payKey) const {
  if (host_ == nullptr) return store_.DB_PriceWithoutHost(payKey);
  std::string price = store_.DB_Price(payKey);
  return price.empty() ? std::string(kPriceBeforeHostReports) : price;
}

bool norvikcandysdk::checkad() {
  if (settings_.toapk || host_ == nullptr || isvideo_) return true;
  // Only a positive answer is remembered; after a negative one the next call asks the host again.
  isvideo_ = host_->isAdVideo();
  return isvideo_;
}

void norvikcandysdk::ShowVideoAd(std::string_view key) {
  lastid_ = key;
  if (!checkad()) {
    if (toast_) toast_(kToastAdsLoading);
    return;
  }
  // This advert uses up the ready answer, so the next checkad has to ask the host afresh.
  isvideo_ = false;
  // Set before the host call, so a pause brought on by the advert is already reported as exitads.
  adexit_ = true;
  if (CanCallHost()) host_->ShowAdVideo();
}

void norvikcandysdk::ShowInterstitialAd(std::string_view /*local*/) {
  if (settings_.toapk) return;
  if (settings_.interstitialAdOpenNumber >= user_.DB_PassLevel()) return;
  if (user_.DB_QmbPayIsSuccess()) return;
  const std::int32_t now = user_.clock().GetNowTime();
  // Widened to 64 bits so the subtraction cannot overflow. With a last stamp of 1000, a request at
  // 1029 is dropped and one at 1030 goes through.
  if (std::int64_t{now} - store_.DB_adtimelastime() < kInterstitialPacingSeconds) return;
  store_.DB_adtimelastime(now);
  adexit_ = true;
  if (CanCallHost()) host_->ShowIns();
}

void norvikcandysdk::haoping1() {
  if (CanCallHost()) host_->Praise();
}

void norvikcandysdk::haoping2() {
  if (CanCallHost()) host_->haoping2();
}

void norvikcandysdk::OpenURL(std::string_view url) {
  if (CanCallHost()) {
    host_->OpenURL(url);
  } else {
    log_.Debug("OpenURL " + std::string(url));
  }
}

void norvikcandysdk::UpDB(int level, std::string_view names, std::string_view names1) {
  if (CanCallHost()) {
    host_->UpDB(level, names, names1);
  } else {
    log_.Debug(fmt::format("UpDB {} \"{}\" \"{}\"", level, names, names1));
  }
}

void norvikcandysdk::DDB(std::string_view citycode) {
  if (CanCallHost()) {
    host_->DDB(citycode);
  } else {
    log_.Debug(fmt::format("DDB \"{}\"", citycode));
  }
}

int norvikcandysdk::getDebug() { return CanCallHost() ? host_->vqgetdebug() : 1; }

void norvikcandysdk::UpdataALY(std::string_view text) {
  if (settings_.desktopDevelopment) {
    log_.Debug("UpdataALY" + std::string(text));
  } else if (CanCallHost()) {
    host_->UpLog(text);
  }
}

void norvikcandysdk::candylogs(int count, int over, sf::Ticks usetime) {
  UpdataALY(ExitCustomizeText(count, over, usetime));
}

void norvikcandysdk::clog(std::string_view name, std::string_view value) {
  if (clogHook_) clogHook_(name, value);
}

void norvikcandysdk::OnAppPause(std::string_view scene) {
  // The flag is left set here so the matching resume is also reported as an advert's. After one
  // advert the events run exitads, startads, and the next pause is a plain exit.
  clog(adexit_ ? kClogExitAds : kClogExit, scene);
}

void norvikcandysdk::OnAppResume(std::string_view scene) {
  clog(adexit_ ? kClogStartAds : kClogStart, scene);
  adexit_ = false;
}

// Catches sf::DataError only; any other exception passes on to the caller.
template <class Work>
void norvikcandysdk::Guarded(std::string_view callback, Work&& work) {
  try {
    std::forward<Work>(work)();
  } catch (const sf::DataError& error) {
    log_.Error(std::string(callback) + ": " + error.what());
  }
}

void norvikcandysdk::PaySuccessCallBack(std::string_view ID) {
  if (listener_ == nullptr) {
    log_.Error("PaySuccessCallBack: no store manager for " + std::string(ID));
    return;
  }
  Guarded("PaySuccessCallBack", [&] { listener_->ResultPay(ID); });
}

void norvikcandysdk::VideoAdCallBack() {
  // The key is taken out before the listener runs, so a repeated callback finds it empty, and an
  // advert the listener starts in turn keeps its own new key.
  const std::string key = std::exchange(lastid_, {});
  if (listener_ == nullptr || key.empty()) return;
  Guarded("VideoAdCallBack", [&] { listener_->VideoCallBack(key); });
}

void norvikcandysdk::VideoAdCallBackTest(std::string_view testid) {
  lastid_ = testid;
  VideoAdCallBack();
}

bool norvikcandysdk::IsShopProduct(std::string_view productId) {
  return !tables_.Instance<DataShop>().GetKeyAndType(productId).empty();
}

void norvikcandysdk::SDK_SetPrices(std::string_view key) {
  // One guard covers the whole list: a DataError ends the loop, and prices stored before it stay
  // stored.
  Guarded("SDK_SetPrices", [&] {
    for (const ProductPrice& price : ParsePriceList(key)) {
      if (IsShopProduct(price.productId)) {
        store_.DB_Price(price.productId, price.price);
      } else {
        log_.Debug("SDK_SetPrices: no shop row sells " + price.productId);
      }
    }
  });
}

void norvikcandysdk::setuserid(std::string_view id) {
  std::string stored = store_.DB_useriddb();
  if (stored.empty()) {
    // An id of "abc" with a draw of 417 becomes "abc_417"; once that is stored, the id passed in
    // is ignored.
    stored = std::string(id) + "_" + std::to_string(random_.Range(100, 999));
    store_.DB_useriddb(stored);
  }
  useriddb_ = std::move(stored);
}

int norvikcandysdk::getwyid() {
  // The store is read once and the count then lives in memory, so a stored 0 gives 1, 2, 3 on
  // successive calls.
  if (bgetwyid_) {
    wyid_ = store_.DB_wyid();
    bgetwyid_ = false;
  }
  // At the largest int the counter stays put instead of overflowing.
  if (wyid_ < std::numeric_limits<int>::max()) ++wyid_;
  return wyid_;
}

std::string norvikcandysdk::getwyids() {
  if (bgetwyid2_) {
    // The draws are joined without padding or separators, so the length varies from 4 to 8 digits:
    // 7, 0, 15 and 42 give "701542".
    for (const int end : {11, 22, 33, 44}) ra1_ += std::to_string(random_.Range(0, end));
    bgetwyid2_ = false;
  }
  return ra1_;
}

}  // namespace sweetfall
