// Feeds arbitrary bytes to the container reader. A DataError is the expected answer to bad
// input; any other exception, crash or sanitizer report is a bug. Whatever reads must survive
// a write and a second read unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/core/data_error.h"
#include "engine/nrbf/nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
  std::string payload;
  try {
    payload = sf::nrbf::ReadPayload(bytes, "fuzz input");
  } catch (const sf::DataError&) {
    return 0;
  }
  const std::string rewritten = sf::nrbf::WritePayload(payload);
  const std::span<const std::byte> rewritten_bytes(
      reinterpret_cast<const std::byte*>(rewritten.data()), rewritten.size());
  if (sf::nrbf::ReadPayload(rewritten_bytes, "rewritten input") != payload) std::abort();
  return 0;
}
