/*
 * Turns a path builder, a material and a box into a lit shape. cairo drops the current path on
 * each fill, stroke or clip, so every step calls the builder again, and a builder must give the
 * same outline each time. Gradients and highlights are placed from the box, not from the path, so
 * the two have to agree. Shadows take a detour: the shape is drawn on a separate mask, blurred
 * there and then used as a stencil for the shadow colour.
 */
#include "tools/art/shading.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sweetfall::art {

namespace {

// One box pass of `radius` over `count` samples `step` bytes apart, channel by channel.
void BoxPass(unsigned char* first, int count, int step, int channels, int radius,
             std::vector<int>& scratch) {
  // The pass writes its results in place, so it reads from this copy; otherwise already averaged
  // samples would leak into later sums. The caller's vector is reused to save allocations.
  scratch.resize(static_cast<std::size_t>(count));
  const int window = 2 * radius + 1;
  for (int c = 0; c < channels; ++c) {
    for (int i = 0; i < count; ++i) scratch[static_cast<std::size_t>(i)] = first[i * step + c];
    int sum = 0;
    // Clamping repeats the end samples, so the sum always has `window` terms. With radius 2 the
    // first sum takes samples 0, 0, 0, 1 and 2.
    for (int i = -radius; i <= radius; ++i)
      sum += scratch[static_cast<std::size_t>(std::clamp(i, 0, count - 1))];
    // Slides the window by one sample per step, so the cost does not depend on the radius. With
    // radius 2, leaving position 0 drops sample 0 and adds sample 3.
    for (int i = 0; i < count; ++i) {
      first[i * step + c] = static_cast<unsigned char>(sum / window);
      const int leaving = std::clamp(i - radius, 0, count - 1);
      const int entering = std::clamp(i + radius + 1, 0, count - 1);
      sum +=
          scratch[static_cast<std::size_t>(entering)] - scratch[static_cast<std::size_t>(leaving)];
    }
  }
}

}  // namespace

void BlurSurface(cairo_surface_t* surface, double radius) {
  // The box radius of a single pass: 4 becomes 2, a window of 5, and three passes spread a pixel
  // by up to 6. Anything under about 0.87 rounds to 0 and leaves the surface untouched.
  const int r = static_cast<int>(std::lround(radius / std::sqrt(3.0)));
  if (r <= 0) return;
  // cairo must finish pending drawing before the bytes are touched directly, and must be told of
  // the change by cairo_surface_mark_dirty afterwards.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  // Rows may be padded, so moving down a column has to step by the stride and not by width times
  // channels.
  const int stride = cairo_image_surface_get_stride(surface);
  const int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
  std::vector<int> scratch;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < height; ++y)
      BoxPass(data + y * stride, width, channels, channels, r, scratch);
    for (int x = 0; x < width; ++x)
      BoxPass(data + x * channels, height, stride, channels, r, scratch);
  }
  cairo_surface_mark_dirty(surface);
}

// The context must draw on an image surface, since the mask takes its size from it. Only the alpha
// of what `cover` paints counts, because the mask stores no colour.
void CastShadowOf(cairo_t* cr, const std::function<void(cairo_t*)>& cover, const Shadow& shadow) {
  cairo_surface_t* target = cairo_get_target(cr);
  const int width = cairo_image_surface_get_width(target);
  const int height = cairo_image_surface_get_height(target);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_t* mcr = cairo_create(mask);
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  // The offset is added to the finished matrix, so it is in canvas pixels: a turned or scaled
  // sprite still drops its shadow in the same direction and by the same distance.
  matrix.x0 += shadow.dx;
  matrix.y0 += shadow.dy;
  cairo_set_matrix(mcr, &matrix);
  cover(mcr);
  cairo_destroy(mcr);
  BlurSurface(mask, shadow.blur);

  cairo_save(cr);
  // The mask is already in canvas pixels; keeping the sprite's matrix would transform it a second
  // time.
  cairo_identity_matrix(cr);
  SetSource(cr, colours::kShadow, shadow.alpha);
  cairo_mask_surface(cr, mask, 0, 0);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

void CastShadow(cairo_t* cr, const PathFn& path, const Shadow& shadow) {
  CastShadowOf(
      cr,
      [&](cairo_t* mcr) {
        path(mcr);
        cairo_fill(mcr);
      },
      shadow);
}

// `light` is in fractions of the box. For a 100 x 100 box and light at (0.36, 0.3), the gradient
// starts at (36, 30) and reaches the dark shade 78 pixels away; beyond that it stays dark.
void FillLit(cairo_t* cr, const PathFn& path, const Material& m, Box box, Point light) {
  const Point centre = box.At(light.x, light.y);
  const double reach = std::max(box.w, box.h) * 0.78;
  cairo_pattern_t* body =
      cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, reach);
  AddStop(body, 0.0, m.light);
  AddStop(body, 0.42, m.base);
  AddStop(body, 1.0, m.dark);
  cairo_new_path(cr);
  path(cr);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  // Drops only this function's reference; the context holds its own while the pattern is its
  // source.
  cairo_pattern_destroy(body);
}

// A clip can only be narrowed, so the save and restore pair is what lifts it again. The path is
// not part of the saved state: one under construction on entry is lost, and `draw` starts with an
// empty one.
void Clipped(cairo_t* cr, const PathFn& path, const std::function<void()>& draw) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  draw();
  cairo_restore(cr);
}

// The stroke is centred on the outline and the clip removes its outer half, so the visible band is
// half of `width`.
void ShadeRim(cairo_t* cr, const PathFn& path, Rgb dark, double width, double alpha) {
  Clipped(cr, path, [&] {
    cairo_save(cr);
    path(cr);
    SetSource(cr, dark, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
  });
}

void StrokeOutline(cairo_t* cr, const PathFn& path, Rgb colour, double width) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  SetSource(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Unlike StrokeOutline, this does not restore the context, so its colour, line width, caps and
// joins stay set for the caller.
void StrokeLine(cairo_t* cr, Rgb colour, double width, double alpha) {
  SetSource(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void AddHighlight(cairo_t* cr, const PathFn& path, Box box, double alpha) {
  Clipped(cr, path, [&] {
    // A soft crescent across the upper part and a small bright glint near the light.
    const Box gloss{box.x + box.w * 0.16, box.y + box.h * 0.07, box.w * 0.6, box.h * 0.36};
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, gloss.y, 0, gloss.bottom());
    AddStop(fade, 0.0, colours::kWhite, alpha);
    AddStop(fade, 1.0, colours::kWhite, 0.0);
    cairo_save(cr);
    // Moves the origin to the middle of the gloss so that it tilts in place. The fade is set as
    // the source inside the turned space and tilts with it.
    cairo_translate(cr, gloss.cx(), gloss.cy());
    cairo_rotate(cr, Radians(-18));
    cairo_translate(cr, -gloss.cx(), -gloss.cy());
    EllipsePath(cr, gloss);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(fade);

    const Point glint = box.At(0.3, 0.24);
    cairo_pattern_t* spot =
        cairo_pattern_create_radial(glint.x, glint.y, 0, glint.x, glint.y, box.size() * 0.09);
    // The glint is a quarter stronger than the gloss, capped at full opacity: 0.8 gives 1.0, and
    // so does 0.9.
    AddStop(spot, 0.0, colours::kWhite, std::min(1.0, alpha * 1.25));
    AddStop(spot, 1.0, colours::kWhite, 0.0);
    cairo_arc(cr, glint.x, glint.y, box.size() * 0.09, 0, 2 * kPi);
    cairo_set_source(cr, spot);
    cairo_fill(cr);
    cairo_pattern_destroy(spot);
  });
}

void AddBounceLight(cairo_t* cr, const PathFn& path, const Material& m, Box box) {
  Clipped(cr, path, [&] {
    // The centre lies just below the box, so only the upper part of the glow falls on the shape.
    // Painting everywhere is enough because the clip trims it.
    const Point low = box.At(0.6, 1.02);
    cairo_pattern_t* glow =
        cairo_pattern_create_radial(low.x, low.y, 0, low.x, low.y, box.size() * 0.42);
    AddStop(glow, 0.0, m.light, 0.45);
    AddStop(glow, 1.0, m.light, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
  });
}

void FillVertical(cairo_t* cr, const PathFn& path, Box box, Rgb top, Rgb bottom, double alpha) {
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, box.y, 0, box.bottom());
  AddStop(fade, 0.0, top, alpha);
  AddStop(fade, 1.0, bottom, alpha);
  cairo_new_path(cr);
  path(cr);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
}

// The order matters: the rim, bounce light and decoration go over the body, the outline then
// covers their edge, and the highlight lies on top of all.
void PaintGlossy(cairo_t* cr, const PathFn& path, const Material& m, Box box, const Gloss& g,
                 const Decoration& decorate) {
  if (g.shadow) {
    CastShadow(cr, path, {0, box.size() * 0.05, box.size() * 0.05, 0.4});
  }
  FillLit(cr, path, m, box, g.light);
  if (g.rim > 0) ShadeRim(cr, path, m.dark, box.size() * 0.12, g.rim);
  AddBounceLight(cr, path, m, box);
  if (decorate) Clipped(cr, path, [&] { decorate(cr); });
  if (g.outline > 0) StrokeOutline(cr, path, m.outline, g.outline);
  if (g.highlight > 0) AddHighlight(cr, path, box, g.highlight);
}

}  // namespace sweetfall::art
