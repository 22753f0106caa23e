#include "game/profile/user_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "game/profile/stored_encoding.h"

namespace sweetfall {
namespace {

constexpr std::string_view kPassLevel = "PassLevel";
constexpr std::string_view kSelectLevel = "SelectLevel";
constexpr std::string_view kCoin = "Coin";
constexpr std::string_view kLevelStar = "LevelStar";
constexpr std::string_view kPropsSkill = "PropsSkill";
constexpr std::string_view kPlayPropsSkill = "PlayPropsSkill";

constexpr int kNewProfileLevel = 1;
constexpr int kNewProfileCoins = 1000;

constexpr PropsSkillType kAllPropsSkills[] = {
    PropsSkillType::PropsSkill_0, PropsSkillType::PropsSkill_1, PropsSkillType::PropsSkill_2};

std::string PropsSkillKey(PropsSkillType t) {
  return IndexedKey(kPropsSkill, static_cast<int>(t));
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

UserData::UserData(sf::PrefsStore& store, sf::Log& log, AnalyticsHook clog)
    : store_(store), log_(log), clog_(std::move(clog)) {}

void UserData::Report(std::string_view name, std::string_view value) const {
  if (clog_) clog_(name, value);
}

int UserData::DB_PassLevel() const { return store_.GetInt(kPassLevel, kNewProfileLevel); }

void UserData::DB_PassLevel(int value) { store_.SetInt(kPassLevel, value); }

int UserData::DB_SelectLevel() const { return store_.GetInt(kSelectLevel, kNewProfileLevel); }

void UserData::DB_SelectLevel(int value) { store_.SetInt(kSelectLevel, value); }

int UserData::DB_Coin() const { return store_.GetInt(kCoin, kNewProfileCoins); }

void UserData::DB_Coin(int value) {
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
  const std::string key = PropsSkillKey(t);
  return isAddSave ? AddToCountAtLeastZero(store_, key, value) : store_.GetInt(key, 0);
}

int UserData::DB_PlayPropsSkill(PlayPropsSkillType t, bool isAddSave, int value) {
  const std::string key = IndexedKey(kPlayPropsSkill, static_cast<int>(t));
  if (!isAddSave) return store_.GetInt(key, 0);
  if (value < 0) {
    Report("useskill" + std::to_string(4 + static_cast<int>(t)), std::to_string(value));
  }
  log_.Debug("Save " + EnumeratorName(t) + "  " + std::to_string(value));
  return AddToCountAtLeastZero(store_, key, value);
}

int UserData::GetAllPropsCount() const {
  std::int64_t sum = 0;
  for (const PropsSkillType t : kAllPropsSkills) {
    sum += store_.GetInt(PropsSkillKey(t), 0);
  }
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace sweetfall
