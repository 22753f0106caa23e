#pragma once
// A small hidden window on SDL's dummy video driver with the software renderer, so pixel
// tests run without a display; an art folder of flat-coloured test sprites; and pixel checks
// that save the picture beside the test binary when a test fails.
//
// The default frame: a 200 x 200 content area, a camera showing 5 units above and below the
// origin (20 screen pixels per unit) and 16 picture pixels per unit, so a 16 px sprite at scale
// 1 covers 20 x 20 screen pixels.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/render/node_renderer.h"
#include "engine/render/pixel_image.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/text_renderer.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"
#include "tests/support/temp_folder.h"

namespace sf::testing {

inline constexpr Color kBackdrop{40, 24, 64, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kRed{255, 0, 0, 255};
inline constexpr Color kBlue{0, 0, 255, 255};
inline constexpr Color kGreen{0, 255, 0, 255};
inline constexpr Color kYellow{255, 255, 0, 255};
inline constexpr Color kCyan{0, 255, 255, 255};
inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr float kUnitsPerSpritePixel = 1.0f / 16.0f;

// Writes a PNG of `width` x `height` pixels; the left `split` columns are `left`, the rest
// `right`.
void WriteSprite(const std::filesystem::path& file, int width, int height, Color left, Color right,
                 int split);

class RenderFixture : public ::testing::Test {
 protected:
  // Sprites: "red", "blue", "white" (16 x 16), "bar" (32 x 8, green), "halves" (16 x 16, left
  // half yellow, right half cyan), and "missing", which the manifest lists without a file;
  // "red@cold" (red's "cold" skin) is an alias of "blue".
  void SetUp() override;
  void TearDown() override;

  // Opens the window; tests that need another size call it before drawing.
  void Open(int width, int height, Vec2 contentSize);
  Node& AddSprite(const std::string& key, Vec2 position, int order = 0);
  // Draws `root_` through `camera` and reads the frame back.
  const PixelImage& Draw(const Camera2D& camera = {{0.0f, 0.0f}, 5.0f});

  // Each channel within `tolerance`; on a mismatch the test fails naming the pixel, and the
  // frame is saved.
  void ExpectPixel(int x, int y, Color expected, int tolerance = 8);
  // Saves the last frame drawn as "<suite>.<test>.<draw number>.png" in the working folder,
  // once per frame.
  void SaveFailedFrame();

  TempFolder art_;
  MemoryLogSink logLines_;
  Log log_;
  Node root_{"root"};
  std::unique_ptr<Window> window_;
  std::unique_ptr<SpriteAtlas> atlas_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<NodeRenderer> renderer_;
  PixelImage image_;
  FrameWork work_;  // what the last Draw did
  int draws_ = 0;
  int savedDraw_ = 0;
};

}  // namespace sf::testing
