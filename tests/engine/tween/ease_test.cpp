/*
 * Checks Evaluate in three ways: against precomputed values, at the ends and outside 0..1 for each
 * ease, and for the overshoot of the two back curves.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sf {
namespace {

struct EaseCase {
  Ease ease;
  double t;
  double expected;
};

// InExpo at 0.5 is 2^(10 * (0.5 - 1)) = 1/32. The same formula gives 1/1024 at 0, so the row for 0
// checks that the curve really starts at zero.
TEST(Ease, KnownValues) {
  const EaseCase cases[] = {
      {Ease::Linear, 0.3, 0.3},           {Ease::InSine, 0.5, 0.2928932188},
      {Ease::OutSine, 0.5, 0.7071067812}, {Ease::InOutSine, 0.25, 0.1464466094},
      {Ease::InOutSine, 0.5, 0.5},        {Ease::InQuad, 0.5, 0.25},
      {Ease::OutQuad, 0.5, 0.75},         {Ease::InOutQuad, 0.25, 0.125},
      {Ease::InOutQuad, 0.75, 0.875},     {Ease::InQuart, 0.5, 0.0625},
      {Ease::InBack, 0.5, -0.0876975},    {Ease::OutBack, 0.5, 1.0876975},
      {Ease::InExpo, 0.5, 0.03125},       {Ease::InExpo, 0.0, 0.0},
  };
  for (const EaseCase& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-7)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
  // InExpo has to stay the last enumerator, since a curve added after it would not be reached.
  for (int i = 0; i <= static_cast<int>(Ease::InExpo); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(ease, 0.0), 0.0, 1e-12) << i;
    EXPECT_NEAR(Evaluate(ease, 1.0), 1.0, 1e-12) << i;
    EXPECT_EQ(Evaluate(ease, -0.5), Evaluate(ease, 0.0)) << i;
    EXPECT_EQ(Evaluate(ease, 1.5), Evaluate(ease, 1.0)) << i;
  }
}

TEST(Ease, BackCurvesOvershootTheirEnds) {
  double lowest = 0.0;
  double highest = 1.0;
  for (int k = 1; k < 100; ++k) {
    lowest = std::min(lowest, Evaluate(Ease::InBack, k / 100.0));
    highest = std::max(highest, Evaluate(Ease::OutBack, k / 100.0));
  }
  EXPECT_LT(lowest, -0.09);
  EXPECT_GT(highest, 1.09);
}

}  // namespace
}  // namespace sf
