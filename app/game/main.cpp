// sweetfall: the game. Until the window exists this is a headless demo: it loads a level with
// the shipped data and the player's profile, exactly as the game scene will, and prints the
// board and the level's goal. It says so when it starts.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/common/data_root.h"
#include "app/game/board_printout.h"
#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/prefs/user_data_dir.h"
#include "game/data/config_tables.h"
#include "game/data/my_data.h"
#include "game/level/level_manager.h"
#include "game/profile/user_data.h"
#include "game/run_state.h"

namespace {

struct Options {
  std::optional<std::filesystem::path> data;
  std::optional<std::filesystem::path> profile;
  std::optional<int> level;
  std::uint64_t seed = 1;
};

int RunDemo(const Options& options) {
  sf::Log log;
  sf::StderrLogSink logToStderr;
  log.AddSink(logToStderr);

  const std::filesystem::path dataRoot = sweetfall::app::ResolveDataRoot(options.data);
  const std::filesystem::path profilePath =
      options.profile ? *options.profile : sf::UserDataDir("sweetfall") / "profile.db";

  sf::SqlitePrefsStore prefs(profilePath, log);
  sweetfall::UserData user(prefs, log);
  sweetfall::MyData data(dataRoot);
  sweetfall::ConfigTables tables(data, log);
  sweetfall::RunState run;
  run.SetLevel(options.level ? *options.level : user.DB_SelectLevel());
  sf::Random random(options.seed);

  fmt::print(
      "Sweetfall: headless demo. The game window is not built yet; this loads level {} with the\n"
      "shipped data ({}) and the profile {}, and prints its board.\n\n",
      run.level(), dataRoot.string(), profilePath.string());

  sweetfall::LevelManager level(tables, data, user, run, random, log);
  level.Init();
  sweetfall::app::PrintLevel(level, run, stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app{"Sweetfall, a match-3 puzzle game.", "sweetfall"};
  app.add_option("--data", options.data, "Data folder to read instead of the shipped one")
      ->check(CLI::ExistingDirectory);
  app.add_option("--profile", options.profile, "Profile file to use instead of the user's");
  app.add_option("--level", options.level, "Level to load")->check(CLI::Range(1, 1'000'000));
  app.add_option("--seed", options.seed, "Seed of the random source");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 2;
  }
  try {
    return RunDemo(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "sweetfall: {}\n", error.what());
    return 1;
  }
}
