// The cat: its name, food, growth, wardrobe and today's tasks.

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/profile/stored_encoding.h"
#include "game/profile/user_data.h"

namespace sweetfall {
namespace {

// Stores the cat's values under fixed keys and the day's tasks in two layers: one comma-separated
// text lists the ids, and each id also has its own progress and reward keys, built by TaskKey.
// Those keys carry no day tag, so yesterday's progress disappears only because DrawTodayCatTasks
// resets each id it picks. Accessors with save flags write first and then read the store again, so
// their result is what is now stored.
constexpr std::string_view kCatName = "CatName";
constexpr std::string_view kCatFoodCount = "CatFoodCount";
constexpr std::string_view kCatLevelValue = "CatLevelValue";
constexpr std::string_view kCatSkin = "CatSkin";
constexpr std::string_view kCatClickTaskOne = "CatClickTaskOne";
// The leading underscore is part of the stored key; without it, flags already saved would read as
// unset.
constexpr std::string_view kCatClickSkinOne = "_CatClickSkinOne";
constexpr std::string_view kToDayCatTask = "ToDayCatTask";
constexpr std::string_view kCatTaskValue = "CatTaskValue";
constexpr std::string_view kCatTaskGet = "CatTaskGet";

constexpr std::string_view kNewCatName = "Kitty";
// Has the same form the writer produces, with a separator after the last id too.
constexpr std::string_view kNewProfileCatTasks = "1,2,3,4,5,";
constexpr char kTaskSeparator = ',';
// Today's tasks: this many distinct ids, from 1 to kCatTaskIds.
constexpr std::size_t kTodayCatTasks = 5;
constexpr int kCatTaskIds = 10;

// The id follows the prefix directly, so progress on task 10 is kept under "CatTaskValue10".
std::string TaskKey(std::string_view prefix, std::string_view taskId) {
  return std::string(prefix) + std::string(taskId);
}

}  // namespace

std::string UserData::DB_CatName() const { return store_.GetString(kCatName, kNewCatName); }
void UserData::DB_CatName(std::string_view value) { store_.SetString(kCatName, value); }
int UserData::DB_CatFoodCount() const { return store_.GetInt(kCatFoodCount, 0); }
void UserData::DB_CatFoodCount(int value) { store_.SetInt(kCatFoodCount, value); }
int UserData::DB_CatLevelValue() const { return store_.GetInt(kCatLevelValue, 0); }
void UserData::DB_CatLevelValue(int value) { store_.SetInt(kCatLevelValue, value); }

int UserData::DB_CatSkin(int type, int value, bool isSave) {
  const std::string key = IndexedKey(kCatSkin, type);
  if (isSave) store_.SetInt(key, value);
  return store_.GetInt(key, 0);
}

bool UserData::DB_CatClickTaskOne() const { return ReadFlag(store_, kCatClickTaskOne); }
void UserData::DB_CatClickTaskOne(bool value) { WriteFlag(store_, kCatClickTaskOne, value); }
bool UserData::DB_CatClickSkinOne() const { return ReadFlag(store_, kCatClickSkinOne); }
void UserData::DB_CatClickSkinOne(bool value) { WriteFlag(store_, kCatClickSkinOne, value); }

// Empty pieces are skipped, which absorbs the trailing separator: "3,7," gives "3", then "7", then
// an empty piece at the end of the text that is dropped. A last id without a separator is still
// kept, and an empty text gives an empty list.
std::vector<std::string> UserData::DB_ToDayCatTask() const {
  const std::string text = store_.GetString(kToDayCatTask, kNewProfileCatTasks);
  std::vector<std::string> taskIds;
  std::string::size_type begin = 0;
  while (begin <= text.size()) {
    std::string::size_type end = text.find(kTaskSeparator, begin);
    if (end == std::string::npos) end = text.size();
    if (end > begin) taskIds.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return taskIds;
}

void UserData::DB_ToDayCatTask(const std::vector<std::string>& taskIds) {
  std::string text;
  for (const std::string& id : taskIds) {
    text += id;
    text += kTaskSeparator;
  }
  store_.SetString(kToDayCatTask, text);
}

int UserData::DB_CatTaskValue(std::string_view key, int value, bool isAddSave, bool isSave) {
  const std::string storedKey = TaskKey(kCatTaskValue, key);
  // Adding wins when both flags are set. The sum is formed in 64 bits, so a large stored count
  // plus value cannot overflow before SaturatedCount narrows it.
  if (isAddSave) {
    store_.SetInt(storedKey, SaturatedCount(std::int64_t{store_.GetInt(storedKey, 0)} + value));
  } else if (isSave) {
    store_.SetInt(storedKey, value);
  }
  return store_.GetInt(storedKey, 0);
}

bool UserData::DB_CatTaskGet(std::string_view key, bool value, bool isSave) {
  const std::string storedKey = TaskKey(kCatTaskGet, key);
  if (isSave) WriteFlag(store_, storedKey, value);
  return ReadFlag(store_, storedKey);
}

// Draws again whenever an id repeats, so the loop can end only while kCatTaskIds is at least
// kTodayCatTasks.
void UserData::DrawTodayCatTasks(sf::Random& random) {
  std::vector<std::string> taskIds;
  while (taskIds.size() < kTodayCatTasks) {
    // The upper bound is exclusive, hence the + 1 that lets id 10 be drawn.
    const std::string id = std::to_string(random.Range(1, kCatTaskIds + 1));
    if (std::find(taskIds.begin(), taskIds.end(), id) != taskIds.end()) continue;
    taskIds.push_back(id);
    // Only drawn ids are reset; the others keep old values until a later draw picks them.
    DB_CatTaskValue(id, 0, false, true);
    DB_CatTaskGet(id, false, true);
  }
  DB_ToDayCatTask(taskIds);
}

}  // namespace sweetfall
