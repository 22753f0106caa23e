// Drives the leaderboard text's reader with arbitrary text (the input after its first byte) and a
// limit (the first byte, modulo 61), and checks what it promises: never more entries than the
// limit; every entry with an id and a name free of separators; a smaller limit reads the first
// entries of a larger one; and the entries written back as a leaderboard text read back the same.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/profile/phb_world_data.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

bool HasSeparator(const std::string& field) {
  return field.find(sweetfall::kPhbEntrySeparator) != std::string::npos ||
         field.find(sweetfall::kPhbFieldSeparator) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t limit = data[0] % 61;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const sweetfall::PhbWorldData read = sweetfall::ReadPhbWorldData(text, limit);
  Check(read.entries.size() <= limit);
  Check(read.skipped >= 0);
  std::string written;
  for (const sweetfall::PhbEntry& entry : read.entries) {
    Check(!entry.id.empty() && !entry.name.empty());
    Check(!HasSeparator(entry.id) && !HasSeparator(entry.name));
    written += entry.id + sweetfall::kPhbFieldSeparator + entry.name +
               sweetfall::kPhbFieldSeparator + std::to_string(entry.level) +
               sweetfall::kPhbEntrySeparator;
  }

  const sweetfall::PhbWorldData wider = sweetfall::ReadPhbWorldData(text, limit + 10);
  Check(wider.entries.size() >= read.entries.size());
  Check(std::equal(read.entries.begin(), read.entries.end(), wider.entries.begin()));

  const sweetfall::PhbWorldData again = sweetfall::ReadPhbWorldData(written, limit);
  Check(again.entries == read.entries && again.skipped == 0);
  return 0;
}
