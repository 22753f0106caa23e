/*
 * Runs the board rows, in the order given, and then one line of final figures through a single
 * 64-bit hash, so row order and that line's wording both shape the digest.
 */
#include "app/sim/outcome_digest.h"

#include <fmt/core.h>

#include <cstdint>
#include <string_view>

namespace sweetfall::sim {
namespace {

void Mix(std::uint64_t& hash, std::string_view text) {
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  // Rows "ab", "c" and "a", "bc" thus feed different bytes.
  hash ^= 0xffu;  // separates one text from the next
  hash *= 1099511628211ull;
}

}  // namespace

std::string OutcomeDigest(const std::vector<std::string>& board, const RunOutcome& outcome) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const std::string& row : board) Mix(hash, row);
  Mix(hash, fmt::format("score {} moves {} goal {} result {}", outcome.score, outcome.movesLeft,
                        outcome.goalLeft, ResultName(outcome.result)));
  return fmt::format("{:016x}", hash);
}

}  // namespace sweetfall::sim
