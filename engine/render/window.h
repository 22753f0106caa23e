#pragma once
// The game's window and its SDL renderer. The window opens at phone proportions (720 x 1280
// portrait by default) and may be resized; everything is drawn into a content area of fixed
// design size that is scaled uniformly to fit the window, centred, with black bars where the
// proportions differ (see view.h). Scaled textures are filtered linearly.
//
// A frame: BeginFrame() clears the window and limits drawing to the content area, then the
// caller draws (NodeRenderer), may read the pixels back (ReadPixels, SaveScreenshot), and ends
// with Present(). Reading back after Present() gives undefined pixels on some renderers.
//
// Screen pixels are window pixels (the window is not created high-DPI, so the renderer's output
// has the window's size); input events use the same coordinates.
//
// Without a display SDL would fall back to drawing into memory; the Window refuses that unless
// the offscreen or dummy driver was asked for (SDL_VIDEODRIVER or its hint), as pixel tests do.
//
// Lifetime: the Window initialises SDL's video subsystem for as long as it lives. Textures made
// with its renderer (SpriteAtlas, TextRenderer) must be destroyed before it. Main thread only.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/render/pixel_image.h"
#include "engine/render/view.h"
#include "engine/scene/vec.h"

struct SDL_Renderer;
struct SDL_Window;

namespace sf {

struct WindowOptions {
  std::string title = "Sweetfall";
  // The window's first size in pixels.
  int width = 720;
  int height = 1280;
  // The design size of the content area, in content pixels.
  Vec2 contentSize{720.0f, 1280.0f};
  bool resizable = true;
  bool hidden = false;
  // Wait for the display's refresh when presenting. Off by default: the main loop paces itself
  // (FramePacer), and where there is no real refresh (Xvfb) a waiting present blocks for up to
  // a made-up 60 Hz tick. SDL's SDL_RENDER_VSYNC environment variable overrides this choice.
  bool vsync = false;
  // An SDL render driver by name ("opengl", "software", ...); empty lets SDL choose.
  std::string renderDriver;
  // The colour behind everything drawn in the content area.
  Color backdrop{40, 24, 64, 255};
};

class Window {
 public:
  // Throws PlatformError with SDL's reason when there is no display, or the window or its
  // renderer cannot be created.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The render driver in use ("opengl", "software", ...).
  const std::string& rendererName() const { return rendererName_; }
  std::uint32_t windowId() const;

  // The window's drawable size in pixels, read from SDL each time (it changes on resize).
  Vec2 outputSize() const;
  // Where the content area sits in the window now.
  ScreenFit fit() const;
  // The mapping of `camera` onto the window as it is now.
  View ViewOf(const Camera2D& camera) const { return View(camera, fit()); }

  // Clears the window to black and the content area to the backdrop, and limits drawing to the
  // content area.
  void BeginFrame();
  // The whole window as drawn so far this frame.
  PixelImage ReadPixels() const;
  // ReadPixels() written to a PNG file; PlatformError when it cannot be read or written.
  void SaveScreenshot(const std::filesystem::path& file) const;
  void Present();

 private:
  // Throws PlatformError when SDL found no display and chose a memory driver by itself.
  void RequireDisplay();

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string rendererName_;
};

}  // namespace sf
