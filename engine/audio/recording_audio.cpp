/*
 * Plays nothing, but tracks each player's settings and appends clip loads and player commands to
 * one shared record. The audio object owns the record and the players hold it weakly, so a player
 * left over afterwards still changes its own state and notes nothing. Player commands change state
 * first and then call Note, so the event shows the result.
 */
#include "engine/audio/recording_audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_file.h"

namespace sf {
namespace {

class RecordedClip final : public AudioClip {
 public:
  RecordedClip(std::string name, double lengthSeconds)
      : name_(std::move(name)), lengthSeconds_(lengthSeconds) {}
  const std::string& name() const override { return name_; }
  double lengthSeconds() const override { return lengthSeconds_; }

 private:
  std::string name_;
  double lengthSeconds_;
};

// NaN needs its own test because std::clamp would hand it back unchanged; 1.5 becomes 1 and NaN
// becomes 0.
float ClampVolume(float volume) {
  return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

// Effect players count from 1 because 0 is the music player's number.
struct RecordingAudio::Record {
  bool kept = true;
  std::vector<AudioEvent> events;
  int nextEffectPlayer = 1;
};

class RecordingAudio::Player final : public AudioPlayer {
 public:
  Player(std::weak_ptr<Record> record, int number, bool loop)
      : record_(std::move(record)), number_(number), loop_(loop) {}

  void SetClip(std::shared_ptr<AudioClip> clip) override {
    clip_ = std::move(clip);
    playing_ = false;
    Note(AudioEvent::Kind::SetClip);
  }
  const std::shared_ptr<AudioClip>& clip() const override { return clip_; }
  void SetLoop(bool loop) override {
    loop_ = loop;
    Note(AudioEvent::Kind::SetLoop);
  }
  void SetVolume(float volume) override {
    volume_ = ClampVolume(volume);
    Note(AudioEvent::Kind::SetVolume);
  }
  float volume() const override { return volume_; }
  void Play() override {
    playing_ = clip_ != nullptr;
    Note(AudioEvent::Kind::Play);
  }
  void Pause() override {
    playing_ = false;
    Note(AudioEvent::Kind::Pause);
  }
  void Stop() override {
    playing_ = false;
    Note(AudioEvent::Kind::Stop);
  }
  bool isPlaying() const override { return playing_; }

 private:
  // Does nothing once the record is gone or when it is not kept.
  void Note(AudioEvent::Kind kind) const {
    if (const auto record = record_.lock(); record && record->kept) {
      record->events.push_back({kind, number_, clip_ ? clip_->name() : "", volume_, loop_});
    }
  }

  std::weak_ptr<Record> record_;
  int number_;
  std::shared_ptr<AudioClip> clip_;
  bool loop_;
  float volume_ = 1.0f;
  bool playing_ = false;
};

// Members are initialised in the order the class declares them: ownClips_ must come before the
// reference bound to it, and record_ before the music player that points to it.
RecordingAudio::RecordingAudio(Resources& resources)
    : ownClips_(std::make_unique<ClipCatalog>(resources)),
      clips_(*ownClips_),
      record_(std::make_shared<Record>()),
      music_(std::make_unique<Player>(record_, AudioEvent::kMusicPlayer, true)) {}

// The catalog belongs to the caller here, so ownClips_ stays null. The braces follow Record's
// field order: kept, no events, first effect number 1.
RecordingAudio::RecordingAudio(ClipCatalog& clips, AudioRecord record)
    : clips_(clips),
      record_(std::make_shared<Record>(Record{record == AudioRecord::Kept, {}, 1})),
      music_(std::make_unique<Player>(record_, AudioEvent::kMusicPlayer, true)) {}

// Defined here because destroying music_ needs the full Player type, which the header only
// declares.
RecordingAudio::~RecordingAudio() = default;

std::shared_ptr<AudioClip> RecordingAudio::LoadClip(std::string_view resourcePath) {
  // Noted before the lookup, so a load that finds nothing or throws is recorded too.
  if (record_->kept) {
    record_->events.push_back({AudioEvent::Kind::LoadClip, AudioEvent::kNoPlayer,
                               std::string(resourcePath), 0.0f, false});
  }
  auto found = clips_.Find(resourcePath);
  if (!found) return nullptr;
  // Find returns a copy, so moving the name out leaves the catalog's entry whole.
  return std::make_shared<RecordedClip>(std::move(found->name), found->info.lengthSeconds);
}

AudioPlayer& RecordingAudio::MusicPlayer() { return *music_; }

std::unique_ptr<AudioPlayer> RecordingAudio::NewEffectPlayer() {
  // The number advances even when the record is dropped.
  return std::make_unique<Player>(record_, record_->nextEffectPlayer++, false);
}

const std::vector<AudioEvent>& RecordingAudio::events() const { return record_->events; }

std::vector<std::string> RecordingAudio::PlayedClips() const {
  std::vector<std::string> clips;
  for (const AudioEvent& event : record_->events) {
    if (event.kind == AudioEvent::Kind::Play && !event.clip.empty()) clips.push_back(event.clip);
  }
  return clips;
}

// Player settings and effect numbering carry on: after players 1 and 2, the next one is still 3.
void RecordingAudio::ClearEvents() { record_->events.clear(); }

}  // namespace sf
