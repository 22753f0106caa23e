// Interface pictures: round icon buttons, wide text buttons, the panel frame and title ribbon,
// stars and the star bar, the top bar pieces, plates for the goal, moves and boosters, the
// count badge, the lock and the pointing hand.
//
// Stretchable pieces are drawn for nine-slice scaling: their corners are fixed and their
// middles flat, with the insets given in docs/art.md.

#include <cmath>
#include <functional>
#include <vector>

#include "tools/art/drawings.h"
#include "tools/art/families.h"
#include "tools/art/hand.h"
#include "tools/art/shading.h"

namespace sweetfall::art {

namespace {

// Fields are light, base, dark and outline. Empty stars and grooves paint the base at partial
// opacity, so some of the background shows through.
const Material kGroove{Hex(0x6A4A8A), Hex(0x3E2462), Hex(0x24103E), Hex(0x140626)};
const Material kPlateRing{Hex(0xFFC8E4), Hex(0xF06AAE), Hex(0xB0306E), Hex(0x5A0C34)};
const Material kFill{Hex(0xFFF6A0), Hex(0xFFC82A), Hex(0xF08A10), Hex(0x8A4A04)};
const Material kGlassPlate{Hex(0xE8F6FF), Hex(0xA8D8F8), Hex(0x5A98D0), Hex(0x1E4A7A)};

// A white interface glyph with the ink outline: every part outlined first, then all filled,
// so overlapping parts share one outline. A hole is a sub-path drawn the other way round.
void Glyph(cairo_t* cr, const PathFn& parts, Box area) {
  const double s = area.size();
  cairo_save(cr);
  CastShadow(cr, parts, {0, s * 0.03, s * 0.025, 0.45});
  cairo_new_path(cr);
  parts(cr);
  SetSource(cr, colours::kInk);
  // The fill covers the inner half of this stroke, leaving 0.035 of the size visible, about 2
  // pixels on a 128-pixel button. Filling first would leave ink lines where parts cross.
  cairo_set_line_width(cr, s * 0.07);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  FillVertical(cr, parts, area.Scaled(0.6), colours::kWhite, Hex(0xE4E0F4));
  cairo_restore(cr);
}

PathFn Bar(Point a, Point b, double width) {
  return [=](cairo_t* c) { CapsulePath(c, a, b, width); };
}

PathFn Join(std::vector<PathFn> parts) {
  // Holds its own copy of the parts, because the path is built again for shadow, stroke and fill.
  // Parts share one current path, so each must begin its own sub-path or a line will join it to
  // the one before.
  return [parts](cairo_t* c) {
    for (const PathFn& part : parts) part(c);
  };
}

PathFn PlayGlyph(Box g) {
  // The corners average 0.473 across ((0.25 + 0.92 + 0.25) / 3), so the triangle's weight lies
  // near the middle although its extent does not.
  return [g](cairo_t* c) {
    RoundedPolygonPath(c, {g.At(0.25, 0.1), g.At(0.92, 0.5), g.At(0.25, 0.9)}, g.size() * 0.1);
  };
}

PathFn CloseGlyph(Box g) {
  const double w = g.size() * 0.22;
  return Join(
      {Bar(g.At(0.15, 0.15), g.At(0.85, 0.85), w), Bar(g.At(0.85, 0.15), g.At(0.15, 0.85), w)});
}

PathFn PauseGlyph(Box g) {
  const double s = g.size();
  return Join({[=](cairo_t* c) {
                 RoundedRectPath(c, {g.x + s * 0.18, g.y + s * 0.1, s * 0.22, s * 0.8}, s * 0.07);
               },
               [=](cairo_t* c) {
                 RoundedRectPath(c, {g.x + s * 0.6, g.y + s * 0.1, s * 0.22, s * 0.8}, s * 0.07);
               }});
}

PathFn GearGlyph(Box g) {
  return [g](cairo_t* c) {
    const double s = g.size();
    constexpr int kTeeth = 8;
    std::vector<Point> corners;
    for (int i = 0; i < kTeeth; ++i) {
      const double a = 2 * kPi * i / kTeeth;
      // Each tooth has a 45 degree slice. Its corners go from the root at -21.4 degrees, over a
      // tip between -10.1 and 10.1, to the root at 21.4; the next tooth starts at 23.6, so the
      // outline keeps turning one way.
      const double half = kPi / kTeeth;
      for (const auto& [offset, radius] :
           {std::pair{-half * 0.95, 0.36}, std::pair{-half * 0.45, 0.5},
            std::pair{half * 0.45, 0.5}, std::pair{half * 0.95, 0.36}}) {
        corners.push_back({g.cx() + std::cos(a + offset) * s * radius,
                           g.cy() + std::sin(a + offset) * s * radius});
      }
    }
    RoundedPolygonPath(c, corners, s * 0.03);
    // Without a new sub-path cairo would draw a line from the current point to the start of the
    // arc. The arc runs against the direction of the teeth, so under cairo's default winding rule
    // the turns cancel and the middle stays unfilled.
    cairo_new_sub_path(c);
    cairo_arc_negative(c, g.cx(), g.cy(), s * 0.15, 2 * kPi, 0);
    cairo_close_path(c);
  };
}

PathFn NoteGlyph(Box g) {
  const double s = g.size();
  const auto head = [=](Point at) {
    return [=](cairo_t* c) {
      // Cairo transforms points as they are added and the path is not part of the saved state, so
      // the restore drops the tilt but keeps the ellipse.
      cairo_save(c);
      cairo_translate(c, at.x, at.y);
      cairo_rotate(c, Radians(-20));
      EllipsePath(c, Box::Centered(0, 0, s * 0.3, s * 0.22));
      cairo_restore(c);
    };
  };
  const Point left = g.At(0.26, 0.8);
  const Point right = g.At(0.76, 0.7);
  return Join(
      {head(left), head(right),
       [=](cairo_t* c) {
         cairo_rectangle(c, left.x + s * 0.07, g.y + s * 0.2, s * 0.09, left.y - g.y - s * 0.2);
       },
       [=](cairo_t* c) {
         cairo_rectangle(c, right.x + s * 0.07, g.y + s * 0.1, s * 0.09, right.y - g.y - s * 0.1);
       },
       [=](cairo_t* c) {
         // The beam ends at the right stem's outer edge (0.07 + 0.09 = 0.16) and covers both stem
         // tops. It is traced the same way round as cairo_rectangle, so the overlaps stay filled.
         cairo_move_to(c, left.x + s * 0.07, g.y + s * 0.2);
         cairo_line_to(c, right.x + s * 0.16, g.y + s * 0.06);
         cairo_line_to(c, right.x + s * 0.16, g.y + s * 0.24);
         cairo_line_to(c, left.x + s * 0.07, g.y + s * 0.38);
         cairo_close_path(c);
       }});
}

// A speaker with `waves` arcs of sound in front of it.
PathFn SpeakerGlyph(Box g, int waves) {
  const double s = g.size();
  std::vector<PathFn> parts = {[=](cairo_t* c) {
    RoundedPolygonPath(c,
                       {g.At(0.04, 0.36), g.At(0.22, 0.36), g.At(0.48, 0.12), g.At(0.48, 0.88),
                        g.At(0.22, 0.64), g.At(0.04, 0.64)},
                       s * 0.05);
  }};
  for (int i = 0; i < waves; ++i) {
    // Two waves cover 0.15 to 0.25 and 0.32 to 0.42 of the size, with a gap between. With no waves
    // only the speaker body is returned.
    const double r = s * (0.2 + 0.17 * i);
    parts.push_back([=](cairo_t* c) {
      const Point centre = g.At(0.46, 0.5);
      const double w = s * 0.05;
      cairo_new_sub_path(c);
      cairo_arc(c, centre.x, centre.y, r + w, Radians(-45), Radians(45));
      // Going back along the inner radius joins the arcs with a straight edge and closing adds the
      // other, which makes a band that can be filled.
      cairo_arc_negative(c, centre.x, centre.y, r - w, Radians(45), Radians(-45));
      cairo_close_path(c);
    });
  }
  return Join(parts);
}

void Slash(cairo_t* cr, Box g) {
  const double s = g.size();
  const PathFn slash = Bar(g.At(0.1, 0.1), g.At(0.9, 0.9), s * 0.16);
  cairo_new_path(cr);
  slash(cr);
  SetSource(cr, colours::kInk);
  cairo_set_line_width(cr, s * 0.07);
  cairo_stroke(cr);
  FillVertical(cr, slash, g, materials::kButtonRed.light, materials::kButtonRed.base);
}

void RoundButton(cairo_t* cr, Box area, const Material& m, const std::function<PathFn(Box)>& glyph,
                 bool off) {
  const double s = area.size();
  const double r = s * 0.44;
  const double cx = area.cx();
  // At 128 pixels this leaves 5.12 pixels above the circle and 10.24 below it, before the outline.
  const double cy = area.cy() - s * 0.02;
  PaintGlossy(
      cr, [=](cairo_t* c) { CirclePath(c, cx, cy, r); }, m, Box::Centered(cx, cy, 2 * r, 2 * r),
      {.outline = s * 0.04, .highlight = 0.55},
      [&](cairo_t* c) {
        // A rim a shade lighter than the face, like a pressed-in button.
        CirclePath(c, cx, cy, r * 0.84);
        SetSource(c, m.dark, 0.3);
        cairo_set_line_width(c, s * 0.03);
        cairo_stroke(c);
      });
  // The glyph's place depends on the button, so it comes as a function of a box. At 128 pixels the
  // box's corners are 41.6 from the centre, inside the rim line at 47.3.
  const Box g = Box::Centered(cx, cy, s * 0.46, s * 0.46);
  Glyph(cr, glyph(g), g);
  if (off) Slash(cr, g);
}

void WideButton(cairo_t* cr, Box area, const Material& m) {
  const Box body = area.Inset(area.h * 0.08).Moved(0, -area.h * 0.03);
  // A radius of 0.42 of the height is under one half, so a 94-pixel body keeps about 15 straight
  // pixels at each end.
  PaintGlossy(cr, [body](cairo_t* c) { RoundedRectPath(c, body, body.h * 0.42); }, m, body,
              {.outline = area.h * 0.05, .rim = 0.3, .highlight = 0.5, .light = {0.5, 0.1}});
}

void PanelFrame(cairo_t* cr, Box area) {
  // Sizes are fixed pixels, not shares of the canvas. Corners end 10 + 44 = 54 pixels in, so a
  // 192-pixel sprite has 84 straight pixels per side to stretch.
  const Box body = area.Inset(10);
  const PathFn shape = [body](cairo_t* c) { RoundedRectPath(c, body, 44); };
  CastShadow(cr, shape, {0, 6, 6, 0.4});
  cairo_new_path(cr);
  shape(cr);
  SetSource(cr, materials::kPanel.base);
  cairo_fill(cr);
  ShadeRim(cr, shape, materials::kPanel.dark, 34, 0.6);
  cairo_new_path(cr);
  shape(cr);
  SetSource(cr, materials::kFrame.outline);
  cairo_set_line_width(cr, 16);
  cairo_stroke(cr);
  // Laid over the 16-pixel stroke on the same path, this leaves 3 pixels of outline colour on
  // either side; the other order would hide it.
  cairo_new_path(cr);
  shape(cr);
  SetSource(cr, materials::kFrame.base);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  RoundedRectPath(cr, body.Inset(-2), 46);
  SetSource(cr, materials::kFrame.light, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void TitleRibbon(cairo_t* cr, Box area) {
  const double h = area.h;
  const Material& m = materials::kFrame;
  for (const int side : {-1, 1}) {
    const double edge = side < 0 ? area.x : area.right();
    // `side` points outwards, so subtracting moves towards the middle. At a height of 112 each
    // tail is 100.8 pixels long with a notch 28 pixels deep.
    const double inner = edge - side * h * 0.9;
    const std::vector<Point> tail = {{inner, area.y + h * 0.3},
                                     {edge, area.y + h * 0.3},
                                     {edge - side * h * 0.25, area.y + h * 0.62},
                                     {edge, area.y + h * 0.94},
                                     {inner, area.y + h * 0.94}};
    PaintGlossy(cr, [tail](cairo_t* c) { RoundedPolygonPath(c, tail, 5); },
                {Darker(m.light, 0.15), Darker(m.base, 0.2), Darker(m.dark, 0.2), m.outline},
                Box{std::min(edge, inner), area.y + h * 0.3, h * 0.9, h * 0.64},
                {.outline = 4, .rim = 0.3, .highlight = 0});
  }
  // Painted after the tails to hide their inner ends: on a 384-pixel canvas it spans 56 to 328 and
  // overlaps each tail by 44.8 pixels.
  const Box band{area.x + h * 0.5, area.y + h * 0.08, area.w - h, h * 0.7};
  PaintGlossy(cr, [band](cairo_t* c) { RoundedRectPath(c, band, 14); }, m, band,
              {.outline = 5, .rim = 0.3, .highlight = 0.45, .light = {0.5, 0.1}});
}

void TopBar(cairo_t* cr, Box area) {
  // Leaves 14 pixels of canvas under the bar for its shadow, which would otherwise be cut off.
  const Box body{area.x, area.y, area.w, area.h - 14};
  const PathFn shape = [body](cairo_t* c) { cairo_rectangle(c, body.x, body.y, body.w, body.h); };
  CastShadow(cr, shape, {0, 6, 6, 0.45});
  FillVertical(cr, shape, body, materials::kHudBar.light, materials::kHudBar.base);
  cairo_rectangle(cr, body.x, body.bottom() - 10, body.w, 10);
  SetSource(cr, materials::kHudBar.dark);
  cairo_fill(cr);
  cairo_rectangle(cr, body.x, body.bottom() - 12, body.w, 2);
  SetSource(cr, materials::kHudBar.light);
  cairo_fill(cr);
}

void Plate(cairo_t* cr, Box area, bool round) {
  const Box body = area.Inset(area.size() * 0.06);
  // Half the size makes a circle on a square canvas. The face below takes a tenth of the size off
  // the radius, so a factor smaller than 0.22 must still stay above 0.1.
  const double radius = round ? body.size() / 2 : body.size() * 0.22;
  const PathFn shape = [body, radius](cairo_t* c) { RoundedRectPath(c, body, radius); };
  CastShadow(cr, shape, {0, 5, 5, 0.4});
  cairo_new_path(cr);
  shape(cr);
  SetSource(cr, kPlateRing.outline);
  cairo_fill(cr);
  // Leaves a 3-pixel border of the outline colour filled above, so the ring needs no outline of
  // its own; the shadow has been cast already.
  const Box ring = body.Inset(3);
  PaintGlossy(cr, [ring, radius](cairo_t* c) { RoundedRectPath(c, ring, radius - 3); }, kPlateRing,
              ring, {.outline = 0, .rim = 0.2, .highlight = 0.4, .shadow = false});
  const Box face = body.Inset(body.size() * 0.1);
  const PathFn faceShape = [face, radius, body](cairo_t* c) {
    RoundedRectPath(c, face, radius - body.size() * 0.1);
  };
  FillVertical(cr, faceShape, face, materials::kPanel.light, materials::kPanel.base);
  ShadeRim(cr, faceShape, materials::kPanel.dark, face.size() * 0.12, 0.7);
}

void CountBadge(cairo_t* cr, Box area) {
  const double s = area.size();
  PaintGlossy(cr, [=](cairo_t* c) { CirclePath(c, area.cx(), area.cy(), s * 0.4); },
              materials::kButtonRed, area.Scaled(0.8),
              {.outline = s * 0.05, .rim = 0.2, .highlight = 0.5});
  // Drawn after the gloss so it stays plain white. It reaches 0.435 of the size from the centre,
  // 27.84 of 32 pixels at size 64.
  CirclePath(cr, area.cx(), area.cy(), s * 0.4);
  SetSource(cr, colours::kWhite);
  cairo_set_line_width(cr, s * 0.07);
  cairo_stroke(cr);
}

void PlusBadge(cairo_t* cr, Box area) {
  const double s = area.size();
  PaintGlossy(cr, [=](cairo_t* c) { CirclePath(c, area.cx(), area.cy(), s * 0.42); },
              materials::kButtonGreen, area.Scaled(0.84),
              {.outline = s * 0.06, .rim = 0.2, .highlight = 0.5});
  const Box g = area.Scaled(0.5);
  const double w = g.size() * 0.3;
  // Both bars go into one glyph, so no ink crosses the plus where they meet.
  Glyph(cr,
        Join({Bar(g.At(0.5, 0.12), g.At(0.5, 0.88), w), Bar(g.At(0.12, 0.5), g.At(0.88, 0.5), w)}),
        g);
}

// A row of the table in AddInterfaceSprites, filled by position, so the field order matters.
struct Named {
  const char* name;
  int width;
  int height;
  DrawFn draw;
};

}  // namespace

void DrawStar(cairo_t* cr, Box area, bool full) {
  const double s = area.size();
  // A star with one tip up reaches its full radius above but only cos 36 degrees = 0.81 of it
  // below. Half the difference is 0.46 x 0.19 / 2 = 0.044, so lowering the centre by 0.04 nearly
  // evens the margins.
  const auto corners = StarCorners(area.cx(), area.cy() + s * 0.04, s * 0.46, s * 0.22, 5);
  const PathFn star = [corners, s](cairo_t* c) { RoundedPolygonPath(c, corners, s * 0.06); };
  if (full) {
    PaintGlossy(cr, star, materials::kGold, area.Scaled(0.92), {.outline = s * 0.04});
    return;
  }
  cairo_new_path(cr);
  star(cr);
  SetSource(cr, kGroove.base, 0.75);
  cairo_fill(cr);
  ShadeRim(cr, star, kGroove.outline, s * 0.1, 0.6);
  StrokeOutline(cr, star, kGroove.light, s * 0.025);
}

void DrawGroove(cairo_t* cr, Box area) {
  // DrawBarFill insets by 6, so on equal canvases the fill lies 4 pixels inside the groove. At 48
  // pixels high the end radii are 22 and 18, which keeps the ends concentric.
  const Box body = area.Inset(2);
  const PathFn shape = [body](cairo_t* c) { RoundedRectPath(c, body, body.h / 2); };
  cairo_new_path(cr);
  shape(cr);
  SetSource(cr, kGroove.base, 0.8);
  cairo_fill(cr);
  ShadeRim(cr, shape, kGroove.outline, body.h * 0.3, 0.7);
  StrokeOutline(cr, shape, kGroove.light, 2);
}

void DrawBarFill(cairo_t* cr, Box area, const Material& m) {
  const Box body = area.Inset(6);
  const PathFn shape = [body](cairo_t* c) { RoundedRectPath(c, body, body.h / 2); };
  FillVertical(cr, shape, body, m.light, m.dark);
  // The highlight is a plain rectangle at 15 to 37 percent of the height, where the round ends are
  // already narrower; unclipped, its corners would stick out.
  Clipped(cr, shape, [&] {
    cairo_rectangle(cr, body.x, body.y + body.h * 0.15, body.w, body.h * 0.22);
    SetSource(cr, colours::kWhite, 0.55);
    cairo_fill(cr);
  });
  StrokeOutline(cr, shape, m.outline, 2);
}

void AddInterfaceSprites(SpriteList& list) {
  // Drawings sized from their area work at more than one size, as DrawStar does at 128 and 64.
  // PanelFrame and TopBar use fixed pixels, so another canvas size changes their proportions.
  const std::vector<Named> sprites = {
      {"button_play", 128, 128,
       [](cairo_t* cr, Box a) { RoundButton(cr, a, materials::kButtonGreen, PlayGlyph, false); }},
      {"button_close", 128, 128,
       [](cairo_t* cr, Box a) { RoundButton(cr, a, materials::kButtonRed, CloseGlyph, false); }},
      {"button_pause", 128, 128,
       [](cairo_t* cr, Box a) { RoundButton(cr, a, materials::kButtonBlue, PauseGlyph, false); }},
      {"button_settings", 128, 128,
       [](cairo_t* cr, Box a) { RoundButton(cr, a, materials::kButtonBlue, GearGlyph, false); }},
      {"button_music_on", 128, 128,
       [](cairo_t* cr, Box a) { RoundButton(cr, a, materials::kButtonBlue, NoteGlyph, false); }},
      {"button_music_off", 128, 128,
       [](cairo_t* cr, Box a) { RoundButton(cr, a, materials::kButtonBlue, NoteGlyph, true); }},
      {"button_sound_on", 128, 128,
       [](cairo_t* cr, Box a) {
         RoundButton(
             cr, a, materials::kButtonBlue, [](Box g) { return SpeakerGlyph(g, 2); }, false);
       }},
      {"button_sound_off", 128, 128,
       [](cairo_t* cr, Box a) {
         RoundButton(
             cr, a, materials::kButtonBlue, [](Box g) { return SpeakerGlyph(g, 0); }, true);
       }},
      {"button_wide_green", 256, 112,
       [](cairo_t* cr, Box a) { WideButton(cr, a, materials::kButtonGreen); }},
      {"button_wide_orange", 256, 112,
       [](cairo_t* cr, Box a) { WideButton(cr, a, materials::kButtonOrange); }},
      {"button_wide_blue", 256, 112,
       [](cairo_t* cr, Box a) { WideButton(cr, a, materials::kButtonBlue); }},
      {"panel_frame", 192, 192, PanelFrame},
      {"panel_title", 384, 112, TitleRibbon},
      {"star_full", 128, 128, [](cairo_t* cr, Box a) { DrawStar(cr, a, true); }},
      {"star_empty", 128, 128, [](cairo_t* cr, Box a) { DrawStar(cr, a, false); }},
      {"star_bar_back", 256, 48, DrawGroove},
      {"star_bar_fill", 256, 48, [](cairo_t* cr, Box a) { DrawBarFill(cr, a, kFill); }},
      {"star_bar_mark", 64, 64, [](cairo_t* cr, Box a) { DrawStar(cr, a, true); }},
      {"hud_top", 256, 160, TopBar},
      {"hud_counter", 256, 72, DrawGroove},
      {"hud_plus", 64, 64, PlusBadge},
      {"hud_moves", 192, 192, [](cairo_t* cr, Box a) { Plate(cr, a, true); }},
      {"hud_goal", 192, 192, [](cairo_t* cr, Box a) { Plate(cr, a, false); }},
      {"booster_slot", 160, 160,
       [](cairo_t* cr, Box a) {
         const Box body = a.Inset(a.size() * 0.06);
         PaintGlossy(
             cr, [body](cairo_t* c) { CirclePath(c, body.cx(), body.cy(), body.size() / 2); },
             kGlassPlate, body, {.outline = a.size() * 0.035, .rim = 0.4, .highlight = 0.35});
       }},
      {"badge_count", 64, 64, CountBadge},
      {"icon_lock", 96, 96, [](cairo_t* cr, Box a) { DrawPadlock(cr, a, materials::kSilver); }},
      {"hand_pointer", 128, 128, [](cairo_t* cr, Box a) { DrawHand(cr, a, HandPose::Pointing); }},
  };
  // Appends in table order after what the list already holds, so a second call on the same list
  // adds each name again.
  for (const Named& sprite : sprites)
    list.push_back({sprite.name, sprite.width, sprite.height, sprite.draw});
}

}  // namespace sweetfall::art
