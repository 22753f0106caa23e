// Feeds bytes to the replay file parser as the text of a replay. A DataError is the expected
// answer to bad input; a replay that parses must write back to a text that parses to the same
// replay. Anything else (a crash, another exception, a sanitizer report) is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/sim/replay.h"
#include "engine/core/data_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  sweetfall::sim::Replay replay;
  try {
    replay = sweetfall::sim::ParseReplayText(text, "fuzz input");
  } catch (const sf::DataError&) {
    return 0;
  }
  const sweetfall::sim::Replay written =
      sweetfall::sim::ParseReplayText(sweetfall::sim::ReplayText(replay), "written replay");
  if (!(written == replay)) std::abort();
  return 0;
}
