// The SDL_mixer backend on whatever this machine has; on a machine without a sound card that is
// the silent "dummy" driver, which plays clips in real time. The clips here last seconds, so
// everything checked happens long before one could end.

#include "engine/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <vector>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "tests/engine/audio/wav_bytes.h"
#include "tests/support/temp_folder.h"

namespace sf {
namespace {

// Provides clips on disk and a log, but no audio object: each test builds its own, because the
// driver variable has to be settled before the device is opened.
class SdlMixerAudioTest : public ::testing::Test {
 protected:
  SdlMixerAudioTest() {
    assets_.Write("qmbAudio/long.wav", testing::SineWav(5.0));
    assets_.Write("qmbAudio/button.wav", testing::SineWav(0.5, 44100, 2));
    log_.AddSink(sink_);
  }

  testing::TempFolder assets_;
  Resources resources_{assets_.path()};
  // sink_ stands before log_ so that the log, which writes to it, is destroyed first.
  MemoryLogSink sink_;
  Log log_;
};

// With no driver named, a machine without a sound card falls back to the dummy driver.
TEST_F(SdlMixerAudioTest, OpensSomeDeviceEvenWithoutASoundCard) {
  // Clears an inherited setting, which would otherwise choose the driver for this test.
  unsetenv("SDL_AUDIODRIVER");
  SdlMixerAudio audio(resources_, log_);
  ASSERT_TRUE(audio.hasDevice());
  EXPECT_FALSE(audio.driverName().empty());
  const auto clip = audio.LoadClip("qmbAudio/long");
  ASSERT_NE(clip, nullptr);
  audio.MusicPlayer().SetClip(clip);
  audio.MusicPlayer().Play();
  EXPECT_TRUE(audio.MusicPlayer().isPlaying());
}

// The default driver may be opened on a thread while other start-up work runs; handed over, it
// gives the same audio. An opening nobody takes closes what it opened.
TEST_F(SdlMixerAudioTest, AnOpeningStartedEarlyGivesTheDeviceAndOneNotTakenClosesIt) {
  unsetenv("SDL_AUDIODRIVER");
  { const AudioDeviceOpening notTaken; }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  AudioDeviceOpening opening;
  SdlMixerAudio audio(resources_, log_, opening);
  ASSERT_TRUE(audio.hasDevice());
  const auto clip = audio.LoadClip("qmbAudio/long");
  ASSERT_NE(clip, nullptr);
  audio.MusicPlayer().SetClip(clip);
  audio.MusicPlayer().Play();
  EXPECT_TRUE(audio.MusicPlayer().isPlaying());
}

// Forces the dummy driver through the environment. The constructor runs before the test body
// creates its audio object, and the destructor removes the variable so that later tests in the
// process do not inherit it.
class SdlMixerAudioDummyTest : public SdlMixerAudioTest {
 protected:
  SdlMixerAudioDummyTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  ~SdlMixerAudioDummyTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlMixerAudioDummyTest, LoadsClipsWithTheirLength) {
  SdlMixerAudio audio(resources_, log_);
  ASSERT_TRUE(audio.hasDevice());
  EXPECT_EQ(audio.driverName(), "dummy");
  const auto button = audio.LoadClip("qmbAudio/button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->name(), "button");
  // Length counts frames, not single samples: 22050 stereo frames at 44100 Hz are 0.5 s, however
  // many channels there are.
  EXPECT_DOUBLE_EQ(button->lengthSeconds(), 0.5);
  EXPECT_EQ(audio.LoadClip("qmbAudio/missing"), nullptr);
  assets_.Write("qmbAudio/broken.wav", "RIFF....WAVEjunk");
  EXPECT_THROW(audio.LoadClip("qmbAudio/broken"), DataError);
}

TEST_F(SdlMixerAudioDummyTest, MusicPlaysPausesAndKeepsItsVolume) {
  SdlMixerAudio audio(resources_, log_);
  AudioPlayer& music = audio.MusicPlayer();
  music.Play();
  EXPECT_FALSE(music.isPlaying()) << "no clip yet";
  music.SetClip(audio.LoadClip("qmbAudio/long"));
  music.SetVolume(0.0f);
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), 0) << "the music streams apart from the effect channels";
  music.SetVolume(0.5f);
  EXPECT_EQ(music.volume(), 0.5f);
  music.SetVolume(2.0f);
  EXPECT_EQ(music.volume(), 1.0f);
  music.Pause();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(Mix_PausedMusic(), 1);
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlMixerAudioDummyTest, AReplayCutsThePlayersOwnPreviousPlay) {
  SdlMixerAudio audio(resources_, log_);
  const auto clip = audio.LoadClip("qmbAudio/long");
  auto first = audio.NewEffectPlayer();
  auto second = audio.NewEffectPlayer();
  first->SetClip(clip);
  second->SetClip(clip);
  first->Play();
  first->Play();
  // Two plays by one player occupy one channel; a second channel is used once another player
  // starts.
  EXPECT_EQ(Mix_Playing(-1), 1);
  second->Play();
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_TRUE(first->isPlaying());
  first->Pause();
  EXPECT_FALSE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());
  second.reset();
  // The one channel left is first's. It is paused, but Mix_Playing does not look at pausing and
  // still counts it.
  EXPECT_EQ(Mix_Playing(-1), 1) << "a destroyed player stops its sound";
}

// More players than channels: the newest play takes the channel of the oldest sound, and the
// music is never cut.
TEST_F(SdlMixerAudioDummyTest, BusyChannelsCutTheOldestEffectNeverTheMusic) {
  SdlMixerAudio audio(resources_, log_);
  const auto clip = audio.LoadClip("qmbAudio/long");
  audio.MusicPlayer().SetClip(clip);
  audio.MusicPlayer().Play();
  std::vector<std::unique_ptr<AudioPlayer>> players;
  for (int i = 0; i < 40; ++i) {
    players.push_back(audio.NewEffectPlayer());
    players.back()->SetClip(clip);
    players.back()->Play();
  }
  EXPECT_TRUE(audio.MusicPlayer().isPlaying());
  EXPECT_TRUE(players.back()->isPlaying());
  EXPECT_FALSE(players.front()->isPlaying());
  int playing = 0;
  // A player whose channel was taken must report false even though that channel is busy with
  // someone else's sound. Of the 40 players, 31 still play, so the nine oldest, 0 to 8, were cut
  // and 9 to 39 remain.
  for (const auto& player : players) playing += player->isPlaying() ? 1 : 0;
  EXPECT_EQ(playing, 31);
}

// Kept decoded for no time after a play: a clip is freed once its play is over (looked at, at most
// once a second, when another effect plays), never while it loops, and plays again after.
TEST_F(SdlMixerAudioDummyTest, ADecodedEffectIsFreedOnceIdleAndNeverWhileItPlays) {
  SdlMixerAudio audio(resources_, log_, /*keepDecodedSeconds=*/0.0);
  auto looping = audio.NewEffectPlayer();
  looping->SetClip(audio.LoadClip("qmbAudio/button"));  // half a second
  looping->SetLoop(true);
  looping->Play();
  auto other = audio.NewEffectPlayer();
  other->SetClip(audio.LoadClip("qmbAudio/long"));
  const auto afterASecond = [&other] {
    SDL_Delay(1100);
    other->Play();
  };
  afterASecond();
  EXPECT_EQ(audio.decodedCount(), 2u) << "the looping clip was freed";
  looping->Stop();
  afterASecond();
  EXPECT_EQ(audio.decodedCount(), 1u) << "the idle clip is still decoded";
  looping->Play();
  EXPECT_TRUE(looping->isPlaying());
  EXPECT_EQ(audio.decodedCount(), 2u);
}

TEST_F(SdlMixerAudioDummyTest, ClipsAndPlayersMayOutliveTheAudio) {
  std::shared_ptr<AudioClip> clip;
  std::unique_ptr<AudioPlayer> player;
  {
    SdlMixerAudio audio(resources_, log_);
    clip = audio.LoadClip("qmbAudio/button");
    player = audio.NewEffectPlayer();
    player->SetClip(clip);
    player->Play();
  }
  // The audio object is gone here but the sound goes on, so whatever playback needs has to stay
  // alive while a player or clip still holds on to it.
  EXPECT_TRUE(player->isPlaying());
  player.reset();
  // The clip is read last, after both the audio object and the player that used it are gone.
  EXPECT_EQ(clip->name(), "button");
}

}  // namespace
}  // namespace sf
