// The desktop host: purchases that go through on the next frame, the rewarded advert's countdown,
// the interstitial card, the settings that make adverts unavailable or fail, and the whole way
// from an advert request through the bridge to the profile.

#include "app/host/desktop_host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/host/desktop_prices.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "game/data/data_shop.h"
#include "tests/game/profile/store_fixture.h"

namespace sweetfall {
namespace {

using Strings = std::vector<std::string>;

// Steps a host through fixed frames of 1/60 s as the frame loop counts them, so that 60 frames
// make exactly one second.
class Frames {
 public:
  explicit Frames(DesktopHost& host) : host_(host) {}
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i, ++frame_) {
      // Each step is the difference between two neighbouring frame times, so any rounding in
      // single steps cancels over a run. The counter carries on between calls, which makes three
      // calls of Step() equal to one Step(3).
      host_.Update(sf::TimeAtFrame(frame_ + 1) - sf::TimeAtFrame(frame_));
    }
  }
  void Seconds(int seconds) { Step(seconds * sf::kStepsPerSecond); }

 private:
  // Held by reference, so the host must outlive this object; the fixtures declare the host first.
  DesktopHost& host_;
  std::int64_t frame_ = 0;
};

// Writes down every callback, for example "PaySuccessCallBack BigPack_1" or "VideoAdCallBack".
class RecordingGame final : public HostCallbacks {
 public:
  // Callbacks are stored as text in order of arrival, so one comparison checks which calls came,
  // their arguments, their order and that there were no others.
  void PaySuccessCallBack(std::string_view ID) override {
    calls.push_back("PaySuccessCallBack " + std::string(ID));
  }
  void VideoAdCallBack() override { calls.emplace_back("VideoAdCallBack"); }
  void VideoAdCallBackTest(std::string_view testid) override {
    calls.push_back("VideoAdCallBackTest " + std::string(testid));
  }
  void SDK_SetPrices(std::string_view key) override {
    calls.push_back("SDK_SetPrices " + std::string(key));
  }
  void setuserid(std::string_view id) override { calls.push_back("setuserid " + std::string(id)); }
  int getwyid() override { return 0; }
  std::string getwyids() override { return {}; }
  std::string getBasedatas() override { return {}; }

  // Hands over the calls so far and leaves the list empty, so the next check sees only newer ones.
  Strings Take() { return std::exchange(calls, {}); }

  Strings calls;
};

// Connects a recording game to a host and clears the opening traffic, so a test's recorded calls
// come from its own actions.
class DesktopHostTest : public ::testing::Test {
 protected:
  DesktopHostTest() {
    log_.AddSink(sink_);
    host_.Connect(&game_);
    // The host sends prices and the user id on the first frame after connecting. This frame lets
    // them through and Take() drops them.
    frames_.Step();
    game_.Take();
  }

  // Declaration order matters: the host is built from the log and the frame stepper from the host.
  // The sink comes first, so it is destroyed after the log it was added to.
  sf::MemoryLogSink sink_;
  sf::Log log_;
  RecordingGame game_;
  DesktopHost host_{log_};
  Frames frames_{host_};
};

TEST_F(DesktopHostTest, APurchaseGoesThroughOnTheNextFrameNotInsideTheCall) {
  host_.AndroidPay("BigPack_1", "sweetfall.coins.small");
  EXPECT_TRUE(game_.calls.empty());
  frames_.Step();
  EXPECT_EQ(game_.Take(), (Strings{"PaySuccessCallBack BigPack_1"}));
  // A further frame shows that the purchase is reported once, not on each update.
  frames_.Step();
  EXPECT_TRUE(game_.calls.empty());
}

TEST_F(DesktopHostTest, ARewardedAdvertCountsDownThenReportsWatched) {
  ASSERT_TRUE(host_.isAdVideo());
  host_.ShowAdVideo();
  ASSERT_TRUE(host_.advert().has_value());
  EXPECT_EQ(host_.advert()->kind, AdvertCard::Kind::Rewarded);
  EXPECT_EQ(host_.advert()->SecondsLeft(), 3);
  EXPECT_FALSE(host_.isAdVideo()) << "one card at a time";

  std::vector<int> shown;
  // Runs 179 of the 180 frames, one short of the three seconds, so the card is still there to be
  // read after each step. Only changes of the displayed number are recorded, which is why three
  // entries cover the whole run.
  for (int frame = 0; frame < 3 * 60 - 1; ++frame) {
    frames_.Step();
    if (shown.empty() || shown.back() != host_.advert()->SecondsLeft()) {
      shown.push_back(host_.advert()->SecondsLeft());
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{3, 2, 1}));
  EXPECT_TRUE(game_.calls.empty()) << "not before the countdown has run out";

  // Frame 180 ends the countdown: the card goes, the reward callback arrives and another advert
  // may be shown.
  frames_.Step();
  EXPECT_FALSE(host_.advert().has_value());
  EXPECT_EQ(game_.Take(), (Strings{"VideoAdCallBack"}));
  EXPECT_TRUE(host_.isAdVideo());
}

TEST_F(DesktopHostTest, ARewardedAdvertClosedEarlyRewardsNothing) {
  host_.ShowAdVideo();
  frames_.Seconds(1);
  EXPECT_TRUE(host_.CloseAdvert());
  // Five seconds is longer than the two that were left, so a countdown still running behind the
  // closed card would be noticed.
  frames_.Seconds(5);
  EXPECT_TRUE(game_.calls.empty());
  EXPECT_FALSE(host_.CloseAdvert()) << "nothing left to close";
}

// Closing is refused after one second and accepted after two. Unlike the rewarded card, this one
// stays up when its countdown reaches 0 and waits for CloseAdvert.
TEST_F(DesktopHostTest, AnInterstitialCanBeSkippedOnlyAfterItsDelay) {
  host_.ShowIns();
  ASSERT_TRUE(host_.advert().has_value());
  EXPECT_EQ(host_.advert()->kind, AdvertCard::Kind::Interstitial);
  frames_.Seconds(1);
  EXPECT_FALSE(host_.CloseAdvert());
  frames_.Seconds(1);
  EXPECT_EQ(host_.advert()->SecondsLeft(), 0);
  EXPECT_TRUE(host_.CloseAdvert());
  EXPECT_FALSE(host_.advert().has_value());
  EXPECT_TRUE(game_.calls.empty()) << "an interstitial rewards nothing";
}

// The two settings differ in what isAdVideo reports: Unavailable says no beforehand, while Fail
// says yes and then shows nothing. One host goes through both and back to Watch, so the setting
// can be changed while it runs.
TEST_F(DesktopHostTest, UnavailableAndFailingAdvertsNeverShowACardOrReward) {
  struct Case {
    DesktopAdverts adverts;
    bool ready;
  };
  for (const Case c :
       {Case{DesktopAdverts::Unavailable, false}, Case{DesktopAdverts::Fail, true}}) {
    SCOPED_TRACE(static_cast<int>(c.adverts));
    host_.SetAdverts(c.adverts);
    EXPECT_EQ(host_.isAdVideo(), c.ready);
    host_.ShowAdVideo();
    host_.ShowIns();
    EXPECT_FALSE(host_.advert().has_value());
    // Ten seconds outlasts the three-second countdown, so a reward that was merely delayed would
    // still be caught.
    frames_.Seconds(10);
    EXPECT_TRUE(game_.calls.empty());
  }
  host_.SetAdverts(DesktopAdverts::Watch);
  EXPECT_TRUE(host_.isAdVideo());
}

TEST_F(DesktopHostTest, AnalyticsTextsAndRatingRequestsGoToTheLog) {
  host_.UpLog("Type1:LevelData|State:过|level:3|");
  host_.Praise();
  EXPECT_TRUE(sink_.Contains("UpLog Type1:LevelData|State:过|level:3|"));
  EXPECT_TRUE(sink_.Contains("DesktopHost: rating request Praise"));
  EXPECT_EQ(host_.vqgetdebug(), 1);
}

TEST_F(DesktopHostTest, TheLeaderboardHasNoServerAndCallsNothingBack) {
  host_.UpDB(42, "Kim", "");
  host_.DDB("");
  // Callbacks such as a purchase arrive on a later frame, so frames must pass before an empty call
  // list proves anything.
  frames_.Step(2);
  EXPECT_TRUE(
      sink_.Contains("DesktopHost: leaderboard entry Kim at level 42 (no server to send it to)"));
  EXPECT_TRUE(sink_.Contains("DesktopHost: no leaderboard server; the stored leaderboard stays"));
  EXPECT_TRUE(game_.calls.empty());
}

TEST(DesktopHostIntroductionTest, PricesAndTheUserIdAreSentOnTheFirstFrameAfterConnecting) {
  sf::Log log;
  RecordingGame game;
  DesktopHost host(log,
                   DesktopHostSettings{.priceList = "coins.small#$0.99", .platformUserId = "me"});
  Frames frames(host);
  // A frame before connecting must not use up the introduction. The two frames afterwards must
  // bring exactly one pair of calls, prices first and then the user id.
  frames.Step();
  host.Connect(&game);
  EXPECT_TRUE(game.calls.empty());
  frames.Step(2);
  EXPECT_EQ(game.Take(), (Strings{"SDK_SetPrices coins.small#$0.99", "setuserid me"}));
}

// The desktop host under the real bridge and store manager.
class DesktopStoreTest : public testing::StoreTest {
 protected:
  // The store is made on the desktop host, and one frame then lets the host deliver its prices and
  // user id before a test begins.
  DesktopStoreTest() {
    MakeStore(&desktop_);
    frames_.Step();
  }
  // The bridge goes before the host it is connected to.
  ~DesktopStoreTest() override {
    // Members of this class are destroyed before those of its base, so without these resets the
    // inherited bridge would outlive desktop_.
    pay_.reset();
    bridge_.reset();
  }

  DesktopHost desktop_{log_};
  Frames frames_{desktop_};
};

TEST_F(DesktopStoreTest, AWatchedFreeLiveAdvertFillsTheLivesWhenItsCountdownEnds) {
  // Filling the lives to 5 and taking 2 leaves 3. The count must still be 3 after 179 frames and
  // return to 5 on the 180th.
  user_.AddLoveFull();
  user_.DelLoveCount(2);
  ASSERT_TRUE(pay_->PD_CanShowVideoAd());
  pay_->ShowVideoAd("FreeLive");
  frames_.Step(3 * 60 - 1);
  EXPECT_EQ(user_.GetUserLoveCount(), 3);
  frames_.Step();
  EXPECT_EQ(user_.GetUserLoveCount(), 5);
  EXPECT_FALSE(store_.GetString("useriddb").empty()) << "the host sent its user id";
}

// The request is made even though the check has already said no: the player gets a toast and no
// advert card opens.
TEST_F(DesktopStoreTest, UnavailableAdvertsShowTheLoadingToast) {
  desktop_.SetAdverts(DesktopAdverts::Unavailable);
  EXPECT_FALSE(pay_->PD_CanShowVideoAd());
  pay_->ShowVideoAd("FreeLive");
  EXPECT_EQ(toasts_, (std::vector<std::string>{"ADS is loading..."}));
  EXPECT_FALSE(desktop_.advert().has_value());
}

TEST_F(DesktopStoreTest, APurchaseIsGrantedOnTheFrameAfterItStarts) {
  pay_->Pay("Coins500Lives2");
  // The balance is still the initial 1000 right after the call; the 500 coins are added on the
  // next frame, giving 1500.
  EXPECT_EQ(user_.DB_Coin(), 1000);
  frames_.Step();
  EXPECT_EQ(user_.DB_Coin(), 1500);
  EXPECT_TRUE(user_.DB_QmbPayIsSuccess());
}

// The desktop host with the price list the window gives it, under the real bridge.
class DesktopPricesTest : public testing::StoreTest {
 protected:
  DesktopPricesTest() {
    // The price list must be set before the first frame with a connected bridge, because that is
    // when the host sends it.
    desktop_.SetPriceList(app::DesktopPriceList(tables_.Instance<DataShop>()));
    MakeStore(&desktop_);
    frames_.Step();
  }
  ~DesktopPricesTest() override {
    pay_.reset();
    bridge_.reset();
  }

  DesktopHost desktop_{log_};
  Frames frames_{desktop_};
};

TEST_F(DesktopPricesTest, EveryStoreProductHasAPriceOnceTheHostHasAnswered) {
  const DataShop& shop = tables_.Instance<DataShop>();
  // Without this check an empty shop table would pass, as the loop would have nothing to test.
  ASSERT_FALSE(shop.dDataObj().empty());
  for (const auto& row : shop.dDataObj()) {
    const std::string& product = row[DataShopType::GooglePay];
    SCOPED_TRACE(product);
    const std::string price = pay_->GetPrice(product);
    EXPECT_EQ(price.front(), '$');
    // "$..." also begins with a dollar sign, so the check above would accept it; this one insists
    // on a different text.
    EXPECT_NE(price, "$...");
  }
}

}  // namespace
}  // namespace sweetfall
