/*
 * Checks the top bar's texts and life display against a profile whose clock stands still. The bar
 * takes its values from the profile when initialised; later life changes reach it through the
 * profile's refresh hook, while a changed coin balance waits for an explicit refresh.
 */
#include "game/profile/top_bar_model.h"

#include <gtest/gtest.h>

#include "tests/game/profile/profile_fixture.h"

namespace sweetfall {
namespace {

using TopBarModelTest = testing::ProfileTest;

TEST(TopBarTexts, CountdownIsMinutesAndSecondsWithoutHours) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Minutes do not wrap at an hour: 6000 seconds is 100 * 60, hence "100:00".
  const Case cases[] = {{1800, "30:00"}, {1799, "29:59"}, {65, "01:05"}, {60, "01:00"},
                        {9, "00:09"},    {1, "00:01"},    {0, "00:00"},  {6000, "100:00"}};
  for (const Case& c : cases) EXPECT_EQ(LoveTimeText(c.seconds), c.text) << c.seconds;
}

TEST(TopBarTexts, InfiniteTimeCountsDaysAsHours) {
  struct Case {
    int seconds;
    const char* text;
  };
  const Case cases[] = {{5400, "01:30:00"},    {90'000, "25:00:00"}, {3599, "00:59:59"},
                        {1, "00:00:01"},       {86'399, "23:59:59"}, {360'000, "100:00:00"},
                        {604'800, "168:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(LoveInfiniteTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(TopBarModelTest, ShowsCoinsAndOneOfTheTwoLifeGroups) {
  TopBarModel bar(user_);
  store_.SetInt("Coin", 2345);
  user_.QmbLoveCount(3);
  // With three of five lives, two are still to come at 1800 seconds each. The 3000 seconds left
  // are one whole 1800 plus 1200, so the next life is 20:00 away.
  user_.QmbFullLoveTime(Now() + 3000);
  bar.InitUI();
  TopBarView expected;
  expected.coinText = "2345";
  expected.loveText = "3";
  expected.liveTime = "20:00";
  EXPECT_EQ(bar.view(), expected);
  EXPECT_EQ(bar.LoveFullTime(), 1200);

  user_.AddLoveInfinite(5400);
  EXPECT_TRUE(bar.view().loveInfiniteShown);
  EXPECT_EQ(bar.view().liveInfiniteTime, "01:30:00");
  // While lives are infinite there is no next life to wait for, so the countdown drops from 1200
  // to 0.
  EXPECT_EQ(bar.LoveFullTime(), 0);

  // The coin text follows the balance only when asked.
  user_.DB_Coin(10);
  EXPECT_EQ(bar.view().coinText, "2345");
  bar.Refresh();
  EXPECT_EQ(bar.view().coinText, "10");
}

TEST_F(TopBarModelTest, TheBarIsTheRefreshHookForItsLifetime) {
  {
    TopBarModel bar(user_);
    bar.InitUI();
    EXPECT_EQ(bar.view().loveText, "5");
    user_.DelLoveCount(1);
    EXPECT_EQ(bar.view().loveText, "4");
    // Losing a life from a full set starts a whole 1800-second wait.
    EXPECT_EQ(bar.view().liveTime, "30:00");
  }
  user_.AddLoveCount(1);  // no bar: must not reach the destroyed one
  EXPECT_EQ(user_.QmbLoveCount(), 5);
}

}  // namespace
}  // namespace sweetfall
