#pragma once
// The subcommands of sweetfall-sim. Each returns the process exit code; bad input (an unknown
// level, a level file or replay that fails to load) throws sf::DataError or
// std::invalid_argument, which main reports.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sweetfall::sim {

// Exit code of a run that did not settle, or of a replay that came out different.
inline constexpr int kExitMismatch = 3;

struct PlayOptions {
  std::filesystem::path dataRoot;
  int firstLevel = 1;
  int lastLevel = 1;
  int runs = 1;
  std::uint64_t seed = 1;
  std::string bot = "random";
  int jobs = 1;
  bool json = false;
  bool acceptOffers = false;  // take the extra-moves offers instead of declining them
  std::int64_t maxFrames = 0;
  int depth = 1;  // the lookahead bot's swaps played forward in a line
  int width = 4;  // the lookahead bot's swaps tried at each step
};
int RunPlay(const PlayOptions& options);

struct RecordOptions {
  std::filesystem::path dataRoot;
  int level = 1;
  std::uint64_t seed = 1;
  std::string bot = "random";
  std::filesystem::path out;
  bool acceptOffers = false;
  std::int64_t maxFrames = 0;
};
int RunRecord(const RecordOptions& options);
// Records each replay file again in place, with the level, seed, bot and offers it names, and
// says whether its final state stayed the same (a new file format, or a change in play).
int RunRecordAgain(const RecordOptions& options, const std::vector<std::filesystem::path>& files);
// Plays the replay for at most `maxFrames` frames.
int RunReplay(const std::filesystem::path& dataRoot, const std::filesystem::path& file,
              std::int64_t maxFrames);

struct ScriptOptions {
  std::filesystem::path dataRoot;
  std::filesystem::path levelFile;
  std::uint64_t seed = 1;
  std::string moves;
  bool dump = false;
  std::int64_t maxFrames = 0;
};
int RunScript(const ScriptOptions& options);

struct GameOptions {
  std::filesystem::path dataRoot;
  std::filesystem::path profile;
  std::string clock;
  std::uint64_t seed = 1;
  bool map = false;
  bool inmap = false;  // the store's `inmap` setting
  std::string steps;
  std::vector<std::string> show;  // stored integers printed after each step
};
// Runs the steps on the whole game (headless_game.h), printing one line per step.
int RunGame(const GameOptions& options);

}  // namespace sweetfall::sim
