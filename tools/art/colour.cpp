/*
 * Blends colours channel by channel and hands them to cairo; Mix does not clamp, so t = 0.5
 * between 0.2 and 1 gives 0.6 and t above 1 overshoots.
 */
#include "tools/art/colour.h"

namespace sweetfall::art {

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Lighter(Rgb c, double t) { return Mix(c, {1, 1, 1}, t); }

Rgb Darker(Rgb c, double t) { return Mix(c, {0, 0, 0}, t); }

void SetSource(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void AddStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, alpha);
}

}  // namespace sweetfall::art
