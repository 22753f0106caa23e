#pragma once
// sweetfall-sim balance: bots play every level of a range many times and the report says how
// hard each level is against its band (balance_report.h). Runs go on all the threads asked for,
// with a progress line on the terminal; --shard K/N takes every N-th level from the K-th, so N
// machines can share one range and their reports merge (`balance-merge`) into the report of one
// run. With --write DIR the level sources there take the suggested moves (with --headroom) or
// the measured star scores (without).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sweetfall::sim {

struct BalanceOptions {
  std::filesystem::path dataRoot;
  std::filesystem::path curve;
  int firstLevel = 1;
  int lastLevel = 1;
  int runs = 50;
  std::uint64_t seed = 1;
  std::vector<std::string> bots{"goal", "greedy"};  // the first sets the bands
  int jobs = 1;
  int shard = 1;
  int shards = 1;
  int headroom = 0;  // moves added to the shipped ones in every run, to find the right moves
  std::filesystem::path out;
  std::optional<std::filesystem::path> markdown;
  std::optional<std::filesystem::path> write;
  std::int64_t maxFrames = 0;
};
int RunBalance(const BalanceOptions& options);

struct MergeOptions {
  std::vector<std::filesystem::path> reports;
  std::filesystem::path out;
  std::optional<std::filesystem::path> markdown;
};
int RunBalanceMerge(const MergeOptions& options);

// "K/N" with 1 <= K <= N; std::invalid_argument otherwise.
void ParseShard(const std::string& text, int& shard, int& shards);

}  // namespace sweetfall::sim
