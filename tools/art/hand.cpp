#include "tools/art/hand.h"

#include <cmath>
#include <vector>

#include "tools/art/shading.h"

namespace sweetfall::art {

namespace {

const Material kGlove{Hex(0xFFFFFF), Hex(0xF4F0FA), Hex(0xC8BCDA), Hex(0x3A2A56)};
const Material kCuff{Hex(0xFFB0D0), Hex(0xF05A9A), Hex(0xB02060), Hex(0x5A0A30)};

// A finger from its root `a` to its tip `b`.
PathFn Finger(Point a, Point b, double width) {
  return [=](cairo_t* c) { CapsulePath(c, a, b, width); };
}

}  // namespace

void DrawHand(cairo_t* cr, Box area, HandPose pose) {
  const double s = area.size();
  cairo_save(cr);
  if (pose == HandPose::Pointing) {
    // The open hand's drawing, turned so the index finger leads toward the upper left.
    cairo_translate(cr, area.cx(), area.cy());
    cairo_rotate(cr, Radians(-28));
    cairo_translate(cr, -area.cx(), -area.cy());
  }
  const double w = s * 0.15;
  const Box palm = Box::Centered(area.cx(), area.y + s * 0.6, s * 0.46, s * 0.38);
  std::vector<PathFn> parts;
  const double top = palm.y + w * 0.4;
  if (pose == HandPose::Open) {
    for (int i = 0; i < 4; ++i) {
      const double x = palm.x + w * 0.55 + i * (palm.w - w * 1.1) / 3;
      const double reach = s * (i == 1 || i == 2 ? 0.38 : 0.3);
      parts.push_back(Finger({x, top}, {x + (i - 1.5) * s * 0.02, top - reach}, w));
    }
  } else {
    const double x = palm.x + w * 0.55;
    parts.push_back(Finger({x, top}, {x, top - s * 0.4}, w));
    for (int i = 1; i < 4; ++i) {
      const double fx = palm.x + w * 0.55 + i * (palm.w - w * 1.1) / 3;
      parts.push_back(Finger({fx, top + w * 0.3}, {fx, top + w * 0.1}, w));
    }
  }
  parts.push_back(Finger({palm.x + w * 0.4, palm.bottom() - w * 0.8},
                         {palm.x - s * 0.12, palm.y + s * 0.02}, w));
  parts.push_back([palm, s](cairo_t* c) { RoundedRectPath(c, palm, s * 0.14); });
  const PathFn hand = [parts](cairo_t* c) {
    for (const PathFn& part : parts) part(c);
  };
  CastShadow(cr, hand, {0, s * 0.04, s * 0.04, 0.35});
  // Outline every part first, then fill them all, so one outline runs round the whole hand.
  cairo_new_path(cr);
  hand(cr);
  SetSource(cr, kGlove.outline);
  cairo_set_line_width(cr, s * 0.05);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  FillLit(cr, hand, kGlove, palm.Scaled(1.6), {0.3, 0.2});
  const Box cuff = Box::Centered(palm.cx(), palm.bottom() + s * 0.06, palm.w * 1.06, s * 0.14);
  PaintGlossy(cr, [cuff, s](cairo_t* c) { RoundedRectPath(c, cuff, s * 0.05); }, kCuff, cuff,
              {.outline = s * 0.035, .rim = 0.2, .highlight = 0.5, .shadow = false});
  // Creases between the fingers (only between raised ones when pointing) and on the palm.
  for (int i = 1; i < 4; ++i) {
    const double x = palm.x + w * 0.55 + (i - 0.5) * (palm.w - w * 1.1) / 3;
    const bool raised = pose == HandPose::Open || i == 1;
    cairo_move_to(cr, x, palm.y + palm.h * 0.3);
    cairo_line_to(cr, x, raised ? top - s * 0.2 : top);
  }
  SetSource(cr, kGlove.outline, 0.55);
  cairo_set_line_width(cr, s * 0.018);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace sweetfall::art
