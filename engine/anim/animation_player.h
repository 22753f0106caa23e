#pragma once
// Plays the named animations of one AnimationData on a node, on numbered tracks, standing in for
// a skeletal animation player.
//
// Tracks. Each track plays one animation at a time (its current entry) and may hold queued
// follow-ons. SetAnimation replaces what a track plays and drops its queue; AddAnimation queues
// an animation to follow the last one queued (or plays it at once on an empty track). A queued
// entry with delay <= 0 takes over when the entry before it has played its length plus `delay`
// (so 0 means right at its end, after its first loop for a looping one); with delay > 0 it takes
// over `delay` seconds after the entry before it started. Whatever time is left of the frame at
// the switch goes to the new entry, so chains do not drift. A non-looping entry with nothing
// queued holds its last pose at its end.
//
// Events. OnComplete(track, name) fires each time an entry reaches its end: once for a
// non-looping animation, at every loop for a looping one (a looping animation of length 0 counts
// as a still pose and completes once). OnEnd(track, name) fires when an entry stops being
// current: replaced by SetAnimation, taken over by a queued entry, or cleared. Events are
// delivered after the change that caused them is complete, in order, so a listener may call any
// method of the player; changes it makes take effect from the next Advance.
//
// Errors. An animation or skin name the data does not have is an asset error: a DataError naming
// the data and the name, and the player is left as it was.
//
// The node. After every change and every Advance the node's sprite becomes
// "<data name>/<animation>" of the highest-numbered track that plays something, with the
// animation's normalised time as the sprite's phase and the skin as its variant (empty for the
// default skin). When no track plays anything the node's look is left alone; when the node is
// gone the player goes on without one.
//
// Frames. An animation set (or queued on an empty track) counts from the game time of the frame
// it is set in: one set before or during this frame's Advance first moves in the next Advance;
// one set after it (by an end-of-frame task) does too once EndFrame has been called.
//
// Time is kept in ticks. A player belongs to the main loop; it must not be destroyed from inside
// one of its own listeners.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_data.h"
#include "engine/core/game_time.h"
#include "engine/scene/node_ref.h"

namespace sf {

class AnimationPlayer {
 public:
  using Listener = std::function<void(int track, const std::string& animation)>;

  // Tracks are numbered from 0 up to this bound (exclusive); a number outside throws
  // std::out_of_range.
  static constexpr int kTrackCount = 8;

  AnimationPlayer(NodeRef node, std::shared_ptr<const AnimationData> data);

  void SetAnimation(int track, std::string_view animation, bool loop);
  void AddAnimation(int track, std::string_view animation, bool loop, double delaySeconds = 0.0);
  void ClearTrack(int track);
  void ClearTracks();
  void SetSkin(std::string_view skin);
  const std::string& skin() const { return skin_; }

  void SetOnComplete(Listener listener) { onComplete_ = std::move(listener); }
  void SetOnEnd(Listener listener) { onEnd_ = std::move(listener); }

  void Advance(Ticks delta);
  // Lets animations set since Advance move in the next Advance; see Frames.
  void EndFrame();

  // The animation a track plays now, or empty.
  std::string_view CurrentAnimation(int track) const;
  // Time since the current entry started (negative while an entry queued on an empty track
  // waits out its delay); 0 for an empty track.
  Ticks TrackTime(int track) const;
  // Position within the current animation: 0..1 within the current loop for a looping one,
  // 0..1 and then staying at 1 for one that does not loop; 0 for an empty track.
  double NormalizedTime(int track) const;
  // Whether the track has nothing more to play: it is empty, or its current entry does not loop,
  // has reached its end and has nothing queued after it. Tasks wait on this.
  bool IsComplete(int track) const;
  std::size_t QueuedCount(int track) const;

  const AnimationData& data() const { return *data_; }
  const NodeRef& node() const { return node_; }

 private:
  struct Entry {
    std::string name;
    Ticks length = 0;
    bool loop = false;
    Ticks time = 0;
    // For a queued entry: when, on the clock of the entry before it, it takes over.
    Ticks startAt = 0;
    bool completedOnce = false;
    bool fresh = false;  // set this frame: the next Advance leaves it where it is
  };
  struct Track {
    std::optional<Entry> current;
    std::deque<Entry> queue;
  };
  struct Event {
    bool isEnd;  // otherwise a completion
    int track;
    std::string name;
  };

  Track& At(int track);
  const Track* Find(int track) const;
  Entry MakeEntry(std::string_view animation, bool loop) const;
  void AdvanceTrack(int index, Track& track, Ticks delta);
  void PlayEntry(int index, Entry& entry, Ticks delta);
  void EndCurrent(int index, Track& track);
  void ShowOnNode();
  void Deliver();
  void ClearFresh();

  NodeRef node_;
  std::shared_ptr<const AnimationData> data_;
  std::string skin_;
  std::vector<Track> tracks_;
  Listener onComplete_;
  Listener onEnd_;
  std::vector<Event> pending_;
  bool delivering_ = false;
};

}  // namespace sf
