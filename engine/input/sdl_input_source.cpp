/*
 * Translates SDL events into touches, typing, wheel turns, focus changes and quit requests on an
 * Input. Poll drains the queue through Handle, which keeps the mouse state and a map of fingers
 * that are down across calls. Those two decide whether a move or lift belongs to an open touch, so
 * each Ended follows a Began, and losing focus closes whatever is still open.
 */
#include "engine/input/sdl_input_source.h"

#include <SDL.h>

namespace sf {
namespace {

Vec2 MousePoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

void SdlInputSource::Poll(Input& input) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, input);
}

void SdlInputSource::Handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // A second press without a release between them would begin the same touch id twice.
      if (mouseDown_) break;
      mouseDown_ = true;
      mousePosition_ = MousePoint(event.button.x, event.button.y);
      input.AddTouch({TouchPhase::Began, mousePosition_, kMouseTouchId});
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      mousePosition_ = MousePoint(event.motion.x, event.motion.y);
      input.AddTouch({TouchPhase::Moved, mousePosition_, kMouseTouchId});
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // Also drops the real release that arrives after EndOpenTouches has already ended this
      // touch.
      if (!mouseDown_) break;
      mouseDown_ = false;
      mousePosition_ = MousePoint(event.button.x, event.button.y);
      input.AddTouch({TouchPhase::Ended, mousePosition_, kMouseTouchId});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      const std::int64_t id = event.tfinger.fingerId;
      // SDL gives finger positions from 0 to 1: x = 0.5 in a window 1080 wide becomes 540.
      const Vec2 position{event.tfinger.x * windowSize_.x, event.tfinger.y * windowSize_.y};
      // Moves and lifts of an id not in the map are ignored. A finger still resting on the screen
      // after a focus loss therefore stays silent until it is lifted and put down again.
      const auto down = fingersDown_.find(id);
      if (event.type == SDL_FINGERDOWN) {
        if (down != fingersDown_.end()) break;
        fingersDown_.emplace(id, position);
        input.AddTouch({TouchPhase::Began, position, id});
      } else if (down != fingersDown_.end()) {
        const bool lifted = event.type == SDL_FINGERUP;
        if (lifted) {
          // Invalidates `down`; the touch added below uses the local `position` instead.
          fingersDown_.erase(down);
        } else {
          down->second = position;
        }
        input.AddTouch({lifted ? TouchPhase::Ended : TouchPhase::Moved, position, id});
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // With flipped scrolling SDL reports the opposite sign, so it is negated back: a flipped
      // -1.5 counts as 1.5 notches.
      input.TurnWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                      : event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
      // Handled before the repeat test below, which would otherwise swallow the repeats of a held
      // backspace.
      if (event.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) {
        input.AddTyping({TextEvent::Kind::Backspace, {}});
        break;
      }
      if (event.key.repeat != 0) break;
      switch (event.key.keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
          input.PressBack();
          break;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
          input.AddTyping({TextEvent::Kind::Enter, {}});
          break;
        default:
          break;
      }
      break;
    case SDL_TEXTINPUT:
      input.AddTyping({TextEvent::Kind::Typed, event.text.text});
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // Affects finger events from here on; positions already stored or added keep the pixels of
        // the old size.
        windowSize_ = {static_cast<float>(event.window.data1),
                       static_cast<float>(event.window.data2)};
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                 event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        // Minimising can bring both of these events. The second finds no open touches, so no touch
        // ends twice.
        EndOpenTouches(input);
        input.ChangeFocus(false);
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                 event.window.event == SDL_WINDOWEVENT_RESTORED) {
        input.ChangeFocus(true);
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      // The same closing as for a lost window focus, and equally harmless when both arrive.
      EndOpenTouches(input);
      input.ChangeFocus(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      input.ChangeFocus(true);
      break;
    case SDL_QUIT:
      input.RequestQuit();
      break;
    default:
      break;
  }
}

void SdlInputSource::EndOpenTouches(Input& input) {
  if (mouseDown_) {
    mouseDown_ = false;
    input.AddTouch({TouchPhase::Ended, mousePosition_, kMouseTouchId});
  }
  // Fingers end in id order, not in the order they landed. The map is cleared after the loop,
  // since erasing inside it would invalidate the iteration.
  for (const auto& [id, position] : fingersDown_) input.AddTouch({TouchPhase::Ended, position, id});
  fingersDown_.clear();
}

}  // namespace sf
