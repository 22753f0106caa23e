#include "engine/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/clip_file.h"
#include "engine/core/data_error.h"

namespace sf {
namespace {

// Every channel is an effect channel: the music streams apart from them.
constexpr int kChannels = 31;
constexpr int kEffectGroup = 1;
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;

// A failed open also undoes the subsystem init, so a second call starts afresh and can pick
// another driver.
bool InitAndOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) == 0) {
    return true;
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

float ClampVolume(float volume) {
  return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

// The opened device and which player last started each channel. Clips and players share it, so
// the device closes only after the last chunk is freed and the last player has stopped.
struct SdlMixerAudio::Mixer {
  // `openedDefault`: whether the default driver opened.
  Mixer(Log& log, bool openedDefault) {
    open = openedDefault;
    if (!open) {
      log.Debug(std::string("Audio: no output device (") + SDL_GetError() +
                "); using the silent \"dummy\" driver");
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      open = InitAndOpen();
    }
    if (!open) {
      log.Error(std::string("Audio: cannot open any driver (") + SDL_GetError() +
                "); sounds are skipped");
      return;
    }
    if (const char* name = SDL_GetCurrentAudioDriver()) driver = name;
    Mix_AllocateChannels(kChannels);
    Mix_GroupChannels(0, kChannels - 1, kEffectGroup);
    owners.assign(kChannels, nullptr);
    startOrder.assign(kChannels, 0);
  }
  ~Mixer() {
    if (!open) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Records that `owner` starts a play on `channel`.
  void Start(int channel, const void* owner) {
    owners[channel] = owner;
    // Counting starts at 1, which leaves 0 for channels that have not been used.
    startOrder[channel] = ++plays;
  }

  // A free effect channel, else the one whose sound started first. SDL_mixer's own choice of
  // the oldest goes by milliseconds and cannot tell apart sounds started in the same frame.
  int EffectChannelForNewPlay() const {
    const int free = Mix_GroupAvailable(kEffectGroup);
    if (free >= 0) return free;
    int oldest = 0;
    for (int channel = oldest + 1; channel < kChannels; ++channel) {
      if (startOrder[channel] < startOrder[oldest]) oldest = channel;
    }
    return oldest;
  }

  // Gives up the decoded sound of every clip but `playing` that has been idle long enough (see
  // Clip::ReleaseIfIdle), looking at most once a second.
  void ReleaseIdle(const Clip* playing);

  bool open = false;
  std::string driver;
  std::vector<const void*> owners;
  std::vector<std::uint64_t> startOrder;
  std::uint64_t plays = 0;
  std::uint64_t keepDecodedMs = 0;
  std::vector<Clip*> decoded;  // the clips whose effect sound is decoded now
  std::uint64_t nextReleaseAt = 0;
};

// A clip is decoded into memory the first time an effect plays it, and streamed from its file
// when the music plays it; music clips (megabytes each) are never held decoded.
class SdlMixerAudio::Clip final : public AudioClip {
 public:
  Clip(std::shared_ptr<Mixer> mixer, std::filesystem::path file, std::string name,
       double lengthSeconds)
      : mixer_(std::move(mixer)),
        file_(std::move(file)),
        name_(std::move(name)),
        lengthSeconds_(lengthSeconds) {}
  ~Clip() override {
    if (chunk_) {
      std::erase(mixer_->decoded, this);
      Mix_FreeChunk(chunk_);  // halts any channel still playing it
    }
    if (music_) Mix_FreeMusic(music_);  // halts the music if it is this one
  }
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  const std::string& name() const override { return name_; }
  double lengthSeconds() const override { return lengthSeconds_; }
  // The decoded sound, or null when it cannot be decoded (nothing sounds then). Each call is a
  // play starting.
  Mix_Chunk* chunk() {
    if (!chunkTried_) {
      chunkTried_ = true;
      chunk_ = Mix_LoadWAV(file_.c_str());
      if (chunk_) mixer_->decoded.push_back(this);
    }
    lastPlayedAt_ = SDL_GetTicks64();
    return chunk_;
  }
  // Frees the decoded sound once its last play has been over for the mixer's keepDecodedMs and no
  // channel plays it (a looping one, a paused one); the next play decodes it again. Whether it
  // was freed.
  bool ReleaseIfIdle(std::uint64_t now) {
    const auto lengthMs = static_cast<std::uint64_t>(lengthSeconds_ * 1000.0);
    if (now < lastPlayedAt_ + lengthMs + mixer_->keepDecodedMs) return false;
    for (int channel = 0; channel < kChannels; ++channel) {
      if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk_) return false;
    }
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    chunkTried_ = false;
    return true;
  }
  // The sound as a stream, or null when it cannot be opened.
  Mix_Music* music() {
    if (!musicTried_) {
      musicTried_ = true;
      music_ = Mix_LoadMUS(file_.c_str());
    }
    return music_;
  }

 private:
  std::shared_ptr<Mixer> mixer_;
  std::filesystem::path file_;
  std::string name_;
  double lengthSeconds_;
  Mix_Chunk* chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
  bool chunkTried_ = false;
  bool musicTried_ = false;
  std::uint64_t lastPlayedAt_ = 0;  // SDL's milliseconds
};

void SdlMixerAudio::Mixer::ReleaseIdle(const Clip* playing) {
  const std::uint64_t now = SDL_GetTicks64();
  if (now < nextReleaseAt) return;
  nextReleaseAt = now + 1000;
  std::erase_if(decoded, [&](Clip* clip) { return clip != playing && clip->ReleaseIfIdle(now); });
}

class SdlMixerAudio::Player final : public AudioPlayer {
 public:
  Player(std::shared_ptr<Mixer> mixer, bool music)
      : mixer_(std::move(mixer)), music_(music), loop_(music) {}
  ~Player() override { Stop(); }
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  void SetClip(std::shared_ptr<AudioClip> clip) override {
    Stop();
    clip_ = std::move(clip);
  }
  const std::shared_ptr<AudioClip>& clip() const override { return clip_; }
  void SetLoop(bool loop) override { loop_ = loop; }
  void SetVolume(float volume) override {
    volume_ = ClampVolume(volume);
    if (music_ && streaming_) Mix_VolumeMusic(MixVolume());
    if (OwnsChannel()) Mix_Volume(channel_, MixVolume());
  }
  float volume() const override { return volume_; }

  void Play() override {
    auto* clip = dynamic_cast<Clip*>(clip_.get());
    if (!mixer_->open || clip == nullptr) return;
    if (music_) {
      PlayMusic(*clip);
      return;
    }
    mixer_->ReleaseIdle(clip);
    if (clip->chunk() == nullptr) return;
    const int channel = EffectChannel();
    channel_ = channel;
    mixer_->Start(channel, this);
    Mix_Volume(channel, MixVolume());
    // Playing on a busy channel halts what it was playing: a replay restarts from the start.
    if (Mix_PlayChannel(channel, clip->chunk(), loop_ ? -1 : 0) < 0) Release();
  }
  void Pause() override {
    if (music_ && streaming_) Mix_PauseMusic();
    if (OwnsChannel()) Mix_Pause(channel_);
  }
  void Stop() override {
    if (music_ && streaming_) {
      Mix_HaltMusic();
      streaming_ = false;
    }
    if (OwnsChannel()) {
      Mix_HaltChannel(channel_);
      Release();
    }
    channel_ = -1;
  }
  bool isPlaying() const override {
    if (music_) return streaming_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
    return OwnsChannel() && Mix_Playing(channel_) != 0 && Mix_Paused(channel_) == 0;
  }

 private:
  // The music streams from its file; playing again restarts it from the start.
  void PlayMusic(Clip& clip) {
    Mix_Music* stream = clip.music();
    if (stream == nullptr) return;
    Mix_VolumeMusic(MixVolume());
    // SDL_mixer plays a stream once for 0 or 1 loops and for ever for -1.
    streaming_ = Mix_PlayMusic(stream, loop_ ? -1 : 1) == 0;
  }

  // Another player may have taken over the channel since this one last played on it.
  bool OwnsChannel() const { return channel_ >= 0 && mixer_->owners[channel_] == this; }

  void Release() {
    mixer_->owners[channel_] = nullptr;
    channel_ = -1;
  }

  int EffectChannel() const { return OwnsChannel() ? channel_ : mixer_->EffectChannelForNewPlay(); }

  // For example, 0.5 gives 64 and 1.0 gives 128.
  int MixVolume() const { return static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)); }

  std::shared_ptr<Mixer> mixer_;
  bool music_;
  std::shared_ptr<AudioClip> clip_;
  bool loop_;
  float volume_ = 1.0f;
  int channel_ = -1;        // the effect channel this player last played on
  bool streaming_ = false;  // the music player started the music stream
};

AudioDeviceOpening::AudioDeviceOpening()
    : opened_(std::async(std::launch::async, [] {
        const bool opened = InitAndOpen();
        // SDL keeps per-thread state (its error text) that only its own threads free on exit.
        SDL_TLSCleanup();
        return opened;
      })) {}

AudioDeviceOpening::~AudioDeviceOpening() {
  if (opened_.valid() && opened_.get()) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool AudioDeviceOpening::Take() { return opened_.get(); }

SdlMixerAudio::SdlMixerAudio(Resources& resources, Log& log, double keepDecodedSeconds)
    : resources_(resources),
      mixer_(std::make_shared<Mixer>(log, InitAndOpen())),
      music_(std::make_unique<Player>(mixer_, true)) {
  mixer_->keepDecodedMs = static_cast<std::uint64_t>(keepDecodedSeconds * 1000.0);
}

SdlMixerAudio::SdlMixerAudio(Resources& resources, Log& log, AudioDeviceOpening& opening)
    : resources_(resources),
      mixer_(std::make_shared<Mixer>(log, opening.Take())),
      music_(std::make_unique<Player>(mixer_, true)) {
  mixer_->keepDecodedMs = static_cast<std::uint64_t>(kKeepDecodedSeconds * 1000.0);
}

SdlMixerAudio::~SdlMixerAudio() = default;

std::shared_ptr<AudioClip> SdlMixerAudio::LoadClip(std::string_view resourcePath) {
  auto found = FindClipFile(resources_, resourcePath);
  if (!found) return nullptr;
  return std::make_shared<Clip>(mixer_, std::move(found->file), std::move(found->name),
                                found->info.lengthSeconds);
}

AudioPlayer& SdlMixerAudio::MusicPlayer() { return *music_; }

std::unique_ptr<AudioPlayer> SdlMixerAudio::NewEffectPlayer() {
  return std::make_unique<Player>(mixer_, false);
}

bool SdlMixerAudio::hasDevice() const { return mixer_->open; }

std::size_t SdlMixerAudio::decodedCount() const { return mixer_->decoded.size(); }

const std::string& SdlMixerAudio::driverName() const { return mixer_->driver; }

}  // namespace sf
