// Loading one 9 x 9 level into the level model: the whole load (DataKey lookups, reading and
// unwrapping the file, parsing, goal count, the level check against the tables, flags) and the
// parse of the text alone.

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/memory_prefs_store.h"
#include "game/data/config_tables.h"
#include "game/data/data_key.h"
#include "game/data/my_data.h"
#include "game/level/level_field_names.h"
#include "game/level/level_file.h"
#include "game/level/level_manager.h"
#include "game/level/run_state.h"
#include "game/profile/user_data.h"
#include "tests/support/level_fixture.h"

namespace {

using sweetfall::testing::LevelSource;

// Used both for the file written to the temp folder and for the level set on the run; the two must
// agree for the load to find its file.
constexpr int kLevel = 7;

// A 9 x 9 goal type 3 level with blockers, a down layer and some pieces: the shape of a
// typical shipped level.
LevelSource NineByNine() {
  LevelSource level;
  level.type = 3;
  level.targets = LevelSource::Json::array({LevelSource::Json{{"J", 0}}});
  level.floor.assign(9, "F F F F F F F F F");
  level.top.assign(9, "N N N N N N N N N");
  level.top[4] = "N N L1 L1 L1 L1 L1 N N";
  level.down.assign(9, "N N N N N N N N N");
  level.down[8] = "ICE1 ICE1 ICE1 ICE1 ICE1 ICE1 ICE1 ICE1 ICE1";
  level.obj.assign(9,
                   "@#@#0#@# @#@#0#@# @#@#0#@# @#@#0#@# @#@#0#@# @#@#0#@# @#@#0#@# "
                   "@#@#0#@# @#@#0#@#");
  level.obj[4] =
      "@#@#0#@# @#@#0#@# J#@#0#@# J#@#0#@# J#@#0#@# J#@#0#@# J#@#0#@# "
      "@#@#0#@# @#@#0#@#";
  return level;
}

void BM_LoadLevelData(benchmark::State& state) {
  const sweetfall::testing::TempDataFolder folder;
  folder.WriteShippedTables();
  folder.WriteLevel(kLevel, NineByNine().ToText());
  const sweetfall::MyData data(folder.root());
  sf::Log log;
  sweetfall::ConfigTables tables(data, log);
  sf::MemoryPrefsStore store;
  const sf::SettableWallClock clock;
  sweetfall::UserData user(store, clock, log);
  sweetfall::RunState run;
  sf::Random random(1);
  for (auto _ : state) {
    sweetfall::LevelManager manager(tables, data, user, run, random, log);
    run.SetLevel(kLevel);
    manager.LoadLevelData();
    benchmark::DoNotOptimize(manager.ObjTarget_Queue.value);
  }
}
BENCHMARK(BM_LoadLevelData)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ParseLevelFile(benchmark::State& state) {
  const sweetfall::testing::TempDataFolder folder;
  const sweetfall::MyData data(folder.root());
  sf::Log log;
  sweetfall::ConfigTables tables(data, log);
  const auto names = sweetfall::LevelFieldNames::FromDataKey(tables.Instance<sweetfall::DataKey>());
  const std::string text = NineByNine().ToText();
  const std::string source = "qmbLevel_7.data";
  for (auto _ : state) {
    sweetfall::LevelFile file = sweetfall::ParseLevelFile(text, source, names);
    benchmark::DoNotOptimize(file.model.ObjTarget_Queue.value);
  }
}
BENCHMARK(BM_ParseLevelFile)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
