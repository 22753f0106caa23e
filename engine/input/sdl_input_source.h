#pragma once
// Turns SDL's events into the game's Input: the left mouse button and every finger become
// touches (Began, Moved while down, Ended), Escape and the device back key (AC_BACK) become the
// back key, and closing the window becomes a quit request. Key repeats are not presses again,
// except for backspace, which deletes on while held, as on every keyboard. Typed text (SDL's
// text input, already composed by the platform's keyboard layout or input method) becomes
// typing, with backspace and enter (either enter key) beside it in the order they came.
//
// SDL mirrors touches as mouse events and, when asked to, the mouse as touches; those copies are
// dropped so every touch is seen once. Finger positions arrive as fractions of the window and
// are scaled by the window size the source last heard of. When the window loses focus mid-touch
// (another window takes the pointer), the open touches end where they were last seen, so the
// game never waits for a lift that will not come.
//
// One source per window, on the main thread; it keeps which touches are down between frames.

#include <cstdint>
#include <map>

#include "engine/input/input.h"
#include "engine/scene/vec.h"

union SDL_Event;

namespace sf {

class SdlInputSource {
 public:
  // `windowSize` in pixels, as the window opened.
  explicit SdlInputSource(Vec2 windowSize) : windowSize_(windowSize) {}

  // Takes every event waiting in SDL's queue into `input`, after what it holds.
  void Poll(Input& input);
  // One event; events of no interest are ignored.
  void Handle(const SDL_Event& event, Input& input);

  Vec2 windowSize() const { return windowSize_; }

 private:
  void EndOpenTouches(Input& input);

  Vec2 windowSize_;
  bool mouseDown_ = false;
  Vec2 mousePosition_;
  std::map<std::int64_t, Vec2> fingersDown_;  // by finger id: the last position seen
};

}  // namespace sf
