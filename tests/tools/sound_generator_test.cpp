// Runs the sound generator over the shipped audio table into a temporary data folder and checks
// what the game relies on: every clip the table names is found where the game looks for it, is
// 16-bit PCM of a sane length, does not clip, starts and ends at silence (effects) or joins
// seamlessly (music loops), and comes out the same however it is made. Then the failure paths
// of the table reader and the generator, and the synthesis pieces whose faults would be hard to
// hear in a finished clip.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/clip_file.h"
#include "engine/core/data_error.h"
#include "engine/resources/resources.h"
#include "game/data/table_text.h"
#include "tools/sounds/envelope.h"
#include "tools/sounds/filter.h"
#include "tools/sounds/generator.h"
#include "tools/sounds/oscillator.h"
#include "tools/sounds/pitch.h"
#include "tools/sounds/recipe_book.h"
#include "tools/sounds/sequencer.h"
#include "tools/sounds/wav_writer.h"

namespace sweetfall::sounds {
namespace {

namespace fs = std::filesystem;

// Both the tool run and ShippedTable read this one file, so the clips made and the names looked up
// afterwards come from the same rows.
const fs::path kTable = fs::path(SWEETFALL_SOURCE_DIR) / "content" / "tables" / "DataGameAudio.txt";
constexpr int kFullScale = 32767;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Quote(const std::string& argument) { return "'" + argument + "'"; }

struct ToolRun {
  int exitCode;
  std::string err;
};

// Runs the tool through the shell and waits for it, so the error text is complete when it is read.
// The scratch folder must already exist: if the shell cannot open the stderr file there, it never
// starts the tool.
ToolRun RunTool(const fs::path& table, const fs::path& outDir, const fs::path& scratch) {
  const fs::path err = scratch / "stderr";
  std::string command = Quote(SWEETFALL_SOUNDS_TOOL);
  command += ' ';
  command += Quote(table.string());
  command += ' ';
  command += Quote(outDir.string());
  command += " >/dev/null 2>";
  command += Quote(err.string());
  const int status = std::system(command.c_str());
  // system() returns a wait status, not an exit code, so it has to be unpacked. A tool ended by a
  // signal gives -1, which no real exit code can equal.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(err)};
}

// The interleaved 16-bit samples of a WAV file's data chunk.
std::vector<std::int16_t> ReadSamples(const fs::path& file) {
  const std::string bytes = ReadFile(file);
  // The chunks start after the 12-byte RIFF header: four bytes of tag, four of size and the WAVE
  // tag.
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::uint32_t size = 0;
    std::memcpy(&size, bytes.data() + at + 4, sizeof size);
    if (bytes.compare(at, 4, "data") == 0) {
      // The declared size is cut to the bytes really present, so a truncated file gives fewer
      // samples instead of a read past the end. Halving drops an odd last byte.
      std::vector<std::int16_t> samples(std::min<std::size_t>(size, bytes.size() - at - 8) / 2);
      std::memcpy(samples.data(), bytes.data() + at + 8, samples.size() * 2);
      return samples;
    }
    // Chunks are padded to an even length, but the size field leaves out the pad byte. A chunk of
    // 5 bytes is therefore stepped over as 8 + 5 + 1 = 14.
    at += 8 + size + size % 2;
  }
  // A file without a data chunk, or too short to hold one, gives an empty vector, which callers
  // have to check before using front() or back().
  return {};
}

// Key -> clip name of the shipped table.
std::map<std::string, std::string> ShippedTable() {
  const std::string text = ReadFile(kTable);
  TableTextReader reader(text, 2, "DataGameAudio");
  std::map<std::string, std::string> rows;
  while (reader.Next()) rows.emplace(reader.pieces()[0], reader.pieces()[1]);
  // Rows come out sorted by key, not in table order, and a repeated key keeps its first clip.
  // Several keys may share a clip, so loops over this map can check the same file more than once.
  return rows;
}

// Runs the tool once for the whole suite, and the tests then read the shared output under root_. A
// test that changed or deleted files in qmbAudio would disturb the others.
class ShippedSounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes running at the same time apart. The folder is still
    // cleared first, as an ended run with the same id may have left files behind.
    root_ = fs::temp_directory_path() / ("sweetfall-sounds-test-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    const ToolRun run = RunTool(kTable, root_ / "qmbAudio", root_);
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }

  // Music is recognised by looking up two keys, not by the clip's own name, so renaming a clip in
  // the table needs no change here. If either key is missing, at() throws and the calling test
  // fails.
  static bool IsMusic(const std::string& clip) {
    const auto table = ShippedTable();
    return clip == table.at("bg_music_level") || clip == table.at("bg_music_game0");
  }

  static fs::path root_;
};

fs::path ShippedSounds::root_;

TEST_F(ShippedSounds, EveryClipOfTheTableIsFoundAsAWavOfASaneLength) {
  sf::Resources resources(root_);
  for (const auto& [key, clip] : ShippedTable()) {
    SCOPED_TRACE(key + " -> " + clip);
    // The name is passed without an extension, so the lookup itself has to find the generated
    // file.
    const auto found = sf::FindClipFile(resources, "qmbAudio/" + clip);
    ASSERT_TRUE(found.has_value()) << "no clip file";
    const sf::WavInfo& info = found->info;
    // Format code 1 is integer PCM in a WAV header.
    EXPECT_EQ(info.format, 1);
    EXPECT_EQ(info.bitsPerSample, 16);
    EXPECT_TRUE(info.sampleRate == 22050 || info.sampleRate == 44100) << info.sampleRate;
    EXPECT_TRUE(info.channels == 1 || info.channels == 2) << info.channels;
    if (IsMusic(clip)) {
      EXPECT_GE(info.lengthSeconds, 30.0);
      EXPECT_LE(info.lengthSeconds, 60.0);
    } else {
      EXPECT_GE(info.lengthSeconds, 0.05);
      EXPECT_LE(info.lengthSeconds, 1.5);
    }
  }
}

TEST_F(ShippedSounds, ClipsPeakBelowFullScaleAndEffectsEndInSilence) {
  // 3 dB below full scale is a factor of about 0.708, so the target peak is 23197. The tolerance
  // of 32767 / 50 = 655 accepts peaks from 22542 to 23852.
  const int target = static_cast<int>(kFullScale * std::pow(10.0, -3.0 / 20.0));
  for (const auto& [key, clip] : ShippedTable()) {
    SCOPED_TRACE(clip);
    const auto samples = ReadSamples(root_ / "qmbAudio" / (clip + ".wav"));
    ASSERT_FALSE(samples.empty());
    int peak = 0;
    // Widened to int before abs, because -32768 has no positive counterpart in 16 bits.
    for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_NEAR(peak, target, kFullScale / 50) << "not normalised to -3 dBFS";
    if (!IsMusic(clip)) {
      // A clip that starts or stops away from zero clicks.
      EXPECT_LT(std::abs(samples.front()), kFullScale / 200);
      // The limit is 32767 / 200 = 163, about half a percent of full scale. Music is exempt
      // because its end has to meet its start, not silence.
      EXPECT_LT(std::abs(samples.back()), kFullScale / 200);
    }
  }
}

TEST_F(ShippedSounds, MusicLoopsJoinWithoutAJumpAndDiffer) {
  const auto table = ShippedTable();
  std::vector<std::string> loops;
  for (const char* key : {"bg_music_level", "bg_music_game0"}) {
    const std::string clip = table.at(key);
    SCOPED_TRACE(clip);
    const fs::path file = root_ / "qmbAudio" / (clip + ".wav");
    const auto samples = ReadSamples(file);
    const int channels = sf::ReadWavInfo(file).channels;
    // Each channel is measured separately, since neighbouring samples in a stereo file belong to
    // different channels. Sample f of channel c sits at f * channels + c, so frame 3 of the right
    // channel is index 7.
    for (int c = 0; c < channels; ++c) {
      double meanStep = 0.0;
      const std::size_t frames = samples.size() / channels;
      for (std::size_t f = 1; f < frames; ++f) {
        meanStep += std::abs(samples[f * channels + c] - samples[(f - 1) * channels + c]);
      }
      meanStep /= static_cast<double>(frames - 1);
      // This is the step a player makes when it goes from the last frame back to the first. It is
      // judged against the clip's own average step, so loud or bright music is allowed a larger
      // one.
      const int wrapStep = std::abs(samples[c] - samples[(frames - 1) * channels + c]);
      // A loop cut off rather than wrapped jumps by about its RMS, some twenty mean steps.
      EXPECT_LT(wrapStep, 6.0 * meanStep) << "channel " << c;
    }
    loops.push_back(ReadFile(file));
  }
  EXPECT_NE(loops[0], loops[1]);
}

// Each clip seeds its own noise from its name, so the multithreaded tool and a clip made alone
// here agree byte for byte.
TEST_F(ShippedSounds, ClipsComeOutTheSameMadeAloneAsInTheTool) {
  const RecipeBook book = AllRecipes();
  for (const char* clip : {"cheer", "obj_glass_break", "magic_self_blast", "music_map"}) {
    SCOPED_TRACE(clip);
    Synth synth(clip);
    // The same steps as a single clip needs in full: a synth seeded with the clip's name, the
    // recipe, then Finish. A different seed name would change the noise and break the byte
    // comparison below.
    Clip sound = (*book.Find(clip))(synth);
    Finish(sound);
    const fs::path alone = root_ / "alone.wav";
    WriteWav(sound, alone);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole binary files.
    EXPECT_TRUE(ReadFile(alone) == ReadFile(root_ / "qmbAudio" / (std::string(clip) + ".wav")));
  }
}

// Catches recipes left behind after a clip is dropped from the table. The opposite case, a table
// clip with no recipe, already makes the tool fail in SetUpTestSuite.
TEST_F(ShippedSounds, EveryRecipeMakesAClipTheTableNames) {
  std::set<std::string> named;
  for (const auto& [key, clip] : ShippedTable()) named.insert(clip);
  for (const std::string& recipe : AllRecipes().Names())
    EXPECT_TRUE(named.contains(recipe)) << recipe;
}

// --- The table reader and the generator's failures.

TEST(SoundTable, ClipNamesComeOnceInTableOrderWithTheirLines) {
  const auto clips = ReadClipNames("title\nKey|name\na|beep\nb|boom\nc|beep\nd|whoosh|extra", "t");
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_EQ(clips[0].name, "beep");
  EXPECT_EQ(clips[0].line, 3u);
  EXPECT_EQ(clips[1].name, "boom");
  EXPECT_EQ(clips[2].name, "whoosh");
  EXPECT_EQ(clips[2].line, 6u);
}

TEST(SoundTable, ABadRowIsADataErrorNamingTheTableAndLine) {
  const struct {
    const char* row;
    const char* says;
  } cases[] = {
      {"k|../qmbGameData/x", "not a plain file name"},
      {"k|sub/clip", "not a plain file name"},
      {"k|", "not a plain file name"},
      {"k|clip\r", "not a plain file name"},  // carriage-return line ends stay in the name
      {"k|two words", "not a plain file name"},
      {"only_a_key", "columns"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    try {
      ReadClipNames(std::string("title\nKey|name\nok|fine\n") + c.row, "DataGameAudio.txt");
      // ADD_FAILURE records the miss and lets the loop go on to the remaining cases, where FAIL
      // would leave the test.
      ADD_FAILURE() << "no error";
    } catch (const sf::DataError& e) {
      EXPECT_EQ(e.source(), "DataGameAudio.txt");
      EXPECT_NE(e.detail().find("line 4"), std::string::npos) << e.what();
      EXPECT_NE(e.detail().find(c.says), std::string::npos) << e.what();
    }
  }
}

// Unlike the suite above, each test here gets its own empty folder, named after the process and
// the test, so one failure case cannot see another's files.
class SoundFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("sweetfall-sounds-failure-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_F(SoundFailure, ClipsWithoutRecipesAreNamedAndNothingIsWritten) {
  const auto clips =
      ReadClipNames("title\nKey|name\nbutton|button\nnew|brand_new\nold|gone_missing", "t");
  try {
    // The button clip does have a recipe, yet the output folder must not appear. WriteClips
    // therefore has to look up every recipe before it writes anything, and report all the missing
    // ones in one error.
    WriteClips(AllRecipes(), clips, dir_ / "out", "DataGameAudio.txt");
    FAIL() << "no error";
  } catch (const sf::DataError& e) {
    EXPECT_NE(e.detail().find("brand_new (line 4)"), std::string::npos) << e.what();
    EXPECT_NE(e.detail().find("gone_missing (line 5)"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(dir_ / "out"));
}

TEST_F(SoundFailure, ARecipeThatFailsIsNamed) {
  RecipeBook book;
  book.AddEffect("beep", [](Synth& synth) { return synth.Play(Tone{}); });
  // Silence has no peak to normalise, so it is an error, and the message must start with the
  // clip's name to show which recipe is at fault.
  book.AddEffect("hush", [](Synth& synth) { return synth.Silence(0.2); });
  const auto clips = ReadClipNames("title\nKey|name\na|beep\nb|hush", "t");
  try {
    WriteClips(book, clips, dir_, "t");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("hush: a clip is silent"), std::string::npos) << e.what();
  }
}

TEST_F(SoundFailure, TheToolFailsTheBuildForAClipWithoutARecipe) {
  const fs::path table = dir_ / "table.txt";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the tool opens it.
  std::ofstream(table, std::ios::binary) << "title\nKey|name\nbutton|button\nnew|brand_new";
  const ToolRun run = RunTool(table, dir_ / "out", dir_);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("brand_new"), std::string::npos) << run.err;
}

// --- Synthesis pieces.

TEST(SoundPitch, NoteNamesMapToMidiNumbers) {
  const struct {
    const char* name;
    int number;
  } cases[] = {{"C4", 60}, {"A4", 69}, {"Bb3", 58}, {"F#5", 78}, {"C0", 12}, {"B9", 131}};
  // The number is 12 * (octave + 1) plus the semitones above C: Bb3 is 48 + 10 = 58 and F#5 is 72
  // + 6 = 78. B9 gives 131, so names are not limited to MIDI's top note of 127.
  for (const auto& c : cases) EXPECT_EQ(NoteNumber(c.name), c.number) << c.name;
  EXPECT_DOUBLE_EQ(MidiHz(69), 440.0);
  // In turn: nothing at all, no octave, an unknown letter, a sharp without an octave, a lower-case
  // letter, a two-digit octave and an unknown accidental.
  for (const char* bad : {"", "C", "H4", "C#", "c4", "C44", "Cx4"}) {
    EXPECT_THROW(NoteNumber(bad), std::invalid_argument) << bad;
  }
}

TEST(SoundSequencer, NotesKeepTheirLengthChordsShareAStartAndVelocityFollowsTheMetre) {
  const Phrase phrase = ParseNotes("C4+E4:2 - G4:0.5 x A4:1");
  // C4 and E4 at 0 (2 beats), a rest of 2, G4 at 4, x at 4.5, A4 at 5.
  ASSERT_EQ(phrase.notes.size(), 5u);
  // A length lasts until another is given, so the rest takes 2 beats from the chord: 2 + 2 + 0.5 +
  // 0.5 + 1 = 6. The rest adds time but no note, which is why five notes are expected.
  EXPECT_DOUBLE_EQ(phrase.beats, 6.0);
  EXPECT_DOUBLE_EQ(phrase.notes[1].beat, 0.0);
  EXPECT_DOUBLE_EQ(phrase.notes[1].hz, NoteHz("E4"));
  EXPECT_DOUBLE_EQ(phrase.notes[2].beat, 4.0);
  EXPECT_DOUBLE_EQ(phrase.notes[2].beats, 0.5);
  EXPECT_DOUBLE_EQ(phrase.notes[3].beats, 0.5) << "length carries over";
  // A hit written as x has no pitch, and 0 Hz stands for that.
  EXPECT_DOUBLE_EQ(phrase.notes[3].hz, 0.0);
  EXPECT_FLOAT_EQ(phrase.notes[0].velocity, 1.0f);  // first beat of a bar
  EXPECT_FLOAT_EQ(phrase.notes[2].velocity, 1.0f);  // first beat of the second bar
  EXPECT_FLOAT_EQ(phrase.notes[3].velocity, 0.7f);  // between beats
  EXPECT_FLOAT_EQ(phrase.notes[4].velocity, 0.85f);
  for (const char* bad : {"C4:0", "C4:-1", "C4:x", "C4:", "Q4", "C4++E4"}) {
    EXPECT_THROW(ParseNotes(bad), std::invalid_argument) << bad;
  }
}

// A tone held to the end of a loop rings on; that tail must come back in at the loop's start.
TEST(SoundSequencer, ALoopWrapsWhatRingsPastItsEnd) {
  Synth synth("wrap test", 8000);
  const Instrument ringing = [](Synth& s, double hz, double seconds, float) {
    return s.Play(Tone{.pitch = hz, .seconds = seconds, .envelope = {0.001, 0.0, 1.0, 0.5}});
  };
  // At 60 beats a minute a beat is one second. The note starts at 3 s, is held to 4 s and releases
  // until 4.5 s, half a second past the loop's end. The rests leave the start empty, so sound
  // found there must have wrapped.
  const Part part{ringing, ParseNotes("- - - A4:1"), 1.0f, 0.0f, 0.0f};
  const Clip loop = RenderLoop(synth, std::span(&part, 1), 60.0, 4.0, {.repeats = 0});
  ASSERT_EQ(loop.channels.size(), 2u);
  const Signal& left = loop.channels[0];
  EXPECT_EQ(left.size(), 4u * 8000u);
  float startLevel = 0.0f;
  // 800 samples at 8000 Hz are the first 0.1 s, well inside the half second of wrapped release.
  for (std::size_t i = 0; i < 800; ++i) startLevel = std::max(startLevel, std::abs(left[i]));
  EXPECT_GT(startLevel, 0.1f) << "the release did not wrap to the start";

  // Three beats do not fit a whole number of times into a loop of four, so the part is refused
  // instead of being cut off.
  const Part uneven{ringing, ParseNotes("A4:3"), 1.0f, 0.0f, 0.0f};
  EXPECT_THROW(RenderLoop(synth, std::span(&uneven, 1), 60.0, 4.0), std::invalid_argument);
}

// Counting zero crossings checks the phase accumulator and the band-limiting together; the
// mean catches a wave that drifts off centre (the triangle is a running sum).
TEST(SoundOscillator, EveryWaveSoundsAtItsPitchAroundZero) {
  for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw, Wave::SoftSquare}) {
    SCOPED_TRACE(static_cast<int>(wave));
    const Signal tone = RenderTone(
        Tone{.wave = wave, .pitch = 441.0, .seconds = 1.0, .envelope = {0.0001, 0.0, 1.0, 0.0}},
        44100);
    int rising = 0;
    for (std::size_t i = 1; i < tone.size(); ++i)
      rising += tone[i - 1] < 0.0f && tone[i] >= 0.0f ? 1 : 0;
    // One second at 441 Hz has 441 cycles of 100 samples each. The margin of 2 covers crossings
    // lost or gained at the two ends.
    EXPECT_NEAR(rising, 441, 2);
    // Slightly more than 1 is accepted, because band-limiting can overshoot at a wave's edges.
    EXPECT_LE(tone.Peak(), 1.1f);
    const Signal sweep = RenderTone(Tone{.wave = wave,
                                         .pitch = Sweep::Exp(3000.0, 200.0),
                                         .seconds = 1.0,
                                         .envelope = {0.0001, 0.0, 1.0, 0.0}},
                                    44100);
    double sum = 0.0;
    for (const float sample : sweep.samples()) sum += sample;
    EXPECT_NEAR(sum / static_cast<double>(sweep.size()), 0.0, 0.01);
    EXPECT_LE(sweep.Peak(), 1.1f);
  }
}

TEST(SoundFilter, LowPassKeepsTheLowAndCutsTheHighAndBandPassIsUnitAtItsCentre) {
  const auto levelAfter = [](double hz, const FilterSpec& spec) {
    Signal tone =
        RenderTone(Tone{.pitch = hz, .seconds = 0.5, .envelope = {0.0001, 0.0, 1.0, 0.0}}, 44100);
    ApplyFilter(tone, spec);
    float peak = 0.0f;
    // Only the second half is measured, from sample 11025 on, so the filter's response to the
    // sudden start has died away.
    for (std::size_t i = tone.size() / 2; i < tone.size(); ++i)
      peak = std::max(peak, std::abs(tone[i]));
    return peak;
  };
  EXPECT_NEAR(levelAfter(200.0, {Pass::Low, 2000.0, 0.707}), 1.0f, 0.05f);
  // 8000 Hz is three octaves above the cutoff. A slope of 12 dB an octave leaves about 1/64, or
  // 0.016, while 6 dB would leave about 0.12 and fail.
  EXPECT_LT(levelAfter(8000.0, {Pass::Low, 1000.0, 0.707}), 0.03f);
  EXPECT_LT(levelAfter(100.0, {Pass::High, 2000.0, 0.707}), 0.01f);
  EXPECT_NEAR(levelAfter(1500.0, {Pass::Band, 1500.0, 3.0}), 1.0f, 0.05f);
  EXPECT_LT(levelAfter(300.0, {Pass::Band, 3000.0, 3.0}), 0.05f);
}

TEST(SoundEnvelope, RisesHoldsAndFallsExactlyToSilence) {
  const Adsr envelope{0.01, 0.1, 0.5, 0.2};
  EXPECT_DOUBLE_EQ(envelope.Level(0.0, 1.0), 0.0);
  EXPECT_DOUBLE_EQ(envelope.Level(0.01, 1.0), 1.0);
  EXPECT_DOUBLE_EQ(envelope.Level(0.5, 1.0), 0.5);
  // With 1e-7 s of the 0.2 s release left, a straight line from 0.5 would still be at 2.5e-7 and
  // fail. The release has to flatten out as it nears zero; a squared curve would be at about
  // 1e-13.
  EXPECT_NEAR(envelope.Level(1.1999999, 1.0), 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(envelope.Level(1.21, 1.0), 0.0);
  // The length is the held time plus the release, 1.0 + 0.2. Attack and decay run inside the held
  // time and add nothing.
  EXPECT_DOUBLE_EQ(envelope.Length(1.0), 1.2);
  // Let go during the decay: the release starts from where the level is, with no jump.
  EXPECT_NEAR(envelope.Level(0.05, 0.05), envelope.Level(0.0499999, 1.0), 1e-4);
  EXPECT_NEAR(Struck(0.3).Level(StruckLength(Struck(0.3)), 1.0), 0.0, 1e-9);
}

}  // namespace
}  // namespace sweetfall::sounds
