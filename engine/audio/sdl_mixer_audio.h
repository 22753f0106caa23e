#pragma once
// Sound through SDL_mixer. Clips are WAV files, decoded into memory the first time an effect
// plays them (a clip that cannot be decoded then stays silent) and freed again once no effect
// has played them for `keepDecodedSeconds` (a scene's sounds stay decoded while it plays, the
// rest of the game's go); the music player streams its
// clip from the file (music is megabytes decoded) and loops by default; each effect player
// plays on one of 31 effect channels, and a player that plays again cuts its own previous play.
// When every effect channel is busy, a new play cuts the sound that started longest ago.
//
// Without a sound card the default driver fails to open; the audio subsystem is then restarted
// with SDL's "dummy" driver (silent, clips run in real time), and the choice stays for the rest
// of the process. If even that fails, clips still load with their lengths, players keep their
// settings, nothing sounds and isPlaying() stays false.
//
// SetLoop takes effect at the next Play; SetClip stops the player. Volumes are clamped to 0..1
// and mapped onto SDL_mixer's 0..128.
//
// Lifetime: one SdlMixerAudio at a time; the Resources must outlive it; the Log is used only
// while constructing. Clips and players may outlive it: the device closes when the last of them
// is gone. Main thread only.

#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace sf {

// Opens the audio device with SDL's default driver on a thread of its own. Finding a driver
// probes the sound servers and devices (about 0.1 s on a machine without a sound card), so this
// lets it overlap the rest of the start-up. Until the opening is handed to SdlMixerAudio, which
// waits for it, nothing else may start or stop an SDL subsystem or set an SDL hint. Destroying
// an opening that was never handed over waits for it and closes the device again.
class AudioDeviceOpening {
 public:
  AudioDeviceOpening();
  ~AudioDeviceOpening();
  AudioDeviceOpening(const AudioDeviceOpening&) = delete;
  AudioDeviceOpening& operator=(const AudioDeviceOpening&) = delete;

 private:
  friend class SdlMixerAudio;
  // Whether the default driver opened; the caller then owns the open device. Once only.
  bool Take();

  std::future<bool> opened_;
};

class SdlMixerAudio final : public Audio {
 public:
  static constexpr double kKeepDecodedSeconds = 10.0;

  SdlMixerAudio(Resources& resources, Log& log, double keepDecodedSeconds = kKeepDecodedSeconds);
  // The same, with the default driver's opening already under way.
  SdlMixerAudio(Resources& resources, Log& log, AudioDeviceOpening& opening);
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  // DataError when the file exists but its WAV header is not well formed.
  std::shared_ptr<AudioClip> LoadClip(std::string_view resourcePath) override;
  AudioPlayer& MusicPlayer() override;
  std::unique_ptr<AudioPlayer> NewEffectPlayer() override;

  bool hasDevice() const;
  // How many clips are held decoded now.
  std::size_t decodedCount() const;
  // The SDL driver in use ("pulseaudio", "alsa", "dummy", ...); empty without a device.
  const std::string& driverName() const;

 private:
  struct Mixer;
  class Clip;
  class Player;

  Resources& resources_;
  std::shared_ptr<Mixer> mixer_;
  std::unique_ptr<AudioPlayer> music_;
};

}  // namespace sf
