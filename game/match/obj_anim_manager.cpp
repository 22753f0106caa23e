/*
 * Runs a piece's movements as tweens, at most one at a time, held in current_. Each starter stops
 * the previous movement, returns without calling onEnd if the node is gone, and otherwise keeps
 * the new tween's handle so that Stop can end it. Simple moves are single tweens; the swap-back
 * and the flight are sequences with steps placed at fixed times.
 */
#include "game/match/obj_anim_manager.h"

#include <cmath>
#include <utility>

#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"

namespace sweetfall {

namespace {

// The swap-back timeline, in seconds from its start.
constexpr double kSwapOutSeconds = 0.105;
constexpr double kSwapReturnAt = 0.185;
constexpr double kPulseStepSeconds = 0.0525;
constexpr double kPulseAt[] = {0.0, 0.0525, 0.185, 0.227};
constexpr float kPulseScale[] = {1.7f, 1.0f, 1.7f, 1.0f};
constexpr double kRockStepSeconds = 0.07;
// Target angles, not increments; the last one must be 0 to leave the piece upright, as the last
// pulse scale must be 1.
constexpr float kRockDegrees[] = {20.0f, -15.0f, 0.0f};

constexpr double kFlyMoveSeconds = 0.2;
constexpr double kFlyShrinkSeconds = 0.25;

// How much a swap move's duration grows per second of travel at kSpeed.
constexpr double kMoveTimeFactor = 0.78;

float Distance(sf::Vec3 a, sf::Vec3 b) {
  const sf::Vec3 d = b - a;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

// A distance of 1 takes 1 / 5 x 0.78 = 0.156 s.
double ObjAnimManager::MoveSeconds(float distance) {
  return static_cast<double>(distance) / static_cast<double>(kSpeed) * kMoveTimeFactor;
}

void ObjAnimManager::MoveTo(sf::Vec3 to, std::function<void()> onEnd) {
  Stop();
  sf::Node* node = node_.get();
  if (node == nullptr) return;
  // The time is based on the node's present position, so a piece caught halfway moves at the usual
  // speed.
  current_ = tweens_.Move(node_, to, MoveSeconds(Distance(node->position(), to)))
                 .SetEase(sf::Ease::Linear)
                 .OnComplete(std::move(onEnd));
}

void ObjAnimManager::MovePath(std::vector<sf::Vec3> points, double seconds, sf::PathType type,
                              sf::Ease ease, std::function<void()> onEnd) {
  Stop();
  // An empty path is dropped like a missing node: onEnd never runs, and the caller's state stays
  // as it set it.
  if (!node_ || points.empty()) return;
  current_ = tweens_.MovePath(node_, std::move(points), seconds, type)
                 .SetEase(ease)
                 .OnComplete(std::move(onEnd));
}

void ObjAnimManager::SwapBack(sf::Vec3 home, sf::Vec3 partner, std::function<void()> onEnd) {
  Stop();
  if (!node_) return;
  sf::SequenceHandle sequence = tweens_.CreateSequence();
  sequence.Insert(0.0, tweens_.Move(node_, partner, kSwapOutSeconds).SetEase(sf::Ease::Linear));
  for (std::size_t i = 0; i < std::size(kPulseAt); ++i) {
    sequence.Insert(kPulseAt[i], tweens_.Scale(node_, kPulseScale[i], kPulseStepSeconds));
  }
  sequence.Insert(kSwapReturnAt,
                  tweens_.Move(node_, home, kSwapOutSeconds).SetEase(sf::Ease::Linear));
  // The rocking begins when the piece is home, at 0.185 + 0.105 = 0.29 s. Its steps start at 0.29,
  // 0.36 and 0.43 s, so the sequence completes at 0.5 s.
  double rockAt = kSwapReturnAt + kSwapOutSeconds;
  for (float degrees : kRockDegrees) {
    sequence.Insert(rockAt, tweens_.Rotate(node_, degrees, kRockStepSeconds));
    rockAt += kRockStepSeconds;
  }
  sequence.SetLink(node_);
  sequence.OnComplete(std::move(onEnd));
  current_ = sequence;
}

void ObjAnimManager::FlyInto(sf::Vec3 to, std::function<void()> onEnd) {
  Stop();
  if (!node_) return;
  sf::SequenceHandle sequence = tweens_.CreateSequence();
  sequence.Insert(0.0, tweens_.Move(node_, to, kFlyMoveSeconds));
  // The shrink outlasts the move by 0.05 s, so it decides when onEnd runs.
  sequence.Insert(0.0, tweens_.Scale(node_, 0.0f, kFlyShrinkSeconds));
  sequence.SetLink(node_);
  sequence.OnComplete(std::move(onEnd));
  current_ = sequence;
}

void ObjAnimManager::Stop() {
  current_.Kill(false);
  current_ = {};
}

}  // namespace sweetfall
