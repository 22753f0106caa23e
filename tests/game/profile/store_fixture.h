#pragma once
// The store manager and the bridge over a profile in memory, a small shop table of their own, a
// seeded random source and a host that records what it is asked (or no host at all).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/data/config_tables.h"
#include "game/data/my_data.h"
#include "game/profile/bridge.h"
#include "game/profile/host.h"
#include "game/profile/pay_manager.h"
#include "game/profile/rewards_show.h"
#include "tests/game/profile/profile_fixture.h"
#include "tests/support/level_fixture.h"

namespace sweetfall::testing {

// Rows: what each pays out of Reward00 (coins) to Reward09 (hours of infinite lives), and its
// store product id.
inline constexpr std::string_view kTestShopTable =
    "Packs\n"
    "PayKey|Reward00|Reward01|Reward02|Reward03|Reward04|Reward05|Reward06|Reward07|Reward08|"
    "Reward09|GooglePay\n"
    "Coins500Lives2|500|0|0|0|0|0|0|2|0|0|test.coins500\n"
    "EveryKind|600|1|2|3|4|5|6|7|8|9|test.every.kind\n"
    "SomeBelowOne|-5|0|3|0|-1|0|0|0|0|0|test.some.below.one\n"
    "NotANumber|ten|0|0|0|0|0|0|0|0|0|test.not.a.number";

// Answers as told and writes down every call, for example "AndroidPay Coins500Lives2
// test.coins500" or "UpLog <text>".
class RecordingHost final : public Host {
 public:
  void Connect(HostCallbacks* callbacks) override { connected = callbacks; }
  void AndroidPay(std::string_view productKey, std::string_view storeProductId) override {
    calls.push_back("AndroidPay " + std::string(productKey) + " " + std::string(storeProductId));
  }
  void ShowAdVideo() override { calls.emplace_back("ShowAdVideo"); }
  bool isAdVideo() override {
    calls.emplace_back("isAdVideo");
    return advertReady;
  }
  void ShowIns() override { calls.emplace_back("ShowIns"); }
  void Praise() override { calls.emplace_back("Praise"); }
  void haoping2() override { calls.emplace_back("haoping2"); }
  void OpenURL(std::string_view url) override { calls.emplace_back("OpenURL " + std::string(url)); }
  int vqgetdebug() override {
    calls.emplace_back("vqgetdebug");
    return debugAnswer;
  }
  void UpLog(std::string_view text) override { calls.push_back("UpLog " + std::string(text)); }
  void UpDB(int level, std::string_view names, std::string_view names1) override {
    calls.push_back("UpDB " + std::to_string(level) + " " + std::string(names) + "," +
                    std::string(names1));
  }
  void DDB(std::string_view citycode) override { calls.push_back("DDB " + std::string(citycode)); }

  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  HostCallbacks* connected = nullptr;
  bool advertReady = true;
  int debugAnswer = 0;
  std::vector<std::string> calls;
};

// Keeps what it was asked to show.
class RecordingPresenter final : public RewardPresenter {
 public:
  void RewardShow(const RewardShowPlan& plan) override { shows.push_back(plan); }
  void RefreshAnim(sf::Ticks duration) override { countUps.push_back(duration); }

  std::vector<RewardShowPlan> shows;
  std::vector<sf::Ticks> countUps;
};

class StoreTest : public ProfileTest {
 protected:
  StoreTest() { data_.WriteTable("DataShop", kTestShopTable); }

  // Makes the bridge (over `host`, which may be nullptr) and the store manager; the host is
  // the fixture's recording host unless told otherwise.
  void MakeStore(Host* host, BridgeSettings settings = {}) {
    pay_.reset();
    bridge_.reset();  // the old bridge disconnects from the host before the new one connects
    bridge_ = std::make_unique<norvikcandysdk>(
        host, norvikcandysdk::Services{store_, user_, tables_, random_, log_}, settings);
    bridge_->SetToast([this](std::string_view text) { toasts_.emplace_back(text); });
    bridge_->SetClogHook([this](std::string_view name, std::string_view value) {
      events_.emplace_back(name, value);
    });
    pay_ = std::make_unique<PayManager>(*bridge_, tables_, user_, random_, log_);
    pay_->SetRewardPresenter(&presenter_);
  }
  void MakeStoreWithHost(BridgeSettings settings = {}) { MakeStore(&host_, settings); }

  bool LogHas(std::string_view line) const { return sink_.Contains(line); }

  TempDataFolder data_;
  MyData myData_{data_.root()};
  ConfigTables tables_{myData_, log_};
  sf::Random random_{7};
  RecordingHost host_;
  RecordingPresenter presenter_;
  std::vector<std::string> toasts_;
  std::unique_ptr<norvikcandysdk> bridge_;
  std::unique_ptr<PayManager> pay_;
};

}  // namespace sweetfall::testing
