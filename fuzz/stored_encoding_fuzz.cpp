// Drives the profile's stored-value encoding with values and stored texts drawn from the input,
// over an in-memory store, and checks what it promises: a 64-bit time reads back as written and
// any stored text reads as a number that writes back unchanged; counts saturate instead of
// wrapping and never go below 0; a flag is set only by exactly 1; keys keep their prefix.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/prefs/memory_prefs_store.h"
#include "game/profile/stored_encoding.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

void Time64(FuzzedDataProvider& in, sf::MemoryPrefsStore& store) {
  store.SetString("time", in.ConsumeRandomLengthString(32));
  const std::int64_t read = sweetfall::ReadTime64(store, "time");
  sweetfall::WriteTime64(store, "time", read);
  Check(sweetfall::ReadTime64(store, "time") == read);

  const std::int64_t value = in.ConsumeIntegral<std::int64_t>();
  sweetfall::WriteTime64(store, "time", value);
  Check(sweetfall::ReadTime64(store, "time") == value);
}

void Counts(FuzzedDataProvider& in, sf::MemoryPrefsStore& store) {
  const std::int64_t wide = in.ConsumeIntegral<std::int64_t>();
  const int saturated = sweetfall::SaturatedCount(wide);
  Check(saturated == std::clamp<std::int64_t>(wide, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));

  const int start = in.ConsumeIntegral<int>();
  const int delta = in.ConsumeIntegral<int>();
  store.SetInt("count", start);
  const int stored = sweetfall::AddToCountAtLeastZero(store, "count", delta);
  Check(stored ==
        std::clamp<std::int64_t>(std::int64_t{start} + delta, 0, std::numeric_limits<int>::max()));
  Check(store.GetInt("count", -1) == stored);
}

void Flags(FuzzedDataProvider& in, sf::MemoryPrefsStore& store) {
  const int raw = in.ConsumeIntegral<int>();
  store.SetInt("flag", raw);
  Check(sweetfall::ReadFlag(store, "flag") == (raw == 1));
  const bool value = in.ConsumeBool();
  sweetfall::WriteFlag(store, "flag", value);
  Check(sweetfall::ReadFlag(store, "flag") == value);
}

void Keys(FuzzedDataProvider& in) {
  const std::string prefix = in.ConsumeRandomLengthString(16);
  const int index = in.ConsumeIntegral<int>();
  const std::string indexed = sweetfall::IndexedKey(prefix, index);
  Check(indexed.starts_with(prefix));
  int back = 0;
  const char* end = indexed.data() + indexed.size();
  const auto [stop, error] = std::from_chars(indexed.data() + prefix.size(), end, back);
  Check(error == std::errc{} && stop == end && back == index);

  const std::string dayTag = in.ConsumeRandomLengthString(8);
  Check(sweetfall::DailyKey(prefix, dayTag) == prefix + dayTag);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  sf::MemoryPrefsStore store;
  Time64(in, store);
  Counts(in, store);
  Flags(in, store);
  Keys(in);
  return 0;
}
