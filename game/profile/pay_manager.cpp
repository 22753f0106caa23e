/*
 * Connects the platform bridge to the player's profile: requests go out through the bridge, and
 * its answers come back through ResultPay and VideoCallBack. A paid shop row becomes a reward list
 * in GetRewardList, which Reward grants to the profile before anything is shown. Level starts,
 * wins and losses go out as analytics texts for the selected level.
 */
#include "game/profile/pay_manager.h"

#include <optional>
#include <string>

#include "game/data/data_shop.h"
#include "game/profile/bridge_analytics.h"

namespace sweetfall {

PayManager::PayManager(norvikcandysdk& bridge, ConfigTables& tables, UserData& user,
                       sf::Random& random, sf::Log& log, PaySettings settings)
    : bridge_(bridge),
      tables_(tables),
      user_(user),
      random_(random),
      log_(log),
      settings_(settings) {
  // Registered in the body, when every member is already initialised, so a callback finds a
  // complete object.
  bridge_.SetListener(this);
}

PayManager::~PayManager() { bridge_.SetListener(nullptr); }

void PayManager::Pay(std::string_view PayKey) {
  log_.Debug("PayKey = " + std::string(PayKey));
  const std::string& googlePay =
      tables_.Instance<DataShop>().GetKeyAndType(PayKey, DataShopType::GooglePay);
  log_.Debug("googlePay = " + googlePay);
  bridge_.Pay(PayKey, googlePay);
}

void PayManager::ResultPay(std::string_view ID) {
  user_.DB_QmbPayIsSuccess(true);
  log_.Debug(ID);
  // A row missing from the shop table throws here, so the paid listener hears only of rows that
  // were granted.
  SendReward_ShopKey(ID, true);
  // A copy, so that a listener replacing itself is not destroyed while it runs.
  if (PaidListener paid = paid_) paid(ID);
}

bool PayManager::PD_CanShowVideoAd() {
  return bridge_.settings().desktopDevelopment || bridge_.checkad();
}

void PayManager::ShowVideoAd(std::string_view key) {
  if (bridge_.settings().desktopDevelopment) {
    // Runs the callback inside this call, so a panel must have registered its receiver before
    // asking for the advert.
    VideoCallBack(key);
  } else {
    bridge_.ShowVideoAd(key);
  }
}

void PayManager::VideoCallBack(std::string_view key) {
  const std::optional<AdvertRoute> route = RouteOfPlacement(key);
  if (route == AdvertRoute::FreeLive) {
    // Needs no receiver: the lives are filled even if the panel that asked has closed.
    user_.AddLoveFull();
  } else if (!route || !adverts_.Deliver(*route, key)) {
    log_.Debug("VideoCallBack: nothing waits for " + std::string(key));
  }
}

void PayManager::ShowInterstitialAd() { bridge_.ShowInterstitialAd(kInterstitialWin); }

void PayManager::EnterGame() {
  bridge_.UpdataALY(LevelDataText(kLevelStarted, user_.DB_SelectLevel()));
}

void PayManager::GameWin() { bridge_.UpdataALY(LevelDataText(kLevelWon, user_.DB_SelectLevel())); }

void PayManager::GameLose() {
  bridge_.UpdataALY(LevelDataText(kLevelLost, user_.DB_SelectLevel()));
}

RewardControl PayManager::GetRewardList(std::string_view id) {
  const DataShop& shop = tables_.Instance<DataShop>();
  RewardControl rewards;
  for (int type = 0; type < kRewardTypeCount; ++type) {
    // Relies on the reward columns being consecutive in DataShopType: type 3 reads the column
    // three after Reward00.
    const auto column = static_cast<DataShopType>(static_cast<int>(DataShopType::Reward00) + type);
    const std::int32_t count = shop.GetKeyAndType_Int(id, column);
    if (count > 0) rewards.Add(type, count);
  }
  return rewards;
}

void PayManager::Reward(RewardControl& rewardControl, bool anim) {
  // Granting must come before planning, because PlanRewardShow removes the coin pair from this
  // same list and the coins would otherwise never reach the profile.
  for (std::size_t i = 0; i < rewardControl.ltype.size(); ++i) {
    GrantReward(user_, rewardControl.ltype[i], rewardControl.lnum[i]);
  }
  if (anim) {
    // Planned even without a presenter, so that a run draws the same random numbers headless.
    const RewardShowPlan plan = PlanRewardShow(rewardControl, random_);
    if (presenter_ != nullptr) presenter_->RewardShow(plan);
  } else if (presenter_ != nullptr) {
    presenter_->RefreshAnim(kCoinCountUpTicks);
  }
}

void PayManager::SendReward_ShopKey(std::string_view shopKey, bool anim) {
  RewardControl rewards = GetRewardList(shopKey);
  Reward(rewards, anim);
}

}  // namespace sweetfall
