/*
 * Builds a playable app on a temporary data folder and in-memory services. The tables go to disk
 * first, because the app is constructed over that folder and its audio table then names the clips
 * to write. Tests add a level, play, and collect the recorded sounds in batches.
 */
#include "tests/support/test_app.h"

#include <fstream>
#include <sstream>

#include "game/data/data_game_audio.h"

namespace sweetfall::testing {
namespace {

// A valid 16-bit mono WAV file of ten samples of silence.
std::string SilentWav() {
  constexpr std::uint32_t kSamples = 10;
  constexpr std::uint32_t kRate = 22050;
  std::string wav;
  // WAV numbers are little-endian, so the low byte goes first whatever the host's byte order.
  const auto put32 = [&wav](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const auto put16 = [&wav](std::uint16_t v) {
    wav.push_back(static_cast<char>(v & 0xFF));
    wav.push_back(static_cast<char>(v >> 8));
  };
  wav += "RIFF";
  // The RIFF size leaves out the first 8 bytes: 36 + 20 = 56 for a 64-byte file.
  put32(36 + kSamples * 2);
  wav += "WAVEfmt ";
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(kRate);
  // Bytes per second: 22050 samples of 2 bytes make 44100.
  put32(kRate * 2);
  put16(2);
  put16(16);
  wav += "data";
  put32(kSamples * 2);
  wav.append(kSamples * 2, '\0');
  return wav;
}

}  // namespace

TestApp::TestApp(std::uint64_t seed) {
  log_.AddSink(logSink_);
  data_.WriteShippedTables();
  audioResources_ = std::make_unique<sf::Resources>(data_.root());
  audio_ = std::make_unique<sf::RecordingAudio>(*audioResources_);
  app_ = std::make_unique<App>(data_.root(), App::Platform{log_, prefs_, *audio_, clock_}, seed);

  const std::string wav = SilentWav();
  const std::filesystem::path clips = data_.root() / "qmbAudio";
  std::filesystem::create_directories(clips);
  for (const auto& row : app_->tables().Instance<DataGameAudio>().dDataObj()) {
    std::ofstream(clips / (row[DataGameAudioType::name] + ".wav"), std::ios::binary) << wav;
  }
}

// Members are destroyed in reverse order of declaration, so the app goes before the services and
// the folder it was given.
TestApp::~TestApp() = default;

void TestApp::UseLevel(int number, const LevelSource& level) {
  data_.WriteLevel(number, level.ToText());
  app_->state().SetLevel(number);
}

std::vector<std::string> TestApp::TakeSounds() {
  std::vector<std::string> sounds = audio_->PlayedClips();
  audio_->ClearEvents();
  return sounds;
}

}  // namespace sweetfall::testing
