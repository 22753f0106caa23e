#pragma once
// The idle hint of a button: a hand that pulses over the button once it has gone 5 s without
// being pressed, and disappears the moment it is pressed.
//
// The hint is a component of its button. It adds a group node (the hint's opacity, 0 while the
// hint rests) holding the hand picture under the button, and a task that counts the idle time
// every frame while the button is active. Whenever the button becomes active again (its panel is
// shown again, say) the hint starts from rest. Pulsing is a fade to full opacity over 0.5 s and
// back to none over 0.5 s (quartic ease-in), repeated until the button is pressed; the button's
// owner calls OnPress from the button's action.
//
// Lifetime. The scheduler and the tween runner must outlive the hint; the button node may go
// first (the hint then stops counting and pulsing). Destroying the hint stops its task and its
// fade and removes its nodes. Main thread only.

#include <string>
#include <string_view>

#include "engine/core/game_time.h"
#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"
#include "engine/tween/tween_handle.h"

namespace sf {
class Node;
class Scheduler;
class TweenRunner;
}  // namespace sf

namespace sweetfall {

class HandBtClickGuide {
 public:
  // Idle time after which the hand appears.
  static constexpr double kIdleSeconds = 5.0;
  // One half of a pulse: the fade in, and the fade out.
  static constexpr double kFadeSeconds = 0.5;
  // The hand picture the game's buttons use.
  static constexpr std::string_view kHandSprite = "hand_pointer";

  // Where the hand sits on a button of `size` so that its finger points at the button's right
  // end, clear of a centred word.
  static constexpr sf::Vec2 HandAtRightEnd(sf::Vec2 size) {
    return {size.x * 0.5f - 14.0f, -size.y * 0.5f + 9.0f};
  }

  // Puts the hint on `button`, showing `handSprite` at `handAt` (in the button's units), and
  // starts counting at once (as OnEnable). The frames of `scheduler` are the frames it counts.
  HandBtClickGuide(sf::Scheduler& scheduler, sf::TweenRunner& tweens, sf::Node& button,
                   std::string handSprite, sf::Vec2 handAt = {});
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
  // Every frame: counts the frame's time while the hint rests and the button is active.
  sf::Task Count();
  void Update();
  void StartPulse();
  void Reset();

  sf::Scheduler& scheduler_;
  sf::TweenRunner& tweens_;
  sf::NodeRef button_;
  sf::NodeRef canvasGroup_;
  sf::NodeRef hand_;
  sf::TaskHandle counting_;
  sf::TweenHandle fade_;
  sf::Ticks f_ = 0;
  bool o_ = false;
  bool wasActive_ = false;
  sf::Ticks lastFrameTime_ = 0;
};

}  // namespace sweetfall
