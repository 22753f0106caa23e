/*
 * Turns elapsed real time into due steps and runs them on the current scene's frame loop. For each
 * step Run calls beforeStep, fetches the loop, installs both callbacks and steps it. ReadInput
 * fills the shared input, and DrawFrame leaves its timings in drawTime_ and work_ for Run to
 * record.
 */
#include "app/window/window_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "app/window/process_clock.h"
#include "engine/render/frame_pacer.h"

namespace sweetfall::app {
namespace {

sf::Ticks Now() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

WindowLoop::WindowLoop(sf::Window& window, sf::Input& input, Scene scene, Settings settings)
    : window_(window),
      input_(input),
      source_(window.outputSize()),
      scene_(std::move(scene)),
      settings_(std::move(settings)) {}

WindowLoop::~WindowLoop() {
  sf::FrameLoop& frames = scene_.frames();
  // Both callbacks capture this, so they must not stay on a loop that lives longer.
  frames.SetInputStep({});
  frames.SetDrawStep({});
}

void WindowLoop::InstallSteps(sf::FrameLoop& frames) {
  frames.SetInputStep([this] { ReadInput(); });
  frames.SetDrawStep([this] {
    if (drawThisStep_) DrawFrame();
  });
}

void WindowLoop::ReadInput() {
  input_.BeginFrame();
  source_.Poll(input_);
  input_.SetView(scene_.viewOfInput());
  scene_.takeInput(input_);
}

void WindowLoop::DrawFrame() {
  const sf::Ticks start = Now();
  window_.BeginFrame();
  // The result of drawLayers replaces the whole record, so the step count is carried across.
  const int steps = work_.steps;
  work_ = scene_.drawLayers();
  work_.steps = steps;
  // steps_ rises only after the step returns: with a limit of 100, the last frame is drawn while
  // steps_ is 99.
  const bool last = settings_.frameLimit && steps_ + 1 >= *settings_.frameLimit;
  if (last && settings_.screenshot) window_.SaveScreenshot(*settings_.screenshot);
  const sf::Ticks presentStart = Now();
  window_.Present();
  const sf::Ticks end = Now();
  work_.present = end - presentStart;
  drawTime_ = end - start;
  if (!drawn_) {
    drawn_ = true;
    firstFrameAt_ = SinceProcessStart();
  }
}

bool WindowLoop::Finished() const {
  return input_.quitRequested() || scene_.finished() ||
         (settings_.frameLimit && steps_ >= *settings_.frameLimit);
}

std::int64_t WindowLoop::Run() {
  sf::FramePacer pacer;
  sf::Ticks last = Now();
  while (!Finished()) {
    const sf::Ticks now = Now();
    int due = pacer.Advance(now - last);
    last = now;
    if (due == 0) {
      // Microseconds to whole milliseconds, rounded down: a wait of 900 becomes 0 and the loop
      // checks again.
      SDL_Delay(static_cast<Uint32>(pacer.untilNextStep() / 1000));
      continue;
    }
    // Keeps the limit's last step the one that draws: limit 100, steps_ 98 and 5 due gives 2.
    if (settings_.frameLimit)
      due = static_cast<int>(std::min<std::int64_t>(due, *settings_.frameLimit - steps_));
    const sf::Ticks start = Now();
    drawTime_ = 0;
    work_ = {};
    for (int step = 0; step < due && !Finished(); ++step) {
      drawThisStep_ = step == due - 1;
      ++work_.steps;
      scene_.beforeStep();
      sf::FrameLoop& frames = scene_.frames();
      InstallSteps(frames);
      frames.Step();
      ++steps_;
    }
    // If the run finishes before the pass's drawing step, drawTime_ stays 0 and nothing is
    // recorded.
    if (drawTime_ > 0) times_.Add(Now() - start - drawTime_, drawTime_, work_);
  }
  return steps_;
}

}  // namespace sweetfall::app
