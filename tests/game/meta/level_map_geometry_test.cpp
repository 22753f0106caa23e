// The map's page arithmetic: which page object takes which page, how many pages the content
// needs, where a level sits, and how the map gets to a level.

#include "game/meta/level_map_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace sweetfall::testing {
namespace {

TEST(LevelMapGeometryTest, PageObjectsTakeTheFivePagesAroundTheCurrentOne) {
  struct Case {
    int c;
    std::vector<int> objects;  // slot by slot
  };
  const Case cases[] = {{0, {0, 1, 2, 3, 4}}, {1, {1, 2, 3, 4, 0}}, {7, {2, 3, 4, 0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c);
    std::vector<int> objects, offsets;
    for (const PageSlot& slot : RecycleSlots(c.c)) {
      objects.push_back(slot.pageObject);
      offsets.push_back(slot.offset);
    }
    EXPECT_EQ(objects, c.objects);
    EXPECT_EQ(offsets, (std::vector<int>{0, 1, -3, -2, -1}));
  }
  // Moving one page up or down reuses the objects already filled for the pages now in view.
  for (const int c : {3, 4}) {
    for (const PageSlot& slot : RecycleSlots(c + 1)) {
      if (slot.offset == 0 || slot.offset == -1) {
        EXPECT_FALSE(SlotRefilledOnScroll(slot.offset));
      }
    }
  }
  EXPECT_TRUE(SlotShown(-1) && SlotShown(0) && SlotShown(1));
  EXPECT_FALSE(SlotShown(-2) || SlotShown(-3));
}

TEST(LevelMapGeometryTest, TheContentHoldsTwoHundredLevelsPastTheNewestOne) {
  const int perPage = LevelsPerPage();
  for (const int passLevel : {1, 49, 1450}) {
    SCOPED_TRACE(passLevel);
    const int pages = TotalGapPanelCount(passLevel, perPage);
    EXPECT_GE(pages * perPage, passLevel + 200);
    EXPECT_LT((pages - 1) * perPage, passLevel + 200);
    EXPECT_DOUBLE_EQ(TotalPanelHight(pages), pages * 3304.0 + 545.0);
  }
  EXPECT_DOUBLE_EQ(PageBottom(2), 2 * 3304.0 + 545.0);
}

TEST(LevelMapGeometryTest, ALevelIsFoundByWalkingThePageCounts) {
  const std::vector<int> vs(5, 12);
  struct Case {
    int level, page, index;
  };
  const Case cases[] = {{1, 0, 0}, {12, 0, 11}, {13, 1, 0}, {61, 5, 0}, {250, 20, 9}};
  for (const Case& c : cases) {
    const LevelPlace place = FindLevelPlace(vs, c.level);
    EXPECT_EQ(place.page, c.page) << c.level;
    EXPECT_EQ(place.index, c.index) << c.level;
  }
}

TEST(LevelMapGeometryTest, FarScrollsJumpNearOnesAnimateAndAClickOnTheSpotStays) {
  struct Case {
    double from, to;
    bool click;
    ScrollMove move;
  };
  const Case cases[] = {
      {0.5, 0.505, true, ScrollMove::Stay},   {0.5, 0.505, false, ScrollMove::Animate},
      {0.5, 0.65, true, ScrollMove::Animate}, {0.5, 0.75, true, ScrollMove::Jump},
      {0.9, 0.1, false, ScrollMove::Jump},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecideScrollMove(c.from, c.to, c.click), c.move) << c.from << " -> " << c.to;
  }
}

TEST(LevelMapGeometryTest, TheScrollTargetCentresTheButtonAndStaysInRange) {
  const double content = TotalPanelHight(10);
  const double viewport = 1280.0;
  const double middle = content / 2.0;
  const double target = ScrollTargetFor(middle, content, viewport);
  // The button's height on screen, measured from the viewport's bottom.
  const double onScreen = middle - target * (content - viewport);
  EXPECT_NEAR(onScreen, viewport / 2.0, 40.0);
  EXPECT_EQ(ScrollTargetFor(10.0, content, viewport), 0.0);
  EXPECT_EQ(ScrollTargetFor(content, content, viewport), 1.0);
  EXPECT_EQ(ScrollTargetFor(100.0, 1000.0, viewport), 0.0) << "a content shorter than the screen";
}

}  // namespace
}  // namespace sweetfall::testing
