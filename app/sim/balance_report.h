#pragma once
// The balance report: one JSON line per level, in level order, then one summary line. A level's
// line depends only on its own runs, so the lines of shards merged in level order, with the
// summary made again from them, are byte for byte the report of one run over every level.
//
// Per level and bot: runs, wins, win rate at the shipped moves, moves left (mean, 10th and 90th
// percentile over wins), score median; for the strong bot (the first) also the band, whether
// the win rate lies in it, the star scores its wins suggest (one star for any win, two from the
// median win, three for the best fifth) and the stars its wins would get with them; with
// headroom, the moves that would bring the win rate into the band.

#include <string>
#include <vector>

#include "app/sim/balance_curve.h"
#include "app/sim/balance_report_file.h"
#include "app/sim/sim_run.h"

namespace sweetfall::sim {

struct BalanceRun {
  RunResult result = RunResult::Unsettled;
  int movesNeeded = 0;  // moves used when the goal was met (wins only)
  int score = 0;
};

struct LevelRuns {
  int level = 0;
  int goalType = 0;
  int moves = 0;  // the shipped moves
  std::vector<std::string> features;
  std::vector<std::vector<BalanceRun>> byBot;  // in the order of the report's bots
};

struct StarScores {
  int one = 0, two = 0, three = 0;
};

// `headroom` moves were added to the shipped ones for every run.
Json LevelLine(const LevelRuns& level, const std::vector<std::string>& bots, const Band& band,
               int headroom);
// The summary over level lines: levels, in band, won by the strong bot, the levels easier and
// harder than their band, and per block of 100 levels the count of each goal type and feature,
// the median win rate and the band hits.
Json SummaryLine(const std::vector<Json>& levels);
// The summary as Markdown tables, for docs/.
std::string SummaryMarkdown(const Json& summary);

}  // namespace sweetfall::sim
