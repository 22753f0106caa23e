#include "app/window/game_window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include "app/host/desktop_host.h"
#include "app/host/desktop_prices.h"
#include "app/window/game_panels.h"
#include "app/window/host_overlay.h"
#include "app/window/map_fling.h"
#include "app/window/replay_finger.h"
#include "app/window/scene_director.h"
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
#include "game/data/data_shop.h"
#include "game/level/run_state.h"
#include "game/play/panels/reward_manager.h"
#include "game/shell/app.h"
#include "game/shell/profile_notices.h"

namespace sweetfall::app {
namespace {

// The slowest frames the frame-time report describes one by one.
constexpr std::size_t kSlowestFramesShown = 5;

// Blocks of this size or more are mapped from the system and given back when freed.
constexpr int kAlwaysMappedBytes = 1 << 20;

// Shows granted rewards through the reward display while it lives.
class RewardDisplayInstalled {
 public:
  explicit RewardDisplayInstalled(App& app) : app_(app), presenter_(app) {
    app_.pay().SetRewardPresenter(&presenter_);
  }
  // The presenter is a member of this object, so the pay service must let go of its pointer before
  // it is destroyed.
  ~RewardDisplayInstalled() { app_.pay().SetRewardPresenter(nullptr); }
  RewardDisplayInstalled(const RewardDisplayInstalled&) = delete;
  RewardDisplayInstalled& operator=(const RewardDisplayInstalled&) = delete;

 private:
  App& app_;
  RewardShowPresenter presenter_;
};

// The start-up line of the frame-time report.
void PrintStartUp(const WindowLoop& loop, const SceneDirector& director) {
  const auto milliseconds = [](sf::Ticks ticks) { return static_cast<double>(ticks) / 1000.0; };
  std::string line = "start-up: ";
  line += loop.firstFrameAt() ? fmt::format("first frame drawn {:.0f} ms after the process started",
                                            milliseconds(*loop.firstFrameAt()))
                              : std::string("no frame drawn");
  if (director.levelsStarted() > 0) {
    line += fmt::format("; level scene set up in {:.2f} ms (the slowest of {})",
                        milliseconds(director.slowestLevelSetUp()), director.levelsStarted());
  }
  fmt::print("{}\n", line);
}

}  // namespace

int RunGameWindow(const GameWindowOptions& options) {
#ifdef __GLIBC__
  // The textures of the largest pictures come and go as the screen changes (several megabytes
  // each, in the software rasteriser's memory). The C library would otherwise raise its mmap
  // threshold after the first is freed and take the next ones from the heap, which keeps what
  // they leave.
  mallopt(M_MMAP_THRESHOLD, kAlwaysMappedBytes);
#endif
  sf::Log log;
  sf::StderrLogSink logToStderr;
  log.AddSink(logToStderr);
  // Before the window: a profile another copy of the game holds ends the run at once.
  sf::SqlitePrefsStore prefs(options.profilePath, log);

  sf::WindowOptions windowOptions;
  windowOptions.contentSize = MyUiManager::kContentSize;
  sf::Window window(windowOptions);
  log.Debug(fmt::format("window: {} x {}, {} video driver, {} renderer", windowOptions.width,
                        windowOptions.height, SDL_GetCurrentVideoDriver(), window.rendererName()));

  // The audio device opens while the art loads: each takes about a third of the start-up.
  sf::AudioDeviceOpening audioOpening;
  sf::SpriteAtlas atlas(window.renderer(), options.dataRoot / "art", log);
  sf::TextRenderer text(window.renderer(), sf::TextRenderer::kDefaultFont, log);
  sf::NodeRenderer renderer(window, atlas, text);

  sf::Resources audioResources(options.dataRoot);
  sf::SdlMixerAudio audio(audioResources, log, audioOpening);
  sf::SystemWallClock clock;
  DesktopHost host(log);
  App app(options.dataRoot, App::Platform{log, prefs, audio, clock, &host}, options.seed);
  app.pay().settings().inmap = options.inmap;
  RegisterGamePanels(app.ui());
  host.SetPriceList(DesktopPriceList(app.tables().Instance<DataShop>()));
  const RewardDisplayInstalled rewardDisplay(app);
  ProfileNotices profileNotices(app, prefs.damagedFileMovedTo());
  HostOverlay overlay(host, app.bridge());

  SceneDirector director(app, options.seed, atlas.pixelsPerCell());
  // The first runs of the app open the newest level at once; --level chooses one.
  const std::optional<int> startLevel = app.bridge().Start();
  if (options.map || options.flingMapLevels) {
    director.ShowMap();
  } else if (options.level || startLevel) {
    app.state().SetLevel(options.level ? *options.level : *startLevel);
    director.ShowLevel();
  } else {
    director.ShowStartScreen();
  }

  const sf::Camera2D interfaceCamera = app.ui().uILayerDatas()._Camera;
  std::int64_t hostFrames = 0;
  sf::Input input(window.ViewOf(director.current().camera()));
  WindowLoop::Scene shown;
  shown.beforeStep = [&] {
    director.SwapPending();
    profileNotices.Update(prefs.savingFails());
    overlay.Update(sf::TimeAtFrame(hostFrames + 1) - sf::TimeAtFrame(hostFrames));
    ++hostFrames;
  };
  shown.frames = [&]() -> sf::FrameLoop& { return director.current().frames(); };
  shown.drawLayers = [&] {
    ShownScene& scene = director.current();
    renderer.Draw(scene.root(), scene.camera(), scene.unitsPerSpritePixel());
    renderer.Draw(app.ui().root(), interfaceCamera, 1.0f);
    renderer.Draw(overlay.root(), interfaceCamera, 1.0f);
    return renderer.EndFrame();
  };
  shown.viewOfInput = [&] { return window.ViewOf(director.current().camera()); };
  // The bridge hears of each trip to the background once, however many window events tell it.
  bool inBackground = false;
  std::optional<MapFling> fling;
  if (options.flingMapLevels) fling.emplace(*options.flingMapLevels, window.outputSize());
  std::optional<ReplayFinger> replay;
  if (options.replay) replay.emplace(options.replay->touches, options.replay->frames);
  shown.takeInput = [&](const sf::Input& polled) {
    sf::Input scripted = polled;
    if (const std::optional<double> offset = director.current().mapScrollOffset();
        fling && offset) {
      fling->Step(scripted, *offset);
    }
    if (replay) replay->Step(scripted);
    const sf::Input& frame = scripted;
    if (const sf::Input::Focus focus = frame.focus();
        focus != sf::Input::Focus::Unchanged && (focus == sf::Input::Focus::Lost) != inBackground) {
      inBackground = focus == sf::Input::Focus::Lost;
      const std::string_view scene = SceneName(app.transition().currentSceneType);
      if (inBackground) {
        app.bridge().OnAppPause(scene);
      } else {
        app.bridge().OnAppResume(scene);
      }
    }
    const sf::View interfaceView = window.ViewOf(interfaceCamera);
    for (const sf::TouchEvent& touch : frame.touches()) {
      const sf::Vec2 point = interfaceView.ScreenToWorld(touch.position);
      if (overlay.TakeTouch(touch, point) || app.ui().TakeTouch(touch, point)) continue;
      director.current().Touch(touch, frame.ToWorld(touch.position));
    }
    if (!host.advert()) {
      for (const sf::TextEvent& typing : frame.typing()) app.ui().TakeText(typing);
    }
    if (frame.wheel() != 0.0f && !host.advert() && app.ui().GetUICount() == 0) {
      director.current().Wheel(frame.wheel());
    }
    if (frame.backPressed() && !host.advert()) app.ui().OnBackKey();
  };
  shown.finished = [&] {
    return app.ui().quitRequested() || (fling && fling->finished()) ||
           (replay && replay->finished());
  };
  WindowLoop loop(window, input, std::move(shown), {options.frames, options.screenshot});
  const std::int64_t steps = loop.Run();

  if (options.screenshot)
    log.Debug(fmt::format("screenshot saved as {}", options.screenshot->string()));
  if (fling) {
    fmt::print("map fling: {} levels scrolled past in {} frames\n", fling->levelsCrossed(),
               fling->flingFrames());
  }
  if (replay) fmt::print("replay: {} touches played\n", replay->touchesPlayed());
  if (options.reportFrameTimes) {
    fmt::print("{} ({} steps)\n", loop.times().Report(), steps);
    fmt::print("{}\n", loop.times().SlowestReport(kSlowestFramesShown));
    PrintStartUp(loop, director);
  }
  return 0;
}

}  // namespace sweetfall::app
