#pragma once
// A whole run context over in-memory platform services, for tests that play the game:
// the shipped tables packed into a temporary data folder (with a short silent clip for every
// sound the audio table names, so the sounds a test causes are recorded by clip name), an
// in-memory profile, the recording audio backend, a settable clock and a log a test can read.
// Tests add their own level files to the data folder.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/resources/resources.h"
#include "game/shell/app.h"
#include "tests/support/level_fixture.h"

namespace sweetfall::testing {

class TestApp {
 public:
  explicit TestApp(std::uint64_t seed = 1);
  ~TestApp();
  TestApp(const TestApp&) = delete;
  TestApp& operator=(const TestApp&) = delete;

  App& app() { return *app_; }
  TempDataFolder& data() { return data_; }
  sf::MemoryLogSink& logLines() { return logSink_; }
  sf::RecordingAudio& audio() { return *audio_; }
  sf::MemoryPrefsStore& prefs() { return prefs_; }
  sf::SettableWallClock& clock() { return clock_; }

  // Writes `level` as level `number` and makes it the level the next scene loads.
  void UseLevel(int number, const LevelSource& level);

  // Clip names of the sounds heard since the last call (or since the start).
  std::vector<std::string> TakeSounds();

 private:
  TempDataFolder data_;
  sf::MemoryLogSink logSink_;
  sf::Log log_;
  sf::MemoryPrefsStore prefs_;
  sf::SettableWallClock clock_;
  std::unique_ptr<sf::Resources> audioResources_;
  std::unique_ptr<sf::RecordingAudio> audio_;
  std::unique_ptr<App> app_;
};

}  // namespace sweetfall::testing
