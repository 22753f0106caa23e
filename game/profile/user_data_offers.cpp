// Offers and purchases: the hot-sale offers, the free reward, the piggy bank, the purchase and
// rating-request flags.

#include <algorithm>
#include <string>

#include "game/profile/stored_encoding.h"
#include "game/profile/user_data.h"

namespace sweetfall {
namespace {

// Manages timed offers and a few capped or wrapping values. Both hot-sale offers have their own
// flag but share one end time and one started-today flag; StartHot sets all three for an offer,
// and ClearHot resets the flags and the end time. An offer counts as open only when its flag and
// the end time agree, and the read that finds otherwise also tidies the flag, which is why those
// readers are not const. TryStartHot is the gate that limits automatic starts to one a day.
constexpr std::string_view kFreeRewardTime = "FreeRewardTime";
constexpr std::string_view kFreeRewardIndex = "FreeRewardIndex";
constexpr std::string_view kPayIsSuccess = "PayIsSuccess";
constexpr std::string_view kHaoPing1Pane = "qmbHaoPing1Pane";
constexpr std::string_view kHaoPing1Pane2 = "qmbHaoPing1Pane2";
constexpr std::string_view kHot1OpenState = "Hot1_OpenState";
constexpr std::string_view kHot2OpenState = "Hot2_OpenState";
constexpr std::string_view kHotPackLastTime = "HotPackLastTime";
constexpr std::string_view kHotTodayOpenState = "Hot_TodayOpenState";
constexpr std::string_view kJingZhuCoinCount = "JingZhuCoinCount";

constexpr int kFreeRewardSlots = 3;
constexpr std::int64_t kHotSaleSeconds = 3600;
// Compared strictly, so level 12 is the first with offers.
constexpr int kHotSaleAboveLevel = 11;
constexpr int kJingZhuFull = 6000;

}  // namespace

std::string UserData::DB_QmbFreeRewardTime() const { return store_.GetString(kFreeRewardTime); }
void UserData::DB_QmbFreeRewardTime(std::string_view value) {
  store_.SetString(kFreeRewardTime, value);
}
int UserData::DB_QmbFreeRewardIndex() const { return store_.GetInt(kFreeRewardIndex, 0); }
// Wraps the slot so a caller can simply write the index plus one: after slot 2, writing 3 stores
// 0. A negative value is stored unchanged.
void UserData::DB_QmbFreeRewardIndex(int value) {
  store_.SetInt(kFreeRewardIndex, value >= kFreeRewardSlots ? 0 : value);
}

bool UserData::DB_QmbPayIsSuccess() const { return ReadFlag(store_, kPayIsSuccess); }
void UserData::DB_QmbPayIsSuccess(bool value) { WriteFlag(store_, kPayIsSuccess, value); }
bool UserData::DB_qmbHaoPing1Pane() const { return ReadFlag(store_, kHaoPing1Pane); }
void UserData::DB_qmbHaoPing1Pane(bool value) { WriteFlag(store_, kHaoPing1Pane, value); }
bool UserData::DB_qmbHaoPing1Pane2() const { return ReadFlag(store_, kHaoPing1Pane2); }
void UserData::DB_qmbHaoPing1Pane2(bool value) { WriteFlag(store_, kHaoPing1Pane2, value); }

bool UserData::HotOpenState(std::string_view flagKey) {
  if (ReadFlag(store_, flagKey) && DB_HotPackLastTime() > clock_.GetCurrentSecond()) return true;
  // Tests the raw integer rather than the flag, so a stray value such as 2, which reads as false,
  // is also reset to 0. A flag already at 0 causes no write, and writing directly keeps this
  // cleanup out of the debug log.
  if (store_.GetInt(flagKey, 0) != 0) WriteFlag(store_, flagKey, false);
  return false;
}

void UserData::SetHotOpenState(std::string_view logName, std::string_view flagKey, bool value) {
  log_.Debug(std::string(logName) + (value ? " True" : " False"));
  WriteFlag(store_, flagKey, value);
}

bool UserData::DB_Hot1_OpenState() { return HotOpenState(kHot1OpenState); }
void UserData::DB_Hot1_OpenState(bool value) {
  SetHotOpenState("StartHot1", kHot1OpenState, value);
}
bool UserData::DB_Hot2_OpenState() { return HotOpenState(kHot2OpenState); }
void UserData::DB_Hot2_OpenState(bool value) {
  SetHotOpenState("StartHot2", kHot2OpenState, value);
}

std::int64_t UserData::DB_HotPackLastTime() const { return ReadTime64(store_, kHotPackLastTime); }
void UserData::DB_HotPackLastTime(std::int64_t value) {
  WriteTime64(store_, kHotPackLastTime, value);
}

bool UserData::DB_Hot_TodayOpenState() const {
  return ReadFlag(store_, TodayKey(kHotTodayOpenState));
}
void UserData::DB_Hot_TodayOpenState(bool value) {
  WriteFlag(store_, TodayKey(kHotTodayOpenState), value);
}

// Started at second 10000, the offer ends at 13600 and already reads as closed in that second. The
// other offer's flag is not touched; if it is still set, the new shared end time applies to it as
// well.
void UserData::StartHot(std::string_view logName, std::string_view flagKey) {
  DB_Hot_TodayOpenState(true);
  SetHotOpenState(logName, flagKey, true);
  DB_HotPackLastTime(clock_.GetCurrentSecond() + kHotSaleSeconds);
}

void UserData::StartHot1() { StartHot("StartHot1", kHot1OpenState); }
void UserData::StartHot2() { StartHot("StartHot2", kHot2OpenState); }

// Leaves today's started flag alone, so ending an offer does not let TryStartHot begin another on
// the same day. Each call writes two debug lines, one for each offer.
void UserData::ClearHot() {
  DB_Hot1_OpenState(false);
  DB_Hot2_OpenState(false);
  DB_HotPackLastTime(0);
}

// Can be called repeatedly: once an offer has started, the day's flag stops later calls. A player
// who reaches level 12 during the day still gets that day's offer on the next call.
void UserData::TryStartHot() {
  if (DB_Hot_TodayOpenState() || DB_PassLevel() <= kHotSaleAboveLevel) return;
  // Day 3 gives offer 2 and day 4 gives offer 1.
  if (DB_GameDayCount() % 2 != 0) {
    StartHot2();
  } else {
    StartHot1();
  }
}

int UserData::DB_JingZhuCoinCount() const { return store_.GetInt(kJingZhuCoinCount, 0); }
// Coins beyond the limit are dropped: 5900 plus 250 is written as 6150 and stored as 6000. Only
// the upper end is limited.
void UserData::DB_JingZhuCoinCount(int value) {
  store_.SetInt(kJingZhuCoinCount, std::min(value, kJingZhuFull));
}

}  // namespace sweetfall
