// What the desktop host shows over the game: the advert card follows the host's countdown and
// takes every touch while it is up, an interstitial closes only once it may be skipped, and the
// bridge's toast goes away after its time.

#include "app/window/host_overlay.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/shell/app.h"
#include "tests/support/test_app.h"

namespace sweetfall::app {
namespace {

constexpr sf::Ticks kFrame = sf::kTicksPerSecond / 60;

class HostOverlayTest : public ::testing::Test {
 protected:
  // A missing node or label gives "(none)", so a wrong path fails the comparison with a readable
  // value instead of dereferencing null.
  std::string Text(std::string_view path) {
    const sf::Node* node = overlay_.root().Find(path);
    return node != nullptr && node->label() != nullptr ? node->label()->text : "(none)";
  }
  // Looks at the whole chain of parents: a node that is active itself counts as hidden when its
  // parent is switched off.
  bool Shown(std::string_view path) {
    const sf::Node* node = overlay_.root().Find(path);
    return node != nullptr && node->activeInHierarchy();
  }
  void Tap(sf::Vec2 point) {
    overlay_.TakeTouch({sf::TouchPhase::Began, {}, sf::kMouseTouchId}, point);
    overlay_.TakeTouch({sf::TouchPhase::Ended, {}, sf::kMouseTouchId}, point);
  }
  void Step(double seconds) {
    // Steps whole frames until the time is used up, so a remainder shorter than a frame still
    // costs a full one.
    for (sf::Ticks left = sf::SecondsToTicks(seconds); left > 0; left -= kFrame) {
      overlay_.Update(kFrame);
    }
  }

  testing::TestApp run_;
  sf::Log log_;
  DesktopHost host_{log_};
  // Declared last because it is built from the host and the app's bridge, and so it is also
  // destroyed before them.
  HostOverlay overlay_{host_, run_.app().bridge()};
};

TEST_F(HostOverlayTest, RewardedCardCountsDownAndHoldsEveryTouchUntilWatched) {
  host_.ShowAdVideo();
  overlay_.Update(kFrame);
  ASSERT_TRUE(Shown("AdvertCard"));
  EXPECT_EQ(Text("AdvertCard/Countdown"), "3");
  EXPECT_TRUE(overlay_.TakeTouch({sf::TouchPhase::Began, {}, 5}, {-300.0f, -600.0f}));
  Step(1.0);
  EXPECT_EQ(Text("AdvertCard/Countdown"), "2");
  // Nothing else updates host_ here, so the countdown moves only through the overlay's Update. The
  // steps add up to 3.1 s, a little over the three seconds needed, so rounding to frames cannot
  // decide the result.
  Step(2.1);
  EXPECT_FALSE(Shown("AdvertCard"));
  EXPECT_FALSE(overlay_.TakeTouch({sf::TouchPhase::Began, {}, 6}, {0.0f, 0.0f}));
}

TEST_F(HostOverlayTest, InterstitialClosesOnlyOnceItMayBeSkipped) {
  // The small close button and the big "Skip" label both close it.
  for (const sf::Vec2 tap : {sf::Vec2{240.0f, 390.0f}, sf::Vec2{0.0f, -270.0f}}) {
    SCOPED_TRACE(::testing::Message() << "tap at " << tap.x << ", " << tap.y);
    host_.ShowIns();
    overlay_.Update(kFrame);
    EXPECT_EQ(Text("AdvertCard/Countdown"), "Skip in 2");
    EXPECT_FALSE(Shown("AdvertCard/Close"));
    Tap(tap);
    EXPECT_TRUE(Shown("AdvertCard")) << "skipped before its delay";
    Step(2.1);
    EXPECT_EQ(Text("AdvertCard/Countdown"), "Skip");
    ASSERT_TRUE(Shown("AdvertCard/Close"));
    Tap(tap);
    EXPECT_FALSE(Shown("AdvertCard"));
  }
}

TEST_F(HostOverlayTest, TappingARewardedCountdownDoesNotCloseIt) {
  host_.ShowAdVideo();
  overlay_.Update(kFrame);
  Tap({0.0f, -270.0f});
  EXPECT_TRUE(Shown("AdvertCard"));
}

TEST_F(HostOverlayTest, ToastShowsForItsTimeThenGoes) {
  overlay_.ShowToast(kToastAdsLoading);
  EXPECT_TRUE(Shown("Toast"));
  EXPECT_EQ(Text("Toast/Text"), kToastAdsLoading);
  // Stops 0.1 s short of the limit, and the next 0.2 s crosses it.
  Step(HostOverlay::kToastSeconds - 0.1);
  EXPECT_TRUE(Shown("Toast"));
  Step(0.2);
  EXPECT_FALSE(Shown("Toast"));
}

}  // namespace
}  // namespace sweetfall::app
