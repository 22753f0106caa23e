/*
 * Multiplies the red, green and blue of each pixel by one of two fixed 3 x 3 matrices and returns
 * the result as a new picture, leaving the source picture and the alpha values as they were.
 */
#include "app/gallery/colour_blindness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace sweetfall::app {
namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Rows give the output red, green and blue, columns weigh the input ones. Each row sums to about
// 1, so greys stay grey.
constexpr Matrix kDeuteranopia = {{{0.367322f, 0.860646f, -0.227968f},
                                   {0.280085f, 0.672501f, 0.047413f},
                                   {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kProtanopia = {{{0.152286f, 1.052583f, -0.204868f},
                                 {0.114503f, 0.786281f, 0.099216f},
                                 {-0.003882f, -0.048116f, 1.051998f}}};

std::uint8_t Channel(float value) {
  // The clamp must come before the cast, because negative weights push sums out of the byte range:
  // pure blue (0, 0, 255) gives a deuteranopia red of about -58, which becomes 0.
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

}  // namespace

std::string_view NameOf(ColourBlindness kind) {
  return kind == ColourBlindness::Deuteranopia ? "deuteranopia" : "protanopia";
}

sf::PixelImage SimulateColourBlindness(const sf::PixelImage& picture, ColourBlindness kind) {
  const Matrix& m = kind == ColourBlindness::Deuteranopia ? kDeuteranopia : kProtanopia;
  sf::PixelImage seen = picture;
  for (sf::Color& pixel : seen.pixels) {
    const float r = pixel.r;
    const float g = pixel.g;
    const float b = pixel.b;
    pixel = {Channel(m[0][0] * r + m[0][1] * g + m[0][2] * b),
             Channel(m[1][0] * r + m[1][1] * g + m[1][2] * b),
             Channel(m[2][0] * r + m[2][1] * g + m[2][2] * b), pixel.a};
  }
  return seen;
}

}  // namespace sweetfall::app
