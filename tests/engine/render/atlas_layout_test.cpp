#include "engine/render/atlas_layout.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace sf {
namespace {

struct Box {
  int page, left, top, right, bottom;  // with the gutter
};

// Every placed picture lies on its page with its gutter, overlaps no other, and the pages are
// trimmed to what they hold; pictures without a place are exactly those too large for a page.
void ExpectSoundLayout(const std::vector<PictureSize>& pictures, int side, int gutter) {
  const AtlasLayout layout = LayOutAtlas(pictures, side, gutter);
  ASSERT_EQ(layout.places.size(), pictures.size());
  std::vector<Box> boxes;
  std::vector<PictureSize> reach(layout.pageSizes.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const AtlasLayout::Place& place = layout.places[i];
    const bool fits =
        pictures[i].width + 2 * gutter <= side && pictures[i].height + 2 * gutter <= side;
    EXPECT_EQ(place.page >= 0, fits) << "picture " << i;
    if (place.page < 0) continue;
    ASSERT_LT(place.page, static_cast<int>(layout.pageSizes.size()));
    const Box box{place.page, place.x - gutter, place.y - gutter,
                  place.x + pictures[i].width + gutter, place.y + pictures[i].height + gutter};
    const PictureSize page = layout.pageSizes[static_cast<std::size_t>(place.page)];
    EXPECT_GE(box.left, 0);
    EXPECT_GE(box.top, 0);
    EXPECT_LE(box.right, page.width) << "picture " << i;
    EXPECT_LE(box.bottom, page.height) << "picture " << i;
    PictureSize& used = reach[static_cast<std::size_t>(place.page)];
    used = {std::max(used.width, box.right), std::max(used.height, box.bottom)};
    for (const Box& other : boxes) {
      const bool apart = other.page != box.page || other.right <= box.left ||
                         box.right <= other.left || other.bottom <= box.top ||
                         box.bottom <= other.top;
      EXPECT_TRUE(apart) << "picture " << i << " overlaps another";
    }
    boxes.push_back(box);
  }
  for (std::size_t page = 0; page < reach.size(); ++page) {
    EXPECT_EQ(layout.pageSizes[page].width, reach[page].width) << "page " << page;
    EXPECT_EQ(layout.pageSizes[page].height, reach[page].height) << "page " << page;
    EXPECT_LE(layout.pageSizes[page].width, side);
    EXPECT_LE(layout.pageSizes[page].height, side);
  }
}

struct LayoutCase {
  const char* name;
  std::vector<PictureSize> pictures;
  int side;
  int gutter;
};

TEST(AtlasLayoutTest, PlacesEveryPictureThatFitsApartOnTrimmedPages) {
  std::vector<PictureSize> mixed;  // sizes like the game's art: cells, strips, panels, icons
  for (int i = 0; i < 120; ++i) {
    mixed.push_back({16 + (i * 37) % 200, 8 + (i * 53) % 150});
  }
  mixed.push_back({128, 900});
  mixed.push_back({1000, 40});
  const LayoutCase cases[] = {
      {"nothing", {}, 64, 2},
      {"one", {{10, 10}}, 64, 2},
      {"exactly a page with its gutter", {{60, 60}}, 64, 2},
      {"one pixel too large", {{61, 10}, {10, 10}}, 64, 2},
      {"many pages", mixed, 512, 2},
      {"one large page", mixed, 4096, 2},
      {"no gutter", mixed, 700, 0},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSoundLayout(c.pictures, c.side, c.gutter);
  }
}

TEST(AtlasLayoutTest, FillsAPageBeforeOpeningAnother) {
  // Four 10 x 10 pictures with a gutter of 1 take 12 x 12 each: two rows of two fill 24 x 24.
  const std::vector<PictureSize> four(4, {10, 10});
  const AtlasLayout layout = LayOutAtlas(four, 24, 1);
  ASSERT_EQ(layout.pageSizes.size(), 1u);
  EXPECT_EQ(layout.pageSizes[0].width, 24);
  EXPECT_EQ(layout.pageSizes[0].height, 24);
  // A fifth opens a second page.
  const std::vector<PictureSize> five(5, {10, 10});
  EXPECT_EQ(LayOutAtlas(five, 24, 1).pageSizes.size(), 2u);
  // Short pictures go beside a tall one, on the same page.
  const AtlasLayout tall =
      LayOutAtlas(std::vector<PictureSize>{{10, 10}, {10, 100}, {10, 10}}, 100, 0);
  ASSERT_EQ(tall.pageSizes.size(), 1u);
  EXPECT_EQ(tall.pageSizes[0].width, 30);
  EXPECT_EQ(tall.pageSizes[0].height, 100);
  EXPECT_EQ(tall.places[1].x, 0);  // the tallest goes first
}

TEST(AtlasLayoutTest, RejectsSizesWithoutPixelsAndPagesTooSmall) {
  EXPECT_THROW(LayOutAtlas(std::vector<PictureSize>{{0, 5}}, 64, 2), std::invalid_argument);
  EXPECT_THROW(LayOutAtlas(std::vector<PictureSize>{{5, -1}}, 64, 2), std::invalid_argument);
  EXPECT_THROW(LayOutAtlas({}, 4, 2), std::invalid_argument);
  EXPECT_THROW(LayOutAtlas({}, 64, -1), std::invalid_argument);
}

}  // namespace
}  // namespace sf
