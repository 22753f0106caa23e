// sweetfall-levels: makes level files from design recipes. `generate` writes a range of levels
// from the plan and the drawn recipes; `make` writes one level from a recipe and seed (those in
// a level file's "recipe" and "seed" make that level again); `ease` makes a level again one step
// easier; `recipe` prints what a level gets.

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "tools/levels/level_file.h"
#include "tools/levels/level_layout.h"
#include "tools/levels/schedule.h"

namespace {

namespace fs = std::filesystem;
namespace levels = sweetfall::levels;

// The layout and the text are finished before the file is opened, because opening truncates it.
// When Layout finds no room and throws, a level already in that file stays as it was.
void WriteLevel(const fs::path& file, int number, const levels::Recipe& recipe,
                std::uint64_t seed) {
  const std::string text =
      levels::LevelFileText(number, recipe, seed, levels::Layout(recipe, seed));
  // Binary mode keeps the line ends as "\n" on every platform.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // A failed open also leaves the stream in a failed state, so this one check covers opening and
  // writing.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

// A recipe in the plan takes precedence over the drawn one for the same level.
levels::Recipe RecipeOf(int number, const std::map<int, levels::Recipe>& plan) {
  const auto planned = plan.find(number);
  return planned != plan.end() ? planned->second : levels::DrawnRecipe(number);
}

// Writes level `number` with the first seed whose layout has room for the goal; a drawn recipe
// whose shape never has room falls back to a plain rectangle.
void GenerateLevel(const fs::path& file, int number, const std::map<int, levels::Recipe>& plan) {
  constexpr int kTries = 20;
  constexpr std::uint64_t kSeedStep = 100000;
  levels::Recipe recipe = RecipeOf(number, plan);
  // Attempts 0 to 19 step through the seeds, so attempt 3 adds 300000 to the first seed. When
  // attempt 19 fails on a level outside the plan, the shape becomes a rectangle and attempt 20
  // starts over at the first seed, since 20 % 20 is 0. A failure there matches neither condition
  // and is thrown on. A planned recipe is never altered: it throws after attempt 19.
  for (int attempt = 0;; ++attempt) {
    const std::uint64_t seed =
        levels::FirstSeed(number) + kSeedStep * static_cast<std::uint64_t>(attempt % kTries);
    try {
      WriteLevel(file, number, recipe, seed);
      return;
    } catch (const std::runtime_error&) {
      if (attempt + 1 < kTries) continue;
      if (attempt + 1 == kTries && !plan.contains(number)) {
        // The changed recipe is also the one written to the file, so its text still matches the
        // board.
        recipe.shape = levels::Shape::Rect;
        continue;
      }
      throw;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Makes Sweetfall level files from design recipes.", "sweetfall-levels"};
  // Exactly one subcommand runs, which is why `plan` and `number` can be bound to options of two
  // subcommands.
  app.require_subcommand(1);

  fs::path plan;
  fs::path folder;
  // CLI11 leaves a bound variable alone when its option is not given, so these initial values are
  // the defaults of --from and --to.
  int first = 25;
  int last = levels::kLastLevel;
  CLI::App* generate = app.add_subcommand("generate", "Writes levels FROM-TO into a folder");
  generate->add_option("--plan", plan, "The plan of hand-chosen recipes")
      ->required()
      ->check(CLI::ExistingFile);
  generate->add_option("--out", folder, "Level folder (content/levels)")
      ->required()
      ->check(CLI::ExistingDirectory);
  generate->add_option("--from", first, "First level")->check(CLI::Range(1, levels::kLastLevel));
  generate->add_option("--to", last, "Last level")->check(CLI::Range(1, levels::kLastLevel));

  int number = 1;
  std::string recipeText;
  std::uint64_t seed = 1;
  fs::path out;
  CLI::App* make = app.add_subcommand("make", "Writes one level from a recipe and a seed");
  make->add_option("--number", number, "Level number")
      ->required()
      ->check(CLI::Range(1, levels::kLastLevel));
  make->add_option("--recipe", recipeText, "The recipe text")->required();
  make->add_option("--seed", seed, "The layout's seed")->required();
  make->add_option("--out", out, "Level file to write")->required();

  fs::path levelFile;
  CLI::App* ease =
      app.add_subcommand("ease", "Makes a level file again one step easier, with the next seed");
  ease->add_option("file", levelFile, "Level file (content/levels/N.json)")
      ->required()
      ->check(CLI::ExistingFile);

  CLI::App* recipe = app.add_subcommand("recipe", "Prints the recipe and seed of a level");
  recipe->add_option("--plan", plan, "The plan of hand-chosen recipes")
      ->required()
      ->check(CLI::ExistingFile);
  recipe->add_option("--number", number, "Level number")
      ->required()
      ->check(CLI::Range(1, levels::kLastLevel));

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives here as a ParseError, and exit returns 0 for it. Wrong
    // arguments end with 2, and failures during the work below end with 1.
    return app.exit(error) == 0 ? 0 : 2;
  }
  try {
    if (*generate) {
      const std::map<int, levels::Recipe> planned = levels::ReadPlan(plan);
      for (int level = first; level <= last; ++level) {
        GenerateLevel(folder / (std::to_string(level) + ".json"), level, planned);
      }
      fmt::print("wrote levels {}-{} into {}\n", first, last, folder.string());
    } else if (*make) {
      WriteLevel(out, number, levels::Recipe::Parse(recipeText), seed);
    } else if (*ease) {
      // The old file is read and parsed in full before WriteLevel replaces it. A missing key makes
      // at() throw, which ends the run with the file unchanged.
      std::ifstream in(levelFile);
      const nlohmann::json level = nlohmann::json::parse(in);
      const levels::Recipe easier =
          levels::Recipe::Parse(level.at("recipe").get<std::string>()).Easier();
      const int levelNumber = std::stoi(level.at("name").get<std::string>());
      // The seed moves on even when Easier has nothing left to ease, so the layout is still drawn
      // afresh.
      const auto nextSeed = level.at("seed").get<std::uint64_t>() + 1;
      WriteLevel(levelFile, levelNumber, easier, nextSeed);
      fmt::print("{}: {} seed {}\n", levelFile.string(), easier.ToText(), nextSeed);
    } else {
      // This is the seed generate tries first; if that one had no room, the level file records a
      // later one.
      fmt::print("{} seed {}\n", RecipeOf(number, levels::ReadPlan(plan)).ToText(),
                 levels::FirstSeed(number));
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "sweetfall-levels: {}\n", error.what());
    return 1;
  }
  return 0;
}
