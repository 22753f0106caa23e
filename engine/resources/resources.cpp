/*
 * Turns resource paths into files below one root directory and reads them as text. Find() checks
 * the path, looks in the cache, and only then tries the extensions on disk in the caller's order.
 * ReadText() goes through Find(), so it obeys the same path rules, but it opens the file anew on
 * each call: only locations are cached, not contents.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/data_error.h"

namespace sf {
namespace {

// Resource paths come from data tables, so a path must stay below the asset root: relative, no
// ".." or empty parts, no NUL, no backslash (which some platforms would read as a separator).
void CheckStaysInsideRoot(std::string_view resourcePath) {
  // Throws, so each check below may rely on those before it: front() needs a path that is not
  // empty.
  auto reject = [&](const char* why) {
    throw DataError(std::string(resourcePath), std::string("resource path ") + why);
  };
  if (resourcePath.empty()) reject("is empty");
  if (resourcePath.find('\0') != std::string_view::npos) reject("contains a NUL character");
  if (resourcePath.find('\\') != std::string_view::npos) reject("contains a backslash");
  if (resourcePath.front() == '/') reject("is absolute");
  std::size_t start = 0;
  // `<=` gives a trailing slash its empty last part. For "a/" the first pass takes "a" and sets
  // start to 2, the size; the second finds an empty part and rejects it.
  while (start <= resourcePath.size()) {
    const std::size_t end = std::min(resourcePath.find('/', start), resourcePath.size());
    const std::string_view part = resourcePath.substr(start, end - start);
    if (part == "..") reject("leaves the asset root");
    if (part.empty()) reject("has an empty part");
    start = end + 1;
  }
}

// The extensions and their order belong to the key, as both can change which file is found: "a"
// with .x and .y gives "a\n.x\n.y".
std::string CacheKey(std::string_view resourcePath,
                     std::initializer_list<std::string_view> extensions) {
  std::string key(resourcePath);
  for (const std::string_view extension : extensions) {
    key += '\n';
    key += extension;
  }
  return key;
}

std::string Tried(std::string_view resourcePath,
                  std::initializer_list<std::string_view> extensions) {
  std::string tried;
  for (const std::string_view extension : extensions) {
    if (!tried.empty()) tried += ", ";
    tried += resourcePath;
    tried += extension;
  }
  return tried;
}

}  // namespace

Resources::Resources(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}

std::optional<std::filesystem::path> Resources::Find(
    std::string_view resourcePath, std::initializer_list<std::string_view> extensions) {
  // Must come before the join below, where an absolute path would replace the root altogether.
  CheckStaysInsideRoot(resourcePath);
  const std::string key = CacheKey(resourcePath, extensions);
  if (const auto cached = cache_.find(key); cached != cache_.end()) return cached->second;

  std::optional<std::filesystem::path> found;
  for (const std::string_view extension : extensions) {
    std::filesystem::path candidate = root_ / resourcePath;
    // += appends to the file name without a separator, unlike /, and keeps dots already in it.
    candidate += extension;
    std::error_code error;
    // With an error code the check does not throw; a file that cannot be examined counts as absent
    // and the next extension is tried.
    if (std::filesystem::is_regular_file(candidate, error)) {
      found = std::move(candidate);
      break;
    }
  }
  // Misses are stored too, so a file that appears after a failed lookup stays unfound for this
  // object.
  cache_.emplace(key, found);
  return found;
}

std::string Resources::ReadText(std::string_view resourcePath,
                                std::initializer_list<std::string_view> extensions) {
  const auto file = Find(resourcePath, extensions);
  if (!file) {
    throw DataError(std::string(resourcePath), "no such resource below " + root_.string() +
                                                   " (tried " + Tried(resourcePath, extensions) +
                                                   ")");
  }
  std::ifstream in(*file, std::ios::binary);
  if (!in) throw DataError(file->string(), "cannot be opened");
  // Stream buffer iterators skip no white space, and binary mode leaves line endings as they are.
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw DataError(file->string(), "cannot be read");
  return text;
}

}  // namespace sf
