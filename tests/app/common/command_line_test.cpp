// The seed and frame-count checks every executable puts on its options, through a real parse.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/common/command_line.h"

namespace sweetfall::app {
namespace {

// The outcome of one parse; the message stays empty when the option was accepted.
struct Parsed {
  bool accepted = false;
  std::string message;
};

// Builds a fresh command with a single option, so no state carries over between cases. A parsed
// number lands in the caller's variable, and a CLI11 parse error becomes a refused result with its
// text, which lets the tests check the wording.
template <typename Value>
Parsed Parse(const std::string& option, const CLI::Validator& check, const std::string& text,
             Value& value) {
  CLI::App command;
  command.add_option(option, value)->check(check);
  std::vector<std::string> arguments = {text, option};  // CLI11 reads them from the back
  try {
    command.parse(arguments);
    return {true, {}};
  } catch (const CLI::ParseError& error) {
    return {false, error.what()};
  }
}

// The cases sit on both sides of the 64-bit limit: 18446744073709551615 is 2^64 - 1 and must
// arrive intact, while one more must be refused rather than wrapped or clamped. Signs, fractions,
// hexadecimal and empty text are refused as well.
TEST(CommandLineValues, SeedsAreWholeNumbersWithoutASign) {
  const struct {
    std::string text;
    bool accepted;
    std::uint64_t value;
  } cases[] = {
      {"0", true, 0},
      {"7", true, 7},
      {"18446744073709551615", true, UINT64_MAX},
      {"-1", false, 0},  // once taken as 18446744073709551615
      {"+1", false, 0},
      {"18446744073709551616", false, 0},
      {"1.5", false, 0},
      {"0x10", false, 0},
      {"", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::uint64_t seed = 0;
    const Parsed parsed = Parse("--seed", SeedValue(), c.text, seed);
    EXPECT_EQ(parsed.accepted, c.accepted) << parsed.message;
    // The value is compared only for accepted text; a refused one must instead explain the
    // permitted range.
    if (c.accepted) {
      EXPECT_EQ(seed, c.value);
    } else {
      EXPECT_NE(parsed.message.find("a seed is a whole number from 0 to 18446744073709551615"),
                std::string::npos)
          << parsed.message;
    }
  }
}

// At 60 frames a second a day has 60 * 60 * 60 * 24 = 5184000 frames. Both ends of the range are
// tried together with their neighbours, 0 and 5184001.
TEST(CommandLineValues, FrameCountsLieBetweenOneAndADay) {
  const struct {
    std::string text;
    bool accepted;
  } cases[] = {
      {"1", true},    {"5184000", true},  {"0", false},
      {"-5", false},  {"5184001", false}, {"99999999999999999999", false},
      {"1e3", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::int64_t frames = 0;
    const Parsed parsed = Parse("--frames", FrameCount(), c.text, frames);
    EXPECT_EQ(parsed.accepted, c.accepted) << parsed.message;
    if (!c.accepted) {
      // One short range, not the largest double spelt out in 309 digits.
      EXPECT_NE(parsed.message.find("a frame count is a whole number from 1 to 5184000"),
                std::string::npos)
          << parsed.message;
    }
  }
}

}  // namespace
}  // namespace sweetfall::app
