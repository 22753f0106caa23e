/*
 * Moves per-track clocks forward, turns clock positions into completion and end events, and shows
 * the top active track on the node. The changing calls edit the tracks and put resulting events in
 * pending_; Advance splits a frame's delta over the current entry and those queued behind it.
 * Deliver calls the listeners once no reference into tracks_ is in use, because a listener may
 * start a higher track and make that vector reallocate. An entry that a call makes current is
 * marked fresh, which holds it still until ClearFresh runs.
 */
#include "engine/anim/animation_player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/data_error.h"
#include "engine/scene/node.h"

namespace sf {

AnimationPlayer::AnimationPlayer(NodeRef node, std::shared_ptr<const AnimationData> data)
    : node_(std::move(node)), data_(std::move(data)) {
  if (!data_) throw std::invalid_argument("AnimationPlayer: no animation data");
  skin_ = data_->defaultSkin();
}

AnimationPlayer::Track& AnimationPlayer::At(int track) {
  if (track < 0 || track >= kTrackCount) {
    throw std::out_of_range("AnimationPlayer: no track " + std::to_string(track));
  }
  const auto index = static_cast<std::size_t>(track);
  if (tracks_.size() <= index) tracks_.resize(index + 1);
  return tracks_[index];
}

// Unlike At, a number out of range gives null instead of throwing, so the queries treat it like an
// empty track.
const AnimationPlayer::Track* AnimationPlayer::Find(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  return &tracks_[static_cast<std::size_t>(track)];
}

AnimationPlayer::Entry AnimationPlayer::MakeEntry(std::string_view animation, bool loop) const {
  const std::optional<Ticks> length = data_->Length(animation);
  if (!length) {
    throw DataError("animation data '" + data_->name() + "'",
                    "no animation \"" + std::string(animation) + "\"");
  }
  Entry entry;
  entry.name = std::string(animation);
  entry.length = *length;
  entry.loop = loop;
  entry.fresh = true;
  return entry;
}

void AnimationPlayer::EndCurrent(int index, Track& track) {
  if (track.current) pending_.push_back({true, index, track.current->name});
  track.current.reset();
}

void AnimationPlayer::SetAnimation(int track, std::string_view animation, bool loop) {
  // Built before anything is changed: an unknown name throws with the track intact, and
  // `animation` may be a view of the current entry's name, which EndCurrent destroys.
  Entry entry = MakeEntry(animation, loop);
  Track& t = At(track);
  EndCurrent(track, t);
  t.queue.clear();
  t.current = std::move(entry);
  ShowOnNode();
  Deliver();
}

void AnimationPlayer::AddAnimation(int track, std::string_view animation, bool loop,
                                   double delaySeconds) {
  Entry entry = MakeEntry(animation, loop);
  constexpr double kLongestDelay = 3600.0;
  const Ticks delay = std::isfinite(delaySeconds)
                          ? SecondsToTicks(std::clamp(delaySeconds, -kLongestDelay, kLongestDelay))
                          : 0;
  Track& t = At(track);
  if (!t.current) {
    // A negative clock counts up to 0 as the delay: a delay of 30 ticks starts at -30.
    entry.time = -std::max<Ticks>(delay, 0);
    t.current = std::move(entry);
    ShowOnNode();
    return;
  }
  const Entry& before = t.queue.empty() ? *t.current : t.queue.back();
  // After an entry of length 60, delays of 0, -10 and -80 give 60, 50 and 0, while a delay of 20
  // gives 20 whatever the length.
  entry.startAt = delay > 0 ? delay : std::max<Ticks>(before.length + delay, 0);
  entry.fresh = false;  // it starts at a point of the entry before it, not at a frame's time
  t.queue.push_back(std::move(entry));
}

void AnimationPlayer::ClearTrack(int track) {
  Track& t = At(track);
  EndCurrent(track, t);
  t.queue.clear();
  Deliver();
}

void AnimationPlayer::ClearTracks() {
  // All tracks are emptied before their end events go out, so the first listener called sees none
  // still playing.
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    EndCurrent(static_cast<int>(i), tracks_[i]);
    tracks_[i].queue.clear();
  }
  Deliver();
}

void AnimationPlayer::SetSkin(std::string_view skin) {
  if (!data_->HasSkin(skin)) {
    throw DataError("animation data '" + data_->name() + "'",
                    "no skin \"" + std::string(skin) + "\"");
  }
  skin_ = std::string(skin);
  ShowOnNode();
}

void AnimationPlayer::PlayEntry(int index, Entry& entry, Ticks delta) {
  const Ticks before = entry.time;
  entry.time += delta;
  if (entry.time < 0) return;
  // A length of 0 takes this branch even when looping, which keeps it out of the divisions below.
  if (entry.length <= 0 || !entry.loop) {
    if (!entry.completedOnce && entry.time >= entry.length) {
      entry.completedOnce = true;
      pending_.push_back({false, index, entry.name});
    }
    return;
  }
  // Counts the loop ends crossed: with length 10, going from 8 to 33 gives 3 - 0 = 3 completions.
  // A negative start counts as 0, since -15 / 10 truncates to -1 and would add a false one.
  const Ticks loopsBefore = before <= 0 ? 0 : before / entry.length;
  for (Ticks n = entry.time / entry.length - loopsBefore; n > 0; --n) {
    pending_.push_back({false, index, entry.name});
  }
}

void AnimationPlayer::AdvanceTrack(int index, Track& track, Ticks delta) {
  if (!track.current || track.current->fresh) return;
  Ticks remaining = delta;
  while (true) {
    Entry& current = *track.current;
    // Play up to the moment the next entry takes over, or the whole rest of the frame.
    Ticks step = remaining;
    if (!track.queue.empty()) {
      // With the clock at 8, a takeover at 10 and 5 ticks left, 2 go to the current entry and 3 to
      // the next. If the takeover point is already past, the step is 0 and the switch happens at
      // once.
      step = std::clamp<Ticks>(track.queue.front().startAt - current.time, 0, remaining);
    }
    PlayEntry(index, current, step);
    remaining -= step;
    if (track.queue.empty() || current.time < track.queue.front().startAt) return;
    EndCurrent(index, track);
    track.current = std::move(track.queue.front());
    track.queue.pop_front();
  }
}

void AnimationPlayer::Advance(Ticks delta) {
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    AdvanceTrack(static_cast<int>(i), tracks_[i], delta);
  }
  ShowOnNode();
  Deliver();
  // After the listeners: what they set counts from this frame and moves in the next Advance.
  ClearFresh();
}

void AnimationPlayer::EndFrame() { ClearFresh(); }

void AnimationPlayer::ClearFresh() {
  for (Track& track : tracks_) {
    if (track.current) track.current->fresh = false;
  }
}

void AnimationPlayer::Deliver() {
  if (delivering_) return;  // the outer delivery loop picks up what a listener adds
  delivering_ = true;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const Event event = pending_[i];  // a copy: listeners may add events, moving the list
    // Looked up per event, so a replacement set by one listener gets the events after it.
    const Listener& listener = event.isEnd ? onEnd_ : onComplete_;
    if (listener) {
      const Listener call = listener;  // a listener may replace itself
      call(event.track, event.name);
    }
  }
  pending_.clear();
  delivering_ = false;
}

void AnimationPlayer::ShowOnNode() {
  Node* node = node_.get();
  if (!node) return;
  for (std::size_t i = tracks_.size(); i-- > 0;) {
    const auto& current = tracks_[i].current;
    if (!current) continue;
    Sprite sprite;
    sprite.key = data_->name() + "/" + current->name;
    sprite.phase = static_cast<float>(NormalizedTime(static_cast<int>(i)));
    if (skin_ != data_->defaultSkin()) sprite.variant = skin_;
    node->SetVisual(std::move(sprite));
    return;
  }
}

std::string_view AnimationPlayer::CurrentAnimation(int track) const {
  const Track* t = Find(track);
  // The view points into the entry, so copy the name before a call that changes the tracks.
  return t && t->current ? std::string_view(t->current->name) : std::string_view();
}

Ticks AnimationPlayer::TrackTime(int track) const {
  const Track* t = Find(track);
  return t && t->current ? t->current->time : 0;
}

double AnimationPlayer::NormalizedTime(int track) const {
  const Track* t = Find(track);
  if (!t || !t->current) return 0.0;
  const Entry& e = *t->current;
  if (e.time <= 0) return 0.0;
  if (e.length <= 0) return 1.0;
  // Time 25 of length 10 gives 0.5 here, and 1 below when not looping.
  if (e.loop) return static_cast<double>(e.time % e.length) / static_cast<double>(e.length);
  return std::min(1.0, static_cast<double>(e.time) / static_cast<double>(e.length));
}

bool AnimationPlayer::IsComplete(int track) const {
  const Track* t = Find(track);
  if (!t || !t->current) return true;
  const Entry& e = *t->current;
  // A looping entry does not count as complete, nor does one still waiting out its delay, whose
  // time is below 0.
  return !e.loop && e.time >= e.length && t->queue.empty();
}

std::size_t AnimationPlayer::QueuedCount(int track) const {
  const Track* t = Find(track);
  return t ? t->queue.size() : 0;
}

}  // namespace sf
