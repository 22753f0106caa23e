// The bridge: interstitial pacing, price lists, the ids it makes, the start-up jump, and what it
// reports when the app goes to the background and back.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/profile/bridge_prices.h"
#include "tests/game/profile/store_fixture.h"

namespace sweetfall {

// Drives the bridge between the game and its host and checks what reaches the host, what is stored
// and which events are reported. Game calls go in through bridge_ and pay_, host reports through
// host_.connected. Building the bridge again within a test stands for a new run: store_ carries
// over, the bridge's own state does not. PrintTo lets GoogleTest print a ProductPrice; it is found
// by argument-dependent lookup, so it stays outside the unnamed namespace.
void PrintTo(const ProductPrice& price, std::ostream* out) {
  *out << price.productId << "#" << price.price;
}

namespace {

using testing::Event;
using testing::StoreTest;
using Strings = std::vector<std::string>;

class BridgeTest : public StoreTest {
 protected:
  // Interstitial requests that reached the host.
  int ShownInterstitials() {
    int shown = 0;
    for (const std::string& call : host_.TakeCalls()) shown += call == "ShowIns" ? 1 : 0;
    return shown;
  }
};

TEST_F(BridgeTest, InterstitialsStartOnlyAboveTheOpeningLevel) {
  MakeStoreWithHost();
  bridge_->ShowInterstitialAd("Lose");
  EXPECT_EQ(ShownInterstitials(), 0) << "DB_PassLevel 1 is not above 1";
  EXPECT_FALSE(store_.HasKey("adtimelastime")) << "a refused request leaves the pacing alone";
  EXPECT_FALSE(bridge_->adexit());

  // The level is read at each request: raising it after the bridge was built is enough to open the
  // gate.
  user_.DB_PassLevel(2);
  pay_->ShowInterstitialAd();
  EXPECT_EQ(ShownInterstitials(), 1);
  // A request that goes out stores its time, from which the next gap is measured.
  EXPECT_EQ(store_.GetInt("adtimelastime"), Now());
  EXPECT_TRUE(bridge_->adexit());
}

TEST_F(BridgeTest, InterstitialsAreAtLeastThirtySecondsApart) {
  struct Case {
    int gap;
    int shown;
  };
  // The limit is inclusive: a second request after 29 seconds is refused, after 30 it is shown.
  // With the clock an hour back the gap is negative and counts as too short.
  for (const Case c : {Case{29, 1}, Case{30, 2}, Case{0, 1}, Case{-3600, 1}, Case{3600, 2}}) {
    SCOPED_TRACE(c.gap);
    // Clears the time stamp left by the previous case, which could refuse the first request here.
    // The pass level goes with it and has to be set again.
    store_.DeleteAll();
    user_.DB_PassLevel(2);
    MakeStoreWithHost();
    bridge_->ShowInterstitialAd("close");
    clock_.AdvanceSeconds(c.gap);
    bridge_->ShowInterstitialAd("Lose");
    // Puts the clock back so that each case starts from the same time.
    clock_.AdvanceSeconds(-c.gap);
    EXPECT_EQ(ShownInterstitials(), c.shown);
  }
}

TEST_F(BridgeTest, AfterAnyPurchaseNoInterstitialIsEverRequested) {
  MakeStoreWithHost();
  // Level 20 and steps of an hour rule out the level gate and the 30-second gap, leaving the
  // purchase as the reason for each refusal.
  user_.DB_PassLevel(20);
  host_.connected->PaySuccessCallBack("Coins500Lives2");
  for (int hour = 0; hour < 5; ++hour) {
    clock_.AdvanceSeconds(3600);
    pay_->ShowInterstitialAd();
  }
  EXPECT_EQ(ShownInterstitials(), 0);
  EXPECT_FALSE(bridge_->adexit());
}

TEST_F(BridgeTest, ToapkSkipsInterstitialsAndCountsEveryAdvertAsReady) {
  MakeStore(&host_, BridgeSettings{.toapk = true});
  // Level 5 would pass the level gate, so it is the setting that holds the interstitial back. The
  // calls below are answered or dropped inside the bridge, and the host sees none of them.
  user_.DB_PassLevel(5);
  bridge_->ShowInterstitialAd("Win");
  EXPECT_FALSE(store_.HasKey("adtimelastime"));
  EXPECT_TRUE(bridge_->checkad());
  bridge_->ShowVideoAd("WinAd");
  bridge_->haoping1();
  EXPECT_EQ(bridge_->getDebug(), 1);
  EXPECT_TRUE(host_.TakeCalls().empty());
}

TEST(PriceListTest, PiecesOfFourCharactersOrFewerAndPiecesWithoutAnIdAreSkipped) {
  using Prices = std::vector<ProductPrice>;
  // The length is that of the whole piece, price included: "bb#2" has four characters and is
  // dropped.
  EXPECT_EQ(ParsePriceList("a#1|bb#2"), Prices{});
  EXPECT_EQ(ParsePriceList(""), Prices{});
  // "xy.z#" has five characters, just enough, and is kept with an empty price. A piece with no "#"
  // or nothing before it is dropped.
  EXPECT_EQ(ParsePriceList("abcd#$0.99|nohashhere|#$1.99|||xy.z#"),
            (Prices{{"abcd", "$0.99"}, {"xy.z", ""}}));
  // The price ends at a second "#"; what follows is ignored.
  EXPECT_EQ(ParsePriceList("coins.small#US$0.99#extra|coins.large#US$4.99"),
            (Prices{{"coins.small", "US$0.99"}, {"coins.large", "US$4.99"}}));
}

TEST_F(BridgeTest, PricesAreKeptOnlyForProductsTheShopSells) {
  MakeStoreWithHost();
  user_.DB_Coin(250);
  user_.DB_PassLevel(9);
  EXPECT_EQ(pay_->GetPrice("test.coins500"), "$...") << "before the host has reported";
  // "Coin#-1" and "PassLevel#x" are long enough to parse, so only the check against the shop's
  // products keeps them out.
  host_.connected->SDK_SetPrices("a#1|bb#2|test.coins500#$4.99|Coin#-1|PassLevel#x");
  EXPECT_EQ(pay_->GetPrice("test.coins500"), "$4.99");
  EXPECT_EQ(pay_->GetPrice("test.every.kind"), "$...");
  EXPECT_EQ(user_.DB_Coin(), 250) << "a price list cannot overwrite profile values";
  EXPECT_EQ(user_.DB_PassLevel(), 9);
}

TEST_F(BridgeTest, WithoutAHostPricesComeFromThePriceKeys) {
  MakeStore(nullptr);
  // Without a host a missing price is empty rather than "$...". The key is read at each request,
  // so a price set later is seen.
  EXPECT_EQ(pay_->GetPrice("test.coins500"), "");
  store_.SetString("price_test.coins500", "4,99 €");
  EXPECT_EQ(pay_->GetPrice("test.coins500"), "4,99 €");
}

TEST_F(BridgeTest, ThePlayerIdIsMadeOnceAndKeptAcrossRuns) {
  MakeStoreWithHost();
  EXPECT_EQ(bridge_->useriddb(), "");
  host_.connected->setuserid("gp123");
  const std::string id = bridge_->useriddb();
  // Demands a three-digit number after the underscore, and stops the test before substr and stoi
  // could throw on a shorter id.
  ASSERT_EQ(id.size(), std::string("gp123_100").size());
  EXPECT_EQ(id.substr(0, 6), "gp123_");
  const int number = std::stoi(id.substr(6));
  EXPECT_GE(number, 100);
  EXPECT_LE(number, 998);

  host_.connected->setuserid("other");
  EXPECT_EQ(bridge_->useriddb(), id);
  MakeStoreWithHost();
  host_.connected->setuserid("other");
  EXPECT_EQ(bridge_->useriddb(), id) << "the next run finds the stored id";
  EXPECT_EQ(store_.GetString("useriddb"), id);
}

TEST_F(BridgeTest, TheRunningIdCountsOnFromTheStoredBaseWithoutStoring) {
  store_.SetInt("wyid", 41);
  MakeStoreWithHost();
  HostCallbacks& bridge = *host_.connected;
  EXPECT_EQ(bridge.getwyid(), 42);
  EXPECT_EQ(bridge.getwyid(), 43);
  EXPECT_EQ(store_.GetInt("wyid"), 41);
  EXPECT_EQ(bridge.getBasedatas(), "");
}

TEST_F(BridgeTest, TheRandomIdIsDrawnOnceFromTheSeededSource) {
  MakeStoreWithHost();
  const std::string ids = host_.connected->getwyids();
  EXPECT_EQ(host_.connected->getwyids(), ids);
  EXPECT_GE(ids.size(), 4u);
  EXPECT_LE(ids.size(), 7u);  // 0-10, 0-21, 0-32, 0-43: one or two digits each

  // Seeding again repeats the id on a new bridge; another draw ahead of it would change the
  // result.
  random_.Seed(7);
  MakeStoreWithHost();
  EXPECT_EQ(host_.connected->getwyids(), ids);
}

TEST_F(BridgeTest, TheFirstThreeRunsOpenStraightIntoTheNewestLevel) {
  user_.DB_PassLevel(6);
  std::vector<std::optional<int>> jumps;
  for (int run = 0; run < 5; ++run) {
    MakeStoreWithHost();
    jumps.push_back(bridge_->Start());
    // The second call must not count as a run: if it did, the three jumps would be used up during
    // the second run.
    EXPECT_EQ(bridge_->Start(), std::nullopt) << "once per run";
  }
  EXPECT_EQ(jumps, (std::vector<std::optional<int>>{6, 6, 6, std::nullopt, std::nullopt}));
  EXPECT_EQ(store_.GetInt("fistgame"), 3);
}

TEST_F(BridgeTest, PauseAndResumeSayWhetherAnAdvertSentThePlayerAway) {
  MakeStoreWithHost();
  bridge_->OnAppPause("vqmap");
  bridge_->OnAppResume("vqmap");
  pay_->ShowVideoAd("StarBox");
  bridge_->OnAppPause("norvikgamein");
  bridge_->OnAppResume("norvikgamein");
  // The advert covers one trip away: the resume before this ended it, so this pause is a plain
  // "exit" again.
  bridge_->OnAppPause("norvikgamein");
  EXPECT_EQ(events_, (std::vector<Event>{{"exit", "vqmap"},
                                         {"start", "vqmap"},
                                         {"exitads", "norvikgamein"},
                                         {"startads", "norvikgamein"},
                                         {"exit", "norvikgamein"}}));
}

TEST_F(BridgeTest, RatingRequestsAndTheDeveloperOverlayAskTheHost) {
  MakeStoreWithHost();
  // Set to 0 so that the host's answer differs from the 1 given without a host.
  host_.debugAnswer = 0;
  bridge_->haoping1();
  bridge_->haoping2();
  EXPECT_EQ(bridge_->getDebug(), 0);
  EXPECT_EQ(host_.TakeCalls(), (Strings{"Praise", "haoping2", "vqgetdebug"}));

  MakeStore(nullptr);
  EXPECT_EQ(bridge_->getDebug(), 1) << "no host keeps the overlay";
}

TEST_F(BridgeTest, TheLeaderboardsUploadAndDownloadGoToTheHostOrWithoutOneToTheLog) {
  MakeStoreWithHost();
  bridge_->DDB("");
  bridge_->UpDB(42, "Kim", "");
  EXPECT_EQ(host_.TakeCalls(), (Strings{"DDB ", "UpDB 42 Kim,"}));

  // With no host the same calls are written to the log, with text arguments in quotes so that
  // empty ones still show.
  MakeStore(nullptr);
  bridge_->DDB("");
  bridge_->UpDB(42, "Kim", "");
  EXPECT_TRUE(sink_.Contains("DDB \"\""));
  EXPECT_TRUE(sink_.Contains("UpDB 42 \"Kim\" \"\""));
}

TEST_F(BridgeTest, TheBridgeIsConnectedToItsHostWhileItLives) {
  MakeStoreWithHost();
  EXPECT_EQ(host_.connected, bridge_.get());
  EXPECT_TRUE(LogHas("~1"));
  // pay_ passes its requests on to the bridge, so it is released first. The bridge's end then
  // clears the host's pointer, which would otherwise dangle.
  pay_.reset();
  bridge_.reset();
  EXPECT_EQ(host_.connected, nullptr);
}

}  // namespace
}  // namespace sweetfall
