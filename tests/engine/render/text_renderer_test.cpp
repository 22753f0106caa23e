#include "engine/render/text_renderer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/platform_error.h"
#include "tests/engine/render/render_fixture.h"

namespace sf::testing {
namespace {

using TextRendererTest = RenderFixture;

TEST_F(TextRendererTest, KeepsTheMostRecentlyDrawnStringsWithinItsLimit) {
  TextRenderer text(window_->renderer(), TextRenderer::kDefaultFont, log_, {.strings = 3});
  EXPECT_EQ(text.Render("", 20), nullptr);
  for (const char* s : {"a", "b", "c"}) ASSERT_NE(text.Render(s, 20), nullptr);
  text.EndFrame();
  EXPECT_EQ(text.cachedCount(), 3u);
  // "a" is drawn again, so "b" is now the least recently drawn.
  const Texture* a = text.Render("a", 20);
  ASSERT_NE(text.Render("d", 20), nullptr);
  EXPECT_EQ(text.cachedCount(), 4u);  // nothing is given up before the frame ends
  EXPECT_NE(a->texture, nullptr);
  text.EndFrame();
  EXPECT_EQ(text.cachedCount(), 3u);
  EXPECT_FALSE(text.IsCached("b", 20));
  for (const char* s : {"a", "c", "d"}) EXPECT_TRUE(text.IsCached(s, 20)) << s;
  // The same text at another size is another string.
  EXPECT_FALSE(text.IsCached("a", 21));
  // A counting score keeps the cache at its limit.
  for (int score = 0; score < 50; ++score) {
    ASSERT_NE(text.Render(std::to_string(score), 20), nullptr);
    text.EndFrame();
  }
  EXPECT_EQ(text.cachedCount(), 3u);
  EXPECT_TRUE(text.IsCached("49", 20));
}

TEST_F(TextRendererTest, GivesUpTheOldestStringsBeyondItsPixelBudget) {
  const Texture* measured = text_->Render("budget", 30);
  ASSERT_NE(measured, nullptr);
  const std::int64_t one = std::int64_t{measured->width} * measured->height;
  TextRenderer text(window_->renderer(), TextRenderer::kDefaultFont, log_, {.texels = one * 3 / 2});
  ASSERT_NE(text.Render("budget", 30), nullptr);
  text.EndFrame();
  EXPECT_TRUE(text.IsCached("budget", 30));
  ASSERT_NE(text.Render("budgets", 30), nullptr);
  text.EndFrame();
  EXPECT_FALSE(text.IsCached("budget", 30));
  EXPECT_TRUE(text.IsCached("budgets", 30));
}

TEST_F(TextRendererTest, KeepsAFewFontSizesAndClampsHugeOnes) {
  TextRenderer text(window_->renderer(), TextRenderer::kDefaultFont, log_, {.fonts = 3});
  // A label being scaled asks for a new size every frame.
  for (int size = 10; size < 40; ++size) {
    ASSERT_NE(text.Render("grow", size), nullptr);
    text.EndFrame();
    EXPECT_LE(text.fontCount(), 3u);
  }
  // A size far beyond what is rasterised is clamped, not allocated.
  const Texture* huge = text.Render("grow", 1'000'000);
  ASSERT_NE(huge, nullptr);
  EXPECT_LE(huge->height, 2 * TextRenderer::kMaxPixelSize);
  EXPECT_TRUE(text.IsCached("grow", TextRenderer::kMaxPixelSize));
}

struct FontFileCase {
  const char* name;
  const char* contents;  // null: no file at all
};

TEST(TextRendererOpenTest, AMissingOrBrokenFontIsAPlatformErrorNamingIt) {
  const FontFileCase cases[] = {{"missing", nullptr}, {"not a font", "just text"}};
  Log log;
  for (const FontFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "font.ttf";
    if (c.contents != nullptr) folder.Write("font.ttf", c.contents);
    try {
      TextRenderer text(nullptr, file, log);
      ADD_FAILURE() << "no error";
    } catch (const PlatformError& error) {
      EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace sf::testing
