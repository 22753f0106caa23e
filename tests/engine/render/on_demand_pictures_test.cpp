// The atlas's on-demand pictures through the node renderer: here every fixture sprite of 16 x 16
// pixels or more is on demand and kept three frames after it was last drawn or wanted.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/engine/render/render_fixture.h"

namespace sf::testing {
namespace {

constexpr std::int64_t kKeepFrames = 3;
// The placeholder of "missing", which has no file, is the one page; every other sprite is on
// demand.
constexpr std::size_t kPages = 1;

class OnDemandPicturesTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    Reopen();
  }
  void Reopen() {
    renderer_.reset();
    atlas_ = std::make_unique<SpriteAtlas>(
        window_->renderer(), art_.path(), log_,
        AtlasOptions{.onDemandTexels = std::int64_t{16} * 16, .keepFrames = kKeepFrames});
    renderer_ = std::make_unique<NodeRenderer>(*window_, *atlas_, *text_);
  }
  // Draws until `done` holds, at most two seconds: a prefetched picture is decoded on a thread.
  template <class Done>
  bool DrawUntil(Done done) {
    for (int frame = 0; frame < 200 && !done(); ++frame) {
      Draw();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }
  [[nodiscard]] int PlaceholderErrors() const {
    int count = 0;
    for (const auto& entry : logLines_.entries()) {
      count += entry.line.find("red.png cannot be read") != std::string::npos;
    }
    return count;
  }
};

TEST_F(OnDemandPicturesTest, APictureIsATextureOnlyWhileItIsDrawnAndComesBackTheSame) {
  EXPECT_EQ(atlas_->textureCount(), kPages);
  Node& red = AddSprite("red", {0, 0});
  Draw();
  ExpectPixel(100, 100, kRed);
  EXPECT_EQ(atlas_->textureCount(), kPages + 1);

  red.SetActive(false);
  for (std::int64_t frame = 0; frame < kKeepFrames; ++frame) Draw();
  EXPECT_EQ(atlas_->textureCount(), kPages);

  red.SetActive(true);
  Draw();
  ExpectPixel(100, 100, kRed);
  EXPECT_EQ(atlas_->textureCount(), kPages + 1);
}

// A picture of at least `largeTexels` pixels goes sooner than a smaller one; red is 16 x 16.
TEST_F(OnDemandPicturesTest, ALargePictureIsGivenUpSoonerThanASmallOne) {
  struct Case {
    std::int64_t largeTexels;
    std::int64_t keptFrames;
  };
  for (const Case& kept : {Case{16 * 16, 1}, Case{16 * 16 + 1, kKeepFrames}}) {
    SCOPED_TRACE(kept.largeTexels);
    root_.DestroyChildren();
    renderer_.reset();
    atlas_ = std::make_unique<SpriteAtlas>(window_->renderer(), art_.path(), log_,
                                           AtlasOptions{.onDemandTexels = std::int64_t{16} * 16,
                                                        .keepFrames = kKeepFrames,
                                                        .largeTexels = kept.largeTexels,
                                                        .keepLargeFrames = 1});
    renderer_ = std::make_unique<NodeRenderer>(*window_, *atlas_, *text_);
    AddSprite("red", {0, 0});
    Draw();
    root_.DestroyChildren();
    for (std::int64_t frame = 1; frame < kept.keptFrames; ++frame) Draw();
    EXPECT_EQ(atlas_->textureCount(), kPages + 1) << "given up too soon";
    Draw();
    EXPECT_EQ(atlas_->textureCount(), kPages) << "kept too long";
  }
}

// The screen shows 5 units above and below the middle: "blue" at 8 units is just off it (made
// ready ahead, not drawn), "white" at 40 units far off (left alone).
TEST_F(OnDemandPicturesTest, OnlyWhatShowsIsDrawnAndWhatIsNearIsMadeReadyAhead) {
  Node& blue = AddSprite("blue", {0, 8});
  AddSprite("white", {0, 40});
  Draw();
  EXPECT_TRUE(DrawUntil([&] { return atlas_->textureCount() == kPages + 1; }))
      << "the picture just off the screen was not made ready";
  for (int y = 0; y < 200; y += 10) ExpectPixel(100, y, kBackdrop);

  blue.SetPosition({0, 0, 0});
  Draw();
  ExpectPixel(100, 100, kBlue);
  EXPECT_EQ(atlas_->textureCount(), kPages + 1) << "the far picture was made";
}

// A file whose header is fine but whose pixels are not: the placeholder shows in its place,
// and its file is logged once however often it is made again.
TEST_F(OnDemandPicturesTest, AnUnreadablePictureShowsThePlaceholderAndIsLoggedOnce) {
  std::string png = ReadFile(art_.path() / "red.png");
  png.resize(40);  // the signature and the header chunk, then nothing
  art_.Write("red.png", png);
  Reopen();
  Node& red = AddSprite("red", {0, 0});
  Draw();
  ExpectPixel(95, 95, {255, 0, 255, 255});  // the checkerboard's magenta square
  red.SetActive(false);
  for (std::int64_t frame = 0; frame < kKeepFrames; ++frame) Draw();
  red.SetActive(true);
  Draw();
  ExpectPixel(95, 95, {255, 0, 255, 255});
  EXPECT_EQ(PlaceholderErrors(), 1);
}

}  // namespace
}  // namespace sf::testing
