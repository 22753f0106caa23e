#pragma once
// The cat's level from its growth points: level L is the smallest from 1 up with
// points < 10 L (L + 1) (thresholds 20, 60, 120, 200, ...), at most 50; within the level the
// progress counts from 10 (L - 1) L up to 20 L more. From 24500 points on the cat is at level 50
// with 0 of 1000.

namespace sweetfall {

struct CatLevel {
  static constexpr int kMaxLevel = 50;

  int level = 1;
  int progress = 0;  // points into this level
  int needed = 20;   // points this level spans

  // The level of `points` growth points (a negative count, from a damaged profile, counts as 0).
  [[nodiscard]] static CatLevel Of(int points);
  [[nodiscard]] float Fill() const {
    return static_cast<float>(progress) / static_cast<float>(needed);
  }
  bool operator==(const CatLevel&) const = default;
};

}  // namespace sweetfall
