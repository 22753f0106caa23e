#pragma once
// Where pictures go on the shared pages of a texture atlas. Drawing many sprites from one
// texture lets the renderer send them in one batch instead of one draw per texture change.
//
// Each picture keeps a margin of `gutter` pixels on every side that the atlas fills with copies
// of the picture's edge pixels, so linear filtering at a picture's border reads the picture's own
// colours, as it would from a texture of its own, never its neighbour's. Pages are at most
// `pageSide` pixels wide and high; a picture that does not fit on a page with its gutter gets
// no place (it needs a texture of its own). Plain arithmetic, no SDL.

#include <span>
#include <vector>

namespace sf {

struct PictureSize {
  int width = 0;
  int height = 0;
};

struct AtlasLayout {
  struct Place {
    int page = -1;  // -1: too large for a page
    int x = 0;      // the picture's top left corner on its page, inside its gutter
    int y = 0;
  };
  std::vector<Place> places;           // one per picture, in the order given
  std::vector<PictureSize> pageSizes;  // each page trimmed to what it holds
};

// Packs the pictures tallest first, each at the lowest free spot of its page (a skyline), and
// opens a new page when one is full. The same sizes always give the same layout. Throws
// std::invalid_argument for a size that is not positive, a negative gutter, or a page side that
// cannot hold a 1-pixel picture with its gutter.
AtlasLayout LayOutAtlas(std::span<const PictureSize> pictures, int pageSide, int gutter);

}  // namespace sf
