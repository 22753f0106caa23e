/*
 * Turns the audio table into wav files in two stages. ReadClipNames pulls the distinct clip names
 * out of the table text; WriteClips then checks that the book has a recipe for each and runs
 * MakeClip on a pool of threads. The threads share an index counter, a result vector and one
 * failure slot, and they are joined before the results are read. Because the recipe check comes
 * first, a gap in the book is reported before any file is touched.
 */
#include "tools/sounds/generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/core/data_error.h"
#include "game/data/data_game_audio.h"
#include "game/data/table_text.h"
#include "tools/sounds/synth.h"
#include "tools/sounds/wav_writer.h"

namespace sweetfall::sounds {
namespace {

constexpr auto kNameColumn = static_cast<std::size_t>(DataGameAudioType::name);

// The name becomes part of a path under the output folder, so dots, slashes and the empty name are
// refused.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

// A failure names the clip it happened in.
WrittenClip MakeClip(const Recipe& recipe, const std::string& name,
                     const std::filesystem::path& outDir) {
  try {
    Synth synth(name);
    Clip sound = recipe(synth);
    Finish(sound);
    WriteWav(sound, outDir / (name + ".wav"));
    return {name, sound.seconds(), static_cast<int>(sound.channels.size())};
  } catch (const std::exception& e) {
    throw std::runtime_error(fmt::format("{}: {}", name, e.what()));
  }
}

}  // namespace

std::vector<ClipName> ReadClipNames(std::string_view tableText, std::string_view source) {
  TableTextReader reader(tableText, DataGameAudioTraits::kColumns.size(), source);
  std::vector<ClipName> clips;
  std::set<std::string, std::less<>> seen;
  while (reader.Next()) {
    const std::string_view name = reader.pieces()[kNameColumn];
    if (!IsPlainFileName(name)) {
      throw sf::DataError(
          std::string(source),
          fmt::format("line {}: clip name \"{}\" is not a plain file name (letters, digits, "
                      "\"_\" and \"-\" only)",
                      reader.lineNumber(), name));
    }
    // A repeated name keeps the line of its first row. Dropping repeats also keeps two threads
    // from writing the same file.
    if (seen.emplace(name).second) clips.push_back({std::string(name), reader.lineNumber()});
  }
  return clips;
}

std::vector<WrittenClip> WriteClips(const RecipeBook& book, std::span<const ClipName> clips,
                                    const std::filesystem::path& outDir, std::string_view source) {
  std::vector<std::string> missing;
  for (const ClipName& clip : clips) {
    if (book.Find(clip.name) == nullptr)
      missing.push_back(fmt::format("{} (line {})", clip.name, clip.line));
  }
  if (!missing.empty()) {
    throw sf::DataError(std::string(source),
                        fmt::format("no sound recipe for {}", fmt::join(missing, ", ")));
  }

  std::filesystem::create_directories(outDir);
  // Sized up front, so each thread fills only the slot of its own index without a lock and the
  // results keep the order of `clips`.
  std::vector<WrittenClip> written(clips.size());
  // Clips are independent and each seeds its own noise, so they are made on all cores and
  // come out the same in any order; the first failure is rethrown.
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto work = [&] {
    // next++ hands each index to one thread. A failed clip does not end the loop, so the remaining
    // clips are still made.
    for (std::size_t i = next++; i < clips.size(); i = next++) {
      try {
        written[i] = MakeClip(*book.Find(clips[i].name), clips[i].name, outDir);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown; the clamp still leaves one
  // worker.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<std::jthread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  // Destroying a jthread joins it, so from here on `failure` and `written` can be read without the
  // lock.
  pool.clear();
  if (failure) std::rethrow_exception(failure);
  return written;
}

}  // namespace sweetfall::sounds
