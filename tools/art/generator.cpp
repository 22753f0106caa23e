/*
 * Turns a list of sprites into PNG files and a manifest. WriteSprites checks the aliases first, so
 * a bad table stops the run before the folder is touched, then draws in parallel and writes the
 * manifest last, which a failed drawing prevents. The worker threads share only an atomic counter
 * and a locked slot for the first exception; the sprite list is just read.
 */
#include "tools/art/generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>
#include <unordered_set>

#include "tools/art/canvas.h"

namespace sweetfall::art {

namespace {

void Render(const Sprite& sprite, const std::filesystem::path& outDir) {
  Canvas canvas(sprite.width, sprite.height);
  sprite.draw(canvas.cr(),
              {0, 0, static_cast<double>(sprite.width), static_cast<double>(sprite.height)});
  // Cairo keeps the first error on the context and ignores later drawing calls, so one check after
  // the whole drawing is enough, and a broken picture is not written.
  if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(fmt::format("drawing {} failed: {}", sprite.name,
                                         cairo_status_to_string(cairo_status(canvas.cr()))));
  }
  canvas.WritePng(outDir / (sprite.name + ".png"));
}

// Sprites are independent, so they are drawn on all cores, the largest first so that no
// full-screen picture is left to finish alone at the end; the first failure is rethrown.
void RenderAll(const SpriteList& sprites, const std::filesystem::path& outDir) {
  // Sorting indices leaves `sprites` in catalogue order, which the manifest depends on.
  std::vector<std::size_t> order(sprites.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return sprites[a].width * sprites[a].height > sprites[b].width * sprites[b].height;
  });
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&] {
    // The atomic increment gives each index to exactly one thread; a thread stops when its index
    // passes the end.
    for (std::size_t i = next++; i < order.size(); i = next++) {
      // An exception that left the thread function would end the program, so it is stored instead.
      // The other sprites are still drawn.
      try {
        Render(sprites[order[i]], outDir);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown; the clamp then still gives one
  // thread.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<std::jthread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  // Destroying the jthreads joins them, so `failure` is read only after all workers have finished.
  pool.clear();
  if (failure) std::rethrow_exception(failure);
}

// Targets are looked up among sprite names only, so an alias cannot point to another alias.
void CheckAliases(const SpriteList& sprites, const AliasList& aliases) {
  std::unordered_set<std::string> names;
  for (const Sprite& sprite : sprites) names.insert(sprite.name);
  std::unordered_set<std::string> keys;
  for (const SpriteAlias& alias : aliases) {
    if (!names.contains(alias.sprite)) {
      throw std::logic_error(fmt::format("alias {} names no sprite: {}", alias.key, alias.sprite));
    }
    if (names.contains(alias.key)) {
      throw std::logic_error(fmt::format("alias {} is also a sprite's name", alias.key));
    }
    if (!keys.insert(alias.key).second) {
      throw std::logic_error(fmt::format("alias {} is given twice", alias.key));
    }
  }
}

void WriteManifest(const std::vector<SpriteInfo>& infos, const AliasList& aliases,
                   const std::filesystem::path& file) {
  nlohmann::ordered_json manifest;
  manifest["pixels_per_cell"] = kCellPixels;
  nlohmann::ordered_json& list = manifest["sprites"] = nlohmann::ordered_json::array();
  for (const SpriteInfo& info : infos) {
    list.push_back({{"name", info.name}, {"width", info.width}, {"height", info.height}});
  }
  // ordered_json stores its members in a vector, so adding this key may move them; `list` must not
  // be used from here on.
  nlohmann::ordered_json& aliasMap = manifest["aliases"] = nlohmann::ordered_json::object();
  for (const SpriteAlias& alias : aliases) aliasMap[alias.key] = alias.sprite;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << manifest.dump(1) << '\n';
  if (!out) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace

std::vector<SpriteInfo> WriteSprites(const SpriteList& sprites, const AliasList& aliases,
                                     const std::filesystem::path& outDir) {
  CheckAliases(sprites, aliases);
  std::filesystem::create_directories(outDir);
  RenderAll(sprites, outDir);
  std::vector<SpriteInfo> infos;
  infos.reserve(sprites.size());
  for (const Sprite& sprite : sprites) infos.push_back({sprite.name, sprite.width, sprite.height});
  WriteManifest(infos, aliases, outDir / kManifestName);
  return infos;
}

}  // namespace sweetfall::art
