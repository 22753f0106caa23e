/*
 * Turns sound keys into playing audio in two steps, key to clip name through the table and clip
 * name to loaded clip through a cache. Music requests end at the backend's single music player,
 * while effects use players held here, either one kept per clip or one per play. Work that takes
 * time, fading in and discarding one-shot players, runs as scheduler tasks whose handles are kept
 * so that destruction can stop them. The on/off switches are checked before any clip is loaded.
 */
#include "game/ui/audio_manage.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/data_error.h"
#include "game/data/data_game_audio.h"

namespace sweetfall {
namespace {

constexpr std::string_view kLevelMusic = "bg_music_level";
constexpr std::string_view kGameMusic = "bg_music_game0";
constexpr std::string_view kButtonSound = "button";

// Raises the player's volume from 0 by one step every step length until it reaches 1. It reads
// the volume back at every step, so two fade-ins of one player add up.
sf::Task FadeIn(sf::Scheduler& scheduler, sf::AudioPlayer& player) {
  player.SetVolume(0.0f);
  // Tests for below 1 instead of equality because repeated float steps of 0.1 need not land
  // exactly on 1.
  while (player.volume() < 1.0f) {
    co_await scheduler.Seconds(AudioManage::kFadeStepSeconds);
    player.SetVolume(player.volume() + AudioManage::kFadeStep);
  }
}

}  // namespace

// The last initializer reads the store through prefs_, so prefs_ must stay declared before
// musicEffectOn_ in the class.
AudioManage::AudioManage(sf::Audio& audio, sf::PrefsStore& prefs, ConfigTables& tables,
                         sf::Scheduler& runScheduler, SecondClock currentSecond, sf::Log& log)
    : audio_(audio),
      prefs_(prefs),
      tables_(tables),
      scheduler_(runScheduler),
      currentSecond_(std::move(currentSecond)),
      log_(log),
      musicEffectOn_(SwitchOn(kMusicEffectKey)) {}

// The tasks use the scheduler reference and the one-shot list of this object, so they are stopped
// before its members go.
AudioManage::~AudioManage() {
  for (sf::TaskHandle& task : tasks_) task.Stop();
}

void AudioManage::PlayM(std::string_view key, bool stopPrevious) {
  // PlayCurrentMg passes a view of currentMg_ itself, so a separate string is built before the
  // assignment.
  currentMg_ = std::string(key);
  const std::string& clipName = ClipNameOf(currentMg_);
  sf::AudioPlayer& music = audio_.MusicPlayer();
  // Comes before the switch check, so the old tune is paused even when music is off or the new
  // clip cannot be loaded.
  if (stopPrevious) music.Pause();
  if (!orMusic()) return;
  const std::shared_ptr<sf::AudioClip> clip = Clip(clipName);
  if (!clip) return;
  if (music.clip() != clip) {
    music.SetClip(clip);
    music.SetLoop(true);
    StartFadeIn();
  }
  StartFadeIn();
  music.Play();
}

void AudioManage::StopAllMg() { audio_.MusicPlayer().Pause(); }

void AudioManage::PlayCurrentMg() {
  if (!currentMg_.empty()) PlayM(currentMg_, true);
}

void AudioManage::BG_PlayLevel() { PlayM(kLevelMusic, true); }

void AudioManage::BG_PlayGame() { PlayM(kGameMusic, true); }

void AudioManage::PlayME(std::string_view key) { Play2DME(key); }

void AudioManage::Play2DME(std::string_view key) {
  if (!orMusicEffect()) return;
  const std::string& clipName = ClipNameOf(key);
  const std::shared_ptr<sf::AudioClip> clip = Clip(clipName);
  if (!clip) return;
  // Players are stored by clip name, not sound key, so two keys that share a clip also share a
  // player and cut each other off.
  std::unique_ptr<sf::AudioPlayer>& player = catAudioSourceMEP_[clipName];
  if (!player) {
    player = audio_.NewEffectPlayer();
    player->SetClip(clip);
  }
  player->Play();
}

sf::AudioPlayer* AudioManage::Play3DME(std::string_view key) {
  if (!orMusicEffect()) return nullptr;
  const std::string& clipName = ClipNameOf(key);
  const std::int64_t now = currentSecond_();
  if (const auto recent = _3dTimeME_Dic_.find(clipName); recent != _3dTimeME_Dic_.end()) {
    // Only plays of this very second count. Plays stamped later than now (the clock was set
    // back) are dropped too, or they would silence the clip until the clock caught up.
    for (auto& [name, seconds] : _3dTimeME_Dic_) {
      // Prunes the lists of every clip, not just this one. Only the vectors shrink and no map
      // entry is erased, so `recent` stays valid.
      std::erase_if(seconds, [now](std::int64_t second) { return second != now; });
    }
    // With eight stamps equal to now, the ninth request returns null; one second later the list is
    // pruned to empty and the clip sounds again.
    if (recent->second.size() >= kOneShotsPerSecond) return nullptr;
  }
  const std::shared_ptr<sf::AudioClip> clip = Clip(clipName);
  if (!clip) return nullptr;
  // List iterators survive insertions and removals of other elements, so the removal task can keep
  // this one until its clip ends.
  const auto player = oneShotPlayers_.insert(oneShotPlayers_.end(), audio_.NewEffectPlayer());
  (*player)->SetClip(clip);
  (*player)->Play();
  // Stamped only once the clip has loaded and started, so failed requests do not use up the limit.
  _3dTimeME_Dic_[clipName].push_back(now);
  sf::AudioPlayer* const played = player->get();
  Start(RemoveWhenDone(clip->lengthSeconds(), player).Named("AudioManage::RemoveWhenDone"));
  return played;
}

void AudioManage::Bt() { Play2DME(kButtonSound); }

bool AudioManage::orMusic() const { return SwitchOn(kMusicKey); }

void AudioManage::orMusic(bool on) { prefs_.SetInt(kMusicKey, on ? 1 : 0); }

void AudioManage::orMusicEffect(bool on) {
  prefs_.SetInt(kMusicEffectKey, on ? 1 : 0);
  musicEffectOn_ = on;
}

void AudioManage::ClickMusic() {
  Bt();
  orMusic(!orMusic());
  if (orMusic()) {
    PlayCurrentMg();
  } else {
    StopAllMg();
  }
}

void AudioManage::ClickMusicEffect() {
  orMusicEffect(!orMusicEffect());
  Bt();
}

const std::string& AudioManage::ClipNameOf(std::string_view key) {
  return tables_.Instance<DataGameAudio>().GetKeyAndType(key, DataGameAudioType::name);
}

std::shared_ptr<sf::AudioClip> AudioManage::Clip(const std::string& clipName) {
  if (clipName.empty()) return nullptr;
  if (const auto cached = audioClip_.find(clipName); cached != audioClip_.end()) {
    return cached->second;
  }
  std::shared_ptr<sf::AudioClip> clip;
  try {
    clip = audio_.LoadClip(std::string(kClipFolder) + clipName);
  } catch (const sf::DataError& error) {
    // A damaged clip costs its sound, never the level it plays in.
    log_.Error(
        fmt::format("AudioManage: the clip \"{}\" cannot be played: {}", clipName, error.what()));
  }
  // Also stores a null clip, which later calls return from the cache without loading or logging
  // again.
  audioClip_.emplace(clipName, clip);
  return clip;
}

void AudioManage::StartFadeIn() {
  Start(FadeIn(scheduler_, audio_.MusicPlayer()).Named("AudioManage::FadeIn"));
}

void AudioManage::Start(sf::Task task) {
  // Drops the handles of finished tasks first, otherwise the vector would grow with every one-shot
  // and fade-in.
  std::erase_if(tasks_, [](const sf::TaskHandle& handle) { return !handle.IsRunning(); });
  tasks_.push_back(scheduler_.Start(std::move(task)));
}

sf::Task AudioManage::RemoveWhenDone(double seconds, OneShotList::iterator player) {
  co_await scheduler_.Seconds(seconds);
  oneShotPlayers_.erase(player);
}

// A missing key reads as 1 and so counts as on; a stored 0 or 2 counts as off.
bool AudioManage::SwitchOn(std::string_view key) const { return prefs_.GetInt(key, 1) == 1; }

}  // namespace sweetfall
