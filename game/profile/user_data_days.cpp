// The once-per-run initialisation and the values kept per day: the day count, today's flags, the
// sign-in calendar and the leaderboard.

#include <cctype>
#include <string>

#include "game/profile/phb_world_data.h"
#include "game/profile/stored_encoding.h"
#include "game/profile/user_data.h"

namespace sweetfall {
namespace {

// Starts the player's day and keeps the profile values that go with it. Init lines the selected
// level up with the passed level, then does the day's set-up only if today's flag is not set yet.
// Flags stored under TodayKey belong to one day, while values under plain keys, such as the day
// count and the leaderboard name, carry over from one day to the next.
constexpr std::string_view kToDayInGame = "ToDayInGame";
constexpr std::string_view kGameDayCount = "GameDayCount";
constexpr std::string_view kInitInGame = "InitInGame";
constexpr std::string_view kSignNumber = "SignNumber";
constexpr std::string_view kSignOk = "qmbSignOk";
constexpr std::string_view kSignLastGetCount = "SignLastGetCount";
constexpr std::string_view kSignLastGetCount7 = "SignLastGetCount_7";
constexpr std::string_view kPhbName = "PhbName1";
constexpr std::string_view kPhbWorldData = "PhbWorldData";
constexpr std::string_view kPhbGetDownData = "PHB_GetDownData";

// The leaderboard text separates its fields with these; a name must not contain them.
bool IsLeaderboardSeparator(char c) { return c == kPhbFieldSeparator || c == kPhbEntrySeparator; }

}  // namespace

void UserData::Init(sf::Random& random) {
  // Comes before the day check, so a second start on the same day also moves the selected level.
  DB_SelectLevel(DB_PassLevel());
  if (DB_ToDayInGame()) return;
  // One change: a run stopped halfway must not leave the day marked as begun without its
  // hot sale and cat tasks.
  store_.Batch([&] {
    DB_ToDayInGame(true);
    // The count reads 0 in a new profile, so the first day played is stored as 1.
    DB_GameDayCount(DB_GameDayCount() + 1);
    // Clearing has to come first: in the other order ClearHot would act on the sale TryStartHot
    // had just begun.
    ClearHot();
    TryStartHot();
    DrawTodayCatTasks(random);
  });
}

bool UserData::DB_ToDayInGame() const { return ReadFlag(store_, TodayKey(kToDayInGame)); }
void UserData::DB_ToDayInGame(bool value) { WriteFlag(store_, TodayKey(kToDayInGame), value); }
int UserData::DB_GameDayCount() const { return store_.GetInt(kGameDayCount, 0); }
void UserData::DB_GameDayCount(int value) { store_.SetInt(kGameDayCount, value); }
bool UserData::DB_InitInGame() const { return ReadFlag(store_, TodayKey(kInitInGame)); }
void UserData::DB_InitInGame(bool value) { WriteFlag(store_, TodayKey(kInitInGame), value); }

int UserData::DB_QmbSignNumber() const { return store_.GetInt(kSignNumber, 0); }
void UserData::DB_QmbSignNumber(int value) { store_.SetInt(kSignNumber, value); }
bool UserData::DB_SignOk() const { return ReadFlag(store_, TodayKey(kSignOk)); }
void UserData::DB_SignOk(bool value) { WriteFlag(store_, TodayKey(kSignOk), value); }

// Getter and setter in one: `value` is stored only when `isSave` is true and is ignored otherwise.
// The result is what the store holds afterwards, or 0 if nothing was saved for this index.
int UserData::DB_QmbSignLastGetCount(int index, int value, bool isSave) {
  const std::string key = IndexedKey(kSignLastGetCount, index);
  if (isSave) store_.SetInt(key, value);
  return store_.GetInt(key, 0);
}

int UserData::DB_QmbSignLastGetCount_7(int index, int rewardIndex, int value, bool isSave) {
  // Keep this nesting, index first and reward second: counts already saved are found only under
  // keys built the same way.
  const std::string key = IndexedKey(IndexedKey(kSignLastGetCount7, index), rewardIndex);
  if (isSave) store_.SetInt(key, value);
  return store_.GetInt(key, 0);
}

std::string UserData::DB_PhbName() const { return store_.GetString(kPhbName); }

void UserData::DB_PhbName(std::string_view value) {
  std::string name(value);
  if (!name.empty()) {
    // std::toupper is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast. An empty name skips this step, as front() needs a character.
    name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
  }
  for (char& c : name) {
    // Replaced one for one rather than removed, so the stored name keeps its length.
    if (IsLeaderboardSeparator(c)) c = ' ';
  }
  store_.SetString(kPhbName, name);
}

std::string UserData::DB_PhbWorldData() const { return store_.GetString(kPhbWorldData); }
void UserData::DB_PhbWorldData(std::string_view value) { store_.SetString(kPhbWorldData, value); }
bool UserData::DB_PHB_GetDownData() const { return ReadFlag(store_, TodayKey(kPhbGetDownData)); }
void UserData::DB_PHB_GetDownData(bool value) {
  WriteFlag(store_, TodayKey(kPhbGetDownData), value);
}

}  // namespace sweetfall
