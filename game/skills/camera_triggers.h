#pragma once
// The camera animation triggers a level fires ("Shake" with every special's effect), counted by
// name and passed on to whoever plays the camera's animations (the window) once it listens.
// Headless runs and tests only count them.
//
// One per game scene; the listener must outlive its installation (clear it with an empty one).

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace sweetfall {

class CameraTriggers {
 public:
  using Listener = std::function<void(std::string_view trigger)>;

  static constexpr std::string_view kShake = "Shake";

  void SetListener(Listener listener) { listener_ = std::move(listener); }

  void Fire(std::string_view trigger) {
    const auto it = counts_.find(trigger);
    if (it == counts_.end()) {
      counts_.emplace(std::string(trigger), 1);
    } else {
      ++it->second;
    }
    if (listener_) listener_(trigger);
  }

  // How often `trigger` has fired in this scene.
  int Count(std::string_view trigger) const {
    const auto it = counts_.find(trigger);
    return it == counts_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, int, std::less<>> counts_;
  Listener listener_;
};

}  // namespace sweetfall
