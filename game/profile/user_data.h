#pragma once
// The profile facade: every value the player keeps, read and written in the preference store at
// the moment of the call. There is no copy in memory, so a value written by one panel is seen at
// once by every other, and by any other UserData over the same store.
//
// Accessors keep the profile's own names: a stored value `X` has `int DB_X() const` to read and
// `void DB_X(int)` to write; parameterised accessors take (argument, isSave or isAddSave, value)
// and return the stored value after any write. Key layouts are in stored_encoding.h.
//
// Side effects that belong to a value: spending coins and using pre-level boosters report to the
// analytics hook; adding to pre-level boosters writes a debug line.
//
// Lifetime: the store and the log must outlive the facade. Main thread only.

#include <functional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"
#include "game/play/props_types.h"

namespace sweetfall {

class UserData {
 public:
  // Receives analytics events as (name, value), for example ("usegb", "30"); the game passes
  // them on to the platform bridge. An empty hook drops them.
  using AnalyticsHook = std::function<void(std::string_view name, std::string_view value)>;

  UserData(sf::PrefsStore& store, sf::Log& log, AnalyticsHook clog = {});

  // Highest unlocked level number; 1 on a new profile.
  int DB_PassLevel() const;
  void DB_PassLevel(int value);
  // Level number chosen for play; 1 on a new profile.
  int DB_SelectLevel() const;
  void DB_SelectLevel(int value);
  // Coin balance; 1000 on a new profile. Lowering it first reports ("usegb", amount spent).
  int DB_Coin() const;
  void DB_Coin(int value);

  // Best star count of `level`. When isSave, stores value as given (the caller compares).
  int DB_LevelStar(int level, bool isSave = false, int value = 0);
  // In-level boosters of kind t held. When isAddSave, stores the count plus value, never below 0.
  int DB_PropsSkill(PropsSkillType t, bool isAddSave = false, int value = 0);
  // Pre-level boosters of kind t held, added to as DB_PropsSkill. When isAddSave: a negative
  // value (a booster used) first reports ("useskill4" to "useskill6" for t = 0 to 2, value);
  // then every add writes the debug line "Save " + kind name + two spaces + value, for example
  // "Save PlayPropsSkill_0  -1"; then the count is stored.
  int DB_PlayPropsSkill(PlayPropsSkillType t, bool isAddSave = false, int value = 0);

  // All in-level boosters held, of the three kinds together.
  int GetAllPropsCount() const;

 private:
  void Report(std::string_view name, std::string_view value) const;

  sf::PrefsStore& store_;
  sf::Log& log_;
  AnalyticsHook clog_;
};

}  // namespace sweetfall
