#include "engine/render/atlas_layout.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace sf {
namespace {

// The top edge of what a page holds, as runs of equal height from left to right, covering the
// whole page width.
class Skyline {
 public:
  explicit Skyline(int width) : runs_{{0, 0, width}} {}

  struct Spot {
    int x = 0;
    int y = 0;
  };

  // The lowest spot (leftmost among equals) where a `width` x `height` box fits under `limit`,
  // or none.
  bool Find(int width, int height, int limit, Spot& best) const {
    bool found = false;
    for (std::size_t first = 0; first < runs_.size(); ++first) {
      const int x = runs_[first].x;
      if (x + width > pageWidth()) break;
      int y = 0;
      for (std::size_t i = first; i < runs_.size() && runs_[i].x < x + width; ++i) {
        y = std::max(y, runs_[i].y);
      }
      if (y + height > limit) continue;
      if (!found || y < best.y) {
        best = {x, y};
        found = true;
      }
    }
    return found;
  }

  // Raises the skyline over [x, x + width) to `top`.
  void Raise(int x, int width, int top) {
    std::vector<Run> next;
    next.reserve(runs_.size() + 2);
    const int end = x + width;
    for (const Run& run : runs_) {
      const int runEnd = run.x + run.width;
      if (runEnd <= x || run.x >= end) {
        next.push_back(run);
        continue;
      }
      if (run.x < x) next.push_back({run.x, run.y, x - run.x});
      if (next.empty() || next.back().x + next.back().width <= x) next.push_back({x, top, width});
      if (runEnd > end) next.push_back({end, run.y, runEnd - end});
    }
    // Neighbours of equal height become one run.
    runs_.clear();
    for (const Run& run : next) {
      if (!runs_.empty() && runs_.back().y == run.y) {
        runs_.back().width += run.width;
      } else {
        runs_.push_back(run);
      }
    }
  }

 private:
  struct Run {
    int x;
    int y;
    int width;
  };
  int pageWidth() const { return runs_.back().x + runs_.back().width; }

  std::vector<Run> runs_;
};

}  // namespace

AtlasLayout LayOutAtlas(std::span<const PictureSize> pictures, int pageSide, int gutter) {
  if (gutter < 0) throw std::invalid_argument("LayOutAtlas: the gutter is negative");
  if (pageSide < 1 + 2 * gutter) throw std::invalid_argument("LayOutAtlas: the page is too small");
  for (const PictureSize& picture : pictures) {
    if (picture.width <= 0 || picture.height <= 0) {
      throw std::invalid_argument("LayOutAtlas: a picture without pixels");
    }
  }
  AtlasLayout layout;
  layout.places.resize(pictures.size());
  // Tallest first, then widest; the index keeps the order of equal pictures fixed.
  std::vector<std::size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (pictures[a].height != pictures[b].height) return pictures[a].height > pictures[b].height;
    return pictures[a].width > pictures[b].width;
  });

  std::vector<Skyline> pages;
  for (const std::size_t index : order) {
    const int width = pictures[index].width + 2 * gutter;
    const int height = pictures[index].height + 2 * gutter;
    if (width > pageSide || height > pageSide) continue;  // left without a place
    Skyline::Spot spot;
    std::size_t page = 0;
    while (page < pages.size() && !pages[page].Find(width, height, pageSide, spot)) ++page;
    if (page == pages.size()) {
      pages.emplace_back(pageSide);
      layout.pageSizes.push_back({0, 0});
      spot = {0, 0};
    }
    pages[page].Raise(spot.x, width, spot.y + height);
    PictureSize& used = layout.pageSizes[page];
    used = {std::max(used.width, spot.x + width), std::max(used.height, spot.y + height)};
    layout.places[index] = {static_cast<int>(page), spot.x + gutter, spot.y + gutter};
  }
  return layout;
}

}  // namespace sf
