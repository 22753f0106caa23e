// sweetfall: the game, in a window. With --headless-demo it runs the text demo instead: it loads
// a level with the shipped data and the player's profile, exactly as the game scene does, and
// prints the board and the level's goal.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/common/command_line.h"
#include "app/common/data_root.h"
#include "app/game/board_printout.h"
#include "app/sim/replay.h"
#include "app/window/game_window.h"
#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/prefs/user_data_dir.h"
#include "game/data/config_tables.h"
#include "game/data/my_data.h"
#include "game/level/level_manager.h"
#include "game/level/run_state.h"
#include "game/profile/user_data.h"

namespace {

// The command line after parsing. An optional stays empty when its option was not given, which is
// how RunDemo tells a missing level from a chosen one; the flags and the seed have plain defaults
// instead.
struct Options {
  std::optional<std::filesystem::path> data;
  std::optional<std::filesystem::path> profile;
  std::optional<int> level;
  bool map = false;
  bool inmap = false;
  std::uint64_t seed = 1;
  bool headlessDemo = false;
  std::optional<std::int64_t> frames;
  std::optional<std::filesystem::path> screenshot;
  bool frameTimes = false;
  std::optional<int> flingMap;
  std::optional<std::filesystem::path> replay;
};

// Both the window and the demo get their path here, so without --profile they open the same
// profile.db in the user's data folder.
std::filesystem::path ProfilePath(const Options& options) {
  return options.profile ? *options.profile : sf::UserDataDir("sweetfall") / "profile.db";
}

int RunWindow(const Options& options) {
  sweetfall::app::GameWindowOptions window;
  window.dataRoot = sweetfall::app::ResolveDataRoot(options.data);
  window.profilePath = ProfilePath(options);
  window.level = options.level;
  window.map = options.map;
  window.inmap = options.inmap;
  window.seed = options.seed;
  window.frames = options.frames;
  window.screenshot = options.screenshot;
  window.reportFrameTimes = options.frameTimes;
  window.flingMapLevels = options.flingMap;
  // A replay overrides the level and seed copied above, so this block has to stay below those
  // assignments. The parser refuses --replay together with --level or --seed, so no value given by
  // the player is lost here.
  if (options.replay) {
    sweetfall::sim::Replay replay = sweetfall::sim::ReadReplay(*options.replay);
    window.level = replay.level;
    window.seed = replay.seed;
    window.replay = {std::move(replay.touches), replay.frames};
  }
  return sweetfall::app::RunGameWindow(window);
}

int RunDemo(const Options& options) {
  sf::Log log;
  sf::StderrLogSink logToStderr;
  log.AddSink(logToStderr);

  const std::filesystem::path dataRoot = sweetfall::app::ResolveDataRoot(options.data);
  const std::filesystem::path profilePath = ProfilePath(options);

  // Each object from here on is built from ones declared above it, so the order matters.
  // Destruction runs the other way: the level goes first, and the log outlives everything that was
  // given it.
  sf::SqlitePrefsStore prefs(profilePath, log);
  sf::SystemWallClock clock;
  sweetfall::UserData user(prefs, clock, log);
  sweetfall::MyData data(dataRoot);
  sweetfall::ConfigTables tables(data, log);
  sweetfall::RunState run;
  // The run must know its level before the text below prints it and before the LevelManager is
  // built from the run. Without --level, the level selected in the profile is used.
  run.SetLevel(options.level ? *options.level : user.DB_SelectLevel());
  sf::Random random(options.seed);

  fmt::print(
      "Sweetfall: headless demo. This loads level {} with the shipped data ({}) and the\n"
      "profile {}, and prints its board.\n\n",
      run.level(), dataRoot.string(), profilePath.string());

  sweetfall::LevelManager level(tables, data, user, run, random, log);
  level.Init();
  sweetfall::app::PrintLevel(level, run, stdout);
  return 0;
}

}  // namespace

// Parsing and running have separate try blocks, so a wrong command line ends with status 2 and a
// failure while loading or playing with status 1. Pointers to options are kept where a later
// option names them in excludes or needs, which also fixes the order of the declarations.
int main(int argc, char** argv) {
  Options options;
  CLI::App app{"Sweetfall, a match-3 puzzle game.", "sweetfall"};
  app.add_option("--data", options.data, "Data folder to read instead of the shipped one")
      ->check(CLI::ExistingDirectory);
  app.add_option("--profile", options.profile, "Profile file to use instead of the user's");
  // Both ends of the range are allowed; --level 0 is refused as a usage error before any data is
  // loaded.
  auto* level =
      app.add_option("--level", options.level, "Level to load")->check(CLI::Range(1, 1'000'000));
  // CLI11 applies excludes in both directions, so --level 5 --map is refused in either order.
  auto* map = app.add_flag("--map", options.map, "Open the level map at once")->excludes(level);
  app.add_flag("--inmap", options.inmap,
               "Send every way out of a level above level 2 back to the map, which pays the win");
  auto* seed = app.add_option("--seed", options.seed, "Seed of the random source")
                   ->check(sweetfall::app::SeedValue());
  auto* frames = app.add_option("--frames", options.frames, "Run this many frames, then exit")
                     ->check(sweetfall::app::FrameCount());
  // The last frame is only known in advance when a frame count is set, so --screenshot without
  // --frames is a usage error.
  auto* screenshot = app.add_option("--screenshot", options.screenshot,
                                    "Save the last frame as a PNG file (with --frames)")
                         ->needs(frames);
  auto* frameTimes = app.add_flag(
      "--frame-times", options.frameTimes,
      "Print the median and p99 of the logic and draw times, and the start-up, on exit");
  auto* flingMap =
      app.add_option("--fling-map", options.flingMap,
                     "Open the map, fling it up across this many levels with a scripted finger, "
                     "then exit (with --frame-times: the frames while it scrolls)")
          ->check(CLI::Range(1, 1'000'000))
          ->excludes(level, map);
  // A replay brings its own level, seed and frame count, hence the exclusion of the options that
  // set them. ExistingFile turns a missing path into a usage error during parsing, before
  // ReadReplay is reached.
  auto* replay =
      app.add_option("--replay", options.replay,
                     "Play a replay file of sweetfall-sim (its level, seed and touches), then exit")
          ->check(CLI::ExistingFile)
          ->excludes(level, map, seed, flingMap, frames);
  // RunDemo reads none of these five options, so giving one of them with the demo is an error and
  // not silently ignored.
  app.add_flag("--headless-demo", options.headlessDemo,
               "Print the level's board as text instead of opening the window")
      ->excludes(frames, screenshot, frameTimes, flingMap, replay);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help as a ParseError too, with exit code 0. The library's various other
    // codes are all folded into 2.
    return app.exit(error) == 0 ? 0 : 2;
  }
  try {
    return options.headlessDemo ? RunDemo(options) : RunWindow(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "sweetfall: {}\n", error.what());
    return 1;
  }
}
