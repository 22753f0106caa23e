#pragma once
// What headless runs of one data folder can share because none of them changes it: the
// configuration tables and the level files, parsed once, and the sound clips' files with their
// lengths, found once.
// Give one SimData to every SimRun of a batch (on any number of threads) and each run skips
// reading and parsing them again; a SimRun made without one has its own.
//
// Lifetime: the data folder must outlive the SimData, and the SimData every run given it.
// Safe to use from several threads.

#include <filesystem>

#include "engine/audio/clip_catalog.h"
#include "engine/resources/resources.h"
#include "game/data/my_data.h"
#include "game/data/shared_tables.h"
#include "game/level/shared_levels.h"

namespace sweetfall::sim {

class SimData {
 public:
  explicit SimData(const std::filesystem::path& dataRoot)
      : root_(dataRoot),
        data_(dataRoot),
        tables_(data_),
        audioFiles_(dataRoot),
        clips_(audioFiles_) {}
  SimData(const SimData&) = delete;
  SimData& operator=(const SimData&) = delete;

  const std::filesystem::path& root() const { return root_; }
  SharedTables& tables() { return tables_; }
  SharedLevels& levels() { return levels_; }
  sf::ClipCatalog& clips() { return clips_; }

 private:
  std::filesystem::path root_;
  MyData data_;
  SharedTables tables_;
  SharedLevels levels_;
  sf::Resources audioFiles_;  // used only through clips_
  sf::ClipCatalog clips_;
};

}  // namespace sweetfall::sim
