#pragma once
// Points and boxes in canvas pixels (y grows downward, as in cairo).

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sweetfall::art {

struct Point {
  double x = 0;
  double y = 0;
};

struct Box {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  static Box Centered(double cx, double cy, double w, double h) {
    return {cx - w / 2, cy - h / 2, w, h};
  }
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  double size() const { return std::min(w, h); }
  Box Inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
  Box Scaled(double f) const { return Centered(cx(), cy(), w * f, h * f); }
  Box Moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
  // A point given in fractions of the box: (0, 0) top left, (1, 1) bottom right.
  Point At(double fx, double fy) const { return {x + w * fx, y + h * fy}; }
};

constexpr double kPi = std::numbers::pi;

inline double Radians(double degrees) { return degrees * kPi / 180.0; }

}  // namespace sweetfall::art
