#pragma once
// Where each thing of a shot shows on the 720 x 1280 screen, in content pixels (origin at the
// centre, y up): every picture and label that draws (a label measured with the real font), and
// every active button's touch rectangle, as the rectangles around them.

#include <string>
#include <vector>

#include "app/showcase/art_manifest.h"
#include "app/showcase/showcase.h"
#include "engine/render/text_measure.h"

namespace sweetfall::app {

struct ScreenRect {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  float width() const { return right - left; }
  float height() const { return top - bottom; }
  // Whether `inner` lies inside this rectangle grown by `slack` on every side.
  bool Holds(const ScreenRect& inner, float slack = 0.0f) const;
  // Whether the two share more than `slack` pixels each way.
  bool Overlaps(const ScreenRect& other, float slack = 0.0f) const;
  // This rectangle shrunk on every side by `fraction` of its shorter side.
  ScreenRect Inset(float fraction) const;
};

struct DrawnBox {
  enum class Kind { Picture, Label, Button };
  Kind kind = Kind::Picture;
  const sf::Node* node = nullptr;
  // Names from the layer's root down, joined by "/".
  std::string path;
  ScreenRect rect;
  // Pictures: the sprite drawn. Labels: the text.
  std::string what;
};

// The boxes of every layer of `shot`, bottom layer first, each in drawing order; touch
// rectangles after the pictures and labels of their layer.
std::vector<DrawnBox> DrawnBoxes(const Shot& shot, const ArtManifest& art, sf::TextMeasure& text);

// The path of `node` below `root` (names joined by "/").
std::string PathOf(const sf::Node& node, const sf::Node* root);

}  // namespace sweetfall::app
