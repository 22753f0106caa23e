// Lives: regeneration from the full time, spending and adding, bought lives above five, infinite
// lives, and a clock that moves back; seen through the stored values and through the top bar.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/profile/top_bar_model.h"
#include "game/profile/user_data.h"
#include "tests/game/profile/profile_fixture.h"

namespace sweetfall {
namespace {

// What the bar shows of the lives, in one line: "4 30:00", "5 Full" or "inf 01:30:00".
std::string Shown(const TopBarModel& bar) {
  const TopBarView& v = bar.view();
  if (v.loveInfiniteShown) return "inf " + v.liveInfiniteTime;
  return v.loveText + " " + (v.fullShown ? "Full" : v.liveTime);
}

class LivesTest : public testing::ProfileTest {
 protected:
  // One second of the bar: the clock moves on and the bar's per-second refresh runs.
  void Seconds(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      clock_.AdvanceSeconds(1);
      bar_.RefreshLive();
    }
  }
  void SetLives(int count, int fullFromNow) {
    user_.QmbLoveCount(count);
    user_.QmbFullLoveTime(fullFromNow == 0 ? 0 : Now() + fullFromNow);
  }

  TopBarModel bar_{user_};
};

TEST_F(LivesTest, ANewProfileFillsToFiveAtTheFirstRefresh) {
  EXPECT_EQ(user_.QmbLoveCount(), 0);
  EXPECT_EQ(user_.QmbFullLoveTime(), 0);
  bar_.InitUI();
  EXPECT_EQ(user_.QmbLoveCount(), 5);
  EXPECT_EQ(user_.QmbFullLoveTime(), 0);
  EXPECT_EQ(Shown(bar_), "5 Full");
  EXPECT_EQ(bar_.view().coinText, "1000");
}

TEST_F(LivesTest, ALevelStartFromFiveRegeneratesIn1800Seconds) {
  bar_.InitUI();
  const int start = Now();
  user_.DelLoveCount(1);
  EXPECT_EQ(user_.QmbLoveCount(), 4);
  EXPECT_EQ(user_.QmbFullLoveTime(), start + 1800);
  EXPECT_EQ(Shown(bar_), "4 30:00") << "the spend refreshes the bar at once";
  Seconds(1);
  EXPECT_EQ(Shown(bar_), "4 29:59");
  Seconds(1798);
  EXPECT_EQ(Shown(bar_), "4 00:01");
  Seconds(1);
  EXPECT_EQ(Shown(bar_), "5 Full");
  EXPECT_EQ(user_.QmbFullLoveTime(), 0);
}

TEST_F(LivesTest, TwoStartsInARowQueueTheirRegeneration) {
  bar_.InitUI();
  const int first = Now();
  user_.DelLoveCount(1);
  Seconds(600);
  EXPECT_EQ(Shown(bar_), "4 20:00");
  user_.DelLoveCount(1);
  EXPECT_EQ(user_.QmbFullLoveTime(), first + 3600);
  EXPECT_EQ(Shown(bar_), "3 20:00");
  Seconds(1200);
  EXPECT_EQ(Shown(bar_), "4 30:00");
  Seconds(1800);
  EXPECT_EQ(Shown(bar_), "5 Full");
}

TEST_F(LivesTest, AWinRightAfterTheStartGivesTheLifeBack) {
  bar_.InitUI();
  const int start = Now();
  user_.DelLoveCount(1);
  Seconds(5);
  user_.AddLoveCount(1);
  EXPECT_EQ(user_.QmbLoveCount(), 5);
  EXPECT_EQ(Shown(bar_), "5 Full");
  EXPECT_EQ(user_.QmbFullLoveTime(), 0) << "the refresh after the win cleared " << start;
}

// The count is re-derived from the full time wherever the bar was while time passed: the number
// of 1800-second steps still needed to reach it is the number of lives missing.
TEST_F(LivesTest, RegenerationAfterPartialIntervals) {
  struct Case {
    int stored;
    int fullFromNow;
    std::string shown;
  };
  const Case cases[] = {
      {4, 1800, "4 30:00"},  {4, 1801, "3 00:01"}, {4, 1, "4 00:01"},
      {0, 9000, "0 30:00"},  {0, 7199, "1 29:59"}, {2, 2000, "3 03:20"},  // C lagged behind F
      {3, 0, "5 Full"},      {1, -1, "5 Full"},    {2, -86'400, "5 Full"},
      {-3, 1000, "4 16:40"},  // a negative count is read as 0 and then re-derived
  };
  for (const Case& c : cases) {
    SetLives(c.stored, c.fullFromNow);
    bar_.RefreshLive();
    EXPECT_EQ(Shown(bar_), c.shown) << c.stored << " lives, full in " << c.fullFromNow;
  }
}

TEST_F(LivesTest, LivesBoughtAboveFiveAreSpentWithoutRegeneration) {
  SetLives(7, 0);
  bar_.InitUI();
  EXPECT_EQ(Shown(bar_), "7 Full");
  user_.DelLoveCount(1);
  EXPECT_EQ(user_.QmbLoveCount(), 6);
  EXPECT_EQ(user_.QmbFullLoveTime(), 0);
  EXPECT_EQ(Shown(bar_), "6 Full");
  user_.DelLoveCount(1);
  user_.DelLoveCount(1);
  EXPECT_EQ(Shown(bar_), "4 30:00");
  EXPECT_EQ(user_.QmbFullLoveTime(), Now() + 1800);

  // Spending several at once regenerates only those that fall below five.
  SetLives(7, 0);
  user_.DelLoveCount(3);
  EXPECT_EQ(user_.QmbLoveCount(), 4);
  EXPECT_EQ(user_.QmbFullLoveTime(), Now() + 1800);
  EXPECT_EQ(Shown(bar_), "4 30:00");
}

TEST_F(LivesTest, SpendingNeverGoesBelowZero) {
  SetLives(0, 9000);
  user_.DelLoveCount(1);
  EXPECT_EQ(user_.QmbLoveCount(), 0);
  EXPECT_EQ(user_.QmbFullLoveTime(), Now() + 9000);

  SetLives(2, 5400);
  user_.DelLoveCount(4);
  EXPECT_EQ(user_.QmbLoveCount(), 0);
  EXPECT_EQ(user_.QmbFullLoveTime(), Now() + 9000);
  EXPECT_EQ(Shown(bar_), "0 30:00");

  for (const int n : {0, -2}) {
    SetLives(3, 3600);
    user_.DelLoveCount(n);
    EXPECT_EQ(user_.QmbLoveCount(), 3) << n;
    EXPECT_EQ(user_.QmbFullLoveTime(), Now() + 3600) << n;
  }
}

TEST_F(LivesTest, AddingLives) {
  struct Case {
    int stored;
    int fullFromNow;
    int added;
    int storedAfter;
    int fullAfterFromNow;
    std::string shown;
  };
  const Case cases[] = {
      {3, 3000, 1, 4, 1200, "4 20:00"},
      {0, 9000, 5, 5, 0, "5 Full"},  // the full time was passed: cleared at the refresh
      {4, 600, 3, 7, 0, "7 Full"},
      {6, 0, 2, 8, 0, "8 Full"},
      {3, 3000, 0, 3, 3000, "3 20:00"},
      {3, 3000, -1, 3, 3000, "3 20:00"},
  };
  for (const Case& c : cases) {
    SetLives(c.stored, c.fullFromNow);
    user_.AddLoveCount(c.added);
    EXPECT_EQ(user_.QmbLoveCount(), c.storedAfter) << c.stored << " + " << c.added;
    EXPECT_EQ(user_.QmbFullLoveTime(), c.fullAfterFromNow == 0 ? 0 : Now() + c.fullAfterFromNow)
        << c.stored << " + " << c.added;
    bar_.RefreshLive();
    EXPECT_EQ(Shown(bar_), c.shown) << c.stored << " + " << c.added;
  }
}

TEST_F(LivesTest, FillingLives) {
  SetLives(2, 5000);
  user_.AddLoveFull();
  EXPECT_EQ(user_.QmbLoveCount(), 5);
  EXPECT_EQ(user_.QmbFullLoveTime(), 0);
  EXPECT_EQ(Shown(bar_), "5 Full");

  SetLives(7, 0);
  user_.AddLoveFull();
  EXPECT_EQ(user_.QmbLoveCount(), 7) << "bought lives are kept";
}

TEST_F(LivesTest, InfiniteLivesCostNothingAndRunOutIntoTheRegeneratedCount) {
  SetLives(2, 5000);
  user_.AddLoveInfinite(3600);
  EXPECT_EQ(user_.GetLoveInfinite(), 3600);
  EXPECT_EQ(user_.GetUserLoveCount(), 5);
  EXPECT_EQ(Shown(bar_), "inf 01:00:00");
  EXPECT_EQ(bar_.LoveFullTime(), 0);

  user_.DelLoveCount(1);
  EXPECT_EQ(user_.QmbLoveCount(), 2);
  EXPECT_EQ(user_.QmbFullLoveTime(), Now() + 5000);

  Seconds(3599);
  EXPECT_EQ(Shown(bar_), "inf 00:00:01");
  Seconds(1);
  // Regeneration ran underneath: 1400 seconds to go, so one life is still missing.
  EXPECT_EQ(Shown(bar_), "4 23:20");
  EXPECT_EQ(user_.GetLoveInfinite(), 0);
  EXPECT_EQ(user_.GetUserLoveCount(), 4);
  EXPECT_EQ(store_.GetInt("qmbGetLoveInfinite", -1), 0);
}

// A level won, or lives bought or filled, while infinite lives run: the count underneath moves
// as it would without them, rather than from the 5 that is shown.
TEST_F(LivesTest, AddingDuringInfiniteLivesWorksOnTheCountUnderneath) {
  SetLives(2, 5000);
  user_.AddLoveInfinite(600);
  user_.AddLoveCount(1);
  EXPECT_EQ(user_.QmbLoveCount(), 3);
  EXPECT_EQ(user_.QmbFullLoveTime(), Now() + 3200);
  user_.AddLoveFull();
  EXPECT_EQ(user_.QmbLoveCount(), 5);

  SetLives(7, 0);
  user_.AddLoveFull();
  EXPECT_EQ(user_.QmbLoveCount(), 7);
  EXPECT_EQ(user_.GetUserLoveCount(), 5);
  Seconds(600);
  EXPECT_EQ(Shown(bar_), "7 Full");
}

// Away from the game (no bar) while infinite lives end and regeneration goes on underneath.
TEST_F(LivesTest, InfiniteLivesEndingWhileAway) {
  SetLives(1, 7000);
  user_.AddLoveInfinite(1800);
  clock_.AdvanceSeconds(4000);
  bar_.InitUI();
  // 3000 seconds to the full time: two lives missing, the next in 20 minutes.
  EXPECT_EQ(Shown(bar_), "3 20:00");
  EXPECT_EQ(user_.QmbLoveCount(), 3);
}

TEST_F(LivesTest, InfiniteTimeAddsToWhatIsLeft) {
  user_.AddLoveInfinite(600);
  user_.AddLoveInfinite(3600);
  EXPECT_EQ(store_.GetInt("qmbGetLoveInfinite"), Now() + 4200);

  // Time that has run out is not added to.
  clock_.AdvanceSeconds(5000);
  user_.AddLoveInfinite(60);
  EXPECT_EQ(store_.GetInt("qmbGetLoveInfinite"), Now() + 60);
}

// A wall clock moved back puts the full time further ahead: lives show as missing until the
// clock has caught up again, and nothing is lost for good. The count never goes below 0 for it.
TEST_F(LivesTest, AClockMovedBackDelaysRegenerationUntilItCatchesUp) {
  struct Case {
    int stored;
    int fullFromNow;
    int movedBack;
    std::string whileBack;
    std::string afterwards;
  };
  const Case cases[] = {
      {4, 600, 3600, "2 10:00", "4 10:00"},
      {3, 2400, 86'400, "0 10:00", "3 10:00"},
      {0, 9000, 7 * 86'400, "0 30:00", "0 30:00"},
      {5, 0, 3600, "5 Full", "5 Full"},
  };
  for (const Case& c : cases) {
    SetLives(c.stored, c.fullFromNow);
    const int full = user_.QmbFullLoveTime();
    clock_.AdvanceSeconds(-c.movedBack);
    bar_.RefreshLive();
    EXPECT_EQ(Shown(bar_), c.whileBack) << c.stored << " lives, clock back " << c.movedBack;
    EXPECT_GE(user_.QmbLoveCount(), 0);
    EXPECT_EQ(user_.QmbFullLoveTime(), full);
    clock_.AdvanceSeconds(c.movedBack);
    bar_.RefreshLive();
    EXPECT_EQ(Shown(bar_), c.afterwards) << c.stored << " lives, clock back " << c.movedBack;
  }

  // A level started while the clock is back costs one life, no more.
  SetLives(4, 600);
  clock_.AdvanceSeconds(-3600);
  bar_.RefreshLive();
  user_.DelLoveCount(1);
  EXPECT_EQ(Shown(bar_), "1 10:00");
  clock_.AdvanceSeconds(3600);
  bar_.RefreshLive();
  EXPECT_EQ(Shown(bar_), "3 10:00");
}

TEST_F(LivesTest, TimesSaturateInsteadOfWrapping) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  UserData user(store_, clock_, log_);  // no bar, so nothing re-derives the times afterwards
  user.QmbLoveCount(4);
  user.QmbFullLoveTime(kMax - 10);
  user.DelLoveCount(1);
  EXPECT_EQ(user.QmbFullLoveTime(), kMax);
  user.QmbLoveCount(3);
  user.QmbFullLoveTime(kMin + 10);
  user.AddLoveCount(1);
  EXPECT_EQ(user.QmbFullLoveTime(), kMin);
  user.QmbLoveCount(kMax);
  user.AddLoveCount(1);
  EXPECT_EQ(user.QmbLoveCount(), kMax);
  user.AddLoveInfinite(kMax);
  EXPECT_EQ(store_.GetInt("qmbGetLoveInfinite"), kMax);
  EXPECT_GT(user.GetLoveInfinite(), 0);
}

TEST_F(LivesTest, EveryChangeRefreshesTheBarAndNothingElseDoes) {
  int refreshes = 0;
  {
    TopBarModel quiet(user_);  // replaces the fixture's bar as the hook for this block
    user_.SetRefreshLiveHook([&refreshes] { ++refreshes; });
    SetLives(3, 3000);
    user_.DelLoveCount(1);
    user_.AddLoveCount(1);
    user_.AddLoveInfinite(60);
    EXPECT_EQ(refreshes, 3);
    user_.DelLoveCount(1);  // infinite: nothing changes
    user_.AddLoveCount(0);
    user_.GetUserLoveCount();
    user_.CalcTime();
    EXPECT_EQ(refreshes, 3);
    user_.AddLoveFull();
    EXPECT_EQ(refreshes, 4);
  }
  user_.AddLoveCount(1);  // the bar is gone: no hook, nothing dangling
  EXPECT_EQ(refreshes, 4);
}

}  // namespace
}  // namespace sweetfall
