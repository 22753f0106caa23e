#pragma once
// The level's busy flags: what is running on the board right now. The scene owns one set
// (GameScene::flags()); the controller, gravity, removal, the specials, the shuffle, the boosters
// and the win sequence read them to decide whether they may act.
//
// Every writer is a guard or one of the named operations below, so `grep` finds them all:
// - a flag that marks one task's run (shufflePlayIng, propsSkillIng, skillPlayTwoBombIng, the
//   set-up's gamePaused, a move's wait) is held by a guard in that task's frame (BusyFlag,
//   BusyCount). A task that ends, is stopped or dies with its scene lets go of it; a task that
//   goes on in a fresh task moves its BusyFlag into it.
// - skillPlayIng is set by every special that fires and cleared by the first of their tasks to
//   end, whatever else still runs; each task holds a SkillPlayTask, so a stopped one counts as
//   ended.
// - the states that outlive every task (out of moves, the level lost, the win's bonus skipped)
//   are the named operations.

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

  // The moves ran out: the level takes no move until more are given.
  void PauseOutOfMoves() { gamePaused = true; }
  // The player took extra moves: the level is playable again.
  void ResumeWithMoreMoves() { gamePaused = false; }
  // The level is lost: no more input.
  void BlockInputForGood() { wait = true; }
  // The player skipped the win's move bonus.
  void SkipWinBonus() { isSkip = true; }
  // A special fired: its effect plays until the first special task ends.
  void MarkSkillPlaying() { skillPlayIng = true; }
};

// Sets a flag for as long as it lives. Moving it hands the flag over to the new guard.
class BusyFlag {
 public:
  explicit BusyFlag(bool& flag) : flag_(&flag) { *flag_ = true; }
  ~BusyFlag() { Release(); }
  BusyFlag(BusyFlag&& other) noexcept : flag_(other.flag_) { other.flag_ = nullptr; }
  BusyFlag& operator=(BusyFlag&&) = delete;
  BusyFlag(const BusyFlag&) = delete;
  BusyFlag& operator=(const BusyFlag&) = delete;

  // Clears the flag now, before the guard ends; later calls and the destructor do nothing.
  void Release() {
    if (flag_ != nullptr) *flag_ = false;
    flag_ = nullptr;
  }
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

// One special task's share of skillPlayIng. The task's end (End, or the guard ending because the
// task was stopped or died with its scene) clears the flag, even while other specials still run:
// the first task to end decides.
class SkillPlayTask {
 public:
  explicit SkillPlayTask(PlayFlags& flags) : flags_(&flags) {}
  ~SkillPlayTask() { End(); }
  SkillPlayTask(const SkillPlayTask&) = delete;
  SkillPlayTask& operator=(const SkillPlayTask&) = delete;

  // The task has ended: clears skillPlayIng; later calls and the destructor do nothing.
  void End() {
    if (flags_ != nullptr) flags_->skillPlayIng = false;
    flags_ = nullptr;
  }
  // The task goes on in a fresh task with its own guard: ends without touching the flag.
  void HandOver() { flags_ = nullptr; }

 private:
  PlayFlags* flags_;
};

}  // namespace sweetfall
