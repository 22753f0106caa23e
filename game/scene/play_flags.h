#pragma once
// The level's busy flags: what is running on the board right now. The scene owns one set
// (GameScene::flags()); the controller, gravity, removal, the specials, the shuffle, the boosters
// and the win sequence read them to decide whether they may act.
//
// A flag that marks one task's run (shufflePlayIng, propsSkillIng, skillPlayTwoBombIng) is held
// by a guard in that task's frame (BusyFlag, BusyCount): a task that ends, or is stopped, or dies
// with its scene lets go of it. The others mark a state of the level that spans tasks (a move
// being resolved, the level paused or skipped, a special playing until the first of its tasks
// ends) and are set and cleared by the controller, the specials manager and the win sequence.

namespace sweetfall {

struct PlayFlags {
  bool wait = false;            // a move is being resolved: input is ignored
  bool skillPlayIng = false;    // a special's effect is playing
  int skillPlayTwoBombIng = 0;  // area specials still inside their first blast
  bool shufflePlayIng = false;  // a reshuffle is running
  bool propsSkillIng = false;   // a booster effect is running
  bool gamePaused = false;      // the level is not playable (setting up, or out of moves)
  // The player skipped the win's move bonus: gravity and removal passes stop.
  bool isSkip = false;
};

// Sets a flag for as long as it lives.
class BusyFlag {
 public:
  explicit BusyFlag(bool& flag) : flag_(&flag) { *flag_ = true; }
  ~BusyFlag() {
    if (flag_ != nullptr) *flag_ = false;
  }
  BusyFlag(const BusyFlag&) = delete;
  BusyFlag& operator=(const BusyFlag&) = delete;

  // Leaves the flag set when the guard ends: the holder has ended the level with it set.
  void Keep() { flag_ = nullptr; }

 private:
  bool* flag_;
};

// Counts one holder for as long as it lives.
class BusyCount {
 public:
  explicit BusyCount(int& count) : count_(count) { ++count_; }
  ~BusyCount() { --count_; }
  BusyCount(const BusyCount&) = delete;
  BusyCount& operator=(const BusyCount&) = delete;

 private:
  int& count_;
};

}  // namespace sweetfall
