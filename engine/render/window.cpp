/*
 * Opens an SDL window with a 2D renderer and prepares each frame drawn into it. The constructor
 * starts SDL video, refuses a memory driver nobody asked for, then creates the window and its
 * renderer, undoing the earlier steps by hand when a later one fails. outputSize() asks the
 * renderer for its current size and fit() derives the content area from that, so BeginFrame()
 * follows a resize without any stored size to keep up to date.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/render/sdl_error.h"

namespace sf {
namespace {

// The index of the render driver called `name`, for SDL_CreateRenderer.
int RenderDriverIndex(const std::string& name) {
  // Gathers the names passed over, so that the error can list the drivers there are.
  std::string known;
  const int count = SDL_GetNumRenderDrivers();
  for (int index = 0; index < count; ++index) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(index, &info) != 0) continue;
    if (name == info.name) return index;
    known += known.empty() ? "" : ", ";
    known += info.name;
  }
  throw PlatformError("no render driver \"" + name + "\" (there are: " + known + ")");
}

// SDL's drivers that draw without any display.
bool IsHeadlessDriver(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy";
}

SDL_Rect RoundedRect(const PixelRect& rect) {
  // lround goes to the nearest pixel, halves away from zero: 139.6 becomes 140, where a bare cast
  // would give 139.
  return {static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
          static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))};
}

}  // namespace

Window::Window(const WindowOptions& options) : options_(options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("cannot open the video display");
  RequireDisplay();
  // Linear filtering for every texture created from now on: scaled sprites look smooth.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

  // The 2D renderer draws in order and never tests depth; without this the GL drivers keep a
  // depth buffer of the window's size (3.5 MB at 720 x 1280).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  std::uint32_t windowFlags = 0;
  if (options_.resizable) windowFlags |= SDL_WINDOW_RESIZABLE;
  if (options_.hidden) windowFlags |= SDL_WINDOW_HIDDEN;
  // The depth size set above counts only for GL contexts created after it, so it must stay ahead
  // of the window and the renderer.
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.width, options_.height, windowFlags);
  if (window_ == nullptr) {
    // Built before the shutdown, which could replace SDL's stored error message.
    const PlatformError error = SdlError("cannot create the window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw error;
  }
  // The destructor does not run for a constructor that throws, so the window and the video
  // subsystem are released here.
  try {
    // -1 lets SDL take the first driver that supports the requested flags.
    const int driver =
        options_.renderDriver.empty() ? -1 : RenderDriverIndex(options_.renderDriver);
    renderer_ = SDL_CreateRenderer(window_, driver, options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (renderer_ == nullptr) throw SdlError("cannot create a renderer for the window");
  } catch (...) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw;
  }
  SDL_RendererInfo info;
  // Read back from SDL because the choice may have been its own; the name stays empty if the query
  // fails.
  if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Runs after SDL video has started, since only then is the driver known. It shuts video down
// itself before throwing, as the constructor has nothing else to release yet.
void Window::RequireDisplay() {
  const char* current = SDL_GetCurrentVideoDriver();
  const std::string driver = current != nullptr ? current : "";
  // SDL_GetHint also sees the environment variable of the same name, so either way of asking
  // counts.
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!IsHeadlessDriver(driver) || (requested != nullptr && *requested != '\0')) return;
  // Without a display SDL falls back to drawing into memory by itself: the game would run with
  // nothing on screen.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw PlatformError("cannot open the video display: there is none (SDL fell back to its \"" +
                      driver +
                      "\" driver); set DISPLAY, or SDL_VIDEODRIVER=offscreen to draw "
                      "without one");
}

Window::~Window() {
  // Reverse order of creation: the renderer draws into the window, and both need the video
  // subsystem.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t Window::windowId() const { return SDL_GetWindowID(window_); }

Vec2 Window::outputSize() const {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return {};
  return {static_cast<float>(width), static_cast<float>(height)};
}

ScreenFit Window::fit() const { return ScreenFit::Letterbox(options_.contentSize, outputSize()); }

void Window::BeginFrame() {
  // The clip from the last frame is still set, and the bars lie outside it: they would be cut
  // away.
  SDL_RenderSetClipRect(renderer_, nullptr);
  const Color backdrop = options_.backdrop;
  SDL_SetRenderDrawColor(renderer_, backdrop.r, backdrop.g, backdrop.b, backdrop.a);
  SDL_RenderClear(renderer_);
  // Black bars on the sides the content area leaves free (only one pair is ever wider than 0).
  const SDL_Rect content = RoundedRect(fit().viewport());
  const Vec2 output = outputSize();
  // A 1000 x 1280 window with 720 x 1280 content has scale 1 and content.x 140, so right is 860
  // and the side bars are 140 wide each; the top and bottom bars have height 0 and are skipped.
  const int right = content.x + content.w;
  const int bottom = content.y + content.h;
  const SDL_Rect bars[4] = {
      {0, 0, content.x, static_cast<int>(output.y)},
      {right, 0, static_cast<int>(output.x) - right, static_cast<int>(output.y)},
      {0, 0, static_cast<int>(output.x), content.y},
      {0, bottom, static_cast<int>(output.x), static_cast<int>(output.y) - bottom}};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
  }
  SDL_RenderSetClipRect(renderer_, &content);
}

PixelImage Window::ReadPixels() const {
  const Vec2 size = outputSize();
  PixelImage image;
  image.width = static_cast<int>(size.x);
  image.height = static_cast<int>(size.y);
  // Widened before multiplying, so the product is not computed in int.
  image.pixels.resize(static_cast<std::size_t>(image.width) *
                      static_cast<std::size_t>(image.height));
  // A null rectangle reads the whole output, bars included. The last argument is the bytes per
  // row, 4 for each RGBA pixel: 2880 for a width of 720.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                           image.width * 4) != 0) {
    throw SdlError("cannot read the window's pixels");
  }
  return image;
}

void Window::SaveScreenshot(const std::filesystem::path& file) const { ReadPixels().SavePng(file); }

void Window::Present() { SDL_RenderPresent(renderer_); }

}  // namespace sf
