#pragma once
// The audio backend of tests and headless runs: clips load from the asset folder as on the
// device (WAV files, their length from the header), nothing sounds, and every call is kept in
// order in one record that tests read.
//
// A headless run that nobody inspects drops the record (AudioRecord::Dropped): the players keep
// their state as before, but no call is kept. Its clips may come from a ClipCatalog shared with
// other runs.
//
// Players: Play starts the player's clip from its start (a player without a clip stays silent,
// but the call is recorded); it counts as playing until Pause, Stop or SetClip, since no time
// passes here. Volumes are clamped to 0..1.
//
// Lifetime: the Resources (or the catalog) must outlive this object. Clips and players may outlive
// it; calls on them after that are no longer recorded. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/clip_catalog.h"
#include "engine/resources/resources.h"

namespace sf {

struct AudioEvent {
  enum class Kind { LoadClip, SetClip, SetLoop, SetVolume, Play, Pause, Stop };

  Kind kind;
  // kMusicPlayer, an effect player's number (1, 2, ... in creation order), or kNoPlayer for
  // LoadClip.
  int player;
  // The player's clip name after the call ("" when it has none); for LoadClip the resource path.
  std::string clip;
  // The player's settings after the call.
  float volume;
  bool loop;

  static constexpr int kNoPlayer = -1;
  static constexpr int kMusicPlayer = 0;

  bool operator==(const AudioEvent&) const = default;
};

// Whether a RecordingAudio keeps the calls made.
enum class AudioRecord { Kept, Dropped };

class RecordingAudio final : public Audio {
 public:
  explicit RecordingAudio(Resources& resources);
  RecordingAudio(ClipCatalog& clips, AudioRecord record);
  ~RecordingAudio() override;

  std::shared_ptr<AudioClip> LoadClip(std::string_view resourcePath) override;
  AudioPlayer& MusicPlayer() override;
  std::unique_ptr<AudioPlayer> NewEffectPlayer() override;

  // Every call so far, in the order made (none when the record is dropped).
  const std::vector<AudioEvent>& events() const;
  // The clip names of the Play calls on players with a clip, in order: the sounds that were
  // heard.
  std::vector<std::string> PlayedClips() const;
  void ClearEvents();

 private:
  class Player;
  struct Record;

  std::unique_ptr<ClipCatalog> ownClips_;
  ClipCatalog& clips_;
  std::shared_ptr<Record> record_;
  std::unique_ptr<Player> music_;
};

}  // namespace sf
