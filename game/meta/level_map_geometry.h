#pragma once
// The level map's geometry, free of nodes so it can be checked on its own: pages of level
// buttons stacked above a base, five page objects recycled as the map scrolls, and the scroll
// position (0 at the bottom of the content, 1 at the top) that brings a level's button to the
// middle of the screen.
//
// Units are content pixels. Page k (from 0) starts at height k * kPageHeight + kBaseHeight above
// the bottom of the content.

#include <array>
#include <vector>

#include "engine/scene/vec.h"

namespace sweetfall {

struct LevelMapGeometry {
  static constexpr float kPageHeight = 3304.0f;
  static constexpr float kBaseHeight = 545.0f;
  static constexpr int kPageObjects = 5;
  // Levels the content holds beyond the newest unlocked one.
  static constexpr int kLevelsAhead = 200;
  // A scroll of more than this share of the range jumps; a nearer one is animated, and one
  // nearer than kStayDistance after a click does nothing.
  static constexpr double kJumpDistance = 0.2;
  static constexpr double kStayDistance = 0.01;
};

// Where the buttons of one page stand inside it (x from the centre line, y from the page's
// bottom): a winding path up the page. Every page object holds the same buttons.
const std::vector<sf::Vec2>& PageButtonPositions();
// The buttons of one page.
int LevelsPerPage();

// Pages needed for `passLevel` + kLevelsAhead levels with `perPage` levels a page.
int TotalGapPanelCount(int passLevel, int perPage);
// The content's height for `pages` pages.
double TotalPanelHight(int pages);
// The height of page `page`'s bottom above the content's bottom.
double PageBottom(int page);

// A page object's part in the layout around page c: the object's index and its page offset
// from c (0, 1, -3, -2, -1 for the five slots).
struct PageSlot {
  int pageObject = 0;
  int offset = 0;
};
std::array<PageSlot, LevelMapGeometry::kPageObjects> RecycleSlots(int c);
// Whether a slot's page is shown (offsets -1, 0 and 1) and whether a scroll refills it (the page
// one above and the one two below, so a neighbour is ready before it comes into view).
bool SlotShown(int offset);
bool SlotRefilledOnScroll(int offset);

// The page under scroll position `value` (0..1), kept within the content's pages.
int PageUnderScroll(double value, int pages);

// Level `level`'s page and index in it, walking the page button counts `vs` cyclically.
struct LevelPlace {
  int page = 0;
  int index = 0;
};
LevelPlace FindLevelPlace(const std::vector<int>& vs, int level);

// The scroll position that brings a button at `heightInContent` to the middle of a viewport of
// `viewport` in a content of `content`, kept within 0..1.
double ScrollTargetFor(double heightInContent, double content, double viewport);

enum class ScrollMove { Stay, Jump, Animate };
// How the map gets from scroll position `from` to `to`; `click` when the player asked for it.
ScrollMove DecideScrollMove(double from, double to, bool click);

}  // namespace sweetfall
