/*
 * Exercises the audio backend that makes no sound but keeps a log of what was asked of it. Clips
 * are loaded from WAV files in a temporary folder, handed to the music player or to effect
 * players, and each call then shows up in the event list and in the player's own state. Players
 * and clips have to work after the audio object is gone, and a clip catalog can be shared by
 * several audio objects.
 */
#include "engine/audio/recording_audio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/data_error.h"
#include "tests/engine/audio/wav_bytes.h"
#include "tests/support/temp_folder.h"

namespace sf {
namespace {

using Kind = AudioEvent::Kind;

class RecordingAudioTest : public ::testing::Test {
 protected:
  RecordingAudioTest() {
    // At the helper's default 22050 Hz, 0.2 s is exactly 4410 frames, so the length read back can
    // be compared with 0.2 as a double.
    assets_.Write("qmbAudio/button.wav", testing::SineWav(0.2));
    assets_.Write("qmbAudio/bg_music_level.wav", testing::SineWav(2.0, 22050, 2));
    assets_.Write("qmbAudio/broken.wav", "not a wav");
  }

  // The order of these members matters: each one is built from the one above it. The WAV files are
  // written only after all three exist, so clips must be looked up at load time.
  testing::TempFolder assets_;
  Resources resources_{assets_.path()};
  RecordingAudio audio_{resources_};
};

TEST_F(RecordingAudioTest, ClipsLoadWithNameAndLengthOrNotAtAll) {
  const auto button = audio_.LoadClip("qmbAudio/button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->name(), "button");
  EXPECT_DOUBLE_EQ(button->lengthSeconds(), 0.2);
  EXPECT_EQ(audio_.LoadClip("qmbAudio/missing"), nullptr);
  EXPECT_THROW(audio_.LoadClip("qmbAudio/broken"), DataError);
  EXPECT_THROW(audio_.LoadClip("../outside"), DataError);
}

// The record keeps every call of every player in the order made, with the player's state after
// the call, so tests can check sequences such as a fade-in.
TEST_F(RecordingAudioTest, RecordsEveryCallInOrder) {
  const auto music = audio_.LoadClip("qmbAudio/bg_music_level");
  const auto button = audio_.LoadClip("qmbAudio/button");
  AudioPlayer& bg = audio_.MusicPlayer();
  auto first = audio_.NewEffectPlayer();
  auto second = audio_.NewEffectPlayer();
  // Loading is recorded too. Without this, the two LoadClip events would stand in front of the
  // expected list.
  audio_.ClearEvents();

  bg.SetClip(music);
  bg.SetVolume(0.0f);
  bg.Play();
  first->SetClip(button);
  first->Play();
  bg.SetVolume(0.1f);
  second->Play();  // no clip: recorded, silent
  first->Play();
  bg.SetVolume(1.5f);
  bg.Pause();
  first->SetLoop(true);
  first->Stop();

  // The fields are the kind of call, the player's number, its clip, volume and loop flag. The
  // music player is 0 and loops from the start; effect players count from 1 in the order they were
  // made. The request for volume 1.5 is recorded as 1.0.
  const std::vector<AudioEvent> expected = {
      {Kind::SetClip, 0, "bg_music_level", 1.0f, true},
      {Kind::SetVolume, 0, "bg_music_level", 0.0f, true},
      {Kind::Play, 0, "bg_music_level", 0.0f, true},
      {Kind::SetClip, 1, "button", 1.0f, false},
      {Kind::Play, 1, "button", 1.0f, false},
      {Kind::SetVolume, 0, "bg_music_level", 0.1f, true},
      {Kind::Play, 2, "", 1.0f, false},
      {Kind::Play, 1, "button", 1.0f, false},
      {Kind::SetVolume, 0, "bg_music_level", 1.0f, true},
      {Kind::Pause, 0, "bg_music_level", 1.0f, true},
      {Kind::SetLoop, 1, "button", 1.0f, true},
      {Kind::Stop, 1, "button", 1.0f, true},
  };
  EXPECT_EQ(audio_.events(), expected);
  // The play of the second effect player is left out because it had no clip, though it is in the
  // event list.
  EXPECT_EQ(audio_.PlayedClips(), (std::vector<std::string>{"bg_music_level", "button", "button"}));
}

TEST_F(RecordingAudioTest, PlayerStateFollowsTheCalls) {
  AudioPlayer& bg = audio_.MusicPlayer();
  EXPECT_FALSE(bg.isPlaying());
  bg.Play();
  EXPECT_FALSE(bg.isPlaying()) << "nothing to play without a clip";
  bg.SetClip(audio_.LoadClip("qmbAudio/bg_music_level"));
  bg.Play();
  EXPECT_TRUE(bg.isPlaying());
  bg.Pause();
  EXPECT_FALSE(bg.isPlaying());
  bg.Play();
  bg.SetClip(audio_.LoadClip("qmbAudio/button"));
  EXPECT_FALSE(bg.isPlaying()) << "a new clip stops the player";

  bg.SetVolume(-0.5f);
  EXPECT_EQ(bg.volume(), 0.0f);
  bg.SetVolume(0.3f);
  EXPECT_EQ(bg.volume(), 0.3f);
}

TEST_F(RecordingAudioTest, LoadsAreRecordedAndPlayersMayOutliveTheAudio) {
  audio_.LoadClip("qmbAudio/button");
  audio_.LoadClip("qmbAudio/missing");
  ASSERT_EQ(audio_.events().size(), 2u);
  EXPECT_EQ(audio_.events()[1].kind, Kind::LoadClip);
  // A failed load is recorded under the path asked for, whereas the player events carry the short
  // clip name.
  EXPECT_EQ(audio_.events()[1].clip, "qmbAudio/missing");

  std::unique_ptr<AudioPlayer> survivor;
  {
    RecordingAudio shortLived(resources_);
    survivor = shortLived.NewEffectPlayer();
    survivor->SetClip(shortLived.LoadClip("qmbAudio/button"));
  }
  survivor->Play();
  EXPECT_TRUE(survivor->isPlaying());
}

// Runs that share a catalog find each clip's file once: a file removed after the first lookup
// is still known, with its length; a broken file stays an error every time. A dropped record
// keeps no call, while the players keep their state.
TEST_F(RecordingAudioTest, ASharedCatalogFindsEachClipOnceAndADroppedRecordKeepsNothing) {
  ClipCatalog clips(resources_);
  RecordingAudio first(clips, AudioRecord::Dropped);
  ASSERT_NE(first.LoadClip("qmbAudio/button"), nullptr);
  std::filesystem::remove(assets_.path() / "qmbAudio/button.wav");

  RecordingAudio second(clips, AudioRecord::Dropped);
  // The file is gone by now, so the clip and its length can only come from the lookup made through
  // the first audio object.
  const auto button = second.LoadClip("qmbAudio/button");
  ASSERT_NE(button, nullptr);
  EXPECT_DOUBLE_EQ(button->lengthSeconds(), 0.2);
  EXPECT_EQ(second.LoadClip("qmbAudio/missing"), nullptr);
  EXPECT_THROW(second.LoadClip("qmbAudio/broken"), DataError);
  EXPECT_THROW(second.LoadClip("qmbAudio/broken"), DataError);

  AudioPlayer& music = second.MusicPlayer();
  music.SetClip(button);
  music.SetVolume(0.5f);
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FLOAT_EQ(music.volume(), 0.5f);
  EXPECT_TRUE(second.events().empty());
}

}  // namespace
}  // namespace sf
