/*
 * Turns a frame counter into a repeating flick and measures progress from the map's real scroll
 * position, not from the finger's travel.
 */
#include "app/window/map_fling.h"

#include "game/meta/level_map_geometry.h"

namespace sweetfall::app {
namespace {

// Where the finger goes down and how far it drags, as shares of the screen's size.
constexpr float kPressX = 0.5f;
constexpr float kPressY = 0.25f;
constexpr float kDragShare = 0.3f;

}  // namespace

MapFling::MapFling(int levels, sf::Vec2 screenSize) : levels_(levels), screenSize_(screenSize) {}

void MapFling::Step(sf::Input& input, double scrollOffset) {
  const std::int64_t frame = frame_++;
  if (finished_ || frame < kWaitFrames) {
    // Refreshed through the wait, so the last waiting frame's offset becomes the zero point.
    startOffset_ = scrollOffset;
    return;
  }
  levelsCrossed_ = static_cast<int>((scrollOffset - startOffset_) / LevelMapGeometry::kPageHeight *
                                    LevelsPerPage());
  const std::int64_t step = (frame - kWaitFrames) % kFlickFrames;
  // Checked only where a new press would start, so the last flick is released and coasts fully.
  if (levelsCrossed_ >= levels_ && step == 0) {
    finished_ = true;
    return;
  }
  if (step > kDragFrames) return;
  // On a screen 1000 high the finger goes through y 250, 325, 400, 475 and 550, where it lifts.
  const float dragged = kDragShare * static_cast<float>(step) / static_cast<float>(kDragFrames);
  const sf::Vec2 at{screenSize_.x * kPressX, screenSize_.y * (kPressY + dragged)};
  const sf::TouchPhase phase = step == 0            ? sf::TouchPhase::Began
                               : step < kDragFrames ? sf::TouchPhase::Moved
                                                    : sf::TouchPhase::Ended;
  input.AddTouch({phase, at, kTouchId});
}

}  // namespace sweetfall::app
