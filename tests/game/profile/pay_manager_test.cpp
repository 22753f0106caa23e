// The store manager: purchases from start to grant, rewarded adverts from the request to the
// panel still waiting for them, and the level analytics texts.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/data_error.h"
#include "game/profile/bridge_ad_routes.h"
#include "tests/game/profile/store_fixture.h"

namespace sweetfall {
namespace {

using testing::StoreTest;
using Strings = std::vector<std::string>;

// Receivers made by Receive all append to received_, so a test sees which keys arrived and in what
// order, whichever route they came through.
class PayManagerTest : public StoreTest {
 protected:
  // Registers a receiver for `route` that writes down each key it gets.
  AdvertReceivers::Registration Receive(AdvertRoute route) {
    // The returned Registration has to be kept in a variable: the receiver lasts only as long as
    // that object does.
    return pay_->adverts().Register(route,
                                    [this](std::string_view key) { received_.emplace_back(key); });
  }

  Strings received_;
};

// The recording host only notes the AndroidPay call, so the purchase stays open until the test
// itself plays the host's part and calls PaySuccessCallBack.
TEST_F(PayManagerTest, APurchaseGrantsItsRowOnlyWhenTheHostReportsSuccess) {
  MakeStoreWithHost();
  pay_->Pay("Coins500Lives2");
  EXPECT_TRUE(LogHas("PayKey = Coins500Lives2"));
  EXPECT_TRUE(LogHas("googlePay = test.coins500"));
  // TakeCalls empties the record as it returns it, so each check sees only the calls made since
  // the last one.
  EXPECT_EQ(host_.TakeCalls(), (Strings{"AndroidPay Coins500Lives2 test.coins500"}));
  EXPECT_EQ(user_.DB_Coin(), 1000) << "nothing before the host calls back";
  EXPECT_FALSE(user_.DB_QmbPayIsSuccess());

  host_.connected->PaySuccessCallBack("Coins500Lives2");
  // The starting 1000 coins plus the row's 500 make 1500. The coins take no slot in the show, so
  // the row's two lives fill the only one.
  EXPECT_EQ(user_.DB_Coin(), 1500);
  EXPECT_TRUE(user_.DB_QmbPayIsSuccess());
  ASSERT_EQ(presenter_.shows.size(), 1u) << "a purchase is granted with its show";
  EXPECT_EQ(presenter_.shows[0].slots.size(), 1u);
}

// With nobody to ask, Pay grants before it returns: 1000 + 600 coins, and six of PlayPropsSkill_2,
// which is reward type 6.
TEST_F(PayManagerTest, WithoutAHostAPurchaseSucceedsAtOnce) {
  MakeStore(nullptr);
  pay_->Pay("EveryKind");
  EXPECT_EQ(user_.DB_Coin(), 1600);
  EXPECT_EQ(user_.DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_2), 6);
  EXPECT_TRUE(user_.DB_QmbPayIsSuccess());
}

TEST_F(PayManagerTest, PayingForARowTheShopDoesNotHaveIsADataError) {
  MakeStoreWithHost();
  EXPECT_THROW(pay_->Pay("NoSuchRow"), sf::DataError);
  // The empty record shows that the row is looked up before the host is asked for any payment.
  EXPECT_TRUE(host_.TakeCalls().empty());
}

// Pay lets a DataError out to its caller, but PaySuccessCallBack is entered from the host, so the
// same kind of failure ends there as an error line. "NotANumber" is a row that exists, with "ten"
// as its coin count.
TEST_F(PayManagerTest, AHostReportingAnUnknownOrBrokenRowGetsAnErrorLineNotACrash) {
  MakeStoreWithHost();
  for (const char* id : {"NoSuchRow", "NotANumber"}) {
    SCOPED_TRACE(id);
    // Without clearing, an error line from the previous id could satisfy the checks for this one.
    sink_.Clear();
    host_.connected->PaySuccessCallBack(id);
    ASSERT_FALSE(sink_.entries().empty());
    EXPECT_EQ(sink_.entries().back().level, sf::LogLevel::Error);
    EXPECT_NE(sink_.entries().back().line.find("PaySuccessCallBack"), std::string::npos);
  }
  EXPECT_EQ(user_.DB_Coin(), 1000);
}

TEST_F(PayManagerTest, EachPlacementReachesItsOwnReceiver) {
  MakeStoreWithHost();
  struct Case {
    const char* key;
    std::optional<AdvertRoute> route;
  };
  const Case cases[] = {
      {"FreeReward2", AdvertRoute::FreeReward},
      {"SignDayVideo", AdvertRoute::SignDayVideo},
      {"StarBox", AdvertRoute::StarBox},
      {"KeyBox", AdvertRoute::KeyBox},
      {"LevelBox", AdvertRoute::LevelBox},
      {"PLay", AdvertRoute::PLay},
      {"LoseBuyStep", AdvertRoute::LoseBuyStep},
      {"WinAd", AdvertRoute::WinAd},
      {"AdFreeC_Skill", AdvertRoute::AdFreeC_Skill},
      {"FreeLive", AdvertRoute::FreeLive},
      {"Play", std::nullopt},
      {"", std::nullopt},
  };
  // Keys are matched by case: "PLay" has a route while "Play" has none. Several keys can share one
  // route, as FreeReward1 and FreeReward2 do.
  for (const Case& c : cases) EXPECT_EQ(RouteOfPlacement(c.key), c.route) << c.key;

  const auto routes = {AdvertRoute::FreeReward, AdvertRoute::StarBox, AdvertRoute::WinAd};
  // The vector keeps the registrations alive to the end of the test; as temporaries they would end
  // at once and nothing would be received.
  std::vector<AdvertReceivers::Registration> open;
  for (const AdvertRoute route : routes) open.push_back(Receive(route));
  // Each advert is finished before the next one starts. The receiver gets the full key, so
  // "FreeReward1" arrives as such and not merely as its route.
  for (const char* key : {"FreeReward1", "KeyBox", "StarBox", "WinAd", "Unknown"}) {
    pay_->ShowVideoAd(key);
    host_.connected->VideoAdCallBack();
  }
  EXPECT_EQ(received_, (Strings{"FreeReward1", "StarBox", "WinAd"}))
      << "the key box panel is not open, and an unknown key goes nowhere";
}

TEST_F(PayManagerTest, AnAdvertThatEndsAfterItsPanelClosedGrantsNothing) {
  MakeStoreWithHost();
  {
    // The inner block ends this registration before the host reports success, so the callback
    // finds no receiver for the route.
    AdvertReceivers::Registration offer = Receive(AdvertRoute::LoseBuyStep);
    pay_->ShowVideoAd(kPlacementLoseBuyStep);
  }  // the extra-moves offer closes while the advert plays
  host_.connected->VideoAdCallBack();
  EXPECT_TRUE(received_.empty());

  AdvertReceivers::Registration reopened = Receive(AdvertRoute::LoseBuyStep);
  // A receiver is open again, so only a placement still remembered from the first advert could
  // reach it. The first callback used it up although nobody was listening.
  host_.connected->VideoAdCallBack();
  EXPECT_TRUE(received_.empty()) << "the late success was spent, not kept for the next panel";
}

TEST_F(PayManagerTest, OneWatchedAdvertRewardsOnceEvenIfTheHostRepeatsItself) {
  MakeStoreWithHost();
  AdvertReceivers::Registration winPanel = Receive(AdvertRoute::WinAd);
  pay_->ShowVideoAd(kPlacementWinAd);
  host_.connected->VideoAdCallBack();
  // The first callback has already spent the placement, so this one has nothing to reward.
  // VideoAdCallBackTest brings its own key and therefore needs no ShowVideoAd before it.
  host_.connected->VideoAdCallBack();
  EXPECT_EQ(received_, (Strings{"WinAd"}));
  host_.connected->VideoAdCallBackTest("WinAd");
  EXPECT_EQ(received_, (Strings{"WinAd", "WinAd"})) << "the test callback names its placement";
}

TEST_F(PayManagerTest, AFreeLiveAdvertFillsTheLivesWithoutAnyPanel) {
  MakeStoreWithHost();
  user_.AddLoveFull();
  // Three of the five lives are taken, so the full count below can only come from the advert. No
  // receiver is registered: this placement is rewarded by the manager's own side.
  user_.DelLoveCount(3);
  pay_->ShowVideoAd(kPlacementFreeLive);
  host_.connected->VideoAdCallBack();
  EXPECT_EQ(user_.GetUserLoveCount(), 5);
  EXPECT_EQ(user_.QmbFullLoveTime(), 0);
}

TEST_F(PayManagerTest, NoAdvertReadyShowsTheLoadingToastAndNothingPlays) {
  MakeStoreWithHost();
  host_.advertReady = false;
  EXPECT_FALSE(pay_->PD_CanShowVideoAd());
  // Drops the isAdVideo call made by the check above, so the next record holds only what
  // ShowVideoAd asks. It asks again, which shows that a "not ready" answer is not kept.
  host_.TakeCalls();
  pay_->ShowVideoAd(kPlacementPLay);
  EXPECT_EQ(toasts_, (Strings{"ADS is loading..."}));
  EXPECT_EQ(host_.TakeCalls(), (Strings{"isAdVideo"}));
  EXPECT_FALSE(bridge_->adexit());
}

TEST_F(PayManagerTest, AReadyAnswerIsKeptUntilTheNextAdvertStarts) {
  MakeStoreWithHost();
  EXPECT_TRUE(pay_->PD_CanShowVideoAd());
  EXPECT_TRUE(pay_->PD_CanShowVideoAd());
  // Two questions lead to one host call, because the first "ready" answer is remembered.
  EXPECT_EQ(host_.TakeCalls(), (Strings{"isAdVideo"}));

  pay_->ShowVideoAd(kPlacementStarBox);
  EXPECT_EQ(host_.TakeCalls(), (Strings{"ShowAdVideo"})) << "the kept answer is used up here";
  EXPECT_TRUE(bridge_->adexit());
  host_.advertReady = false;
  // Had the kept answer survived the advert, this would still be true; the host is asked afresh
  // and now says no.
  EXPECT_FALSE(pay_->PD_CanShowVideoAd());
}

TEST_F(PayManagerTest, ADesktopDevelopmentBuildCountsEveryAdvertAsWatchedAtOnce) {
  MakeStore(nullptr, BridgeSettings{.desktopDevelopment = true});
  AdvertReceivers::Registration levelStart = Receive(AdvertRoute::PLay);
  EXPECT_TRUE(pay_->PD_CanShowVideoAd());
  pay_->ShowVideoAd(kPlacementPLay);
  EXPECT_EQ(received_, (Strings{"PLay"}));
  // Desktop development and a host exclude each other. MakeStore drops the old manager before
  // building, so pay_ is null after the throw and nothing here may use it.
  EXPECT_THROW(MakeStore(&host_, BridgeSettings{.desktopDevelopment = true}),
               std::invalid_argument);
}

// Unlike the desktop development build, this one gives no reward: the advert is silently skipped,
// with neither a key received nor a toast.
TEST_F(PayManagerTest, WithoutAHostAnAdvertCountsAsReadyButNeverPlays) {
  MakeStore(nullptr);
  AdvertReceivers::Registration signIn = Receive(AdvertRoute::SignDayVideo);
  EXPECT_TRUE(pay_->PD_CanShowVideoAd());
  pay_->ShowVideoAd(kPlacementSignDayVideo);
  EXPECT_TRUE(received_.empty());
  EXPECT_TRUE(toasts_.empty());
}

TEST_F(PayManagerTest, LevelStartsWinsAndLossesSendTheirTextsForTheSelectedLevel) {
  MakeStoreWithHost();
  user_.DB_SelectLevel(12);
  pay_->EnterGame();
  pay_->GameWin();
  pay_->GameLose();
  // The last argument is a time in ticks, a million to the second, so 45'500'000 is sent as 45.5.
  bridge_->candylogs(7, 13, 45'500'000);
  EXPECT_EQ(host_.TakeCalls(),
            (Strings{"UpLog Type1:LevelData|State:进|level:12|",
                     "UpLog Type1:LevelData|State:过|level:12|",
                     "UpLog Type1:LevelData|State:失|level:12|",
                     "UpLog Type1:ExitCustomize|level:45.5|names:7|values:13|"}));

  // A new store keeps the same user_, so level 12 is still selected. With no host in this build
  // the text goes to the log instead.
  MakeStore(nullptr, BridgeSettings{.desktopDevelopment = true});
  pay_->GameWin();
  EXPECT_TRUE(LogHas("UpdataALYType1:LevelData|State:过|level:12|"));
  MakeStore(&host_, BridgeSettings{.toapk = true});
  pay_->GameLose();
  // The record was emptied by the check of the four texts, so any entry now would come from this
  // GameLose.
  EXPECT_TRUE(host_.TakeCalls().empty()) << "toapk skips every host call";
}

}  // namespace
}  // namespace sweetfall
