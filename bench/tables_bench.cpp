// Loading the configuration tables from the packed data folder: each table on its own (read,
// unwrap, parse) and all fifteen through ConfigTables, plus the parse alone and row lookups.
// Run by hand; each benchmark reports the median of its repetitions.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "game/data/all_tables.h"
#include "game/data/config_tables.h"
#include "game/data/my_data.h"

namespace {

using sweetfall::AllConfigTables;
using sweetfall::MyData;

// A function-local static: built on the first call, then shared by every later caller.
const MyData& PackedData() {
  static const MyData data(SWEETFALL_DATA_DIR);
  return data;
}

bool HasPackedTable(std::string_view name) {
  return std::filesystem::is_regular_file(PackedData().root() / MyData::kTableFolder /
                                          MyData::GameDataFileName(name));
}

// The constructor that takes the data folder does the whole load, so a new table is made in each
// iteration. Destroying it is timed too.
template <class Table>
void LoadTable(benchmark::State& state) {
  sf::Log log;
  for (auto _ : state) {
    Table table(PackedData(), log);
    benchmark::DoNotOptimize(table.dDataObj().size());
  }
}

// The text is fetched once before the loop and only the constructor that takes text is timed; the
// gap to LoadTable is the cost of reading and unwrapping.
template <class Table>
void ParseTable(benchmark::State& state) {
  sf::Log log;
  const std::string text = PackedData().LoadGameData(Table::kName);
  for (auto _ : state) {
    Table table(text, "bench", log);
    benchmark::DoNotOptimize(table.dDataObj().size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// One iteration visits every cell, so the reported time is for rows times columns: 100 rows of 8
// columns would be 800 lookups. The cast relies on the Column values running from 0 to
// kColumnCount - 1.
template <class Table>
void LookUpEveryCell(benchmark::State& state) {
  sf::Log log;
  const Table table(PackedData(), log);
  for (auto _ : state) {
    for (const auto& row : table.dDataObj()) {
      for (std::size_t column = 0; column < Table::kColumnCount; ++column) {
        benchmark::DoNotOptimize(
            table.GetKeyAndType(row.key(), static_cast<typename Table::Column>(column)).size());
      }
    }
  }
}

// ConfigTables is made anew in each iteration, so no table carries over from the one before.
void LoadAllTables(benchmark::State& state) {
  sf::Log log;
  for (auto _ : state) {
    sweetfall::ConfigTables tables(PackedData(), log);
    AllConfigTables::ForEach([&tables]<class Table>() {
      benchmark::DoNotOptimize(tables.Instance<Table>().dDataObj().size());
    });
  }
}

void Median(benchmark::internal::Benchmark* benchmark) {
  benchmark->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bool complete = true;
  // A table without its file is reported and left out while the others still run. It also clears
  // complete, which keeps LoadAllTables from being registered, as that one needs every table.
  AllConfigTables::ForEach([&complete]<class Table>() {
    const std::string name(Table::kName);
    if (!HasPackedTable(name)) {
      std::cerr << "tables_bench: skipping " << name << ": no " << MyData::GameDataFileName(name)
                << " in " << SWEETFALL_DATA_DIR << "/" << MyData::kTableFolder
                << " (build the game_data target first)\n";
      complete = false;
      return;
    }
    // Registered at run time because the set depends on which files exist; the prefix lets a name
    // filter pick one kind, such as Load/.
    benchmark::RegisterBenchmark(("Load/" + name).c_str(), &LoadTable<Table>)->Apply(Median);
    benchmark::RegisterBenchmark(("Parse/" + name).c_str(), &ParseTable<Table>)->Apply(Median);
    benchmark::RegisterBenchmark(("LookUpEveryCell/" + name).c_str(), &LookUpEveryCell<Table>)
        ->Apply(Median);
  });
  if (complete) benchmark::RegisterBenchmark("LoadAllTables", &LoadAllTables)->Apply(Median);
  // A DataError from any benchmark ends the whole run with exit code 1; benchmarks after it do not
  // run.
  try {
    benchmark::RunSpecifiedBenchmarks();
  } catch (const sf::DataError& error) {
    std::cerr << "tables_bench: " << error.what() << "\n";
    return 1;
  }
  benchmark::Shutdown();
  return 0;
}
