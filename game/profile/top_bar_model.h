#pragma once
// What the top bar of the map shows of the coins and lives, as plain data for its window to draw:
// the coin balance, and either the life count with the countdown to the next life (or the "Full"
// marker) or the infinite lives left.
//
// The bar is where regeneration happens while time passes: RefreshLive() runs it and sets up the
// life display from the profile. The bar's window calls RefreshLive() once per second for as long
// as it exists (both of the bar's per-second life tasks come down to this call, and a switch
// between the life display and the infinite display shows at once), and the profile calls it
// after every life operation that changes the lives.
//
// Lifetime: the model registers itself as the profile's refresh hook when made and clears the
// hook when destroyed, so "the top bar exists" means a model exists. One model per profile at a
// time; the UserData must outlive it.

#include <string>

#include "game/profile/user_data.h"

namespace sweetfall {

// Seconds until the next life as minutes and seconds, two digits each: 1800 -> "30:00",
// 65 -> "01:05". No hours are shown.
std::string LoveTimeText(int seconds);
// Infinite lives left as hours (days counted as 24 hours each), minutes and seconds, at least two
// digits each: 5400 -> "01:30:00", 90000 -> "25:00:00".
std::string LoveInfiniteTimeText(int seconds);

struct TopBarView {
  std::string coinText;
  // The infinite group (LoveInfiniteObj) is shown and the life group (LoveObj) hidden, or the
  // other way round.
  bool loveInfiniteShown = false;
  // Life group: the count ("LoveText"), and either the "Full" marker or the countdown (LiveTime).
  std::string loveText;
  bool fullShown = false;
  std::string liveTime;
  // Infinite group: liveInfiniteTime.
  std::string liveInfiniteTime;

  friend bool operator==(const TopBarView&, const TopBarView&) = default;
};

class TopBarModel {
 public:
  explicit TopBarModel(UserData& user);
  ~TopBarModel();
  TopBarModel(const TopBarModel&) = delete;
  TopBarModel& operator=(const TopBarModel&) = delete;

  // Sets up the whole bar: the coins and the lives.
  void InitUI();
  // The coin text from the balance.
  void Refresh();
  // The life display from the profile, after regeneration when no infinite lives run.
  void RefreshLive();

  const TopBarView& view() const { return view_; }
  // Seconds until the next life arrives; 0 when none is pending or infinite lives run.
  int LoveFullTime() const { return loveFullTime_; }

 private:
  UserData& user_;
  TopBarView view_;
  int loveFullTime_ = 0;
};

}  // namespace sweetfall
