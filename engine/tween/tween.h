#pragma once
// The timeline shared by every tween: an optional delay, then one or more loops of `duration`,
// then completion. Derived tweens say what a point of one loop looks like (Render); this class
// decides which point that is, crosses loop ends so every loop shows its end exactly, and fires
// the completion callback.
//
// Time is kept in integer ticks on the tween's own clock, which starts at 0 when the tween is
// created and counts the delay. Goto(t) moves the clock; the runner advances it by each frame's
// delta and a sequence positions its children on its own clock, so no time is lost between
// steps: whatever is left of a frame after a loop or a tween ends goes on into the next.
//
// Start values (where a move or fade starts from) are taken when the delay is over, not when the
// tween is created. A tween linked to a node (every node tween is) kills itself, without
// completing, as soon as it finds the node gone.
//
// A tween that only writes its own node's local properties can defer its writes (DeferWrites,
// for scenes nobody sees): a step then leaves the node a DeferredWrite of its point instead of
// rendering it, and the node renders it when it is next read or written. Starts, loop ends,
// the end and kills still render at once, so the values anyone reads, and every callback, are
// those of a tween that renders every step.
//
// Callbacks may start tweens, kill tweens (this one included) and destroy nodes; a kill only
// marks the tween, which then stops at once and leaves its runner at the next frame.
//
// Tweens are owned by their runner or by the sequence they were appended to, and reached by game
// code only through TweenHandle.

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/core/game_time.h"
#include "engine/scene/deferred_write.h"
#include "engine/scene/node_ref.h"
#include "engine/tween/ease.h"

namespace sf {

enum class LoopType {
  Restart,  // every loop starts again from the start values
  Yoyo,     // every second loop plays backwards, from the end back to the start
};

inline constexpr Ticks kForever = std::numeric_limits<Ticks>::max();

// A duration given in seconds, as ticks: a negative (or not-a-number) duration counts as none,
// and one beyond a billion seconds as a billion seconds, so the tick count cannot overflow.
inline Ticks DurationTicks(double seconds) {
  constexpr double kLongest = 1e9;
  return seconds > 0.0 ? SecondsToTicks(seconds < kLongest ? seconds : kLongest) : 0;
}

class Tween : private DeferredWrite {
 public:
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- Options, read when the tween starts: set them in the frame that creates it ---
  void SetEase(Ease ease) { ease_ = ease; }
  void SetDelay(Ticks delay);
  // `count` loops in all; -1 (or any negative count) loops forever, 0 is taken as 1.
  void SetLoops(int count, LoopType type);
  // Relative: the end value is the start value plus the given one.
  void SetRelative(bool relative) { relative_ = relative; }
  // Ties the tween's life to `node`: it kills itself when the node is gone.
  void SetLink(NodeRef node);
  void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

  Ticks duration() const { return duration_; }
  Ticks delay() const { return delay_; }
  // Delay plus every loop; kForever for endless loops.
  Ticks TotalDuration() const;
  Ticks elapsed() const { return time_; }
  const NodeRef& link() const { return link_; }

  bool started() const { return started_; }
  bool IsComplete() const { return complete_; }
  bool IsKilled() const { return killed_; }
  bool IsDone() const { return complete_ || killed_; }

  // Moves the tween's clock to `time` (clamped to 0..TotalDuration). Moving forward renders the
  // new point and fires the callbacks passed on the way; moving back (a sequence playing in
  // reverse) only renders. Does nothing once the tween is killed.
  void Goto(Ticks time);
  // Stops the tween for good. With `complete` it first jumps to its end (the end of the current
  // loop for endless loops), showing the end values and firing the completion callback.
  void Kill(bool complete);
  // Puts the clock back to 0, showing the start values again if the tween had started, so a
  // restarting sequence can play it once more.
  void Rewind();

  // From now on, steps short of the end are owed to the node rather than rendered, if this kind
  // of tween can (CanDeferWrites).
  void DeferWrites() { defersWrites_ = CanDeferWrites(); }
  // Renders now the step owed to the node, if any (a sequence: what its steps owe). Kill does
  // this first, so a killed tween leaves its node where its last step put it.
  virtual void WriteOwed();

  // Bookkeeping of the owner (runner or sequence).
  bool scheduled() const { return scheduled_; }
  void MarkScheduled() { scheduled_ = true; }
  bool nested() const { return nested_; }
  void MarkNested() { nested_ = true; }

 protected:
  Tween(Ticks duration, Ease defaultEase) : duration_(duration), ease_(defaultEase) {}

  // Called once, when the delay is over, before the first Render.
  virtual void Begin() {}
  // Shows the point `loopTime` (0..duration) of one loop, already mirrored for a yoyo's
  // backward loops.
  virtual void Render(Ticks loopTime) = 0;
  // Called when a Restart loop begins again (sequences rewind their children).
  virtual void OnLoopRestart() {}
  // Shows the start of the first loop again, for Rewind.
  virtual void ShowStart() { Render(0); }
  // Whether Render writes nothing but the linked node's local properties, from the loop time
  // alone: then a step may be owed to the node and rendered later.
  virtual bool CanDeferWrites() const { return false; }

  void SetDuration(Ticks duration) { duration_ = duration; }
  Ease ease() const { return ease_; }
  bool relative() const { return relative_; }
  // The eased fraction of one loop at `loopTime`; 1 for a tween of no duration.
  double EasedFraction(Ticks loopTime) const;
  // The linked node, or null (the tween is then killed by the caller of Render).
  Node* LinkedNode() const { return link_.get(); }

 private:
  void RenderLoop(std::int64_t loop, Ticks inLoop);
  // The step to `inLoop` of `loop`, rendered or, when deferring, owed to the node.
  void StepLoop(std::int64_t loop, Ticks inLoop);
  // Moves the clock to `time` inside the loop of the step owed, and the point owed with it.
  void StepOwed(Ticks time);
  void Write() override;
  void Finish();
  bool LinkLost();

  Ticks duration_;
  Ticks delay_ = 0;
  int loops_ = 1;  // negative: forever
  LoopType loopType_ = LoopType::Restart;
  Ease ease_;
  bool relative_ = false;
  bool linked_ = false;
  NodeRef link_;
  std::function<void()> onComplete_;

  bool defersWrites_ = false;
  bool owing_ = false;  // a DeferredWrite of `owedTime_` is on the linked node
  Ticks owedTime_ = 0;
  // Where the loop of the last step owed ends (0 when no step is owed in a loop): steps before
  // it need no more than the point they owe, since nothing else happens inside a loop.
  Ticks owedLoopEnd_ = 0;
  bool owedBackward_ = false;

  Ticks time_ = 0;
  std::int64_t loopsDone_ = 0;  // loops whose end has been shown on the way forward
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool scheduled_ = false;
  bool nested_ = false;
};

}  // namespace sf
