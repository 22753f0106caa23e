/*
 * Builds the top bar's texts from the profile. The profile's hook and the bar's window both lead
 * to RefreshLive, which picks the infinite or the ordinary life display; coins change only through
 * Refresh.
 */
#include "game/profile/top_bar_model.h"

#include <fmt/core.h>

namespace sweetfall {

std::string LoveTimeText(int seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string LoveInfiniteTimeText(int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

TopBarModel::TopBarModel(UserData& user) : user_(user) {
  // The hook captures this object's address, so the destructor must clear it.
  user_.SetRefreshLiveHook([this] { RefreshLive(); });
}

TopBarModel::~TopBarModel() { user_.SetRefreshLiveHook({}); }

void TopBarModel::InitUI() {
  Refresh();
  RefreshLive();
}

void TopBarModel::Refresh() { view_.coinText = std::to_string(user_.DB_Coin()); }

void TopBarModel::RefreshLive() {
  const int infiniteLeft = user_.GetLoveInfinite();
  view_.loveInfiniteShown = infiniteLeft > 0;
  if (view_.loveInfiniteShown) {
    // Clears the old countdown. The other life-group fields keep their last values while that
    // group is hidden.
    loveFullTime_ = 0;
    view_.liveInfiniteTime = LoveInfiniteTimeText(infiniteLeft);
    return;
  }
  // Runs before the life count is read, so that lives regenerated by this refresh show at once.
  loveFullTime_ = user_.CalcTime();
  view_.loveText = std::to_string(user_.GetUserLoveCount());
  view_.fullShown = loveFullTime_ <= 0;
  view_.liveTime = view_.fullShown ? std::string() : LoveTimeText(loveFullTime_);
}

}  // namespace sweetfall
