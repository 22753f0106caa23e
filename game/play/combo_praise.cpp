#include "game/play/combo_praise.h"

#include <array>

namespace sweetfall {
namespace {

struct Threshold {
  int fromCombo;
  ComboPraiseWord word;
};

// Highest first: the first threshold reached names the word.
constexpr std::array<Threshold, 4> kPraise{{
    {10, {"unbelievable", "Unbelievable"}},
    {7, {"perfect", "Perfect"}},
    {5, {"great", "Great"}},
    {3, {"good", "Good"}},
}};

}  // namespace

std::optional<ComboPraiseWord> ComboPraise(int comboCount) {
  for (const Threshold& threshold : kPraise) {
    if (comboCount >= threshold.fromCombo) return threshold.word;
  }
  return std::nullopt;
}

}  // namespace sweetfall
