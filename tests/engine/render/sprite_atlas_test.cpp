#include "engine/render/sprite_atlas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/data_error.h"
#include "engine/render/platform_error.h"
#include "tests/engine/render/render_fixture.h"

namespace sf::testing {
namespace {

struct ManifestCase {
  const char* name;
  const char* text;  // null: no manifest at all
  const char* complaint;
};

TEST(SpriteAtlasTest, ABadManifestIsADataErrorSayingWhatIsWrong) {
  const ManifestCase cases[] = {
      {"missing", nullptr, "cannot open"},
      {"not JSON", "{\"pixels_per_cell\": 128, ", "not JSON"},
      {"not an object", "[1, 2]", "not an object"},
      {"no scale", R"({"sprites": []})", "pixels_per_cell"},
      {"scale of 0", R"({"pixels_per_cell": 0, "sprites": []})", "pixels_per_cell"},
      {"scale as text", R"({"pixels_per_cell": "128", "sprites": []})", "pixels_per_cell"},
      {"no sprite list", R"({"pixels_per_cell": 128})", "\"sprites\""},
      {"nameless sprite", R"({"pixels_per_cell": 128, "sprites": [{"width": 1}]})", "sprite 0"},
      {"name reaching out of the folder",
       R"({"pixels_per_cell": 128, "sprites": [{"name": "a"}, {"name": "../../etc/x"}]})",
       "sprite 1"},
      {"hidden name", R"({"pixels_per_cell": 128, "sprites": [{"name": ".x"}]})", "sprite 0"},
      {"aliases as a list", R"({"pixels_per_cell": 128, "sprites": [], "aliases": []})",
       "\"aliases\""},
      {"alias to a number",
       R"({"pixels_per_cell": 128, "sprites": [{"name": "a"}], "aliases": {"b/x": 1}})", "\"b/x\""},
      {"alias to no sprite",
       R"({"pixels_per_cell": 128, "sprites": [{"name": "a"}], "aliases": {"b/x": "b"}})",
       "\"b\", which is not a sprite"},
      {"alias reaching out of the folder",
       R"({"pixels_per_cell": 128, "sprites": [{"name": "a"}], "aliases": {"b": "../a"}})",
       "\"../a\", which is not a sprite"},
      {"alias over a sprite",
       R"({"pixels_per_cell": 128, "sprites": [{"name": "a"}, {"name": "b"}], "aliases": {"b": "a"}})",
       "also a sprite"},
  };
  Log log;
  for (const ManifestCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder art;
    if (c.text != nullptr) art.Write("manifest.json", c.text);
    try {
      SpriteAtlas atlas(nullptr, art.path(), log);
      ADD_FAILURE() << "no error";
    } catch (const DataError& error) {
      EXPECT_EQ(error.source(), (art.path() / "manifest.json").string());
      EXPECT_NE(error.detail().find(c.complaint), std::string::npos) << error.detail();
    }
  }
}

TEST(SpriteAtlasTest, ListsTheManifestsSpritesAndItsScale) {
  TempFolder art;
  art.Write(
      "manifest.json",
      R"({"pixels_per_cell": 128, "sprites": [{"name": "candy_red", "width": 128, "height": 128}]})");
  Log log;
  const SpriteAtlas atlas(nullptr, art.path(), log);
  EXPECT_EQ(atlas.pixelsPerCell(), 128);
  EXPECT_TRUE(atlas.Lists("candy_red"));
  EXPECT_FALSE(atlas.Lists("candy_blue"));
}

using SpriteAtlasAliasTest = RenderFixture;

// An alias key may hold any characters (it is never a path); it shares its sprite's texture.
TEST_F(SpriteAtlasAliasTest, AnAliasShowsItsSpriteAndOnlyListedNamesAreLoaded) {
  art_.Write("manifest.json", R"({
    "pixels_per_cell": 16,
    "sprites": [{"name": "red", "width": 16, "height": 16}],
    "aliases": {"red_thing/animation": "red", "../red": "red"}
  })");
  Open(200, 200, {200.0f, 200.0f});
  const Texture* red = atlas_->Find("red");
  ASSERT_NE(red, nullptr);
  EXPECT_TRUE(atlas_->Lists("red_thing/animation"));
  EXPECT_EQ(atlas_->Find("red_thing/animation"), red);
  EXPECT_EQ(atlas_->Find("../red"), red);
  EXPECT_FALSE(atlas_->Lists("red_thing/other"));
  EXPECT_EQ(atlas_->Find("red_thing/other"), nullptr);
  EXPECT_TRUE(logLines_.Contains(R"(sprite "red_thing/other" is not in the art; it is not drawn)"));
}

using SpriteAtlasPageTest = RenderFixture;

// Linear filtering at a picture's border reads a texel beyond it. On a shared page that texel
// is in the gutter, which must repeat the picture's edge (as a texture of its own clamps to its
// edge), never show a neighbour or the empty page. The test copies each picture with its gutter
// unscaled to the screen and compares the frame with the picture's edge pixels.
TEST_F(SpriteAtlasPageTest, EachPictureOnAPageIsFramedByCopiesOfItsEdges) {
  EXPECT_EQ(atlas_->textureCount(), 1u);  // the fixture's sprites share one page
  const int gutter = SpriteAtlas::kGutter;
  for (const char* key : {"halves", "red", "blue", "white", "bar"}) {
    SCOPED_TRACE(key);
    const Texture* picture = atlas_->Find(key);
    ASSERT_NE(picture, nullptr);
    const SDL_Rect framed{picture->x - gutter, picture->y - gutter, picture->width + 2 * gutter,
                          picture->height + 2 * gutter};
    const SDL_Rect target{10, 10, framed.w, framed.h};
    window_->BeginFrame();
    SDL_SetTextureColorMod(picture->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture->texture, 255);
    SDL_RenderCopy(window_->renderer(), picture->texture, &framed, &target);
    image_ = window_->ReadPixels();
    window_->Present();
    int wrong = 0;
    for (int y = 0; y < framed.h; ++y) {
      for (int x = 0; x < framed.w; ++x) {
        const int edgeX = std::clamp(x - gutter, 0, picture->width - 1) + gutter;
        const int edgeY = std::clamp(y - gutter, 0, picture->height - 1) + gutter;
        wrong += !(image_.at(10 + x, 10 + y) == image_.at(10 + edgeX, 10 + edgeY));
      }
    }
    EXPECT_EQ(wrong, 0) << "pixels of the gutter that are not the picture's edge";
  }
}

// With pages too small for two sprites, each sprite takes a page of its own, and "bar" (wider
// than a page) a texture of its own; they draw the same as from one shared page.
TEST_F(SpriteAtlasPageTest, SpritesOnSmallPagesOrTooLargeForOneDrawTheSame) {
  atlas_.reset();
  renderer_.reset();
  atlas_ = std::make_unique<SpriteAtlas>(window_->renderer(), art_.path(), log_,
                                         AtlasOptions{.pageSide = 24});
  renderer_ = std::make_unique<NodeRenderer>(*window_, *atlas_, *text_);
  // four 16 x 16 sprites, the placeholder of "missing" and the 32 x 8 bar
  EXPECT_EQ(atlas_->textureCount(), 6u);
  AddSprite("halves", {-2, 2});
  AddSprite("bar", {2, 2});
  Node& turned = AddSprite("halves", {0, -2});
  turned.SetRotation(90);
  Draw();
  ExpectPixel(55, 60, kYellow);
  ExpectPixel(65, 60, kCyan);
  ExpectPixel(140, 60, kGreen);
  ExpectPixel(100, 135, kCyan);  // the left side turned down
  ExpectPixel(100, 145, kYellow);
}

// Pages are laid out from the PNG headers; a picture in another format SDL_image reads (here a
// BMP under the .png name) is decoded up front for its size and still drawn.
TEST_F(SpriteAtlasPageTest, APictureWithoutAPngHeaderIsDecodedForItsSize) {
  SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ABGR8888);
  ASSERT_NE(red, nullptr);
  SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
  ASSERT_EQ(SDL_SaveBMP(red, (art_.path() / "red.png").string().c_str()), 0);
  SDL_FreeSurface(red);
  atlas_.reset();
  renderer_.reset();
  atlas_ = std::make_unique<SpriteAtlas>(window_->renderer(), art_.path(), log_);
  renderer_ = std::make_unique<NodeRenderer>(*window_, *atlas_, *text_);
  const Texture* picture = atlas_->Find("red");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 16);
  AddSprite("red", {0, 0});
  Draw();
  ExpectPixel(100, 100, kRed);
}

}  // namespace
}  // namespace sf::testing
