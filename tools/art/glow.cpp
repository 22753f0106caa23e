/*
 * Builds glowing counterparts of sprites as new sprites whose draw function wraps the original
 * one. A draw first renders the piece onto its own canvas, whose coverage then serves twice:
 * stamped and blurred it becomes the halo, and read back pixel by pixel it cuts the halo away
 * under the piece. The halo goes onto the target first, then the piece, then a thin wash of white.
 */
#include "tools/art/glow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "tools/art/canvas.h"
#include "tools/art/palette.h"
#include "tools/art/shading.h"

namespace sweetfall::art {

namespace {

constexpr Rgb kHalo = Hex(0xFFF4B8);

// Clears the halo wherever the piece covers anything at all, so the glow shows only around
// the piece and never through its translucent parts (bubbles, glass).
void KeepOutside(cairo_surface_t* halo, cairo_surface_t* piece) {
  cairo_surface_flush(halo);
  unsigned char* out = cairo_image_surface_get_data(halo);
  const unsigned char* in = cairo_image_surface_get_data(piece);
  // This stride also indexes `piece`, so both surfaces must match in size and four-byte format.
  const int stride = cairo_image_surface_get_stride(halo);
  for (int y = 0; y < cairo_image_surface_get_height(halo); ++y) {
    for (int x = 0; x < cairo_image_surface_get_width(halo); ++x) {
      std::uint32_t covered = 0;
      std::memcpy(&covered, in + y * stride + x * 4, sizeof covered);
      // The factor 6 makes faint coverage count: alpha 10 keeps about 76% of the halo, and alpha
      // 43 or more keeps nothing.
      const double keep = 1.0 - std::min(1.0, static_cast<double>(covered >> 24) / 255.0 * 6.0);
      unsigned char* pixel = out + y * stride + x * 4;
      for (int c = 0; c < 4; ++c) pixel[c] = static_cast<unsigned char>(pixel[c] * keep);
    }
  }
  cairo_surface_mark_dirty(halo);
}

void DrawGlowing(cairo_t* cr, const Sprite& base, Box area) {
  Canvas piece(base.width, base.height);
  base.draw(piece.cr(), area);
  cairo_surface_flush(piece.surface());

  // The halo is the piece's own coverage, grown by stamping it around a small circle, then
  // blurred.
  Canvas halo(base.width, base.height);
  const double reach = area.size() * 0.045;
  constexpr int kStamps = 12;
  for (int i = 0; i < kStamps; ++i) {
    const double angle = 2 * kPi * i / kStamps;
    cairo_set_source_surface(halo.cr(), piece.surface(), reach * std::cos(angle),
                             reach * std::sin(angle));
    cairo_paint(halo.cr());
  }
  BlurSurface(halo.surface(), area.size() * 0.04);
  KeepOutside(halo.surface(), piece.surface());
  // The second pass strengthens the soft halo: a mask alpha of 0.5 ends up as 0.75.
  for (int pass = 0; pass < 2; ++pass) {
    SetSource(cr, kHalo);
    cairo_mask_surface(cr, halo.surface(), 0, 0);
  }

  cairo_set_source_surface(cr, piece.surface(), 0, 0);
  cairo_paint(cr);
  cairo_save(cr);
  // ATOP leaves the target's alpha alone, so transparent pixels stay transparent while the piece
  // and its halo both lighten.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  SetSource(cr, colours::kWhite, 0.14);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace

Sprite GlowVersion(const Sprite& base) {
  return {base.name + "_glow", base.width, base.height,
          [base](cairo_t* cr, Box area) { DrawGlowing(cr, base, area); }};
}

void AddWithGlow(SpriteList& list, Sprite sprite) {
  // Must come before the move below, which empties `sprite`.
  Sprite glow = GlowVersion(sprite);
  list.push_back(std::move(sprite));
  list.push_back(std::move(glow));
}

}  // namespace sweetfall::art
