#pragma once
// The idle hint of a button: a hand that pulses over the button once it has gone 5 s without
// being pressed, and disappears the moment it is pressed.
//
// The hint is a component of its button. It adds a group node (the hint's opacity, 0 while the
// hint rests) holding the hand picture under the button, and a per-frame entry on the frame
// loop that counts the idle time while the button is active. Pulsing is a fade to full opacity
// over 0.5 s and back to none over 0.5 s (quartic ease-in), repeated until the button is pressed.
//
// Lifetime. The frame loop and the tween runner must outlive the hint; the button node may go
// first (the hint then stops counting and pulsing). Destroying the hint removes its frame entry,
// stops its fade and removes its nodes. Main thread only.

#include <string>

#include "engine/core/callback_list.h"
#include "engine/core/game_time.h"
#include "engine/scene/node_ref.h"
#include "engine/tween/tween_handle.h"

namespace sf {
class FrameLoop;
class Node;
class TweenRunner;
}  // namespace sf

namespace sweetfall {

class HandBtClickGuide {
 public:
  // Idle time after which the hand appears.
  static constexpr double kIdleSeconds = 5.0;
  // One half of a pulse: the fade in, and the fade out.
  static constexpr double kFadeSeconds = 0.5;

  // Puts the hint on `button`, showing `handSprite`, and starts counting at once (as OnEnable).
  HandBtClickGuide(sf::FrameLoop& frames, sf::TweenRunner& tweens, sf::Node& button,
                   std::string handSprite);
  ~HandBtClickGuide();
  HandBtClickGuide(const HandBtClickGuide&) = delete;
  HandBtClickGuide& operator=(const HandBtClickGuide&) = delete;

  // The button has become active: the hint is hidden and the idle time starts from 0.
  void OnEnable();
  // The button was pressed: the pulse stops at once and the idle time starts again from 0.
  void OnPress();

  // --- State, for the window and for tests ---
  sf::Ticks f() const { return f_; }  // idle time since the hint was last reset
  bool o() const { return o_; }       // the hand is pulsing
  sf::Node* canvasGroup() const { return canvasGroup_.get(); }
  sf::Node* hand() const { return hand_.get(); }

 private:
  // The per-frame entry: counts the frame's time while the hint rests and the button is active.
  void Update();
  void StartPulse();
  void Reset();

  sf::FrameLoop& frames_;
  sf::TweenRunner& tweens_;
  sf::NodeRef button_;
  sf::NodeRef canvasGroup_;
  sf::NodeRef hand_;
  sf::CallbackId frameEntry_;
  sf::TweenHandle fade_;
  sf::Ticks f_ = 0;
  bool o_ = false;
  sf::Ticks lastFrameTime_ = 0;
};

}  // namespace sweetfall
