#pragma once
// Every screen of the game built headless, one after another, for the checks and the gallery
// to look at: the start screen, the map, the shipped levels (the first thirty and every
// hundredth, at the opening and once the board is still), the pause menu, a board holding every
// piece, blocker and special, every panel the window manager has a template for (each over a
// level), and the desktop host's advert cards. Nothing is drawn here; each shot hands over the node
// trees the window would draw and how it would draw them.
//
// Panels come from the window manager's registered templates, so a panel registered later is
// shown without a change here. A panel that cannot be opened without arguments, or a screen that
// throws while it is built, becomes a shot with an error instead of ending the run.
//
// The board of everything is exercised too: every piece is hit with the hammer, the brush and the
// glove are used, candies are turned into specials and the advert offer and the five-moves banner
// are shown, so the effects those play pass by the per-frame visitor.
//
// Lifetime: the visitors are called inside Run, with trees that live only during the call. Main
// thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/button_set.h"
#include "engine/render/view.h"
#include "engine/scene/node.h"

namespace sweetfall::app {

// One tree as the window draws it.
struct ShotLayer {
  const sf::Node* root = nullptr;
  sf::Camera2D camera;
  float unitsPerSpritePixel = 1.0f;
  // The tree's buttons.
  const sf::ButtonSet* buttons = nullptr;
};

struct Shot {
  std::string name;
  // Bottom first: the scene, the panels, the host's overlay.
  std::vector<ShotLayer> layers;
  // Empty unless the shot could not be made; then there are no layers.
  std::string error;
};

struct ShowcaseOptions {
  std::filesystem::path dataRoot;
  // The art's cell size (manifest.json's pixels_per_cell).
  int pixelsPerCell = 128;
  std::uint64_t seed = 7;
};

class Showcase {
 public:
  using Visitor = std::function<void(const Shot&)>;

  explicit Showcase(ShowcaseOptions options) : options_(std::move(options)) {}

  // Calls `settled` once per shot, when it is ready to be looked at, and `everyFrame` (when
  // given) after every frame stepped on the way, the exercise of the board of everything included.
  void Run(const Visitor& settled, const Visitor& everyFrame = {}) const;

 private:
  ShowcaseOptions options_;
};

// The level source of the board of everything (JSON).
const std::string& BoardOfEverything();

}  // namespace sweetfall::app
