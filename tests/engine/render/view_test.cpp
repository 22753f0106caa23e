/*
 * Checks how a letterboxed fit and a camera combine into the mapping between world and screen.
 * ScreenFit::Letterbox turns a content size and an output size into a scale and an offset, View
 * joins these with a Camera2D, and the tests compare the mapped points with values worked out by
 * hand. The camera's second value is half the height it shows, in world units.
 */
#include "engine/render/view.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sf {
namespace {

struct LetterboxCase {
  const char* name;
  Vec2 output;
  float scale;
  Vec2 offset;
};

TEST(ScreenFitTest, FitsTheContentUniformlyAndCentresIt) {
  const Vec2 content{720.0f, 1280.0f};
  // The smaller of the two axis ratios sets the scale, and the space left over is halved. For
  // "landscape", 1080 / 1280 = 0.84375 is below 1920 / 720, so the content is 607.5 wide and
  // 656.25 px remain on each side.
  const LetterboxCase cases[] = {
      {"exact", {720.0f, 1280.0f}, 1.0f, {0.0f, 0.0f}},
      {"half size", {360.0f, 640.0f}, 0.5f, {0.0f, 0.0f}},
      {"wider: bars left and right", {1440.0f, 1280.0f}, 1.0f, {360.0f, 0.0f}},
      {"taller: bars above and below", {720.0f, 1600.0f}, 1.0f, {0.0f, 160.0f}},
      {"landscape", {1920.0f, 1080.0f}, 1080.0f / 1280.0f, {(1920.0f - 607.5f) / 2.0f, 0.0f}},
      {"minimised", {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
  };
  for (const LetterboxCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenFit fit = ScreenFit::Letterbox(content, c.output);
    EXPECT_FLOAT_EQ(fit.scale, c.scale);
    EXPECT_NEAR(fit.offset.x, c.offset.x, 1e-3f);
    EXPECT_NEAR(fit.offset.y, c.offset.y, 1e-3f);
  }
}

TEST(ViewTest, MapsTheCameraFrameOntoTheContentArea) {
  // The board's framing of a large board: 7.77 units above and below the centre.
  const View view(Camera2D{{0.0f, 0.0f}, 7.77f},
                  ScreenFit::Letterbox({720.0f, 1280.0f}, {1440.0f, 1280.0f}));
  EXPECT_FLOAT_EQ(view.pixelsPerUnit(), 1280.0f / (2.0f * 7.77f));
  const Vec2 centre = view.WorldToScreen({0.0f, 0.0f});
  EXPECT_FLOAT_EQ(centre.x, 720.0f);  // the bars take 360 px on each side
  EXPECT_FLOAT_EQ(centre.y, 640.0f);
  const Vec2 top = view.WorldToScreen({0.0f, 7.77f});
  EXPECT_NEAR(top.y, 0.0f, 1e-3f);  // y up in the world is up on screen
  const Vec2 right = view.WorldToScreen({1.0f, 0.0f});
  EXPECT_GT(right.x, centre.x);
}

TEST(ViewTest, ScreenToWorldUndoesWorldToScreen) {
  const View views[] = {
      View(Camera2D{{0.0f, 0.0f}, 6.2f},
           ScreenFit::Letterbox({720.0f, 1280.0f}, {720.0f, 1280.0f})),
      View(Camera2D{{1.5f, -2.0f}, 7.77f},
           ScreenFit::Letterbox({720.0f, 1280.0f}, {1000.0f, 900.0f})),
      View(Camera2D::Pixels({720.0f, 1280.0f}),
           ScreenFit::Letterbox({720.0f, 1280.0f}, {360.0f, 1000.0f})),
  };
  // The last point lies far outside the first two cameras' frames, so the mapping must not clamp
  // to the visible area.
  const Vec2 points[] = {{0.0f, 0.0f}, {3.4f, -4.02f}, {-100.0f, 250.0f}};
  for (const View& view : views) {
    for (const Vec2 point : points) {
      const Vec2 back = view.ScreenToWorld(view.WorldToScreen(point));
      EXPECT_NEAR(back.x, point.x, 1e-3f);
      EXPECT_NEAR(back.y, point.y, 1e-3f);
    }
  }
}

TEST(ViewTest, PixelCameraPutsOneUnitOnOneContentPixel) {
  const View view(Camera2D::Pixels({720.0f, 1280.0f}),
                  ScreenFit::Letterbox({720.0f, 1280.0f}, {720.0f, 1280.0f}));
  EXPECT_FLOAT_EQ(view.pixelsPerUnit(), 1.0f);
  // The pixel camera keeps the world origin at the centre with y up, so the top left corner is
  // half the content size away, at (-360, 640).
  const Vec2 corner = view.WorldToScreen({-360.0f, 640.0f});
  EXPECT_FLOAT_EQ(corner.x, 0.0f);
  EXPECT_FLOAT_EQ(corner.y, 0.0f);
}

TEST(ViewTest, RejectsACameraThatShowsNothing) {
  const ScreenFit fit = ScreenFit::Letterbox({720.0f, 1280.0f}, {720.0f, 1280.0f});
  EXPECT_THROW(View(Camera2D{{0.0f, 0.0f}, 0.0f}, fit), std::invalid_argument);
  EXPECT_THROW(View(Camera2D{{0.0f, 0.0f}, -1.0f}, fit), std::invalid_argument);
}

TEST(ViewTest, AMinimisedWindowMapsEveryPointToTheCameraCentre) {
  const View view(Camera2D{{2.0f, 3.0f}, 5.0f},
                  ScreenFit::Letterbox({720.0f, 1280.0f}, {0.0f, 0.0f}));
  // The scale is 0 here, so the inverse has no pixels per unit to divide by and must still give a
  // finite point.
  const Vec2 world = view.ScreenToWorld({10.0f, 10.0f});
  EXPECT_FLOAT_EQ(world.x, 2.0f);
  EXPECT_FLOAT_EQ(world.y, 3.0f);
}

}  // namespace
}  // namespace sf
