#pragma once
// What the player is told about the profile file, each at most once a run: that a damaged
// profile was kept aside (and where) and a new one started, and that progress cannot be saved
// for now (the game goes on from memory and keeps trying).
//
// Lifetime: the App must outlive it. Main thread only.

#include <filesystem>
#include <optional>

namespace sweetfall {

class App;

class ProfileNotices {
 public:
  // Tells at once when `damagedKeptAs` names where a damaged profile was kept.
  ProfileNotices(App& app, const std::optional<std::filesystem::path>& damagedKeptAs);

  // Call once a frame with whether the profile's writes are failing.
  void Update(bool savingFails);

 private:
  App& app_;
  bool toldUnsaved_ = false;
};

}  // namespace sweetfall
