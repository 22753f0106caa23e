#include "engine/render/node_renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/render/render_fixture.h"

namespace sf::testing {
namespace {

using NodeRendererTest = RenderFixture;

struct PlacementCase {
  const char* name;
  Camera2D camera;
  Vec2 parentPosition;
  float parentScale;
  Vec2 position;
  float scale;
  int centreX, centreY;  // where the sprite's centre must land
  int half;              // half its width on screen
};

TEST_F(NodeRendererTest, SpritesLandWhereTheCameraSaysAtTheirPictureSize) {
  const PlacementCase cases[] = {
      {"at the camera centre", {{0, 0}, 5}, {0, 0}, 1, {0, 0}, 1, 100, 100, 10},
      {"right and up", {{0, 0}, 5}, {0, 0}, 1, {2, 1}, 1, 140, 80, 10},
      {"camera moved", {{1, -1}, 5}, {0, 0}, 1, {2, 1}, 1, 120, 60, 10},
      {"scaled up", {{0, 0}, 5}, {0, 0}, 1, {-2, -2}, 2, 60, 140, 20},
      {"camera showing twice as much", {{0, 0}, 10}, {0, 0}, 1, {4, 0}, 2, 140, 100, 10},
      {"through a scaled parent", {{0, 0}, 5}, {1, 0}, 2, {1, 0.5f}, 1, 160, 80, 20},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    root_.DestroyChildren();
    Node& parent = root_.CreateChild("parent");
    parent.SetPosition({c.parentPosition.x, c.parentPosition.y, 0});
    parent.SetScale({c.parentScale, c.parentScale, 1});
    Node& sprite = parent.CreateChild("red");
    sprite.SetSprite("red");
    sprite.SetPosition({c.position.x, c.position.y, 0});
    sprite.SetScale({c.scale, c.scale, 1});
    Draw(c.camera);
    const int in = c.half - 3;
    const int out = c.half + 3;
    ExpectPixel(c.centreX, c.centreY, kRed);
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      ExpectPixel(c.centreX + dx * in, c.centreY + dy * in, kRed);
      ExpectPixel(c.centreX + dx * out, c.centreY + dy * out, kBackdrop);
    }
  }
}

TEST_F(NodeRendererTest, LetterboxesTheContentAreaAndClipsToIt) {
  Open(300, 200, {100.0f, 200.0f});  // content 100 wide in a 300 wide window: bars of 100
  AddSprite("red", {0, 0});
  AddSprite("blue", {2.5f, 0});  // straddles the right edge of the content area
  Draw();
  ExpectPixel(150, 100, kRed);
  ExpectPixel(110, 100, kBackdrop);
  ExpectPixel(50, 100, kBlack);
  ExpectPixel(195, 100, kBlue);
  ExpectPixel(205, 100, kBlack);  // the part outside the content area is not drawn
}

TEST_F(NodeRendererTest, AClippedSubtreeDrawsOnlyInsideItsRectangleAndTheContentArea) {
  // A red square of 4 units (screen 60..140 each way) under a group clipped to the 2 x 2 units
  // left of the centre (screen x 60..100, y 80..120); beside it an unclipped blue square.
  Node& group = root_.CreateChild("group");
  group.SetClip(ClipRect{{-1.0f, 0.0f}, {2.0f, 2.0f}});
  Node& red = group.CreateChild("red");
  red.SetSprite("red");
  red.SetScale({4, 4, 1});
  AddSprite("blue", {3.5f, 3.5f});
  Draw();
  ExpectPixel(70, 100, kRed);
  ExpectPixel(130, 100, kBackdrop);  // right of the clip
  ExpectPixel(70, 70, kBackdrop);    // above it
  ExpectPixel(170, 30, kBlue);       // the unclipped sprite after it draws in full

  // An inner clip replaces the outer one; a clip off the content area shows nothing.
  red.SetClip(ClipRect{{0.0f, 0.0f}, {0.5f, 0.5f}});
  Draw();
  ExpectPixel(100, 100, kRed);
  ExpectPixel(70, 100, kBackdrop);
  red.SetClip(ClipRect{{0.0f, 40.0f}, {1.0f, 1.0f}});
  Draw();
  ExpectPixel(100, 100, kBackdrop);
  ExpectPixel(170, 30, kBlue);
}

struct OpacityCase {
  const char* name;
  float parentOpacity;
  float opacity;
  std::uint8_t tintAlpha;
  float shown;  // the share of red over the backdrop
};

TEST_F(NodeRendererTest, OpacityOfNodeAncestorsAndTintBlendsOverWhatIsBelow) {
  const OpacityCase cases[] = {
      {"opaque", 1.0f, 1.0f, 255, 1.0f},           {"own opacity", 1.0f, 0.5f, 255, 0.5f},
      {"parent's opacity", 0.5f, 1.0f, 255, 0.5f}, {"both multiply", 0.5f, 0.5f, 255, 0.25f},
      {"tint alpha", 1.0f, 1.0f, 128, 0.5f},       {"invisible", 1.0f, 0.0f, 255, 0.0f},
  };
  for (const OpacityCase& c : cases) {
    SCOPED_TRACE(c.name);
    root_.DestroyChildren();
    Node& parent = root_.CreateChild("parent");
    parent.SetOpacity(c.parentOpacity);
    Node& sprite = parent.CreateChild("red");
    sprite.SetSprite("red");
    sprite.SetOpacity(c.opacity);
    sprite.SetTint(Color{255, 255, 255, c.tintAlpha});
    Draw();
    const auto mix = [&](std::uint8_t top, std::uint8_t below) {
      return static_cast<std::uint8_t>(top * c.shown + below * (1.0f - c.shown) + 0.5f);
    };
    ExpectPixel(100, 100, {mix(255, kBackdrop.r), mix(0, kBackdrop.g), mix(0, kBackdrop.b), 255},
                6);
  }
}

TEST_F(NodeRendererTest, TintMultipliesTheSpritesColour) {
  AddSprite("white", {-2, 0}).SetTint(Color{0, 255, 0, 255});
  AddSprite("white", {2, 0}).SetTint(Color{255, 128, 0, 255});
  AddSprite("white", {0, 2});
  Draw();
  ExpectPixel(60, 100, kGreen);
  ExpectPixel(140, 100, {255, 128, 0, 255});
  ExpectPixel(100, 60, kWhite);
}

TEST_F(NodeRendererTest, HigherSortingOrderDrawsOnTopAndEqualOrdersKeepTreeOrder) {
  // Left: blue comes first in the tree but has the higher order.
  AddSprite("blue", {-2, 0}, 1);
  AddSprite("red", {-2, 0}, 0);
  // Middle: equal orders, the later sibling wins.
  AddSprite("red", {0, 0}, 0);
  AddSprite("blue", {0, 0}, 0);
  // Right: a child of an early node still climbs over a later sibling by its order.
  Node& group = root_.CreateChild("group");
  Node& child = group.CreateChild("child");
  child.SetSprite("blue");
  child.SetPosition({2, 0, 0});
  child.SetSortingOrder(5);
  AddSprite("red", {2, 0}, 4);
  Draw();
  ExpectPixel(60, 100, kBlue);
  ExpectPixel(100, 100, kBlue);
  ExpectPixel(140, 100, kBlue);
}

struct TurnCase {
  const char* name;
  float degrees;
  Vec2 scale;
  bool upright;         // probe above and below the centre, else left and right of it
  Color first, second;  // what the probes 5 px before and after the centre see
};

TEST_F(NodeRendererTest, TurnsCounterClockwiseAboutTheCentreAndMirrors) {
  // "halves": yellow on the left, cyan on the right.
  const TurnCase cases[] = {
      {"unturned", 0, {1, 1}, false, kYellow, kCyan},
      {"mirrored", 0, {-1, 1}, false, kCyan, kYellow},
      {"half turn", 180, {1, 1}, false, kCyan, kYellow},
      {"quarter turn: the left side goes down", 90, {1, 1}, true, kCyan, kYellow},
      {"quarter turn back", -90, {1, 1}, true, kYellow, kCyan},
      {"mirrored, then turned", 90, {-1, 1}, true, kYellow, kCyan},
      {"upside down keeps left and right", 0, {1, -1}, false, kYellow, kCyan},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    root_.DestroyChildren();
    Node& node = AddSprite("halves", {0, 0});
    node.SetRotation(c.degrees);
    node.SetScale({c.scale.x, c.scale.y, 1});
    Draw();
    if (c.upright) {
      ExpectPixel(100, 95, c.first);
      ExpectPixel(100, 105, c.second);
    } else {
      ExpectPixel(95, 100, c.first);
      ExpectPixel(105, 100, c.second);
    }
  }
}

TEST_F(NodeRendererTest, ALongSpriteTurnedAQuarterStandsUpright) {
  Node& bar = AddSprite("bar", {0, 0});  // 32 x 8 picture: 40 x 10 on screen
  Draw();
  ExpectPixel(115, 100, kGreen);
  ExpectPixel(100, 92, kBackdrop);
  bar.SetRotation(90);
  Draw();
  ExpectPixel(100, 85, kGreen);
  ExpectPixel(115, 100, kBackdrop);
}

TEST_F(NodeRendererTest, DrawsTheShearOfATurnedChildUnderAnUnevenlyScaledParent) {
  Node& parent = root_.CreateChild("parent");
  parent.SetScale({2, 1, 1});
  Node& child = parent.CreateChild("red");
  child.SetSprite("red");
  child.SetRotation(45);
  Draw();
  // A 20 px square turned 45 degrees and stretched twice as wide: a rhombus reaching 28 px left
  // and right of the centre and 14 px up and down.
  ExpectPixel(122, 100, kRed);
  ExpectPixel(78, 100, kRed);
  ExpectPixel(100, 89, kRed);
  ExpectPixel(100, 111, kRed);
  ExpectPixel(116, 90, kBackdrop);
  ExpectPixel(84, 110, kBackdrop);
  ExpectPixel(132, 100, kBackdrop);
}

TEST_F(NodeRendererTest, InactiveSubtreesAndUnknownSpritesDrawNothingAndUnknownKeysLogOnce) {
  Node& hidden = root_.CreateChild("hidden");
  hidden.SetActive(false);
  hidden.CreateChild("red").SetSprite("red");
  AddSprite("no_such_sprite", {0, 0});
  Draw();
  Draw();
  ExpectPixel(100, 100, kBackdrop);
  int unknown = 0;
  for (const auto& entry : logLines_.entries()) {
    unknown += entry.line.find("\"no_such_sprite\"") != std::string::npos;
  }
  EXPECT_EQ(unknown, 1);
}

// A damaged or missing picture is named in the log once, when the art is loaded, and drawn as
// a magenta checkerboard of its listed size rather than not at all.
TEST_F(NodeRendererTest, AListedPictureThatCannotBeReadIsNamedAndDrawnAsAPlaceholder) {
  const std::filesystem::path damaged = art_.path() / "blue.png";
  std::filesystem::resize_file(damaged, std::filesystem::file_size(damaged) / 2);
  logLines_.Clear();
  Open(200, 200, {200.0f, 200.0f});
  AddSprite("missing", {-1, 0});  // listed, but its file is not there
  AddSprite("blue", {1, 0});
  Draw();
  Draw();
  constexpr Color kMagenta{255, 0, 255, 255};
  ExpectPixel(80, 100, kMagenta);
  ExpectPixel(120, 100, kMagenta);
  for (const char* file : {"missing.png", "blue.png"}) {
    int lines = 0;
    for (const auto& entry : logLines_.entries()) {
      lines +=
          entry.level == LogLevel::Error &&
          entry.line.find((art_.path() / file).string() + " cannot be read") != std::string::npos;
    }
    EXPECT_EQ(lines, 1) << file;
  }
}

TEST_F(NodeRendererTest, ASkinDrawsItsOwnPictureWhereTheArtHasOneAndTheKeysOtherwise) {
  struct SkinCase {
    const char* variant;
    Color shown;
  };
  for (const SkinCase& c : {SkinCase{"cold", kBlue}, SkinCase{"warm", kRed}, SkinCase{"", kRed}}) {
    SCOPED_TRACE(c.variant);
    root_.DestroyChildren();
    AddSprite("red", {0, 0}).sprite()->variant = c.variant;
    Draw();
    ExpectPixel(100, 100, c.shown);
  }
  for (const auto& entry : logLines_.entries()) {
    EXPECT_EQ(entry.line.find("red@"), std::string::npos) << entry.line;
  }
}

// Pixels in the box around (cx, cy) that differ clearly from the backdrop.
int InkIn(const PixelImage& image, int cx, int cy, int half) {
  int ink = 0;
  for (int y = cy - half; y <= cy + half; ++y) {
    for (int x = cx - half; x <= cx + half; ++x) {
      const Color c = image.at(x, y);
      ink +=
          std::abs(c.r - kBackdrop.r) + std::abs(c.g - kBackdrop.g) + std::abs(c.b - kBackdrop.b) >
          90;
    }
  }
  return ink;
}

TEST_F(NodeRendererTest, TextLabelsDrawCentredInTheirColour) {
  Node& label = root_.CreateChild("label");
  label.SetPosition({-2, 2, 0});
  label.SetLabel({"Hi", 16, Color{255, 0, 0, 255}});  // 16 picture px: 20 px tall on screen
  Draw();
  EXPECT_GT(InkIn(image_, 60, 60, 14), 20);
  EXPECT_EQ(InkIn(image_, 140, 140, 30), 0);
  int reddest = 0;
  for (int y = 46; y <= 74; ++y) {
    for (int x = 46; x <= 74; ++x) {
      const Color c = image_.at(x, y);
      if (c.r > reddest) reddest = c.r;
      EXPECT_LT(c.g, 60) << "a red label has no green at (" << x << ", " << y << ")";
    }
  }
  EXPECT_GT(reddest, 200);
}

// How many columns hold ink in the rows within `half` of `cy`.
int InkColumns(const PixelImage& image, int cy, int half) {
  int columns = 0;
  for (int x = 0; x < image.width; ++x) {
    bool ink = false;
    for (int y = cy - half; y <= cy + half && !ink; ++y) ink = InkIn(image, x, y, 0) > 0;
    columns += ink;
  }
  return columns;
}

// The text renderer keeps strings across frames; a label whose text changes must show the new
// text, and going back shows the first text as it was.
TEST_F(NodeRendererTest, AChangedLabelShowsItsNewTextAndAnEarlierTextAgainTheSame) {
  Node& label = root_.CreateChild("label");
  label.SetLabel({"1", 16, kWhite});
  Draw();
  const PixelImage first = image_;
  const int narrow = InkColumns(image_, 100, 10);
  label.SetLabel({"1111", 16, kWhite});
  Draw();
  const int wide = InkColumns(image_, 100, 10);
  EXPECT_GT(narrow, 0);
  EXPECT_GT(wide, 3 * narrow);
  label.SetLabel({"1", 16, kWhite});
  Draw();
  EXPECT_EQ(image_.pixels, first.pixels);
}

// What a frame did is counted as it was drawn: what shows, its fill within the content area, and
// a text only on the frame it is rasterised.
TEST_F(NodeRendererTest, CountsTheDrawsFillAndTextsOfEachFrame) {
  AddSprite("red", {0, 0});                  // 20 x 20 screen pixels
  AddSprite("blue", {5, 0});                 // half of it beyond the content area's right edge
  AddSprite("white", {0, 0}).SetOpacity(0);  // shows nothing
  AddSprite("bar", {100, 0});                // far off screen
  Node& label = root_.CreateChild("label");
  label.SetLabel({"Hi", 16, kWhite});
  label.SetPosition({-3, 3, 0});
  Draw();
  EXPECT_EQ(work_.draws, 3);
  EXPECT_GT(work_.filledPixels, 600);
  EXPECT_EQ(work_.textsRendered, 1);
  label.SetActive(false);
  Draw();
  EXPECT_EQ(work_.draws, 2);
  EXPECT_EQ(work_.filledPixels, 600);
  EXPECT_EQ(work_.textsRendered, 0);
}

// A large opaque picture is drawn without blending while it shows at full opacity; fading it
// must still show what is below.
TEST_F(NodeRendererTest, AnOpaquePictureCoversWhatIsBelowAndFadesLikeAnyOther) {
  renderer_.reset();
  atlas_ = std::make_unique<SpriteAtlas>(window_->renderer(), art_.path(), log_,
                                         AtlasOptions{.onDemandTexels = std::int64_t{16} * 16});
  renderer_ = std::make_unique<NodeRenderer>(*window_, *atlas_, *text_);
  AddSprite("blue", {0, 0}, 0);
  Node& red = AddSprite("red", {0, 0}, 1);
  Draw();
  ASSERT_TRUE(atlas_->Find("red")->opaque);
  ExpectPixel(100, 100, kRed);
  red.SetOpacity(0.5f);
  Draw();
  ExpectPixel(100, 100, Color{128, 0, 127, 255});
  red.SetOpacity(1.0f);
  Draw();
  ExpectPixel(100, 100, kRed);
}

TEST_F(NodeRendererTest, ScreenshotsAreThePixelsAsDrawn) {
  AddSprite("blue", {0, 0});
  window_->BeginFrame();
  renderer_->Draw(root_, {{0, 0}, 5}, kUnitsPerSpritePixel);
  const std::filesystem::path file = art_.path() / "shot.png";
  window_->SaveScreenshot(file);
  SDL_Surface* shot = IMG_Load(file.string().c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(shot);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 200);
  EXPECT_EQ(rgba->h, 200);
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  const auto channel = [&](int x, int y, int c) { return pixels[y * rgba->pitch + x * 4 + c]; };
  EXPECT_EQ(channel(100, 100, 2), 255);  // blue in the middle
  EXPECT_EQ(channel(5, 5, 2), kBackdrop.b);
  SDL_FreeSurface(rgba);
}

}  // namespace
}  // namespace sf::testing
