#pragma once
// Creates and advances the tweens of one scene. The scene owns its runner; the frame loop calls
// Advance once per frame with the frame's delta.
//
// Frames. A tween counts from the game time of the frame it is created in and is first moved by
// the next frame's delta. So a tween created before or during this frame's Advance (by input, a
// task, or a callback) waits for the next Advance; one created after it (by an end-of-frame
// task) is taken in by EndFrame and moves in the next Advance too. A tween of d seconds begun at
// game time t thus completes in the first frame whose time reaches t + d. Chaining through
// OnComplete costs up to a frame per link; a Sequence carries the rest of each frame on and does
// not.
//
// Tweens ease with kDefaultEase (OutQuad) unless told otherwise; sequences run their timeline
// linearly.
//
// Node tweens hold a NodeRef to their node and kill themselves (without completing) when it is
// destroyed or recycled. Durations are in seconds; negative ones count as 0 and a tween of 0
// seconds completes at its first advance.
//
// Scenes nobody sees (SetDeferWrites) let the tweens that write only their own node's local
// properties owe their steps to the node, which renders them when it is next read or written
// (Tween::DeferWrites): the frames, values read and callbacks are the same, the rendering work is
// only done where someone looks.
//
// Lifetime. Destroying the runner drops every tween without running callbacks (writing what
// they owe their nodes); handles then report done. The runner must not be destroyed from inside
// one of its callbacks.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_time.h"
#include "engine/scene/node.h"
#include "engine/tween/path.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/sequence_handle.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"

namespace sf {

class TweenRunner {
 public:
  TweenRunner() = default;
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // Moves `node` to `to`, in its parent's space (Local) or in the world.
  TweenHandle Move(NodeRef node, Vec3 to, double seconds, Space space = Space::Local);
  // Moves `node` from where it is through `points`, at constant speed along the path.
  TweenHandle MovePath(NodeRef node, std::vector<Vec3> points, double seconds,
                       PathType type = PathType::Linear, Space space = Space::Local);
  TweenHandle Scale(NodeRef node, Vec3 to, double seconds);
  TweenHandle Scale(NodeRef node, float to, double seconds);
  // Rotation about z, in degrees.
  TweenHandle Rotate(NodeRef node, float degrees, double seconds);
  // Opacity, kept within 0..1 however the ease overshoots.
  TweenHandle Fade(NodeRef node, float opacity, double seconds);
  TweenHandle Value(float from, float to, double seconds, std::function<void(float)> onUpdate);
  SequenceHandle CreateSequence();

  // Whether the tweens created from now on may owe their steps to their nodes: for scenes
  // nobody sees.
  void SetDeferWrites(bool defer) { deferWrites_ = defer; }

  // Advances every running tween by `delta`, then takes in the tweens created before and during
  // it. Tweens that completed or were killed are dropped.
  void Advance(Ticks delta);
  // Takes in the tweens created since Advance; the frame loop calls it after the end-of-frame
  // tasks. Without it those tweens would wait one more frame.
  void EndFrame() { TakeInFresh(); }

  // Kills every tween (not the steps of sequences, which go with their sequence).
  void KillAll(bool complete = false);
  // Kills the tweens linked to `node` (not the steps of sequences).
  void KillTweensOf(Node& node, bool complete = false);

  // Tweens that have neither completed nor been killed, steps of sequences not counted.
  std::size_t runningCount() const;

 private:
  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> tween);
  template <class Visit>
  void ForEachTopLevel(Visit visit);
  void TakeInFresh();

  std::vector<std::shared_ptr<Tween>> running_;
  std::vector<std::shared_ptr<Tween>> fresh_;  // created this frame; not moved yet
  bool deferWrites_ = false;
};

}  // namespace sf
