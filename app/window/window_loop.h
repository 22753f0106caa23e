#pragma once
// The window's main loop around one scene's frame loop: it runs fixed 1/60 s steps as real time
// asks (at most five per pass, see FramePacer), and in each step's input step reads the events
// SDL has queued since the step before and hands the frame's Input to the scene; it draws once
// per pass, in the draw step of the pass's last frame:
// after that frame's logic, before its end-of-frame tasks. Between passes it sleeps until the
// next step is due (vsync, when the renderer has it, paces the presents as well).
//
// The loop ends when the window is closed, the back key is pressed (for now, until the level's
// pause menu takes it), or after a given number of steps; a screenshot may be saved from the
// last frame drawn. Frame times (logic and drawing) are measured for every pass that drew.
//
// Lifetime: everything passed in must outlive the loop; the loop installs the frame loop's input
// and draw steps and removes them when it is destroyed. Main thread only.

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
    // Draws the scene's layers between the window's BeginFrame and Present.
    std::function<void()> drawLayers;
    // The view touches are converted through (it follows window resizes).
    std::function<sf::View()> viewOfInput;
    // Takes the frame's input, before the frame's per-frame entries run.
    std::function<void(const sf::Input&)> takeInput;
  };

  WindowLoop(sf::Window& window, sf::FrameLoop& frames, sf::Input& input, Scene scene,
             Settings settings);
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // Runs until one of the ends above; returns the number of steps run. Throws what a step
  // throws, and PlatformError when the screenshot cannot be saved.
  std::int64_t Run();

  const sf::FrameTimes& times() const { return times_; }

 private:
  void ReadInput();
  void DrawFrame();
  bool Finished() const;

  sf::Window& window_;
  sf::FrameLoop& frames_;
  sf::Input& input_;
  sf::SdlInputSource source_;
  Scene scene_;
  Settings settings_;
  sf::FrameTimes times_;
  std::int64_t steps_ = 0;
  bool drawThisStep_ = false;
  sf::Ticks drawTime_ = 0;
};

}  // namespace sweetfall::app
