#include "engine/render/sprite_atlas.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/data_error.h"
#include "engine/render/platform_error.h"
#include "engine/render/text_renderer.h"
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
       R"({"pixels_per_cell": 128, "sprites": [{"name": "a"}], "aliases": {"b/x": 1}})",
       "\"b/x\""},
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

using TextRendererTest = RenderFixture;

TEST_F(TextRendererTest, ForgetsStringsThatAreNoLongerDrawn) {
  ASSERT_NE(text_->Render("kept", 20), nullptr);
  ASSERT_NE(text_->Render("dropped", 20), nullptr);
  EXPECT_EQ(text_->Render("", 20), nullptr);
  for (std::int64_t frame = 0; frame <= TextRenderer::kKeepFrames; ++frame) {
    EXPECT_NE(text_->Render("kept", 20), nullptr);
    text_->EndFrame();
  }
  EXPECT_EQ(text_->cachedCount(), 1u);
  // A size far beyond what is rasterised is clamped, not allocated.
  const Texture* huge = text_->Render("kept", 1'000'000);
  ASSERT_NE(huge, nullptr);
  EXPECT_LE(huge->height, 2 * TextRenderer::kMaxPixelSize);
}

TEST(TextRendererOpenTest, AMissingFontIsAPlatformErrorNamingIt) {
  Log log;
  try {
    TextRenderer text(nullptr, "/no/such/font.ttf", log);
    ADD_FAILURE() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find("/no/such/font.ttf"), std::string::npos);
  }
}

}  // namespace
}  // namespace sf::testing
