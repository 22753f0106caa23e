/*
 * Plays the whole game from text steps: a step becomes touches, typed keys, a clock move or a
 * stored integer, and the steps that need it run frames so it takes effect. HeadlessGame hands
 * everything to its Context, which owns the app and shows one scene at a time: start screen, map
 * or level. A scene change asked for inside a frame is only noted, and Context::Step carries it
 * out once that frame has ended, so frames must be run through Step and not on a scene's own loop.
 * Steps that cannot be done throw std::invalid_argument with the step quoted.
 */
#include "app/sim/headless_game.h"

#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

#include "app/sim/sim_data.h"
#include "engine/audio/recording_audio.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/input/text_event.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/render/view.h"
#include "game/board/grid_generation.h"
#include "game/match/obj_board.h"
#include "game/meta/level_map_manager.h"
#include "game/meta/level_scene_ui.h"
#include "game/meta/map_scene.h"
#include "game/meta/meta_panels.h"
#include "game/meta/shop_booster_flow.h"
#include "game/meta/start_screen.h"
#include "game/play/boosters.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/play/panels/level_panels.h"
#include "game/play/panels/panel_end_of_level_flow.h"
#include "game/scene/game_scene.h"
#include "game/shell/app.h"

namespace sweetfall::sim {
namespace {

constexpr int kStepsPerSecond = 60;
// A "wait" runs at most this many seconds of frames; the wall clock moves the whole way.
constexpr int kWaitFramesCap = 10 * kStepsPerSecond;
// "still" gives up after this many frames.
constexpr int kStillFramesCap = 60 * kStepsPerSecond;
// Frames a map scroll to a level takes to settle.
constexpr int kScrollFrames = 20;
// Screen pixels a swap's drag covers in all, shared evenly between kDragMoves moves.
constexpr float kDragPixels = 60.0f;
constexpr int kDragMoves = 3;

// Empty text gives noon of the default day. `tail` catches anything after the seconds:
// "2026-01-01T12:00:00" fills six fields and passes, while a "Z" at its end makes seven and is
// refused.
sf::LocalDateTime ParseClock(const std::string& text) {
  if (text.empty()) return {.year = 2026, .month = 1, .day = 1, .hour = 12};
  sf::LocalDateTime local;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &local.year, &local.month, &local.day,
                  &local.hour, &local.minute, &local.second, &tail) != 6) {
    throw std::invalid_argument("--clock: \"" + text + "\" is not YYYY-MM-DDTHH:MM:SS");
  }
  return local;
}

// The node at `path` below `root` or below any node of its tree, the shallowest first.
const sf::Node* FindBelow(const sf::Node& root, std::string_view path) {
  // The search goes depth first: a match from `root` itself wins, and then the whole tree of one
  // child is searched before the next child.
  if (const sf::Node* found = root.Find(path)) return found;
  for (const auto& child : root.children()) {
    // A hidden child is passed over with all that lies below it, so a closed panel holding the
    // same path does not take the tap.
    if (!child->activeInHierarchy()) continue;
    if (const sf::Node* found = FindBelow(*child, path)) return found;
  }
  return nullptr;
}

// "type TEXT" types the text; "key backspace" and "key enter" press those keys.
sf::TextEvent TypingOf(const std::string& word, const std::string& rest, const std::string& step) {
  // Run calls this only for "type" and "key", so whatever is not "type" is read as a key name.
  if (word == "type") return {sf::TextEvent::Kind::Typed, rest};
  if (rest == "backspace") return {sf::TextEvent::Kind::Backspace, {}};
  if (rest == "enter") return {sf::TextEvent::Kind::Enter, {}};
  throw std::invalid_argument("\"" + step + "\": the keys are backspace and enter");
}

}  // namespace

struct HeadlessGame::Context final : SceneLoader {
  explicit Context(const Options& options)
      : data(options.dataRoot),
        prefs(options.profile, log),
        clock(ParseClock(options.clock)),
        audio(data.clips(), sf::AudioRecord::Dropped),
        app(data.root(),
            App::Platform{log, prefs, audio, clock, nullptr, nullptr, &data.tables()},
            options.seed),
        seed(options.seed) {
    app.pay().settings().inmap = options.inmap;
    // Panels and scene loader are in place before the first scene starts, so that its Start can
    // already open a panel or ask for another scene.
    RegisterLevelPanels(app.ui());
    RegisterMetaPanels(app.ui());
    app.transition().SetSceneLoader(this);
    if (options.map) {
      ShowMap();
    } else {
      start = std::make_unique<StartScreen>(app);
      start->Start();
    }
  }
  ~Context() {
    // Taken back first, so that no scene request reaches this Context while its scenes are being
    // destroyed.
    app.transition().SetSceneLoader(nullptr);
    EndScenes();
  }

  // Changing scenes here would destroy the scene whose frame is still running. A second request in
  // the same frame replaces the first.
  void LoadScene(SceneType scene) override { pending = scene; }

  // Must run before a new scene is built. ~Level clears the pause toggle in the app's interface,
  // so a new level made while the old one still lived would lose the toggle it had just set.
  void EndScenes() {
    level.reset();
    map.reset();
    start.reset();
  }
  void ShowMap() {
    EndScenes();
    app.transition().currentSceneType = SceneType::vqmap;
    map = std::make_unique<MapScene>(app);
    map->Start();
  }
  void ShowLevel() {
    EndScenes();
    app.transition().currentSceneType = SceneType::norvikgamein;
    // Each level opened in a run gets the next seed: with seed 7 the first is played with 7 and
    // the second with 8, so boards differ within a run yet repeat from run to run.
    level = std::make_unique<Level>(app, seed + levelsStarted++);
  }

  // The start screen is the last resort without a null test: the constructor shows a scene, and
  // EndScenes is followed by a new one except in the destructor.
  sf::FrameLoop& frames() {
    if (level) return level->scene.frames();
    if (map) return map->frames();
    return start->frames();
  }
  void Step() {
    frames().Step();
    if (!pending) return;
    const SceneType next = *pending;
    // Cleared before the new scene is built, so a request made while that scene starts is kept for
    // the next Step. Any type other than norvikgamein leads to the map.
    pending.reset();
    next == SceneType::norvikgamein ? ShowLevel() : ShowMap();
  }
  void StepFrames(int count) {
    for (int i = 0; i < count; ++i) Step();
  }

  // A touch at interface point `point`: to the panels, then to the scene on screen.
  void Touch(sf::TouchPhase phase, sf::Vec2 point) {
    const sf::TouchEvent touch{phase, point, sf::kMouseTouchId};
    // A touch the panels leave alone goes on to the map or start screen. In a level it ends here;
    // pieces are moved by the "swap" step, which calls the game manager itself.
    if (app.ui().TakeTouch(touch, point)) return;
    if (map) {
      map->Touch(touch, point);
    } else if (start) {
      start->Touch(touch, point);
    }
  }
  // Press and release come in the same frame; the Step after them lets the tap act and carries out
  // a scene change it asked for.
  void Tap(sf::Vec2 point) {
    Touch(sf::TouchPhase::Began, point);
    Touch(sf::TouchPhase::Ended, point);
    Step();
  }

  struct Level {
    Level(App& run, std::uint64_t levelSeed)
        : app(run), scene(run, levelSeed), flow(run), boosterFlow(run) {
      scene.gameUI().SetEndOfLevelFlow(&flow);
      scene.boosters().SetFlow(&boosterFlow);
      app.ui().SetPauseMenuToggle([this] { scene.gameUI().ClickPaused(); });
      // Started last, when the flows and the pause toggle it may need are connected.
      scene.gameManager().Start();
    }
    ~Level() {
      // The toggle captures `this` but is held by the app's interface, which outlives the level.
      // The flow pointers are cleared because members are destroyed in reverse order, so both
      // flows go before the scene that points to them.
      app.ui().SetPauseMenuToggle({});
      scene.gameUI().SetEndOfLevelFlow(nullptr);
      scene.boosters().SetFlow(nullptr);
    }
    App& app;
    GameScene scene;
    PanelEndOfLevelFlow flow;
    ShopBoosterFlow boosterFlow;
  };

  // The order of these members matters: prefs is built with log, and app with data, log, prefs,
  // audio and clock, so they stand before it and are destroyed after it. The scenes refer to app
  // and stand last.
  SimData data;
  sf::Log log;
  sf::SqlitePrefsStore prefs;
  sf::SettableWallClock clock;
  sf::RecordingAudio audio;
  App app;
  std::uint64_t seed;
  int levelsStarted = 0;
  std::optional<SceneType> pending;
  std::unique_ptr<StartScreen> start;
  std::unique_ptr<MapScene> map;
  std::unique_ptr<Level> level;
};

HeadlessGame::HeadlessGame(const Options& options) : context_(std::make_unique<Context>(options)) {}

// Defaulted here and not in the header, because unique_ptr can only delete Context where the type
// is complete.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::Run(const std::string& step) {
  Context& c = *context_;
  // Only the first space splits, so "type hello world" types both words.
  const std::size_t space = step.find(' ');
  const std::string word = step.substr(0, space);
  const std::string rest = space == std::string::npos ? std::string() : step.substr(space + 1);
  // Reads a whole number from zero up. "12" is one conversion and passes; "12x" also fills `tail`,
  // makes two and is refused, as is empty text.
  const auto number = [&](std::string_view text) {
    int value = 0;
    char tail = 0;
    if (std::sscanf(std::string(text).c_str(), "%d%c", &value, &tail) != 1 || value < 0) {
      throw std::invalid_argument("\"" + step + "\": \"" + std::string(text) + "\" is not a count");
    }
    return value;
  };
  if (word == "tap") {
    // Panels are searched before the scene, the order in which touches are offered. The tap then
    // goes to the node's position, so something lying over it may take the touch instead.
    const sf::Node* node = FindBelow(c.app.ui().root(), rest);
    if (node == nullptr && c.map) node = FindBelow(c.map->root(), rest);
    if (node == nullptr && c.start) node = FindBelow(c.start->root(), rest);
    if (node == nullptr) throw std::invalid_argument("\"" + step + "\": no node " + rest);
    const sf::Vec3 at = node->worldPosition();
    c.Tap({at.x, at.y});
  } else if (word == "level") {
    if (!c.map) throw std::invalid_argument("\"" + step + "\": the map is not shown");
    const int levelNumber = number(rest);
    c.map->map().MoveLevelBtPos(levelNumber, false);
    // The button's position is read only after these frames, since the scroll moves it.
    c.StepFrames(kScrollFrames);
    const sf::Node* button = c.map->map().FindLevelButton(levelNumber);
    if (button == nullptr) throw std::invalid_argument("\"" + step + "\": no such level button");
    const sf::Vec3 at = button->worldPosition();
    c.Tap({at.x, at.y});
  } else if (word == "swap") {
    if (!c.level) throw std::invalid_argument("\"" + step + "\": no level is shown");
    int r0 = 0, c0 = 0, r1 = 0, c1 = 0;
    char tail = 0;
    // The row and column differences must add up to 1: "3,4>3,5" passes, a diagonal gives 2 and
    // the same cell 0.
    if (std::sscanf(rest.c_str(), "%d,%d>%d,%d%c", &r0, &c0, &r1, &c1, &tail) != 4 ||
        std::abs(r0 - r1) + std::abs(c0 - c1) != 1) {
      throw std::invalid_argument("\"" + step + "\": not a swap of neighbours r,c>r,c");
    }
    GameScene& scene = c.level->scene;
    const sf::View view(
        sf::Camera2D{{0.0f, 0.0f}, scene.gridGeneration().geometry().viewHalfHeight},
        sf::ScreenFit{});
    const sf::Vec3 cell = CellPosition(scene, r0, c0);
    const sf::Vec2 start = view.WorldToScreen({cell.x, cell.y});
    // Rows count upward while screen y grows downward, hence the minus: 3,4>4,4 gives (0, -1).
    const sf::Vec2 direction{static_cast<float>(c1 - c0), -static_cast<float>(r1 - r0)};
    // Each phase gets a frame of its own, so the board sees a drag that lasts and not one jump.
    const auto touch = [&](sf::TouchPhase phase, sf::Vec2 screen) {
      scene.gameManager().Touch({phase, screen, sf::kMouseTouchId}, view.ScreenToWorld(screen));
      c.Step();
    };
    touch(sf::TouchPhase::Began, start);
    sf::Vec2 at = start;
    for (int move = 1; move <= kDragMoves; ++move) {
      // The moves lie 20, 40 and 60 pixels from the start, and the release comes at the last of
      // them.
      const float distance = kDragPixels * static_cast<float>(move) / kDragMoves;
      at = {start.x + direction.x * distance, start.y + direction.y * distance};
      touch(sf::TouchPhase::Moved, at);
    }
    touch(sf::TouchPhase::Ended, at);
  } else if (word == "set") {
    // A stored integer written straight into the profile, to prepare a play-through.
    const std::size_t gap = rest.find(' ');
    if (gap == std::string::npos) throw std::invalid_argument("\"" + step + "\": set KEY N");
    c.prefs.SetInt(rest.substr(0, gap), number(rest.substr(gap + 1)));
  } else if (word == "type" || word == "key") {
    const sf::TextEvent typing = TypingOf(word, rest, step);
    if (!c.app.ui().TakeText(typing))
      throw std::invalid_argument("\"" + step + "\": no text field has the focus (tap one first)");
    c.Step();
  } else if (word == "back") {
    c.app.ui().OnBackKey();
    c.Step();
  } else if (word == "frames") {
    c.StepFrames(number(rest));
  } else if (word == "wait") {
    if (rest.empty() || rest.back() != 's') {
      throw std::invalid_argument("\"" + step + "\": say the seconds as \"wait 3600s\"");
    }
    const int seconds = number(rest.substr(0, rest.size() - 1));
    // The clock jumps first, so the frames already see the later time. "wait 2s" runs 120 frames,
    // "wait 3600s" only the capped 600.
    c.clock.AdvanceSeconds(seconds);
    c.StepFrames(std::min(seconds * kStepsPerSecond, kWaitFramesCap));
  } else if (word == "still") {
    for (int frame = 0; frame < kStillFramesCap; ++frame) {
      const bool settled =
          c.level ? !c.level->scene.flags().wait : !(c.map && c.map->screen().isAnimIng);
      // At least one frame runs, so that what the step before set off can raise its flag. The
      // scene is looked up anew in each round because a frame may change it. Reaching the cap ends
      // the step without an error.
      if (settled && frame > 0) break;
      c.Step();
    }
  } else {
    throw std::invalid_argument("\"" + step + "\": unknown step \"" + word + "\"");
  }
}

std::string HeadlessGame::Describe(const std::vector<std::string>& keys) const {
  Context& c = *context_;
  std::string panels;
  for (const std::string& name : c.app.ui().ShownNames()) {
    panels += (panels.empty() ? "" : ",") + name;
  }
  UserData& user = c.app.user();
  std::string line = fmt::format("scene {} | panels {} | coins {} | lives {} | passLevel {}",
                                 c.level ? "norvikgamein"
                                 : c.map ? "vqmap"
                                         : "start",
                                 panels.empty() ? "-" : panels, user.DB_Coin(),
                                 user.GetUserLoveCount(), user.DB_PassLevel());
  if (c.level) {
    const DataManager& played = c.app.state().dataManager;
    line += fmt::format(" | level {}: {} moves left, score {}", c.app.state().level(),
                        played.moveStep(), played.score);
  }
  for (const std::string& key : keys) line += fmt::format(" | {} {}", key, c.prefs.GetInt(key));
  return line;
}

std::vector<std::string> SplitSteps(const std::string& text) {
  std::vector<std::string> steps;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further semicolon the end is the text's length; the last step is taken and `start`
    // then passes the size, which ends the loop.
    const std::size_t end = std::min(text.find(';', start), text.size());
    std::string step = text.substr(start, end - start);
    // For a blank piece the search gives npos and everything is erased; on the next line npos + 1
    // wraps to 0, which is valid on the empty string.
    step.erase(0, step.find_first_not_of(" \t\n"));
    step.erase(step.find_last_not_of(" \t\n") + 1);
    if (!step.empty()) steps.push_back(step);
    start = end + 1;
  }
  return steps;
}

}  // namespace sweetfall::sim
