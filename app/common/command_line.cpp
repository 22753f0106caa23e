/*
 * Checks number text strictly and explains each refusal. The two validators share one digits-only
 * parser and answer in CLI11's manner: an empty string accepts the value, any other string is the
 * error shown. ParseLevelRange works apart from them: it converts as well as checks, hands its
 * results back through references and throws on bad text.
 */
#include "app/common/command_line.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace sweetfall::app {
namespace {

// Digits only, no sign, no space: the whole text must be the number.
template <typename Number>
std::optional<Number> ParseWhole(const std::string& text) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits alone can still overflow: 18446744073709551616 is one too many for 64 bits, so
  // from_chars sets error and the result is empty.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

CLI::Validator SeedValue() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (ParseWhole<std::uint64_t>(text)) return {};
        return fmt::format("a seed is a whole number from 0 to {}, not \"{}\"",
                           std::numeric_limits<std::uint64_t>::max(), text);
      },
      "SEED");
}

CLI::Validator FrameCount() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        const std::optional<std::int64_t> value = ParseWhole<std::int64_t>(text);
        if (value && *value >= 1 && *value <= kMostFrames) return {};
        return fmt::format("a frame count is a whole number from 1 to {}, not \"{}\"", kMostFrames,
                           text);
      },
      "FRAMES");
}

void ParseLevelRange(const std::string& option, const std::string& text, int& first, int& last) {
  const auto number = [&](const std::string& part) {
    // Seven digits at most keep std::stoi in range, since 9999999 fits an int.
    if (part.empty() || part.size() > 7 ||
        !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      throw std::invalid_argument(option + ": \"" + text + "\" is not A-B");
    }
    return std::stoi(part);
  };
  // Splits at the first dash, so "1-2-3" fails on its second part, "2-3". Without a dash substr
  // takes the whole text, and "12" becomes 12 to 12.
  const std::size_t dash = text.find('-');
  first = number(text.substr(0, dash));
  last = dash == std::string::npos ? first : number(text.substr(dash + 1));
  if (first < 1 || first > last) {
    throw std::invalid_argument(option + ": \"" + text + "\" is not a range of levels from 1");
  }
}

}  // namespace sweetfall::app
