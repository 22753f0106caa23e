#include "game/ui/audio_manage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/resources/resources.h"
#include "game/data/config_tables.h"
#include "game/data/my_data.h"
#include "tests/engine/audio/wav_bytes.h"
#include "tests/game/data/data_folder.h"
#include "tests/support/temp_folder.h"

namespace sweetfall {
namespace {

using Kind = sf::AudioEvent::Kind;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Sound keys -> clips: two tunes, the button, a half-second blast, a key whose clip is not
// shipped and one whose clip is damaged.
constexpr std::string_view kAudioTable =
    "Sound keys\n"
    "Key|name\n"
    "bg_music_level|music_map\n"
    "bg_music_game0|music_level\n"
    "button|button\n"
    "line_blast1|blast\n"
    "magic_blast|magic\n"
    "no_clip|not_shipped\n"
    "damaged|broken";

class AudioManageTest : public ::testing::Test {
 protected:
  AudioManageTest() {
    data_.WriteTable("DataGameAudio", kAudioTable);
    assets_.Write("qmbAudio/music_map.wav", sf::testing::SineWav(2.0));
    assets_.Write("qmbAudio/music_level.wav", sf::testing::SineWav(3.0));
    assets_.Write("qmbAudio/button.wav", sf::testing::SineWav(0.2));
    assets_.Write("qmbAudio/blast.wav", sf::testing::SineWav(0.5));
    assets_.Write("qmbAudio/magic.wav", sf::testing::SineWav(0.5));
    assets_.Write("qmbAudio/broken.wav", "not a wav");
    log_.AddSink(logLines_);
  }

  // Advances the run scheduler as the frame loop does, frame by frame.
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      scheduler_.AdvanceFrame();
      scheduler_.RunDue();
      scheduler_.RunEndOfFrame();
    }
  }
  void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

  float MusicVolume() { return recording_.MusicPlayer().volume(); }

  // The kinds of the calls made on one player since the last ClearEvents.
  std::vector<Kind> CallsOn(int player) const {
    std::vector<Kind> kinds;
    for (const sf::AudioEvent& event : recording_.events()) {
      if (event.player == player) kinds.push_back(event.kind);
    }
    return kinds;
  }

  testing::DataFolder data_;
  sf::testing::TempFolder assets_;
  sf::MemoryLogSink logLines_;
  sf::Log log_;
  MyData myData_{data_.root()};
  ConfigTables tables_{myData_, log_};
  sf::Resources resources_{assets_.path()};
  sf::RecordingAudio recording_{resources_};
  sf::MemoryPrefsStore prefs_;
  sf::Scheduler scheduler_;
  std::int64_t second_ = 63'800'000'000;
  AudioManage audio_{recording_, prefs_, tables_, scheduler_, [this] { return second_; }, log_};
};

// A switch is on exactly when its stored integer is 1, and on while nothing is stored. The
// effects switch is read when the manager is made, so each case makes its own.
TEST_F(AudioManageTest, SwitchIsOnExactlyWhenStoredAsOne) {
  struct Case {
    std::optional<int> stored;
    bool on;
  };
  for (const Case c :
       {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    prefs_.DeleteAll();
    if (c.stored) {
      prefs_.SetInt("Music", *c.stored);
      prefs_.SetInt("MusicEffect", *c.stored);
    }
    AudioManage audio{recording_, prefs_, tables_, scheduler_, [this] { return second_; }, log_};
    recording_.ClearEvents();
    EXPECT_EQ(audio.orMusic(), c.on);
    EXPECT_EQ(audio.orMusicEffect(), c.on);

    audio.Bt();
    EXPECT_EQ(audio.Play3DME("line_blast1") != nullptr, c.on);
    audio.BG_PlayLevel();
    const std::vector<std::string> heard = {"button", "blast", "music_map"};
    EXPECT_EQ(recording_.PlayedClips(), c.on ? heard : std::vector<std::string>{});
  }
}

TEST_F(AudioManageTest, SwitchSettersStoreOneOrZero) {
  audio_.orMusic(false);
  audio_.orMusicEffect(true);
  EXPECT_EQ(prefs_.GetInt("Music", -1), 0);
  EXPECT_EQ(prefs_.GetInt("MusicEffect", -1), 1);
}

TEST_F(AudioManageTest, MusicOffStillRecordsTheTuneSoSwitchingOnPlaysIt) {
  prefs_.SetInt("Music", 0);
  audio_.BG_PlayGame();
  EXPECT_EQ(audio_.currentMg(), "bg_music_game0");
  EXPECT_THAT(recording_.PlayedClips(), ::testing::IsEmpty());

  audio_.ClickMusic();
  EXPECT_EQ(prefs_.GetInt("Music"), 1);
  EXPECT_THAT(recording_.PlayedClips(), ElementsAre("button", "music_level"));
}

// The music button clicks first, then flips; switched off, the music pauses after the click.
TEST_F(AudioManageTest, MusicButtonClicksBeforeItFlips) {
  audio_.BG_PlayLevel();
  recording_.ClearEvents();
  audio_.ClickMusic();
  EXPECT_FALSE(audio_.orMusic());
  std::vector<std::pair<Kind, std::string>> playsAndPauses;
  for (const sf::AudioEvent& event : recording_.events()) {
    if (event.kind == Kind::Play || event.kind == Kind::Pause) {
      playsAndPauses.emplace_back(event.kind, event.clip);
    }
  }
  EXPECT_THAT(playsAndPauses,
              ElementsAre(std::pair(Kind::Play, "button"), std::pair(Kind::Pause, "music_map")));
  EXPECT_FALSE(recording_.MusicPlayer().isPlaying());
}

// The effects button flips first, so its click is heard only when effects come on.
TEST_F(AudioManageTest, EffectsButtonFlipsBeforeItClicks) {
  audio_.ClickMusicEffect();
  EXPECT_FALSE(audio_.orMusicEffect());
  EXPECT_THAT(recording_.PlayedClips(), ::testing::IsEmpty());
  audio_.ClickMusicEffect();
  EXPECT_TRUE(audio_.orMusicEffect());
  EXPECT_THAT(recording_.PlayedClips(), ElementsAre("button"));
}

TEST_F(AudioManageTest, OneShotsOfAClipAreLimitedToEightPerSecond) {
  std::vector<sf::AudioPlayer*> players;
  for (int i = 0; i < 9; ++i) players.push_back(audio_.Play3DME("line_blast1"));
  for (int i = 0; i < 8; ++i) EXPECT_NE(players[static_cast<std::size_t>(i)], nullptr) << i;
  EXPECT_EQ(players[8], nullptr);
  // Another clip has a limit of its own.
  EXPECT_NE(audio_.Play3DME("magic_blast"), nullptr);
  EXPECT_EQ(recording_.PlayedClips().size(), 9u);

  ++second_;
  EXPECT_NE(audio_.Play3DME("line_blast1"), nullptr);
  EXPECT_EQ(recording_.PlayedClips().size(), 10u);
}

// Plays stamped in a second the clock has gone back from do not count against the limit.
TEST_F(AudioManageTest, OneShotLimitCountsOnlyTheCurrentSecond) {
  for (int i = 0; i < 8; ++i) audio_.Play3DME("line_blast1");
  second_ -= 3600;
  EXPECT_NE(audio_.Play3DME("line_blast1"), nullptr);
}

// Each one-shot has a player of its own, dropped once its clip's length has passed.
TEST_F(AudioManageTest, OneShotPlayerIsRemovedWhenItsClipHasPlayed) {
  sf::AudioPlayer* first = audio_.Play3DME("line_blast1");
  sf::AudioPlayer* second = audio_.Play3DME("line_blast1");
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_EQ(audio_.oneShotCount(), 2u);
  StepSeconds(0.45);
  EXPECT_EQ(audio_.oneShotCount(), 2u);
  StepSeconds(0.1);  // the blast lasts 0.5 s
  EXPECT_EQ(audio_.oneShotCount(), 0u);
}

// The reusable player of a clip is made once; a replay cuts the sounding play and starts over.
TEST_F(AudioManageTest, ReusableEffectRestartsOnItsOwnPlayer) {
  audio_.Play2DME("line_blast1");
  audio_.PlayME("line_blast1");
  audio_.Play2DME("button");
  std::vector<std::pair<int, std::string>> plays;
  for (const sf::AudioEvent& event : recording_.events()) {
    if (event.kind == Kind::Play) plays.emplace_back(event.player, event.clip);
  }
  EXPECT_THAT(plays,
              ElementsAre(std::pair(1, "blast"), std::pair(1, "blast"), std::pair(2, "button")));
}

TEST_F(AudioManageTest, FadeInRaisesTheVolumeByATenthEveryTenthOfASecond) {
  audio_.BG_PlayLevel();
  StepSeconds(2.0);
  recording_.ClearEvents();

  // The same tune again: the clip stays, restarts from its start and fades in from 0.
  audio_.PlayM("bg_music_level", false);
  EXPECT_THAT(CallsOn(sf::AudioEvent::kMusicPlayer), ElementsAre(Kind::SetVolume, Kind::Play));
  EXPECT_EQ(MusicVolume(), 0.0f);
  for (int step = 1; step <= 10; ++step) {
    StepFrames(5);
    EXPECT_NEAR(MusicVolume(), 0.1f * static_cast<float>(step - 1), 1e-4f) << step;
    StepFrames(1);
    EXPECT_NEAR(MusicVolume(), 0.1f * static_cast<float>(step), 1e-4f) << step;
  }
  StepSeconds(1.0);
  EXPECT_EQ(MusicVolume(), 1.0f);
  EXPECT_EQ(scheduler_.RunningCount(), 0u);
}

// A new tune starts two fade-ins at once, so the volume rises twice as fast.
TEST_F(AudioManageTest, FadeInIsTwiceAsFastWhenTheTuneChanges) {
  audio_.BG_PlayLevel();
  EXPECT_THAT(CallsOn(sf::AudioEvent::kMusicPlayer),
              ElementsAre(Kind::Pause, Kind::SetClip, Kind::SetLoop, Kind::SetVolume,
                          Kind::SetVolume, Kind::Play));
  EXPECT_TRUE(recording_.MusicPlayer().isPlaying());
  StepFrames(6);
  EXPECT_NEAR(MusicVolume(), 0.2f, 1e-4f);
  StepFrames(23);
  EXPECT_LT(MusicVolume(), 1.0f);
  StepFrames(1);
  EXPECT_EQ(MusicVolume(), 1.0f);

  audio_.BG_PlayGame();
  EXPECT_EQ(recording_.MusicPlayer().clip()->name(), "music_level");
  EXPECT_TRUE(recording_.MusicPlayer().isPlaying());
  StepFrames(30);
  EXPECT_EQ(MusicVolume(), 1.0f);
}

TEST_F(AudioManageTest, PlayCurrentMgReplaysTheCurrentTuneOrNothing) {
  audio_.PlayCurrentMg();
  EXPECT_THAT(recording_.events(), ::testing::IsEmpty());
  audio_.BG_PlayGame();
  audio_.StopAllMg();
  EXPECT_FALSE(recording_.MusicPlayer().isPlaying());
  audio_.PlayCurrentMg();
  EXPECT_TRUE(recording_.MusicPlayer().isPlaying());
  EXPECT_THAT(recording_.PlayedClips(), ElementsAre("music_level", "music_level"));
}

TEST_F(AudioManageTest, ClipsLoadOnceByName) {
  audio_.Bt();
  audio_.Bt();
  audio_.Play3DME("button");
  int loads = 0;
  for (const sf::AudioEvent& event : recording_.events()) {
    if (event.kind == Kind::LoadClip) {
      EXPECT_EQ(event.clip, "qmbAudio/button");
      ++loads;
    }
  }
  EXPECT_EQ(loads, 1);
}

// A key without a row, or a clip that is not shipped, plays nothing and says nothing.
TEST_F(AudioManageTest, UnknownKeysAndMissingClipsAreSkippedSilently) {
  for (const std::string key : {"not_in_table", "no_clip"}) {
    SCOPED_TRACE(key);
    audio_.Play2DME(key);
    EXPECT_EQ(audio_.Play3DME(key), nullptr);
    audio_.PlayM(key, true);
    EXPECT_EQ(audio_.currentMg(), key);
  }
  EXPECT_THAT(recording_.PlayedClips(), ::testing::IsEmpty());
  EXPECT_EQ(audio_.oneShotCount(), 0u);
  EXPECT_THAT(logLines_.entries(), ::testing::IsEmpty());
}

// A damaged clip costs only its sound: one error line naming it, however often it is asked for.
TEST_F(AudioManageTest, DamagedClipIsSkippedWithOneErrorLine) {
  audio_.Play2DME("damaged");
  EXPECT_EQ(audio_.Play3DME("damaged"), nullptr);
  EXPECT_THAT(recording_.PlayedClips(), ::testing::IsEmpty());
  ASSERT_EQ(logLines_.entries().size(), 1u);
  EXPECT_EQ(logLines_.entries()[0].level, sf::LogLevel::Error);
  EXPECT_THAT(logLines_.entries()[0].line, HasSubstr("\"broken\""));
}

// The run scheduler may go on after the sound service is gone: its fades and removals end with
// it.
TEST_F(AudioManageTest, TasksEndWithTheService) {
  auto service = std::make_unique<AudioManage>(
      recording_, prefs_, tables_, scheduler_, [this] { return second_; }, log_);
  service->BG_PlayLevel();
  ASSERT_NE(service->Play3DME("line_blast1"), nullptr);
  EXPECT_EQ(scheduler_.RunningCount(), 3u);
  service.reset();
  EXPECT_EQ(scheduler_.RunningCount(), 0u);
  StepSeconds(2.0);
}

}  // namespace
}  // namespace sweetfall
