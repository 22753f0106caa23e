/*
 * Builds tweens and drives them frame by frame. Each factory makes one tween and passes it through
 * Add into `fresh_`, where it waits unmoved, so it can still become a sequence step. TakeInFresh,
 * at the end of Advance or from EndFrame, moves what is still top-level and alive into `running_`,
 * the list Advance steps. Handles hold weak pointers, so these two lists keep top-level tweens
 * alive, while steps live on through their sequence.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>

#include "engine/tween/property_tween.h"
#include "engine/tween/value_tween.h"

namespace sf {

TweenRunner::~TweenRunner() {
  // Without this, ~Tween would cancel the owed write and leave the node at an older point.
  for (const auto& tween : running_) tween->WriteOwed();
}

template <class T>
std::shared_ptr<T> TweenRunner::Add(std::shared_ptr<T> tween) {
  if (deferWrites_) tween->DeferWrites();
  fresh_.push_back(tween);
  return tween;
}

TweenHandle TweenRunner::Move(NodeRef node, Vec3 to, double seconds, Space space) {
  const Ticks duration = DurationTicks(seconds);
  if (space == Space::World) {
    return TweenHandle(Add(
        std::make_shared<PropertyTween<channel::WorldPosition>>(std::move(node), to, duration)));
  }
  return TweenHandle(
      Add(std::make_shared<PropertyTween<channel::LocalPosition>>(std::move(node), to, duration)));
}

TweenHandle TweenRunner::MovePath(NodeRef node, std::vector<Vec3> points, double seconds,
                                  PathType type, Space space) {
  return TweenHandle(Add(std::make_shared<PathTween>(std::move(node), std::move(points), type,
                                                     space, DurationTicks(seconds))));
}

TweenHandle TweenRunner::Scale(NodeRef node, Vec3 to, double seconds) {
  return TweenHandle(Add(std::make_shared<PropertyTween<channel::Scale>>(std::move(node), to,
                                                                         DurationTicks(seconds))));
}

TweenHandle TweenRunner::Scale(NodeRef node, float to, double seconds) {
  return Scale(std::move(node), Vec3{to, to, to}, seconds);
}

TweenHandle TweenRunner::Rotate(NodeRef node, float degrees, double seconds) {
  return TweenHandle(Add(std::make_shared<PropertyTween<channel::Rotation>>(
      std::move(node), degrees, DurationTicks(seconds))));
}

TweenHandle TweenRunner::Fade(NodeRef node, float opacity, double seconds) {
  return TweenHandle(Add(std::make_shared<PropertyTween<channel::Opacity>>(
      std::move(node), opacity, DurationTicks(seconds))));
}

TweenHandle TweenRunner::Value(float from, float to, double seconds,
                               std::function<void(float)> onUpdate) {
  return TweenHandle(
      Add(std::make_shared<ValueTween>(from, to, DurationTicks(seconds), std::move(onUpdate))));
}

SequenceHandle TweenRunner::CreateSequence() {
  return SequenceHandle(Add(std::make_shared<Sequence>()));
}

void TweenRunner::Advance(Ticks delta) {
  // Index loop over the size taken now: nothing is added to `running_` while callbacks run.
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = *running_[i];
    // Tested per tween, as a callback earlier in this pass may have killed it. Goto clamps: with
    // 10 ticks in all, 8 elapsed and a delta of 5, it lands on 10 and completes.
    if (!tween.IsDone()) tween.Goto(tween.elapsed() + delta);
  }
  // Erasing waits until the loop is over so indices stay valid; fresh tweens come last so this
  // delta doesn't move them.
  std::erase_if(running_, [](const std::shared_ptr<Tween>& t) { return t->IsDone(); });
  TakeInFresh();
}

void TweenRunner::TakeInFresh() {
  for (auto& tween : fresh_) {
    // Steps taken into a sequence, and tweens killed before their first frame, never run here.
    if (tween->nested() || tween->IsDone()) continue;
    tween->MarkScheduled();
    // Leaves a null pointer in `fresh_`, so the list must be cleared before anyone reads it again.
    running_.push_back(std::move(tween));
  }
  fresh_.clear();
}

template <class Visit>
void TweenRunner::ForEachTopLevel(Visit visit) {
  // Copies: a kill that completes runs callbacks, which may create tweens.
  std::vector<std::shared_ptr<Tween>> all = running_;
  all.insert(all.end(), fresh_.begin(), fresh_.end());
  for (const auto& tween : all) {
    // Checked at each visit, since an earlier kill's callback may have ended this tween. Tweens
    // those callbacks create are not in the copy and survive.
    if (!tween->nested() && !tween->IsDone()) visit(*tween);
  }
}

void TweenRunner::KillAll(bool complete) {
  ForEachTopLevel([complete](Tween& tween) { tween.Kill(complete); });
}

void TweenRunner::KillTweensOf(Node& node, bool complete) {
  const NodeRef target = node.Ref();
  ForEachTopLevel([&](Tween& tween) {
    if (tween.link() == target) tween.Kill(complete);
  });
}

std::size_t TweenRunner::runningCount() const {
  // Killed tweens and adopted steps stay listed until a later Advance or TakeInFresh, so list
  // sizes would count too many.
  const auto live = [](const std::shared_ptr<Tween>& t) { return !t->nested() && !t->IsDone(); };
  return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), live) +
                                  std::count_if(fresh_.begin(), fresh_.end(), live));
}

}  // namespace sf
