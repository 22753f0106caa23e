#pragma once
// Sound output as the game needs it: clips loaded by resource path, one looping music player
// with a volume, and effect players that play a clip from its start. The SDL_mixer backend falls
// back to silence when no audio device exists; the recording backend keeps what was asked of it
// so tests can assert sound keys.

#include <memory>
#include <string>
#include <string_view>

namespace sf {

// A loaded clip. Its length in seconds is known even on the silent backend.
class AudioClip {
 public:
  virtual ~AudioClip() = default;
  virtual const std::string& name() const = 0;
  virtual double lengthSeconds() const = 0;
};

// One player: holds at most one clip; music players loop.
class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;
  virtual void SetClip(std::shared_ptr<AudioClip> clip) = 0;
  virtual const std::shared_ptr<AudioClip>& clip() const = 0;
  virtual void SetLoop(bool loop) = 0;
  virtual void SetVolume(float volume) = 0;  // 0 to 1
  virtual float volume() const = 0;
  virtual void Play() = 0;  // from the clip's start
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  virtual bool isPlaying() const = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Loads the clip at the resource path (for example "qmbAudio/button"); nullptr when there is
  // no such resource.
  virtual std::shared_ptr<AudioClip> LoadClip(std::string_view resourcePath) = 0;
  // The single music player (looping, one tune at a time).
  virtual AudioPlayer& MusicPlayer() = 0;
  // A new effect player; it lives as long as the caller keeps it.
  virtual std::unique_ptr<AudioPlayer> NewEffectPlayer() = 0;
};

}  // namespace sf
