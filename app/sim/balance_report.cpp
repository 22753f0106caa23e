/*
 * Turns the bot runs of each level into the report's JSON lines, and those lines into a summary
 * and its Markdown. LevelLine condenses each bot's runs through BotLine, then judges the level by
 * the first bot alone and adds either a suggested move count or star scores. SummaryLine works
 * only from finished level lines, reading fields such as win_rate, in_band and band by name, and
 * SummaryMarkdown reads the summary the same way. A key renamed in one step must therefore be
 * renamed in the next.
 */
#include "app/sim/balance_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>

namespace sweetfall::sim {
namespace {

constexpr int kBlock = 100;
constexpr int kScoreStep = 100;  // star scores are whole hundreds

// Three decimals: 2 wins in 3 runs become 0.667.
double Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

// The value below which `fraction` of the sorted values lie.
int Quantile(const std::vector<int>& sorted, double fraction) {
  // Returns before size() - 1, which would wrap round for an empty list.
  if (sorted.empty()) return 0;
  // Picks the nearest value and never a mean of two. With 10 values, 0.8 gives 0.8 * 9 + 0.5 =
  // 7.7, so index 7, the eighth value.
  const auto index =
      static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(index, sorted.size() - 1)];
}

// Integer division drops the remainder, so 1250 becomes 1200; the result is at least 100.
int DownToStep(int score) { return std::max(kScoreStep, score / kScoreStep * kScoreStep); }

// Needs a sorted list with at least one win. Each threshold is kept at least one step above the
// last, even when the wins lie close together: 1230, 1250 and 1290 all round down to 1200, and the
// stars become 1200, 1300 and 1400.
StarScores StarsFromWins(const std::vector<int>& winScores) {
  const int lowest = winScores.front();
  StarScores stars;
  stars.one = DownToStep(lowest);
  stars.two = std::max(stars.one + kScoreStep, DownToStep(Quantile(winScores, 0.5)));
  stars.three = std::max(stars.two + kScoreStep, DownToStep(Quantile(winScores, 0.8)));
  return stars;
}

// The thresholds rise, so the number of them reached is the star count: 1350 against 1200, 1300
// and 1400 gives 2.
int StarsOf(int score, const StarScores& stars) {
  return (score >= stars.one ? 1 : 0) + (score >= stars.two ? 1 : 0) +
         (score >= stars.three ? 1 : 0);
}

// The fewest moves (at least 5) whose win rate reaches the target, or the closer of it and the
// move before when that one is nearer the band.
int SuggestedMoves(const std::vector<BalanceRun>& runs, const Band& band, int budget) {
  constexpr int kFewest = 5;
  const auto rateAt = [&](int moves) {
    // A win counts for every move limit from movesNeeded up, so one set of runs answers for each
    // limit without being played again, and the rate never falls as moves grow.
    const auto wins = std::count_if(runs.begin(), runs.end(), [&](const BalanceRun& run) {
      return run.result == RunResult::Win && run.movesNeeded <= moves;
    });
    return static_cast<double>(wins) / static_cast<double>(runs.size());
  };
  for (int moves = kFewest; moves <= budget; ++moves) {
    if (rateAt(moves) < band.target) continue;
    // Steps back only when this rate overshoots the band. With target 0.50 and a band of 0.45 to
    // 0.55, rates of 0.48 at 19 moves and 0.60 at 20 give 19, as 0.02 is nearer than 0.10. A rate
    // of 0.54 at 20 would keep 20.
    if (moves > kFewest && !band.Holds(rateAt(moves)) &&
        band.target - rateAt(moves - 1) < rateAt(moves) - band.target) {
      return moves - 1;
    }
    return moves;
  }
  // No move count reached the target, so the largest one the runs were played with is the answer.
  return budget;
}

// Needs at least one run, since the win rate divides by their number.
Json BotLine(const std::vector<BalanceRun>& runs, int shippedMoves) {
  std::vector<int> movesLeft;
  std::vector<int> scores;
  for (const BalanceRun& run : runs) {
    // Runs may have been played with headroom, so a win that took more than the shipped moves
    // counts as a loss here: with 20 shipped, a win at move 23 is left out.
    if (run.result == RunResult::Win && run.movesNeeded <= shippedMoves) {
      movesLeft.push_back(shippedMoves - run.movesNeeded);
      scores.push_back(run.score);
    }
  }
  // Quantile expects sorted values.
  std::sort(movesLeft.begin(), movesLeft.end());
  std::sort(scores.begin(), scores.end());
  double meanLeft = 0.0;
  for (const int left : movesLeft) meanLeft += left;
  // With no wins the mean stays 0, as do the quantiles.
  if (!movesLeft.empty()) meanLeft /= static_cast<double>(movesLeft.size());
  return Json{{"runs", runs.size()},
              {"wins", movesLeft.size()},
              {"win_rate",
               Rounded(static_cast<double>(movesLeft.size()) / static_cast<double>(runs.size()))},
              {"moves_left_mean", Rounded(meanLeft)},
              {"moves_left_p10", Quantile(movesLeft, 0.1)},
              {"moves_left_p90", Quantile(movesLeft, 0.9)},
              {"score_median", Quantile(scores, 0.5)}};
}

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the middle two:
// 0.2, 0.4, 0.5 and 0.9 give 0.45.
double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

// Names and runs are paired by index, so level.byBot must follow the order of bots, and bots must
// not be empty.
Json LevelLine(const LevelRuns& level, const std::vector<std::string>& bots, const Band& band,
               int headroom) {
  Json line{{"level", level.level},
            {"goal_type", level.goalType},
            {"features", level.features},
            {"moves", level.moves}};
  line["band"] = {Rounded(band.low), Rounded(band.high)};
  Json byBot = Json::object();
  for (std::size_t bot = 0; bot < bots.size(); ++bot) {
    byBot[bots[bot]] = BotLine(level.byBot[bot], level.moves);
  }
  // Refers into byBot, so its values are copied out before byBot is moved into the line.
  const Json& strong = byBot[bots.front()];
  line["win_rate"] = strong["win_rate"];
  // Tests the rounded rate, the same figure the line shows.
  line["in_band"] = band.Holds(strong["win_rate"].get<double>());
  line["bots"] = std::move(byBot);
  // Runs with headroom had more moves than the level ships with, so star scores are drawn only
  // from runs without it.
  if (headroom > 0) {
    line["suggested_moves"] = SuggestedMoves(level.byBot.front(), band, level.moves + headroom);
  } else {
    std::vector<int> winScores;
    for (const BalanceRun& run : level.byBot.front()) {
      if (run.result == RunResult::Win) winScores.push_back(run.score);
    }
    std::sort(winScores.begin(), winScores.end());
    // A level without wins gets neither star_scores nor star_spread, so a reader must check that
    // they are there.
    if (!winScores.empty()) {
      const StarScores stars = StarsFromWins(winScores);
      std::array<int, 3> spread{};
      for (const int score : winScores)
        ++spread[static_cast<std::size_t>(StarsOf(score, stars) - 1)];
      line["star_scores"] = {stars.one, stars.two, stars.three};
      line["star_spread"] = spread;
    }
  }
  return line;
}

Json SummaryLine(const std::vector<Json>& levels) {
  int inBand = 0;
  int won = 0;
  std::vector<int> notWon;
  std::vector<int> below;
  std::vector<int> above;
  // The map keeps blocks in ascending order whatever the order of the lines. It points into
  // levels, which stays unchanged throughout.
  std::map<int, std::vector<const Json*>> blocks;
  for (const Json& level : levels) {
    inBand += level["in_band"].get<bool>() ? 1 : 0;
    if (!level["in_band"].get<bool>()) {
      const bool easier = level["win_rate"].get<double>() > level["band"][1].get<double>();
      (easier ? above : below).push_back(level["level"].get<int>());
    }
    if (level["win_rate"].get<double>() > 0.0) {
      ++won;
    } else {
      notWon.push_back(level["level"].get<int>());
    }
    // Levels count from 1, hence the minus one: level 100 falls in block 0 and level 101 in block
    // 1.
    blocks[(level["level"].get<int>() - 1) / kBlock].push_back(&level);
  }
  Json blockLines = Json::array();
  for (const auto& [block, members] : blocks) {
    std::map<std::string, int> goals;
    std::map<std::string, int> features;
    std::vector<double> rates;
    int hits = 0;
    for (const Json* level : members) {
      // String keys make the map a JSON object, which SummaryMarkdown looks up by the same text.
      ++goals[std::to_string(level->at("goal_type").get<int>())];
      for (const Json& feature : level->at("features")) ++features[feature.get<std::string>()];
      rates.push_back(level->at("win_rate").get<double>());
      hits += level->at("in_band").get<bool>() ? 1 : 0;
    }
    // The bounds are the block's full span, 201 to 300 for block 2, even if few of its levels were
    // run; "levels" holds the real count.
    blockLines.push_back(Json{{"from", block * kBlock + 1},
                              {"to", block * kBlock + kBlock},
                              {"levels", members.size()},
                              {"goal_types", goals},
                              {"features", features},
                              {"median_win_rate", Rounded(Median(rates))},
                              {"in_band", hits}});
  }
  return Json{{"summary", true},          {"levels", levels.size()}, {"in_band", inBand},
              {"won_by_strong_bot", won}, {"never_won", notWon},     {"above_band", above},
              {"below_band", below},      {"blocks", blockLines}};
}

std::string SummaryMarkdown(const Json& summary) {
  // Gathers the names from all blocks, as a block lists only the features it has. The set also
  // sorts the table's rows.
  std::set<std::string> featureNames;
  for (const Json& block : summary["blocks"]) {
    for (const auto& [name, count] : block["features"].items()) featureNames.insert(name);
  }
  std::string text = fmt::format(
      "{} levels; {} inside their band; {} won by the strong bot with their shipped moves.\n\n",
      summary["levels"].get<int>(), summary["in_band"].get<int>(),
      summary["won_by_strong_bot"].get<int>());
  text += "| levels | goal types 1-8 | median win rate | in band |\n|---|---|---|---|\n";
  for (const Json& block : summary["blocks"]) {
    std::string goals;
    for (int type = 1; type <= 8; ++type) {
      const std::string key = std::to_string(type);
      // The summary is const, and reading a missing key from const JSON is undefined, so contains
      // comes first and an absent type shows as 0.
      goals +=
          fmt::format("{}{}", type > 1 ? " / " : "",
                      block["goal_types"].contains(key) ? block["goal_types"][key].get<int>() : 0);
    }
    text += fmt::format("| {}-{} | {} | {:.2f} | {} of {} |\n", block["from"].get<int>(),
                        block["to"].get<int>(), goals, block["median_win_rate"].get<double>(),
                        block["in_band"].get<int>(), block["levels"].get<int>());
  }
  const auto list = [](const Json& levels) {
    std::string numbers;
    for (const Json& level : levels)
      numbers += (numbers.empty() ? "" : ", ") + std::to_string(level.get<int>());
    return numbers.empty() ? std::string("none") : numbers;
  };
  text += "\nEasier than their band: " + list(summary["above_band"]) +
          ".\n\nHarder than their band: " + list(summary["below_band"]) +
          ".\n\nNever won by the strong bot: " + list(summary["never_won"]) + ".\n";
  text += "\nLevels holding each feature, per block:\n\n| feature |";
  for (const Json& block : summary["blocks"])
    text += fmt::format(" {}- |", block["from"].get<int>());
  text += "\n|---|";
  // One cell per block besides the name column, since a Markdown table needs as many separator
  // cells as headings.
  for (std::size_t i = 0; i < summary["blocks"].size(); ++i) text += "---|";
  text += '\n';
  for (const std::string& name : featureNames) {
    text += "| " + name + " |";
    for (const Json& block : summary["blocks"]) {
      text += fmt::format(
          " {} |", block["features"].contains(name) ? block["features"][name].get<int>() : 0);
    }
    text += '\n';
  }
  return text;
}

}  // namespace sweetfall::sim
