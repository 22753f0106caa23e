#include "app/window/game_window.h"

#include <SDL.h>
#include <fmt/core.h>

#include "app/window/window_loop.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/render/node_renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/text_renderer.h"
#include "engine/render/window.h"
#include "engine/resources/resources.h"
#include "game/app.h"
#include "game/board/board_geometry.h"
#include "game/board/grid_generation.h"
#include "game/play/game_manager.h"
#include "game/play/game_scene.h"
#include "game/run_state.h"

namespace sweetfall::app {
namespace {

constexpr sf::Vec2 kContentSize{720.0f, 1280.0f};

}  // namespace

int RunGameWindow(const GameWindowOptions& options) {
  sf::Log log;
  sf::StderrLogSink logToStderr;
  log.AddSink(logToStderr);

  sf::WindowOptions windowOptions;
  windowOptions.contentSize = kContentSize;
  sf::Window window(windowOptions);
  log.Debug(fmt::format("window: {} x {}, {} video driver, {} renderer", windowOptions.width,
                        windowOptions.height, SDL_GetCurrentVideoDriver(), window.rendererName()));

  sf::Resources audioResources(options.dataRoot);
  sf::SdlMixerAudio audio(audioResources, log);
  sf::SqlitePrefsStore prefs(options.profilePath, log);
  sf::SystemWallClock clock;
  App app(options.dataRoot, App::Platform{log, prefs, audio, clock}, options.seed);
  app.state().SetLevel(options.level ? *options.level : app.user().DB_SelectLevel());

  // The controller's set-up task builds the board at once and opens play after the opening.
  GameScene scene(app, options.seed);
  scene.gameManager().Start();

  sf::SpriteAtlas atlas(window.renderer(), options.dataRoot / "art", log);
  sf::TextRenderer text(window.renderer(), sf::TextRenderer::kDefaultFont, log);
  sf::NodeRenderer renderer(window, atlas, text);

  const BoardGeometry& geometry = scene.gridGeneration().geometry();
  // The framing follows the board, which a restarted level may change.
  const auto boardCamera = [&geometry] {
    return sf::Camera2D{{0.0f, 0.0f}, geometry.viewHalfHeight};
  };
  const float boardUnitsPerPixel = geometry.gridSize / static_cast<float>(atlas.pixelsPerCell());

  sf::Input input(window.ViewOf(boardCamera()));
  WindowLoop::Scene shown;
  shown.drawLayers = [&] {
    renderer.Draw(scene.root(), boardCamera(), boardUnitsPerPixel);
    renderer.EndFrame();
  };
  shown.viewOfInput = [&] { return window.ViewOf(boardCamera()); };
  shown.takeInput = [&scene](const sf::Input& frame) {
    for (const sf::TouchEvent& touch : frame.touches()) {
      scene.gameManager().Touch(touch, frame.ToWorld(touch.position));
    }
  };
  WindowLoop loop(window, scene.frames(), input, std::move(shown),
                  {options.frames, options.screenshot});
  const std::int64_t steps = loop.Run();

  if (options.screenshot)
    log.Debug(fmt::format("screenshot saved as {}", options.screenshot->string()));
  if (options.reportFrameTimes) fmt::print("{} ({} steps)\n", loop.times().Report(), steps);
  return 0;
}

}  // namespace sweetfall::app
