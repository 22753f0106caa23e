#pragma once
// The run's sound service. Callers name a sound by a sound key; the DataGameAudio table turns the
// key into a clip name, and the clip "qmbAudio/" + name is loaded on first use and kept. A key
// without a table row, or a clip without a resource, plays nothing and reports nothing.
//
// Music: the backend's one music player loops the current tune and fades it in (volume 0, then
// +0.1 every 0.1 s until it reaches 1; a tune change starts two fade-ins at once, so it rises
// twice as fast). Effects: PlayME and Play2DME replay one reusable player per clip, cutting its
// previous play; Play3DME starts a one-shot player, at most eight per clip within one whole
// second of the current second count. Music and effects each have a switch in the preference
// store ("Music", "MusicEffect"): on exactly when the stored integer is 1, on by default. The
// effects switch is asked for every board sound, so it is read from the store once, when this
// object is made, and kept beside the store by its setter, the only writer of that key.
//
// Time. Fade-ins and the removal of one-shot players are tasks on the run's scheduler, the one
// the run context owns and steps every frame whatever scene is shown, so a fade begun on the map
// goes on through the loading of a level. The rate limit of Play3DME counts whole seconds of the
// clock it is given: the run passes the current second count of the profile clock (local time
// in seconds since year 1); tests pass a counter they set.
//
// Lifetime. One AudioManage per run, in the run context. The audio backend, the preference
// store, the tables, the log and the scheduler must outlive it; destroying it stops its tasks
// and its one-shot players. Main thread only.

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/prefs/prefs_store.h"
#include "game/data/config_tables.h"

namespace sweetfall {

class AudioManage {
 public:
  // Whole seconds of the clock the one-shot rate limit counts in.
  using SecondClock = std::function<std::int64_t()>;

  static constexpr std::string_view kMusicKey = "Music";
  static constexpr std::string_view kMusicEffectKey = "MusicEffect";
  static constexpr std::string_view kClipFolder = "qmbAudio/";
  static constexpr std::size_t kOneShotsPerSecond = 8;
  static constexpr float kFadeStep = 0.1f;
  static constexpr double kFadeStepSeconds = 0.1;

  AudioManage(sf::Audio& audio, sf::PrefsStore& prefs, ConfigTables& tables,
              sf::Scheduler& runScheduler, SecondClock currentSecond, sf::Log& log);
  ~AudioManage();
  AudioManage(const AudioManage&) = delete;
  AudioManage& operator=(const AudioManage&) = delete;

  // Makes `key` the current music and plays it from its start with a fade-in; with
  // `stopPrevious` the music player is paused first. With music off only the key is recorded,
  // so switching music on later plays it.
  void PlayM(std::string_view key, bool stopPrevious);
  // Pauses the music player.
  void StopAllMg();
  // PlayM(current music, true), if there is a current music.
  void PlayCurrentMg();
  void BG_PlayLevel();  // the map's tune
  void BG_PlayGame();   // the level's tune
  // The sound key of the current music; empty until the first PlayM.
  const std::string& currentMg() const { return currentMg_; }

  // Play2DME under its other name: both replay the reusable player of the key's clip.
  void PlayME(std::string_view key);
  // Plays the key's clip from its start on that clip's reusable player, if effects are on.
  void Play2DME(std::string_view key);
  // Plays the key's clip on a new one-shot player, if effects are on and the clip has sounded
  // fewer than eight times through here within the current second. The player belongs to this
  // object and is destroyed when the clip's length has passed in game time; the pointer is valid
  // until then. Null when nothing plays.
  sf::AudioPlayer* Play3DME(std::string_view key);
  // The button sound.
  void Bt();

  bool orMusic() const;
  void orMusic(bool on);
  bool orMusicEffect() const { return musicEffectOn_; }
  void orMusicEffect(bool on);

  // The music switch of the settings panel and the pause menu: the click sounds, the switch
  // flips, then the current music plays again (on) or pauses (off).
  void ClickMusic();
  // The effects switch: it flips first and the click sounds after, so the click is heard only
  // when effects have just been switched on.
  void ClickMusicEffect();

  // One-shot players not yet removed.
  std::size_t oneShotCount() const { return oneShotPlayers_.size(); }

 private:
  using OneShotList = std::list<std::unique_ptr<sf::AudioPlayer>>;

  const std::string& ClipNameOf(std::string_view key);
  // The cached clip of that name, loading it on first use; null when there is none or it
  // cannot be used.
  std::shared_ptr<sf::AudioClip> Clip(const std::string& clipName);
  void StartFadeIn();
  void Start(sf::Task task);
  sf::Task RemoveWhenDone(double seconds, OneShotList::iterator player);
  bool SwitchOn(std::string_view key) const;

  sf::Audio& audio_;
  sf::PrefsStore& prefs_;
  ConfigTables& tables_;
  sf::Scheduler& scheduler_;
  SecondClock currentSecond_;
  sf::Log& log_;
  bool musicEffectOn_;

  std::string currentMg_;
  // Clip name -> loaded clip; null for a name whose clip is missing or broken, so it is looked
  // up (and a broken one logged) only once.
  std::map<std::string, std::shared_ptr<sf::AudioClip>, std::less<>> audioClip_;
  std::map<std::string, std::unique_ptr<sf::AudioPlayer>, std::less<>> catAudioSourceMEP_;
  // Clip name -> the seconds of its recent one-shot plays.
  std::map<std::string, std::vector<std::int64_t>, std::less<>> _3dTimeME_Dic_;
  OneShotList oneShotPlayers_;
  std::vector<sf::TaskHandle> tasks_;
};

}  // namespace sweetfall
