#pragma once
// A scripted finger that flings the level map up across a number of levels and then says it is
// done, so the map's frames can be measured while it scrolls (the window's --fling-map). It
// waits a second first (the start-up frames the frame-time report leaves out), then flicks as a
// player skimming the map does: a press, a quick drag a third of the screen down over four
// frames, the release, and two thirds of a second of the fling coasting before the next, until
// the map's scroll position has passed the levels asked for.
//
// Touches are in screen pixels and go where the window's own do. Main thread only.

#include <cstdint>

#include "engine/input/input.h"
#include "engine/scene/vec.h"

namespace sweetfall::app {

class MapFling {
 public:
  static constexpr std::int64_t kWaitFrames = 60;
  static constexpr std::int64_t kDragFrames = 4;
  static constexpr std::int64_t kFlickFrames = 40;  // from one press to the next
  // The touch id of the scripted finger, apart from the mouse's and SDL's fingers.
  static constexpr std::int64_t kTouchId = -2;

  MapFling(int levels, sf::Vec2 screenSize);

  // One frame: adds the finger's touches of this frame to `input`; `scrollOffset` is the map's
  // scroll position in content pixels.
  void Step(sf::Input& input, double scrollOffset);
  [[nodiscard]] bool finished() const { return finished_; }
  // Levels scrolled past since the first flick.
  [[nodiscard]] int levelsCrossed() const { return levelsCrossed_; }
  // Frames from the first flick to the end.
  [[nodiscard]] std::int64_t flingFrames() const {
    return frame_ > kWaitFrames ? frame_ - kWaitFrames : 0;
  }

 private:
  int levels_;
  sf::Vec2 screenSize_;
  std::int64_t frame_ = 0;
  double startOffset_ = 0.0;
  int levelsCrossed_ = 0;
  bool finished_ = false;
};

}  // namespace sweetfall::app
