#pragma once
// The praise a move earns by its combo count (removal events of the move, at most 12): a word
// whose sound key is the word itself and whose praise animation is the word capitalised.

#include <optional>
#include <string_view>

namespace sweetfall {

struct ComboPraiseWord {
  std::string_view sound;      // "good", "great", "perfect", "unbelievable"
  std::string_view animation;  // "Good", "Great", "Perfect", "Unbelievable"
};

// 10 or more "unbelievable", 7 to 9 "perfect", 5 or 6 "great", 3 or 4 "good"; fewer earn nothing.
std::optional<ComboPraiseWord> ComboPraise(int comboCount);

}  // namespace sweetfall
