// Latency of the preference store as the game uses it: one write per call, each its own
// transaction, and reads by key. Run with --benchmark_repetitions=9
// --benchmark_report_aggregates_only=true for medians.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/sqlite_prefs_store.h"

namespace {

// A store in a fresh temp folder holding a profile-sized set of keys.
class SqliteStore : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State&) override {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    store_ = std::make_unique<sf::SqlitePrefsStore>(folder_ / "profile.db", log_);
    for (int level = 1; level <= 200; ++level)
      store_->SetInt("LevelStar" + std::to_string(level), 3);
    store_->SetString("ToDayCatTask", "1,2,3,4,5,");
    store_->Checkpoint();
  }
  void TearDown(const benchmark::State&) override {
    store_.reset();
    std::filesystem::remove_all(folder_);
  }

 protected:
  sf::Log log_;
  std::filesystem::path folder_;
  std::unique_ptr<sf::SqlitePrefsStore> store_;
};

BENCHMARK_F(SqliteStore, SetInt)(benchmark::State& state) {
  int coins = 0;
  for (auto _ : state) store_->SetInt("Coin", ++coins);
}

BENCHMARK_F(SqliteStore, SetString)(benchmark::State& state) {
  std::int64_t seconds = 63'851'155'200;
  for (auto _ : state) store_->SetString("KeyBoxLastTime", std::to_string(++seconds));
}

BENCHMARK_F(SqliteStore, GetInt)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(store_->GetInt("LevelStar150"));
}

BENCHMARK_F(SqliteStore, GetIntAbsent)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(store_->GetInt("PropsSkill2", 0));
}

BENCHMARK_F(SqliteStore, GetString)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(store_->GetString("ToDayCatTask"));
}

// What a scene change pays: folding the WAL of a level's worth of writes back into the file.
BENCHMARK_F(SqliteStore, CheckpointAfter100Writes)(benchmark::State& state) {
  int value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 100; ++i) store_->SetInt("CatTaskValue" + std::to_string(i % 10), ++value);
    state.ResumeTiming();
    store_->Checkpoint();
  }
}

void MemoryGetInt(benchmark::State& state) {
  sf::MemoryPrefsStore store;
  store.SetInt("LevelStar150", 3);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("LevelStar150"));
}
BENCHMARK(MemoryGetInt);

}  // namespace

BENCHMARK_MAIN();
