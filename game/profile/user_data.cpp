/*
 * Reads and writes levels, coins, stars and boosters straight through the preference store, with
 * no cached copies, so a change is visible to the next read. Several accessors combine reading and
 * writing: a flag argument selects the write, and the value argument is ignored without it. Coin
 * spending and the use of pre-level boosters are also reported to the analytics hook.
 */
#include "game/profile/user_data.h"

#include <cstdint>
#include <string>
#include <utility>

#include "game/profile/stored_encoding.h"

namespace sweetfall {
namespace {

// These strings are the saved data's addresses, some of them completed by an index, as in
// "PropsSkill1". Changing one makes existing saves read as their defaults.
constexpr std::string_view kPassLevel = "PassLevel";
constexpr std::string_view kSelectLevel = "SelectLevel";
constexpr std::string_view kCoin = "Coin";
constexpr std::string_view kLevelStar = "LevelStar";
constexpr std::string_view kPropsSkill = "PropsSkill";
constexpr std::string_view kPropsSkillOpenState = "PropsSkill_OpenState";
constexpr std::string_view kPropsSkillOpenStateUi = "PropsSkill_OpenState_UI";
constexpr std::string_view kPlayPropsSkill = "PlayPropsSkill";
constexpr std::string_view kPlayPropsSkillOpenState = "PlayPropsSkill_OpenState";

// Defaults returned while a key is absent; reading them writes nothing to the store.
constexpr int kNewProfileLevel = 1;
constexpr int kNewProfileCoins = 1000;

constexpr PropsSkillType kAllPropsSkills[] = {
    PropsSkillType::PropsSkill_0, PropsSkillType::PropsSkill_1, PropsSkillType::PropsSkill_2};

std::string PropsSkillKey(std::string_view prefix, PropsSkillType t) {
  return IndexedKey(prefix, static_cast<int>(t));
}

// An indexed flag: when isSave stores value; returns the stored flag.
bool IndexedFlag(sf::PrefsStore& store, const std::string& key, bool isSave, bool value) {
  // The write comes before the read, so a saving call returns the new state.
  if (isSave) WriteFlag(store, key, value);
  return ReadFlag(store, key);
}

// The enumerator's own name, as the debug line shows it; a value without a name shows as its
// number.
std::string EnumeratorName(PlayPropsSkillType t) {
  switch (t) {
    case PlayPropsSkillType::PlayPropsSkill_0:
      return "PlayPropsSkill_0";
    case PlayPropsSkillType::PlayPropsSkill_1:
      return "PlayPropsSkill_1";
    case PlayPropsSkillType::PlayPropsSkill_2:
      return "PlayPropsSkill_2";
  }
  return std::to_string(static_cast<int>(t));
}

}  // namespace

int UserData::GetPropsOpenLevel(PropsSkillType t) {
  switch (t) {
    case PropsSkillType::PropsSkill_0:
      return 8;
    case PropsSkillType::PropsSkill_1:
      return 13;
    case PropsSkillType::PropsSkill_2:
      return 18;
  }
  // Reached only by a value outside the enumeration, which gets the latest opening level.
  return 18;
}

UserData::UserData(sf::PrefsStore& store, const sf::WallClock& clock, sf::Log& log,
                   AnalyticsHook clog)
    : store_(store), clock_(clock), log_(log), clog_(std::move(clog)) {}

void UserData::Report(std::string_view name, std::string_view value) const {
  // The hook may be empty, and calling an empty std::function would throw.
  if (clog_) clog_(name, value);
}

std::string UserData::TodayKey(std::string_view prefix) const {
  // The day is read on each call, so a key built after midnight already names the new day.
  return DailyKey(prefix, clock_.GetNowTime_Day());
}

int UserData::DB_PassLevel() const { return store_.GetInt(kPassLevel, kNewProfileLevel); }

void UserData::DB_PassLevel(int value) { store_.SetInt(kPassLevel, value); }

int UserData::DB_SelectLevel() const { return store_.GetInt(kSelectLevel, kNewProfileLevel); }

void UserData::DB_SelectLevel(int value) { store_.SetInt(kSelectLevel, value); }

int UserData::DB_Coin() const { return store_.GetInt(kCoin, kNewProfileCoins); }

void UserData::DB_Coin(int value) {
  // The old balance must be read before the store is overwritten. Going from 1000 to 900 reports
  // 100; an equal or higher balance reports nothing. The new value is stored as given, so callers
  // do their own range checks, as GrantReward does by clamping.
  const int old = DB_Coin();
  if (value < old) Report("usegb", std::to_string(std::int64_t{old} - value));
  store_.SetInt(kCoin, value);
}

int UserData::DB_LevelStar(int level, bool isSave, int value) {
  const std::string key = IndexedKey(kLevelStar, level);
  if (isSave) store_.SetInt(key, value);
  return store_.GetInt(key, 0);
}

int UserData::DB_PropsSkill(PropsSkillType t, bool isAddSave, int value) {
  const std::string key = PropsSkillKey(kPropsSkill, t);
  // When saving, value is a change and not a new total: -1 uses up one booster, and the result is
  // the count after the change.
  return isAddSave ? AddToCountAtLeastZero(store_, key, value) : store_.GetInt(key, 0);
}

bool UserData::DB_PropsSkill_OpenState(PropsSkillType t, bool isSave, bool value) {
  return IndexedFlag(store_, PropsSkillKey(kPropsSkillOpenState, t), isSave, value);
}

bool UserData::DB_PropsSkill_OpenState_UI(PropsSkillType t, bool isSave, bool value) {
  return IndexedFlag(store_, PropsSkillKey(kPropsSkillOpenStateUi, t), isSave, value);
}

int UserData::DB_PlayPropsSkill(PlayPropsSkillType t, bool isAddSave, int value) {
  const std::string key = IndexedKey(kPlayPropsSkill, static_cast<int>(t));
  if (!isAddSave) return store_.GetInt(key, 0);
  if (value < 0) {
    // The offset 4 gives the same numbers as the reward types, so PlayPropsSkill_1 reports as
    // "useskill5". The value keeps its minus sign and is the requested change, even when the
    // stored count stops at 0.
    Report("useskill" + std::to_string(4 + static_cast<int>(t)), std::to_string(value));
  }
  log_.Debug("Save " + EnumeratorName(t) + "  " + std::to_string(value));
  return AddToCountAtLeastZero(store_, key, value);
}

bool UserData::DB_PlayPropsSkill_OpenState() const {
  return ReadFlag(store_, kPlayPropsSkillOpenState);
}

void UserData::DB_PlayPropsSkill_OpenState(bool value) {
  WriteFlag(store_, kPlayPropsSkillOpenState, value);
}

int UserData::GetAllPropsCount() const {
  // Three counts near the 32-bit limit would overflow an int, so they are summed in 64 bits. Only
  // in-level boosters are included, not the PlayPropsSkill counts.
  std::int64_t sum = 0;
  for (const PropsSkillType t : kAllPropsSkills) {
    sum += store_.GetInt(PropsSkillKey(kPropsSkill, t), 0);
  }
  return SaturatedCount(sum);
}

}  // namespace sweetfall
