/*
 * Works out where level buttons stand and which page belongs to a scroll position, keeping no
 * state but one list of button positions built on first use. That list's size sets the levels per
 * page, and so the page count. FindLevelPlace and PageBottom lead from a level to a height,
 * ScrollTargetFor turns the height into a scroll position and DecideScrollMove picks how to get
 * there.
 */
#include "game/meta/level_map_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sweetfall {
namespace {

constexpr int kButtonsPerPage = 12;
// The path sways between these x values, two whole sways a page, so consecutive pages join
// smoothly; narrow enough that the buttons pass between the map's side columns of icons.
constexpr float kSway = 150.0f;
constexpr float kSwaysPerPage = 2.0f;

std::vector<sf::Vec2> WindingPath() {
  std::vector<sf::Vec2> positions;
  const float step = LevelMapGeometry::kPageHeight / kButtonsPerPage;
  for (int i = 0; i < kButtonsPerPage; ++i) {
    // The half step keeps the spacing even across page edges: buttons are 3304 / 12 = 275.3 apart
    // and the first stands at 137.7.
    const float along = (static_cast<float>(i) + 0.5f) / kButtonsPerPage;
    const float x = kSway * std::sin(2.0f * std::numbers::pi_v<float> * kSwaysPerPage * along);
    positions.push_back({x, (static_cast<float>(i) + 0.5f) * step});
  }
  return positions;
}

}  // namespace

const std::vector<sf::Vec2>& PageButtonPositions() {
  static const std::vector<sf::Vec2> positions = WindingPath();
  return positions;
}

int LevelsPerPage() { return static_cast<int>(PageButtonPositions().size()); }

int TotalGapPanelCount(int passLevel, int perPage) {
  const int levels = std::max(passLevel, 1) + LevelMapGeometry::kLevelsAhead;
  // Rounds up: pass level 1 needs 201 levels, and (201 + 11) / 12 gives 17 pages.
  return (levels + perPage - 1) / perPage;
}

double TotalPanelHight(int pages) {
  return pages * static_cast<double>(LevelMapGeometry::kPageHeight) + LevelMapGeometry::kBaseHeight;
}

double PageBottom(int page) {
  return page * static_cast<double>(LevelMapGeometry::kPageHeight) + LevelMapGeometry::kBaseHeight;
}

std::array<PageSlot, LevelMapGeometry::kPageObjects> RecycleSlots(int c) {
  constexpr int kObjects = LevelMapGeometry::kPageObjects;
  std::array<PageSlot, kObjects> slots;
  // The second modulo keeps a negative c in range. Page p falls to object p mod 5: for c = 7,
  // objects 2, 3, 4, 0, 1 take pages 7, 8, 4, 5, 6.
  const int first = ((c % kObjects) + kObjects) % kObjects;
  for (int i = 0; i < kObjects; ++i) {
    slots[static_cast<std::size_t>(i)] = {(first + i) % kObjects, i < 2 ? i : i - kObjects};
  }
  return slots;
}

bool SlotShown(int offset) { return offset >= -1 && offset <= 1; }

bool SlotRefilledOnScroll(int offset) { return offset == 1 || offset == -2; }

int PageUnderScroll(double value, int pages) {
  const int page = static_cast<int>(std::floor(value * pages));
  // Position 1 floors to `pages`, one past the last page, hence the clamp.
  return std::clamp(page, 0, std::max(pages - 1, 0));
}

LevelPlace FindLevelPlace(const std::vector<int>& vs, int level) {
  LevelPlace place;
  int left = std::max(level, 1) - 1;
  std::size_t object = 0;
  // An empty list or a count of 0 ends the walk. With 12 a page, level 25 leaves 24, then 12, then
  // 0: page 2, index 0.
  while (!vs.empty() && vs[object] > 0 && left >= vs[object]) {
    left -= vs[object];
    ++place.page;
    object = (object + 1) % vs.size();
  }
  place.index = left;
  return place;
}

double ScrollTargetFor(double heightInContent, double content, double viewport) {
  // With nothing to scroll the range is zero or less, so this returns before dividing by it.
  if (content <= viewport) return 0.0;
  const double target = heightInContent / (content - viewport) - 0.5 * viewport / content;
  return std::clamp(target, 0.0, 1.0);
}

ScrollMove DecideScrollMove(double from, double to, bool click) {
  const double distance = std::abs(to - from);
  if (click && distance < LevelMapGeometry::kStayDistance) return ScrollMove::Stay;
  return distance > LevelMapGeometry::kJumpDistance ? ScrollMove::Jump : ScrollMove::Animate;
}

}  // namespace sweetfall
