#pragma once
// What the player did during one frame, as the game reads it: the touch events in the order
// they happened, the typing (text, backspace, enter) in the order it happened, the mouse wheel's
// notches, whether the back key was pressed, whether the app
// went to the background or came back this frame, and whether the window was asked to close.
// The window's event source fills it (SdlInputSource); tests fill it by hand. No SDL here, so
// game code and headless runs use it as they are.
//
// Frames: BeginFrame() forgets the previous frame's touches, typing and back key; a quit request
// stays until the program acts on it. Touch positions are screen pixels; ToWorld converts them
// through the view the window set (the board's camera).

#include <utility>
#include <vector>

#include "engine/input/text_event.h"
#include "engine/input/touch_event.h"
#include "engine/render/view.h"

namespace sf {

class Input {
 public:
  explicit Input(View view) : view_(view) {}

  // --- Read by the game ---
  const std::vector<TouchEvent>& touches() const { return touches_; }
  [[nodiscard]] const std::vector<TextEvent>& typing() const { return typing_; }
  // Wheel notches turned this frame; positive away from the player (scrolls content up).
  float wheel() const { return wheel_; }
  bool backPressed() const { return backPressed_; }
  // The window lost its focus or was minimised (the phone's app going to the background), and
  // came back; the last of the frame's changes counts.
  enum class Focus { Unchanged, Lost, Gained };
  Focus focus() const { return focus_; }
  bool quitRequested() const { return quitRequested_; }
  // A screen point in the world of the current view.
  Vec2 ToWorld(Vec2 screen) const { return view_.ScreenToWorld(screen); }
  const View& view() const { return view_; }

  // --- Written by the event source and the window loop ---
  void BeginFrame();
  void AddTouch(const TouchEvent& touch) { touches_.push_back(touch); }
  void AddTyping(TextEvent typing) { typing_.push_back(std::move(typing)); }
  void TurnWheel(float notches) { wheel_ += notches; }
  void PressBack() { backPressed_ = true; }
  void ChangeFocus(bool gained) { focus_ = gained ? Focus::Gained : Focus::Lost; }
  void RequestQuit() { quitRequested_ = true; }
  void SetView(View view) { view_ = view; }

 private:
  View view_;
  std::vector<TouchEvent> touches_;
  std::vector<TextEvent> typing_;
  float wheel_ = 0.0f;
  bool backPressed_ = false;
  Focus focus_ = Focus::Unchanged;
  bool quitRequested_ = false;
};

}  // namespace sf
