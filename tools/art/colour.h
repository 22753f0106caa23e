#pragma once
// Colours as the drawing code uses them: linear mixes of sRGB triples in [0, 1], set on a cairo
// context with an optional alpha.

#include <cairo.h>

#include <cstdint>

namespace sweetfall::art {

struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;
};

// 0xRRGGBB.
constexpr Rgb Hex(std::uint32_t rgb) {
  return {static_cast<double>((rgb >> 16) & 0xFF) / 255.0,
          static_cast<double>((rgb >> 8) & 0xFF) / 255.0, static_cast<double>(rgb & 0xFF) / 255.0};
}

// a at t = 0, b at t = 1.
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);  // toward white
Rgb Darker(Rgb c, double t);   // toward black

void SetSource(cairo_t* cr, Rgb c, double alpha = 1.0);
void AddStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha = 1.0);

}  // namespace sweetfall::art
