#pragma once
// The start screen's decision: where a new run begins when the player presses play. The first
// press of the day goes straight into the current level; later presses that day go to the map
// (which then knows it was entered from the start screen).

namespace sweetfall {

class App;

class home {
 public:
  explicit home(App& app) : app_(app) {}

  // The play button. Going to the map sets RunState::isLoadInThis.
  void click();

 private:
  App& app_;
};

}  // namespace sweetfall
