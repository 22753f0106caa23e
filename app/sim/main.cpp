// sweetfall-sim: the game played headless. Bots play levels and report how they went, a run can
// be recorded as its touches and replayed to check it comes out the same, and scripted swaps
// can be played on a level file with the board printed after each.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/common/command_line.h"
#include "app/common/data_root.h"
#include "app/sim/balance_command.h"
#include "app/sim/bots.h"
#include "app/sim/commands.h"
#include "app/sim/drive.h"

namespace {

namespace sim = sweetfall::sim;

// Exit code of a bad command line, and of bad input (unknown level, broken file).
constexpr int kExitUsage = 2;
constexpr int kExitError = 1;

// Shared by "play" and "record", which both offer the flag.
constexpr const char* kAcceptOffersHelp =
    "Take the extra-moves offers (for coins while the profile has them, else for an advert) "
    "instead of declining them";

}  // namespace

// Binds each option to a field of its command's options struct, parses, and then runs the one
// command that was named. Options kept as separate locals (data folder, frame cap, level ranges,
// shard) are copied or parsed into the struct only after the parse, just before the command runs.
// The exit code is the command's own, unless an exception ends it.
int main(int argc, char** argv) {
  CLI::App app{"Sweetfall played headless: bots, replays and scripted moves.", "sweetfall-sim"};
  // Exactly one command must be named; the dispatch at the end relies on it.
  app.require_subcommand(1);
  std::optional<std::filesystem::path> data;
  app.add_option("--data", data, "Data folder to read instead of the shipped one")
      ->check(CLI::ExistingDirectory);
  // Like --data this belongs to the app and not to a command, so it is written before the
  // command's name. "balance-merge" and "game" do not use it.
  std::int64_t maxFrames = sim::kDefaultMaxFrames;
  app.add_option("--max-frames", maxFrames, "Frames after which a run counts as unsettled")
      ->check(sweetfall::app::FrameCount());

  sim::PlayOptions play;
  // Optional, so that the dispatch can tell an option left out from one that was given.
  std::optional<int> playLevel;
  std::optional<std::string> playLevels;
  CLI::App* playCommand = app.add_subcommand("play", "Bots play levels; a line per run");
  auto* levelOption = playCommand->add_option("--level", playLevel, "Level to play")
                          ->check(CLI::Range(1, 1'000'000));
  // Giving both forms is refused by the parser. Giving neither gets past it and is caught after
  // the parse.
  playCommand->add_option("--levels", playLevels, "Levels A-B to play")->excludes(levelOption);
  playCommand->add_option("--runs", play.runs, "Runs per level (seeds S, S+1, ...)")
      ->check(CLI::Range(1, 100'000));
  playCommand->add_option("--seed", play.seed, "Seed of the first run")
      ->check(sweetfall::app::SeedValue());
  playCommand->add_option("--bot", play.bot, sim::kPlayBotNames)
      ->check(CLI::IsMember({"random", "greedy", "goal", "lookahead"}));
  playCommand->add_option("--depth", play.depth, "Lookahead: swaps played forward in a line")
      ->check(CLI::Range(1, 4));
  // Width and depth multiply the work: 4 swaps in lines of 3 take up to 4 + 16 + 64 = 84
  // continuations for a single move.
  playCommand->add_option("--width", play.width, "Lookahead: swaps tried at each step")
      ->check(CLI::Range(1, 64));
  playCommand->add_option("--jobs", play.jobs, "Runs played at once on threads")
      ->check(CLI::Range(1, 256));
  playCommand->add_flag("--json", play.json, "One JSON object per line");
  playCommand->add_flag("--accept-offers", play.acceptOffers, kAcceptOffersHelp);

  sim::RecordOptions record;
  CLI::App* recordCommand = app.add_subcommand("record", "A bot's run saved as a replay");
  std::vector<std::filesystem::path> recordAgain;
  auto* recordLevel = recordCommand->add_option("--level", record.level, "Level to play")
                          ->check(CLI::Range(1, 1'000'000));
  auto* recordSeed = recordCommand->add_option("--seed", record.seed, "Seed of the run")
                         ->check(sweetfall::app::SeedValue());
  // Narrower than the list for "play": only these two bots can be recorded.
  auto* recordBot = recordCommand->add_option("--bot", record.bot, sim::kBotNames)
                        ->check(CLI::IsMember({"random", "greedy"}));
  auto* recordOut = recordCommand->add_option("--out", record.out, "Replay file to write");
  auto* recordOffers =
      recordCommand->add_flag("--accept-offers", record.acceptOffers, kAcceptOffersHelp);
  // The two need each other, so either one alone is a usage error. Together with the exclusions on
  // --again this leaves two ways to record: one new run into a file, or existing replays in place.
  recordLevel->needs(recordOut);
  recordOut->needs(recordLevel);
  // Each file names its own level, seed, bot and offers, so the options that would set them are
  // shut out.
  recordCommand
      ->add_option("--again", recordAgain,
                   "Replay files to record again in place, each with the level, seed, bot and "
                   "offers it names")
      ->check(CLI::ExistingFile)
      ->excludes(recordLevel, recordSeed, recordBot, recordOut, recordOffers);

  std::filesystem::path replayFile;
  CLI::App* replayCommand = app.add_subcommand("replay", "Plays a replay and checks its result");
  // A path that does not exist already fails the parse and gives the usage code, before any
  // command starts. The same goes for the other options checked as existing files or folders.
  replayCommand->add_option("file", replayFile, "Replay file")
      ->required()
      ->check(CLI::ExistingFile);

  sim::ScriptOptions script;
  CLI::App* scriptCommand = app.add_subcommand("script", "Plays given swaps on a level file");
  scriptCommand->add_option("--level-file", script.levelFile, "Level file (JSON source or packed)")
      ->required()
      ->check(CLI::ExistingFile);
  scriptCommand->add_option("--seed", script.seed, "Seed of the run")
      ->check(sweetfall::app::SeedValue());
  // One argument for all swaps; it has to be quoted in a shell, where > and ; have meanings of
  // their own.
  scriptCommand->add_option("--moves", script.moves, "Swaps \"r,c>r,c;...\", row 0 at the bottom")
      ->required();
  scriptCommand->add_flag("--dump", script.dump, "Print the board after each move");

  sim::BalanceOptions balance;
  // The range and the shard are taken as text here and turned into numbers after the parse.
  std::string balanceLevels;
  std::optional<std::string> balanceShard;
  CLI::App* balanceCommand =
      app.add_subcommand("balance", "Bots measure each level against its band");
  balanceCommand->add_option("--levels", balanceLevels, "Levels A-B")->required();
  balanceCommand->add_option("--curve", balance.curve, "Target curve (content/balance_curve.txt)")
      ->required()
      ->check(CLI::ExistingFile);
  balanceCommand->add_option("--runs", balance.runs, "Runs per level and bot (seeds S, S+1, ...)")
      ->check(CLI::Range(1, 100'000));
  balanceCommand->add_option("--seed", balance.seed, "Seed of the first run")
      ->check(sweetfall::app::SeedValue());
  // A list such as "goal,random" becomes two entries in the order given, and that order counts:
  // the first is the strong bot.
  balanceCommand
      ->add_option("--bots", balance.bots, "Bots, the strong one first (goal, greedy, random)")
      ->delimiter(',');
  balanceCommand->add_option("--jobs", balance.jobs, "Runs played at once on threads")
      ->check(CLI::Range(1, 256));
  balanceCommand->add_option("--shard", balanceShard, "K/N: every N-th level from the K-th");
  balanceCommand
      ->add_option("--headroom", balance.headroom,
                   "Moves added to find the moves that fit the band")
      ->check(CLI::Range(0, 99));
  balanceCommand->add_option("--out", balance.out, "Report (JSON lines)")->required();
  balanceCommand->add_option("--markdown", balance.markdown, "Summary tables in Markdown");
  // Checked at the parse, so a mistyped folder shows up before the runs and not after them.
  balanceCommand
      ->add_option("--write", balance.write, "Level sources to take the moves or star scores")
      ->check(CLI::ExistingDirectory);

  sim::MergeOptions merge;
  CLI::App* mergeCommand = app.add_subcommand("balance-merge", "Merges shard reports into one");
  // Takes one or more files as plain arguments.
  mergeCommand->add_option("reports", merge.reports, "Shard reports")
      ->required()
      ->check(CLI::ExistingFile);
  mergeCommand->add_option("--out", merge.out, "Merged report")->required();
  mergeCommand->add_option("--markdown", merge.markdown, "Summary tables in Markdown");

  sim::GameOptions game;
  CLI::App* gameCommand = app.add_subcommand(
      "game", "Plays the whole game (start screen, map, panels, levels) by a script of steps");
  // Not checked for existence, unlike other input files, because a missing profile is made.
  gameCommand->add_option("--profile", game.profile, "Profile file (made when missing)")
      ->required();
  // Kept as text; the parser does not look at its shape.
  gameCommand->add_option("--clock", game.clock, "Local time to start at, YYYY-MM-DDTHH:MM:SS");
  gameCommand->add_option("--seed", game.seed, "Seed of the run")
      ->check(sweetfall::app::SeedValue());
  gameCommand->add_flag("--map", game.map, "Start on the map instead of the start screen");
  gameCommand->add_flag("--inmap", game.inmap,
                        "Send every way out of a level above level 2 back to the map");
  // The semicolon always separates steps, as in SplitSteps, so a typed text cannot contain one.
  // Blank steps are dropped, which makes a semicolon at the end harmless.
  gameCommand
      ->add_option("--steps", game.steps,
                   "Steps \"tap PATH; level N; swap r,c>r,c; set KEY N; type TEXT; "
                   "key backspace|enter; back; frames N; wait Ns; still\" separated by ;")
      ->required();
  // Names separated by commas, each a preference key as the profile stores it.
  gameCommand->add_option("--show", game.show, "Stored integers to print after each step")
      ->delimiter(',');

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives as a ParseError, with exit code 0, and must stay a success. The
    // library's various codes for real errors all become kExitUsage.
    return app.exit(error) == 0 ? 0 : kExitUsage;
  }

  try {
    // Inside this try, so that a data folder that cannot be resolved is reported like a command's
    // own failure. It is done for every command, also for the merge, which does not use the
    // result.
    const std::filesystem::path dataRoot = sweetfall::app::ResolveDataRoot(data);
    if (*playCommand) {
      if (!playLevel && !playLevels) {
        fmt::print(stderr, "sweetfall-sim play: give --level N or --levels A-B\n");
        return kExitUsage;
      }
      if (playLevels) {
        sweetfall::app::ParseLevelRange("--levels", *playLevels, play.firstLevel, play.lastLevel);
      } else {
        // A single level is a range of one: --level 12 gives first and last level 12.
        play.firstLevel = play.lastLevel = *playLevel;
      }
      play.dataRoot = dataRoot;
      play.maxFrames = maxFrames;
      return sim::RunPlay(play);
    }
    if (*recordCommand) {
      record.dataRoot = dataRoot;
      record.maxFrames = maxFrames;
      // Tested before --out, which is empty in this mode because the parser excludes it.
      if (!recordAgain.empty()) return sim::RunRecordAgain(record, recordAgain);
      // As --level and --out need each other, an empty path here means that neither was given.
      if (record.out.empty()) {
        fmt::print(stderr, "sweetfall-sim record: give --level N --out FILE, or --again FILE...\n");
        return kExitUsage;
      }
      return sim::RunRecord(record);
    }
    if (*replayCommand) return sim::RunReplay(dataRoot, replayFile, maxFrames);
    if (*balanceCommand) {
      sweetfall::app::ParseLevelRange("--levels", balanceLevels, balance.firstLevel, balance.lastLevel);
      // Without --shard the fields keep the defaults of BalanceOptions.
      if (balanceShard) sim::ParseShard(*balanceShard, balance.shard, balance.shards);
      balance.dataRoot = dataRoot;
      balance.maxFrames = maxFrames;
      return sim::RunBalance(balance);
    }
    if (*mergeCommand) return sim::RunBalanceMerge(merge);

    if (*gameCommand) {
      // No frame cap is handed over; the steps bound their own frames, as "wait" and "still" do.
      game.dataRoot = dataRoot;
      return sim::RunGame(game);
    }
    // Only "script" is left, since one command is required and the others have returned. A new
    // command needs its branch above this line, or it would run as a script.
    script.dataRoot = dataRoot;
    script.maxFrames = maxFrames;
    return sim::RunScript(script);
  } catch (const std::invalid_argument& error) {
    // std::invalid_argument is itself a std::exception, so this handler must stand first;
    // otherwise mistakes in the arguments would end with kExitError.
    fmt::print(stderr, "sweetfall-sim: {}\n", error.what());
    return kExitUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "sweetfall-sim: {}\n", error.what());
    return kExitError;
  }
}
