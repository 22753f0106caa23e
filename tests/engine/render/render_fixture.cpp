/*
 * Builds the art folder, the hidden window and the renderers a test draws with, and turns a drawn
 * frame into pixel checks. SetUp writes the art and then calls Open. Draw reads the frame into
 * image_, which ExpectPixel and SaveFailedFrame work on, so a check after several draws sees the
 * last one. draws_ and savedDraw_ together keep a frame from being saved twice.
 */
#include "tests/engine/render/render_fixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace sf::testing {
namespace {

constexpr const char* kManifest = R"({
  "pixels_per_cell": 16,
  "sprites": [
    {"name": "red", "width": 16, "height": 16},
    {"name": "blue", "width": 16, "height": 16},
    {"name": "white", "width": 16, "height": 16},
    {"name": "bar", "width": 32, "height": 8},
    {"name": "halves", "width": 16, "height": 16},
    {"name": "missing", "width": 16, "height": 16}
  ],
  "aliases": {"red@cold": "blue"}
})";

std::uint32_t Pixel(const SDL_PixelFormat* format, Color c) {
  return SDL_MapRGBA(format, c.r, c.g, c.b, c.a);
}

}  // namespace

void WriteSprite(const std::filesystem::path& file, int width, int height, Color left, Color right,
                 int split) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) throw std::runtime_error(SDL_GetError());
  SDL_Rect leftPart{0, 0, split, height};
  // A split equal to the width leaves this part empty, so the picture has one colour, as with 16
  // of 16 for red.png; a split of 0 empties the left part instead.
  SDL_Rect rightPart{split, 0, width - split, height};
  SDL_FillRect(surface, &leftPart, Pixel(surface->format, left));
  SDL_FillRect(surface, &rightPart, Pixel(surface->format, right));
  const int saved = IMG_SavePNG(surface, file.string().c_str());
  // Freed before the result is looked at, so that a failed save does not leak the surface.
  SDL_FreeSurface(surface);
  if (saved != 0) throw std::runtime_error(SDL_GetError());
}

void RenderFixture::SetUp() {
  // No display needed: the dummy driver and the software renderer read back exactly. (The
  // offscreen driver would do too, but it loads EGL, whose libraries leak at exit.)
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  log_.AddSink(logLines_);
  // The art has to be on disk before Open, which builds the atlas from this folder.
  art_.Write("manifest.json", kManifest);
  WriteSprite(art_.path() / "red.png", 16, 16, kRed, kRed, 16);
  WriteSprite(art_.path() / "blue.png", 16, 16, kBlue, kBlue, 16);
  WriteSprite(art_.path() / "white.png", 16, 16, kWhite, kWhite, 16);
  WriteSprite(art_.path() / "bar.png", 32, 8, kGreen, kGreen, 32);
  WriteSprite(art_.path() / "halves.png", 16, 16, kYellow, kCyan, 8);
  Open(200, 200, {200.0f, 200.0f});
}

void RenderFixture::Open(int width, int height, Vec2 contentSize) {
  // The reverse of the order they are built in below: the node renderer was given the other three,
  // and the atlas and the text renderer were made on the window's SDL renderer, so the window goes
  // last. On the first call all four are empty and the resets do nothing.
  renderer_.reset();
  text_.reset();
  atlas_.reset();
  window_.reset();
  WindowOptions options;
  options.width = width;
  options.height = height;
  options.contentSize = contentSize;
  options.hidden = true;
  options.vsync = false;
  options.renderDriver = "software";
  options.backdrop = kBackdrop;
  window_ = std::make_unique<Window>(options);
  atlas_ = std::make_unique<SpriteAtlas>(window_->renderer(), art_.path(), log_);
  text_ = std::make_unique<TextRenderer>(window_->renderer(), TextRenderer::kDefaultFont, log_);
  renderer_ = std::make_unique<NodeRenderer>(*window_, *atlas_, *text_);
}

void RenderFixture::TearDown() {
  // Catches failures of checks other than ExpectPixel, which saves the frame itself.
  if (HasFailure()) SaveFailedFrame();
  renderer_.reset();
  text_.reset();
  atlas_.reset();
  window_.reset();
}

Node& RenderFixture::AddSprite(const std::string& key, Vec2 position, int order) {
  Node& node = root_.CreateChild(key);
  node.SetSprite(key);
  node.SetPosition({position.x, position.y, 0.0f});
  node.SetSortingOrder(order);
  return node;
}

const PixelImage& RenderFixture::Draw(const Camera2D& camera) {
  window_->BeginFrame();
  renderer_->Draw(root_, camera, kUnitsPerSpritePixel);
  // Read before presenting, because SDL does not promise the back buffer's contents afterwards.
  image_ = window_->ReadPixels();
  ++draws_;
  work_ = renderer_->EndFrame();
  window_->Present();
  return image_;
}

void RenderFixture::SaveFailedFrame() {
  // A width of 0 means no frame has been read yet. Two failed pixels after the third draw,
  // followed by TearDown, leave one file, ending in ".3.png".
  if (image_.width == 0 || savedDraw_ == draws_) return;
  savedDraw_ = draws_;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string file = std::string(test->test_suite_name()) + "." + test->name() + "." +
                           std::to_string(draws_) + ".png";
  image_.SavePng(file);
  std::cerr << "the frame is saved as " << std::filesystem::absolute(file).string() << "\n";
}

void RenderFixture::ExpectPixel(int x, int y, Color expected, int tolerance) {
  const Color actual = image_.at(x, y);
  const auto near = [tolerance](std::uint8_t a, std::uint8_t b) {
    // Both bytes widen to int before the subtraction, so 3 - 10 is -7 and does not wrap to 249.
    return std::abs(a - b) <= tolerance;
  };
  // Alpha is not compared. With the default tolerance of 8, a channel of 247 passes for 255 and
  // 246 does not.
  const bool matches =
      near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b);
  if (!matches) SaveFailedFrame();
  EXPECT_TRUE(matches) << "pixel (" << x << ", " << y << ") is (" << int{actual.r} << ", "
                       << int{actual.g} << ", " << int{actual.b} << "), expected ("
                       << int{expected.r} << ", " << int{expected.g} << ", " << int{expected.b}
                       << ") within " << tolerance;
}

}  // namespace sf::testing
