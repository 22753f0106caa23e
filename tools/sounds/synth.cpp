#include "tools/sounds/synth.h"

#include <cstdint>

namespace sweetfall::sounds {
namespace {

// FNV-1a: a stable hash, unlike std::hash, whose values may change between library versions.
std::uint64_t NameSeed(std::string_view name) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

}  // namespace

Synth::Synth(std::string_view clipName, int sampleRate)
    : sampleRate_(sampleRate), random_(NameSeed(clipName)) {}

}  // namespace sweetfall::sounds
