#pragma once
// Hits on solid things, by material: a struck body (its partials), a burst of contact noise and
// a low thud for weight. A crack is one blow; a break is a heavier blow followed by fragments
// of the same material falling apart.

#include <array>

#include "tools/sounds/modes.h"
#include "tools/sounds/signal.h"
#include "tools/sounds/synth.h"

namespace sweetfall::sounds {

struct Material {
  std::array<Mode, 4> body;  // partials at ratios of `pitch`
  double pitch = 500.0;      // Hz of the body's first partial
  double noiseHz = 2000.0;   // centre of the contact noise
  double noiseSeconds = 0.02;
  float noiseGain = 0.5f;
  float thud = 0.0f;  // gain of a low falling sine under the blow
  int fragments = 4;  // pieces a break scatters
};

enum class Blow { Crack, Break };

Signal Impact(Synth& synth, const Material& material, Blow blow);

namespace materials {

// Thin, ringing glass: high partials that last.
inline constexpr Material kGlass{
    {{{1.0, 1.0f, 0.55}, {2.32, 0.7f, 0.4}, {4.25, 0.45f, 0.25}, {6.63, 0.3f, 0.15}}},
    1750.0,
    5500.0,
    0.015,
    0.6f,
    0.0f,
    9};
// A thick glass jar: lower and shorter than thin glass.
inline constexpr Material kJar{
    {{{1.0, 1.0f, 0.3}, {2.32, 0.6f, 0.2}, {4.25, 0.35f, 0.12}, {6.63, 0.2f, 0.08}}},
    950.0,
    3500.0,
    0.02,
    0.6f,
    0.25f,
    6};
// Ice: bright and brittle, dies quickly.
inline constexpr Material kIce{
    {{{1.0, 1.0f, 0.22}, {1.58, 0.6f, 0.16}, {2.91, 0.45f, 0.1}, {4.13, 0.3f, 0.06}}},
    2300.0,
    6500.0,
    0.02,
    0.8f,
    0.0f,
    7};
// Chocolate: a crisp snap with almost no ring.
inline constexpr Material kChocolate{
    {{{1.0, 1.0f, 0.07}, {2.2, 0.5f, 0.05}, {3.7, 0.3f, 0.04}, {5.1, 0.2f, 0.03}}},
    820.0,
    2600.0,
    0.03,
    1.0f,
    0.3f,
    4};
// Toffee: dull and sticky, low and damped.
inline constexpr Material kToffee{
    {{{1.0, 1.0f, 0.1}, {1.9, 0.4f, 0.07}, {3.1, 0.2f, 0.05}, {4.4, 0.1f, 0.03}}},
    430.0,
    1300.0,
    0.04,
    0.7f,
    0.5f,
    3};
// A wooden crate: hollow knock.
inline constexpr Material kCrate{
    {{{1.0, 1.0f, 0.14}, {2.08, 0.55f, 0.09}, {3.54, 0.3f, 0.06}, {5.2, 0.15f, 0.04}}},
    300.0,
    1400.0,
    0.025,
    0.6f,
    0.6f,
    5};
// A small wooden box: a lighter, higher knock.
inline constexpr Material kBox{
    {{{1.0, 1.0f, 0.1}, {2.08, 0.5f, 0.07}, {3.54, 0.3f, 0.05}, {5.2, 0.15f, 0.03}}},
    460.0,
    1900.0,
    0.02,
    0.5f,
    0.35f,
    3};
// A metal lock: a clank that rings.
inline constexpr Material kMetal{
    {{{1.0, 1.0f, 0.5}, {1.47, 0.7f, 0.4}, {2.09, 0.5f, 0.3}, {2.56, 0.4f, 0.22}}},
    640.0,
    3200.0,
    0.015,
    0.5f,
    0.2f,
    4};

}  // namespace materials

}  // namespace sweetfall::sounds
