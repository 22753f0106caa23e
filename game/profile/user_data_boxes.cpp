// The reward boxes' counters, the key event and the crown streak.

#include <algorithm>

#include "game/profile/stored_encoding.h"
#include "game/profile/user_data.h"

namespace sweetfall {
namespace {

// Keeps the counters of the star, key and level boxes and the crown numbers in the profile store,
// and works out from them whether a box can be opened or an event is running. Counts read as 0
// until first written, but the level box's target starts at 10. Setters store what they are given,
// except that the level box's count and target are capped. The yes-or-no questions at the end
// write nothing, so opening a box leaves its count to the caller.
constexpr std::string_view kStarBoxCount = "StarBoxCount";
constexpr std::string_view kStarBoxGuide = "StarBoxGuide";
constexpr std::string_view kKeyWinCount = "KeyWinCount";
constexpr std::string_view kKeyBoxCount = "KeyBoxCount";
constexpr std::string_view kKeyBoxLastTime = "KeyBoxLastTime";
constexpr std::string_view kLevelBoxNumber = "LevelBoxNumber";
constexpr std::string_view kLevelBoxPassNumber = "LevelBoxPassNumber";
constexpr std::string_view kLevelBoxGuide = "LevelBoxGuide";
constexpr std::string_view kCrownNumber = "CrownNumber";
constexpr std::string_view kLastCrownNumber = "LastCrownNumber";

constexpr int kFirstLevelBoxTarget = 10;
// The number of levels: the level box's target never goes past it.
constexpr int kLevelCount = 200;
constexpr int kCrownStartLevel = 50;
// The key event shows, and wins bring keys, only above this level.
constexpr int kKeyEventAboveLevel = 24;

}  // namespace

int UserData::DB_QmbStarBoxCount() const { return store_.GetInt(kStarBoxCount, 0); }
void UserData::DB_QmbStarBoxCount(int value) { store_.SetInt(kStarBoxCount, value); }
bool UserData::DB_QmbStarBoxGuide() const { return ReadFlag(store_, kStarBoxGuide); }
void UserData::DB_QmbStarBoxGuide(bool value) { WriteFlag(store_, kStarBoxGuide, value); }

int UserData::DB_QmbKeyWinCount() const { return store_.GetInt(kKeyWinCount, 0); }
void UserData::DB_QmbKeyWinCount(int value) { store_.SetInt(kKeyWinCount, value); }
int UserData::DB_QmbKeyBoxCount() const { return store_.GetInt(kKeyBoxCount, 0); }
void UserData::DB_QmbKeyBoxCount(int value) { store_.SetInt(kKeyBoxCount, value); }
std::int64_t UserData::DB_QmbKeyBoxLastTime() const { return ReadTime64(store_, kKeyBoxLastTime); }
void UserData::DB_QmbKeyBoxLastTime(std::int64_t value) {
  WriteTime64(store_, kKeyBoxLastTime, value);
}

int UserData::DB_QmbLevelBoxNumber() const { return store_.GetInt(kLevelBoxNumber, 0); }
// The count stops at the current target: with the target at 10, storing 12 keeps 10. To carry a
// larger count over, raise the target first. Only the upper end is limited.
void UserData::DB_QmbLevelBoxNumber(int value) {
  store_.SetInt(kLevelBoxNumber, std::min(value, DB_QmbLevelBoxPassNumber()));
}
int UserData::DB_QmbLevelBoxPassNumber() const {
  return store_.GetInt(kLevelBoxPassNumber, kFirstLevelBoxTarget);
}
// Lowering the target leaves a count already stored as it is, so the count can stand above the
// target until it is next written.
void UserData::DB_QmbLevelBoxPassNumber(int value) {
  store_.SetInt(kLevelBoxPassNumber, std::min(value, kLevelCount));
}
bool UserData::DB_QmbLevelBoxGuide() const { return ReadFlag(store_, kLevelBoxGuide); }
void UserData::DB_QmbLevelBoxGuide(bool value) { WriteFlag(store_, kLevelBoxGuide, value); }

int UserData::DB_QmbCrownNumber() const { return store_.GetInt(kCrownNumber, 0); }
void UserData::DB_QmbCrownNumber(int value) { store_.SetInt(kCrownNumber, value); }
int UserData::DB_QmbLastCrownNumber() const { return store_.GetInt(kLastCrownNumber, 0); }
void UserData::DB_QmbLastCrownNumber(int value) { store_.SetInt(kLastCrownNumber, value); }

bool UserData::QmbIsInCrownActiveIng() const { return DB_PassLevel() >= kCrownStartLevel; }

// Holds at pass level 49 alone, one short of the level where QmbIsInCrownActiveIng turns true, so
// the two are never true together.
bool UserData::QmbIsCanOpenCrownState() const { return DB_PassLevel() == kCrownStartLevel - 1; }

// Both limits are strict: an event ending at second 1000 is over when the clock reads 1000, and
// pass level 25 is the first that counts.
bool UserData::QmbIsInKeyBoxActiveIng() const {
  // Compared rather than subtracted: a damaged end time near the 64-bit limits cannot overflow.
  return DB_QmbKeyBoxLastTime() > clock_.GetCurrentSecond() && DB_PassLevel() > kKeyEventAboveLevel;
}

// Enough keys alone do not open the box: once the event's end time passes, this turns false
// whatever the count.
bool UserData::QmbIsCanOpenKeyState() const {
  return QmbIsInKeyBoxActiveIng() && DB_QmbKeyBoxCount() >= openKeyCount;
}

bool UserData::QmbIsCanOpenStarState() const { return DB_QmbStarBoxCount() >= openStarCount; }

// A new profile compares 0 with 10 and stays closed.
bool UserData::QmbIsCanOpenLevelState() const {
  return DB_QmbLevelBoxNumber() >= DB_QmbLevelBoxPassNumber();
}

}  // namespace sweetfall
