#pragma once
// The window's main loop around the frame loop of the scene on screen: it runs fixed 1/60 s steps
// as real time asks (at most five per pass, see FramePacer), and in each step's input step reads
// the events SDL has queued since the step before and hands the frame's Input to the scene; it
// draws once per pass, in the draw step of the pass's last frame: after that frame's logic,
// before its end-of-frame tasks. Between passes it sleeps until the next step is due (vsync,
// when the renderer has it, paces the presents as well).
//
// The scene on screen may change between two steps (Scene::beforeStep); the loop installs its
// input and draw steps on the current frame loop before every step, so a new scene's loop is
// driven from its first frame.
//
// The loop ends when the window is closed, the scene says the run is over, or after a given
// number of steps; a screenshot may be saved from the last frame drawn. Frame times (logic and
// drawing) are measured for every pass that drew, after the first second, with what the pass did
// (its steps, the drawing's work, the present's time); the time of the first present is kept,
// counted from the process start.
//
// Lifetime: everything passed in must outlive the loop; the loop removes its steps from the
// current frame loop when it is destroyed. Main thread only.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/frame_loop.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input_source.h"
#include "engine/render/frame_times.h"
#include "engine/render/window.h"

namespace sweetfall::app {

class WindowLoop {
 public:
  struct Settings {
    // Stop after this many steps.
    std::optional<std::int64_t> frameLimit;
    // Saved from the last frame drawn before the loop ends.
    std::optional<std::filesystem::path> screenshot;
  };

  // What the loop asks of the scene it shows.
  struct Scene {
    // Runs before each step; may replace the scene on screen.
    std::function<void()> beforeStep;
    // The frame loop of the scene on screen.
    std::function<sf::FrameLoop&()> frames;
    // Draws the scene's layers between the window's BeginFrame and Present; returns what the
    // drawing did.
    std::function<sf::FrameWork()> drawLayers;
    // The view touches are converted through (it follows window resizes).
    std::function<sf::View()> viewOfInput;
    // Takes the frame's input, before the frame's per-frame entries run.
    std::function<void(const sf::Input&)> takeInput;
    // Whether the run is over (the player quit).
    std::function<bool()> finished;
  };

  WindowLoop(sf::Window& window, sf::Input& input, Scene scene, Settings settings);
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // Runs until one of the ends above; returns the number of steps run. Throws what a step
  // throws, and PlatformError when the screenshot cannot be saved.
  std::int64_t Run();

  const sf::FrameTimes& times() const { return times_; }
  // When the first frame was presented, in microseconds since the process started; nothing
  // before it or where the system cannot say.
  std::optional<sf::Ticks> firstFrameAt() const { return firstFrameAt_; }

 private:
  void InstallSteps(sf::FrameLoop& frames);
  void ReadInput();
  void DrawFrame();
  bool Finished() const;

  sf::Window& window_;
  sf::Input& input_;
  sf::SdlInputSource source_;
  Scene scene_;
  Settings settings_;
  // The first second of frames is left out of the times: the renderer compiles its shaders then.
  static constexpr std::size_t kStartUpFrames = 60;

  sf::FrameTimes times_{sf::FrameTimes::kDefaultCapacity, kStartUpFrames};
  std::int64_t steps_ = 0;
  bool drawThisStep_ = false;
  sf::Ticks drawTime_ = 0;
  sf::FrameWork work_;  // of the pass under way
  std::optional<sf::Ticks> firstFrameAt_;
  bool drawn_ = false;
};

}  // namespace sweetfall::app
