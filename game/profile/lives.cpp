// The life model of UserData: regeneration from the stored full time, spending and adding lives,
// and infinite lives.

#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/profile/stored_encoding.h"
#include "game/profile/user_data.h"

namespace sweetfall {
namespace {

constexpr std::string_view kLoveCount = "QmbLoveCount";
constexpr std::string_view kFullLoveTime = "QmbFullLoveTime";
constexpr std::string_view kLoveInfinite = "qmbGetLoveInfinite";

// Lives below the full count.
int Missing(int count) { return std::max(0, UserData::iLoveMaxAll - count); }

}  // namespace

int UserData::QmbLoveCount() const { return store_.GetInt(kLoveCount, 0); }
void UserData::QmbLoveCount(int value) { store_.SetInt(kLoveCount, value); }
int UserData::QmbFullLoveTime() const { return store_.GetInt(kFullLoveTime, 0); }
void UserData::QmbFullLoveTime(int value) { store_.SetInt(kFullLoveTime, value); }

void UserData::SetRefreshLiveHook(std::function<void()> refreshLive) {
  refreshLive_ = std::move(refreshLive);
}

void UserData::RefreshLive() const {
  if (refreshLive_) refreshLive_();
}

// Writes the repair of a negative count back, so callers calculate from zero or more.
int UserData::StoredLoveCount() {
  const int count = QmbLoveCount();
  if (count >= 0) return count;
  QmbLoveCount(0);
  return 0;
}

// The stored value is an end time, not a duration. A read after that end resets it to 0, so this
// getter can write to the store.
int UserData::GetLoveInfinite() {
  const std::int64_t end = store_.GetInt(kLoveInfinite, 0);
  const std::int64_t left = end - clock_.GetNowTime();
  if (end > 0 && left > 0) return SaturatedCount(left);
  if (end != 0) store_.SetInt(kLoveInfinite, 0);
  return 0;
}

int UserData::GetUserLoveCount() {
  const int count = StoredLoveCount();
  return GetLoveInfinite() > 0 ? iLoveMaxAll : count;
}

void UserData::DelLoveCount(int n) {
  if (n <= 0 || GetLoveInfinite() > 0) return;
  const int count = StoredLoveCount();
  if (count < 1) return;
  const int left = count - std::min(n, count);
  QmbLoveCount(left);
  // Only lives spent below the full count regenerate; bought lives above it do not come back.
  if (const int newlyMissing = Missing(left) - Missing(count); newlyMissing > 0) {
    // A full time already past counts from now; one still ahead is extended. At time 10000 with
    // full lives and a stored 0, spending 2 gives 10000 + 2 * 1800 = 13600.
    const std::int64_t from = std::max<std::int64_t>(QmbFullLoveTime(), clock_.GetNowTime());
    QmbFullLoveTime(SaturatedCount(from + std::int64_t{newlyMissing} * ResLoveTime));
  }
  RefreshLive();
}

void UserData::AddLoveCount(int n) {
  if (n <= 0) return;
  const int count = StoredLoveCount();
  if (count < iLoveMaxAll) {
    // Each added life moves the full time one step earlier; otherwise CalcTime, which derives the
    // count from that time, would take the life back.
    const std::int64_t earlier = std::int64_t{n} * ResLoveTime;
    QmbFullLoveTime(SaturatedCount(std::int64_t{QmbFullLoveTime()} - earlier));
  }
  QmbLoveCount(SaturatedCount(std::int64_t{count} + n));
  RefreshLive();
}

void UserData::AddLoveInfinite(int seconds) {
  // Now plus the time left is the old end, so a new grant extends a running one.
  const std::int64_t base = std::int64_t{clock_.GetNowTime()} + GetLoveInfinite();
  store_.SetInt(kLoveInfinite, SaturatedCount(base + seconds));
  RefreshLive();
}

void UserData::AddLoveFull() {
  // Bought lives above the full count are kept.
  if (StoredLoveCount() > iLoveMaxAll) return;
  QmbFullLoveTime(0);
  QmbLoveCount(iLoveMaxAll);
  RefreshLive();
}

// Below the full count the stored full time decides: the count is rewritten from it, and a time
// not ahead of now fills the lives. Returns the seconds to the next life, 0 when full.
int UserData::CalcTime() {
  const int count = StoredLoveCount();
  if (count >= iLoveMaxAll) {
    QmbFullLoveTime(0);
    return 0;
  }
  const std::int64_t ahead = std::int64_t{QmbFullLoveTime()} - clock_.GetNowTime();
  if (ahead <= 0) {
    QmbLoveCount(iLoveMaxAll);
    QmbFullLoveTime(0);
    return 0;
  }
  // Each started step of 1800 seconds still to go is one life missing.
  const std::int64_t missing = (ahead + ResLoveTime - 1) / ResLoveTime;
  QmbLoveCount(static_cast<int>(std::max<std::int64_t>(0, iLoveMaxAll - missing)));
  // With 4000 seconds ahead, 5799 / 1800 gives 3 missing lives and 4000 - 2 * 1800 = 400 seconds
  // to the next.
  return static_cast<int>(ahead - (missing - 1) * ResLoveTime);
}

}  // namespace sweetfall
