/*
 * Checks how SDL events become the game's input: touches, focus changes, the back key, typed text
 * and quit requests. The tests build raw events, push them into SDL's queue and let the source
 * poll them into an Input, whose state for that frame is then compared. The source carries open
 * touches and the window size from one frame to the next, while the Input starts each frame afresh
 * except for a quit request. The last test needs no events and checks the conversion from screen
 * to world points.
 */
#include "engine/input/sdl_input_source.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace sf {
namespace {

// The same size as the content area in BoardView, so the letterbox adds no bars and touches can be
// given in plain window pixels.
constexpr Vec2 kWindow{720.0f, 1280.0f};

// The camera's 6.4 is half the visible height in world units: 1280 px over 12.8 units makes 100 px
// per unit.
View BoardView() {
  return View(Camera2D{{0.0f, 0.0f}, 6.4f}, ScreenFit::Letterbox({720.0f, 1280.0f}, kWindow));
}

// Events are pushed into SDL's real queue and polled back, as the window loop does.
class SdlInputSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // SDL's queue belongs to the whole process. Events left by an earlier test, or raised when the
    // subsystem started, would otherwise be polled as part of the first frame.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // SDL counts the users of a subsystem, so each successful init needs one matching quit.
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  // Pushes the events, polls them into a fresh frame and returns the touches.
  const std::vector<TouchEvent>& Frame(std::vector<SDL_Event> events) {
    // SDL copies the event into its queue, so the vector may go away afterwards. A result of 1
    // means queued; 0 would mean that a filter dropped it, and a negative value is an error.
    for (SDL_Event& event : events) EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    // Has to come before the poll, as it clears what the last frame left behind. The returned
    // reference is to the Input's own list, so the next call of Frame changes what it shows:
    // compare it before calling again.
    input_.BeginFrame();
    source_.Poll(input_);
    return input_.touches();
  }

  SdlInputSource source_{kWindow};
  Input input_{BoardView()};
};

// The device in `which` is 0 for an ordinary mouse. SDL_TOUCH_MOUSEID there marks an event that
// SDL made up from a finger touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = which;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// Finger positions are fractions of the window from 0 to 1, unlike the mouse's pixels. The device
// SDL_MOUSE_TOUCHID marks a touch that SDL made up from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = device;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// A repeat other than 0 marks the key-down events the system sends while a key is held.
SDL_Event Key(SDL_Scancode scancode, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = scancode;
  event.key.repeat = repeat;
  return event;
}

// For a size change, data1 and data2 are the new width and height; the other window events used
// here leave them at 0.
SDL_Event WindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(id);
  event.window.data1 = data1;
  event.window.data2 = data2;
  return event;
}

TouchEvent Touch(TouchPhase phase, float x, float y, std::int64_t id = kMouseTouchId) {
  return {phase, {x, y}, id};
}

struct MappingCase {
  const char* name;
  std::vector<SDL_Event> events;
  std::vector<TouchEvent> touches;
};

TEST_F(SdlInputSourceTest, MouseAndFingersBecomeTouches) {
  // Fingers are scaled by the window size: (0.5, 0.25) in 720 x 1280 gives (360, 320). All cases
  // run through one source, so a new case must lift whatever it presses, or the open touch leaks
  // into the next one.
  const MappingCase cases[] = {
      {"a mouse drag",
       {MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), MouseMotion(120, 200), MouseMotion(150, 205),
        MouseButton(SDL_MOUSEBUTTONUP, 151, 206)},
       {Touch(TouchPhase::Began, 100, 200), Touch(TouchPhase::Moved, 120, 200),
        Touch(TouchPhase::Moved, 150, 205), Touch(TouchPhase::Ended, 151, 206)}},
      {"moving without the button is no touch", {MouseMotion(10, 10), MouseMotion(20, 20)}, {}},
      {"other buttons are no touch",
       {MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), MouseMotion(6, 6),
        MouseButton(SDL_MOUSEBUTTONUP, 7, 7, SDL_BUTTON_RIGHT)},
       {}},
      {"a lift without a press is ignored", {MouseButton(SDL_MOUSEBUTTONUP, 1, 1)}, {}},
      {"fingers are scaled to the window",
       {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Finger(SDL_FINGERMOTION, 7, 0.75f, 0.25f),
        Finger(SDL_FINGERUP, 7, 0.75f, 0.5f)},
       {Touch(TouchPhase::Began, 360, 320, 7), Touch(TouchPhase::Moved, 540, 320, 7),
        Touch(TouchPhase::Ended, 540, 640, 7)}},
      {"two fingers keep their ids",
       {Finger(SDL_FINGERDOWN, 1, 0.0f, 0.0f), Finger(SDL_FINGERDOWN, 2, 1.0f, 1.0f),
        Finger(SDL_FINGERUP, 1, 0.0f, 0.0f), Finger(SDL_FINGERUP, 2, 1.0f, 1.0f)},
       {Touch(TouchPhase::Began, 0, 0, 1), Touch(TouchPhase::Began, 720, 1280, 2),
        Touch(TouchPhase::Ended, 0, 0, 1), Touch(TouchPhase::Ended, 720, 1280, 2)}},
      {"a finger that never went down does not move or lift",
       {Finger(SDL_FINGERMOTION, 9, 0.1f, 0.1f), Finger(SDL_FINGERUP, 9, 0.1f, 0.1f)},
       {}},
      {"SDL's mouse copies of finger touches are dropped",
       {Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f),
        MouseButton(SDL_MOUSEBUTTONDOWN, 360, 640, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        MouseMotion(370, 640, SDL_TOUCH_MOUSEID),
        MouseButton(SDL_MOUSEBUTTONUP, 370, 640, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERUP, 3, 0.5f, 0.5f)},
       {Touch(TouchPhase::Began, 360, 640, 3), Touch(TouchPhase::Ended, 360, 640, 3)}},
      {"SDL's finger copies of the mouse are dropped",
       {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20),
        Finger(SDL_FINGERDOWN, 0, 0.1f, 0.1f, SDL_MOUSE_TOUCHID),
        Finger(SDL_FINGERUP, 0, 0.1f, 0.1f, SDL_MOUSE_TOUCHID),
        MouseButton(SDL_MOUSEBUTTONUP, 10, 20)},
       {Touch(TouchPhase::Began, 10, 20), Touch(TouchPhase::Ended, 10, 20)}},
  };
  for (const MappingCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Frame(c.events), c.touches);
  }
}

TEST_F(SdlInputSourceTest, ATouchSpansFramesAndEachFrameHoldsOnlyItsOwnEvents) {
  EXPECT_EQ(Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 50, 60)}),
            std::vector{Touch(TouchPhase::Began, 50, 60)});
  // No event means no touch entry, even though the button is still held. The source remembers the
  // press, which is why the motion in the next frame counts as a move.
  EXPECT_TRUE(Frame({}).empty());
  EXPECT_EQ(Frame({MouseMotion(90, 60)}), std::vector{Touch(TouchPhase::Moved, 90, 60)});
  EXPECT_EQ(Frame({MouseButton(SDL_MOUSEBUTTONUP, 91, 60)}),
            std::vector{Touch(TouchPhase::Ended, 91, 60)});
}

TEST_F(SdlInputSourceTest, FingersFollowTheWindowSizeAfterAResize) {
  Frame({WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 360, 640)});
  EXPECT_EQ(source_.windowSize(), (Vec2{360.0f, 640.0f}));
  // Half of the new 360 x 640 window is (180, 320); with the old size it would have been (360,
  // 640).
  EXPECT_EQ(Frame({Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f)}),
            std::vector{Touch(TouchPhase::Began, 180, 320, 4)});
}

TEST_F(SdlInputSourceTest, LosingFocusEndsTheOpenTouchesWhereTheyWere) {
  Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), MouseMotion(30, 10),
         Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)});
  // The event for lost focus has no position, so each touch ends at its last known one: the mouse
  // at (30, 10), where it was dragged, not at (10, 10), where it was pressed.
  EXPECT_EQ(Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}),
            (std::vector{Touch(TouchPhase::Ended, 30, 10), Touch(TouchPhase::Ended, 360, 640, 5)}));
  // Nothing is open any more: the late lift of the mouse is not a second end.
  EXPECT_TRUE(Frame({MouseButton(SDL_MOUSEBUTTONUP, 30, 10)}).empty());
}

TEST_F(SdlInputSourceTest, FocusMinimisingAndTheAppsBackgroundSayWhenTheGameLeavesAndReturns) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    Input::Focus focus;
  };
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_Event foreground{};
  foreground.type = SDL_APP_DIDENTERFOREGROUND;
  // The cases share one Input. The last one follows a case that ended in Gained, so it also shows
  // that the focus change is cleared at the start of a frame.
  const Case cases[] = {
      {"focus lost", {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, Input::Focus::Lost},
      {"focus back", {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}, Input::Focus::Gained},
      {"minimised", {WindowEvent(SDL_WINDOWEVENT_MINIMIZED)}, Input::Focus::Lost},
      {"restored", {WindowEvent(SDL_WINDOWEVENT_RESTORED)}, Input::Focus::Gained},
      {"the app in the background", {background}, Input::Focus::Lost},
      {"and back", {foreground}, Input::Focus::Gained},
      {"the last change counts",
       {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
       Input::Focus::Gained},
      {"nothing", {}, Input::Focus::Unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame(c.events);
    EXPECT_EQ(input_.focus(), c.focus);
  }
}

struct KeyCase {
  const char* name;
  std::vector<SDL_Event> events;
  bool back;
};

// Only the first press counts, so holding the key does not go back again and again. Backspace is a
// different key and belongs to typing.
TEST_F(SdlInputSourceTest, EscapeAndTheDeviceBackKeyAreTheBackKey) {
  const KeyCase cases[] = {
      {"escape", {Key(SDL_SCANCODE_ESCAPE)}, true},
      {"device back", {Key(SDL_SCANCODE_AC_BACK)}, true},
      {"a held key repeating is not a new press", {Key(SDL_SCANCODE_ESCAPE, 1)}, false},
      {"other keys", {Key(SDL_SCANCODE_SPACE), Key(SDL_SCANCODE_BACKSPACE)}, false},
      {"enter", {Key(SDL_SCANCODE_RETURN)}, false},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Frame(c.events);
    EXPECT_EQ(input_.backPressed(), c.back);
  }
  Frame({Key(SDL_SCANCODE_ESCAPE)});
  Frame({});
  EXPECT_FALSE(input_.backPressed()) << "a press belongs to one frame";
}

SDL_Event TypedText(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // The event holds a fixed array. SDL_strlcpy cuts longer text to fit and still ends it with a
  // zero.
  SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
  return event;
}

TEST_F(SdlInputSourceTest, TypingKeepsItsOrderAndBackspaceRepeatsWhileHeld) {
  using Kind = TextEvent::Kind;
  // Eight events give six entries: the repeated return and the letter key add nothing, while the
  // repeated backspace deletes once more. Both enter keys count alike.
  Frame({TypedText("Jo"), Key(SDL_SCANCODE_BACKSPACE), TypedText("\xC3\xA9"),
         Key(SDL_SCANCODE_BACKSPACE, 1), Key(SDL_SCANCODE_RETURN), Key(SDL_SCANCODE_KP_ENTER),
         Key(SDL_SCANCODE_RETURN, 1), Key(SDL_SCANCODE_A)});
  const std::vector<TextEvent> expected = {
      {Kind::Typed, "Jo"},   {Kind::Backspace, {}}, {Kind::Typed, "\xC3\xA9"},
      {Kind::Backspace, {}}, {Kind::Enter, {}},     {Kind::Enter, {}},
  };
  EXPECT_EQ(input_.typing(), expected)
      << "a held enter is one press; a key's text arrives as text input, not as the key";
  EXPECT_FALSE(input_.backPressed());
  Frame({});
  EXPECT_TRUE(input_.typing().empty()) << "typing belongs to one frame";
}

// Unlike touches, typing and the back key, the quit request survives the start of a new frame, so
// code that looks at it a frame late does not miss it.
TEST_F(SdlInputSourceTest, AQuitRequestStaysUntilActedOn) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Frame({quit});
  EXPECT_TRUE(input_.quitRequested());
  Frame({});
  EXPECT_TRUE(input_.quitRequested());
}

TEST(InputTest, ConvertsScreenPointsThroughTheView) {
  Input input(BoardView());  // 100 px per unit, the origin in the middle of the window
  // The middle of the window is (360, 640). The point lies 100 px to its right and 100 px above
  // it, and screen y grows downwards while world y grows upwards, so the result is (1, 1).
  const Vec2 world = input.ToWorld({460.0f, 540.0f});
  EXPECT_NEAR(world.x, 1.0f, 1e-4f);
  EXPECT_NEAR(world.y, 1.0f, 1e-4f);
  // After a resize to twice the width, the content area is centred with bars.
  input.SetView(View(Camera2D{{0.0f, 0.0f}, 6.4f},
                     ScreenFit::Letterbox({720.0f, 1280.0f}, {1440.0f, 1280.0f})));
  // The content keeps its width of 720 px in a window of 1440, which leaves a bar of 360 px on
  // each side. 820 - 360 = 460, the same content point as before.
  const Vec2 moved = input.ToWorld({820.0f, 540.0f});
  EXPECT_NEAR(moved.x, 1.0f, 1e-4f);
  EXPECT_NEAR(moved.y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace sf
