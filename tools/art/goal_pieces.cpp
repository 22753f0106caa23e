// The goal pieces of the candy layer, named as the piece table names their pictures: cherry,
// waffle, the four cake stages (slices left), fish, and the strawberry box with its
// strawberries. The goal icons reuse these drawings.

#include <array>
#include <cmath>

#include "tools/art/drawings.h"
#include "tools/art/shading.h"

namespace sweetfall::art {

namespace {

const Material kLeaf{Hex(0xC8F58A), Hex(0x5CC23A), Hex(0x2A7E1C), Hex(0x124A0C)};
const Material kWaffle{Hex(0xFFE0A0), Hex(0xE8A84C), Hex(0xB0701E), Hex(0x5E3608)};
const Material kButter{Hex(0xFFFFF0), Hex(0xFFF2A0), Hex(0xE8C850), Hex(0x8A6A10)};
const Material kFrosting{Hex(0xFFE0EE), Hex(0xFF9AC4), Hex(0xD85A90), Hex(0x7A2048)};
const Material kPlate{Hex(0xFFFFFF), Hex(0xEAF2FF), Hex(0xB8C8E8), Hex(0x5A6A8A)};
const Material kFish{Hex(0xFFD0A0), Hex(0xFF7A4A), Hex(0xD0401E), Hex(0x6A1A08)};
// Same outline colour as kFish, so fins, tail and body are edged alike.
const Material kFin{Hex(0xFFF0E0), Hex(0xFFC2A0), Hex(0xF07A50), Hex(0x6A1A08)};

// A pointed leaf from `base` toward `tip`, `width` across at its widest.
PathFn LeafPath(Point base, Point tip, double width) {
  // Captures by copy, because the path is traced later, when the arguments are gone.
  return [=](cairo_t* c) {
    const double dx = tip.x - base.x;
    const double dy = tip.y - base.y;
    const double len = std::hypot(dx, dy);
    // (nx, ny) is perpendicular to the axis and `width` long. With both control points that far
    // out, each edge bulges 0.75 of `width` from the axis. `base` and `tip` must differ, or the
    // division by `len` fails to give a direction.
    const double nx = -dy / len * width;
    const double ny = dx / len * width;
    cairo_move_to(c, base.x, base.y);
    cairo_curve_to(c, base.x + dx * 0.3 + nx, base.y + dy * 0.3 + ny, base.x + dx * 0.7 + nx,
                   base.y + dy * 0.7 + ny, tip.x, tip.y);
    cairo_curve_to(c, base.x + dx * 0.7 - nx, base.y + dy * 0.7 - ny, base.x + dx * 0.3 - nx,
                   base.y + dy * 0.3 - ny, base.x, base.y);
    cairo_close_path(c);
  };
}

// `width` shapes the leaf, while `s`, the size of the whole picture, sets only its line widths, so
// they match the rest of the drawing.
void DrawLeaf(cairo_t* cr, Point base, Point tip, double width, double s) {
  const PathFn leaf = LeafPath(base, tip, width);
  PaintGlossy(cr, leaf, kLeaf,
              Box::Centered((base.x + tip.x) / 2, (base.y + tip.y) / 2, width * 2, width * 2),
              {.outline = s * 0.022, .rim = 0.2, .highlight = 0.4, .shadow = false},
              [&](cairo_t* c) {
                cairo_move_to(c, base.x, base.y);
                cairo_line_to(c, tip.x, tip.y);
                StrokeLine(c, kLeaf.dark, s * 0.015, 0.6);
              });
}

}  // namespace

// Stems first, then the leaf, then the fruits. Each stem starts 0.14 s above its fruit's centre,
// inside the radius of 0.2 s, so the fruit hides its lower end.
void DrawCherry(cairo_t* cr, Box area) {
  const double s = area.size();
  const Point joint = area.At(0.58, 0.16);
  const std::array<Point, 2> fruits = {area.At(0.33, 0.66), area.At(0.67, 0.7)};
  for (const Point& fruit : fruits) {
    cairo_move_to(cr, fruit.x, fruit.y - s * 0.14);
    cairo_curve_to(cr, fruit.x, fruit.y - s * 0.32, joint.x - s * 0.05, joint.y + s * 0.1, joint.x,
                   joint.y);
    StrokeLine(cr, Hex(0x4A6A1A), s * 0.05);
    // The same curve again at half the width, which leaves 0.0125 s of the dark green showing on
    // each side as an outline.
    cairo_move_to(cr, fruit.x, fruit.y - s * 0.14);
    cairo_curve_to(cr, fruit.x, fruit.y - s * 0.32, joint.x - s * 0.05, joint.y + s * 0.1, joint.x,
                   joint.y);
    StrokeLine(cr, Hex(0x8AB83A), s * 0.025);
  }
  DrawLeaf(cr, joint, area.At(0.86, 0.12), s * 0.09, s);
  for (const Point& fruit : fruits) {
    const double r = s * 0.2;
    PaintGlossy(cr, CircleShape(fruit.x, fruit.y, r), materials::kCherry,
                Box::Centered(fruit.x, fruit.y, 2 * r, 2 * r), {.outline = s * 0.03});
  }
}

void DrawWaffle(cairo_t* cr, Box area) {
  const double s = area.size();
  // The grid takes its step from the width in both directions, so it counts on a square area. At
  // 125 pixels the body is 100, a cell 25 and a pocket 15, with ridges of 10 between pockets.
  const Box body = area.Scaled(0.8);
  const PathFn outline = RoundedRectShape(body, s * 0.14);
  PaintGlossy(cr, outline, kWaffle, body, {.outline = s * 0.035, .highlight = 0.45},
              [&](cairo_t* c) {
                // A 4 x 4 grid of sunken pockets between raised ridges.
                const double cell = body.w / 4;
                for (int i = 0; i < 4; ++i) {
                  for (int j = 0; j < 4; ++j) {
                    const Box pocket =
                        Box{body.x + i * cell, body.y + j * cell, cell, cell}.Inset(cell * 0.2);
                    RoundedRectPath(c, pocket, cell * 0.12);
                    SetSource(c, kWaffle.outline, 0.5);
                    cairo_fill(c);
                    // A light line along the pocket's lower edge makes it look sunken, as if lit
                    // from above.
                    cairo_move_to(c, pocket.x + 1, pocket.bottom() - 1);
                    cairo_line_to(c, pocket.right() - 1, pocket.bottom() - 1);
                    StrokeLine(c, kWaffle.light, s * 0.014, 0.7);
                  }
                }
              });
  const Box butter = Box::Centered(area.cx() + s * 0.05, area.cy() - s * 0.05, s * 0.22, s * 0.16);
  PaintGlossy(cr, RoundedRectShape(butter, s * 0.04), kButter, butter,
              {.outline = s * 0.018, .rim = 0.2, .highlight = 0.5});
}

// A round cake seen from above, cut in four; `slices` of them are left, the rest is plate.
void DrawCake(cairo_t* cr, Box area, int slices) {
  const double s = area.size();
  const double cx = area.cx();
  const double cy = area.cy();
  const Box plate = Box::Centered(cx, cy, s * 0.9, s * 0.9);
  PaintGlossy(cr, CircleShape(cx, cy, s * 0.45), kPlate, plate,
              {.outline = s * 0.025, .highlight = 0.4});
  CirclePath(cr, cx, cy, s * 0.36);
  StrokeLine(cr, kPlate.dark, s * 0.015, 0.6);
  const double r = s * 0.38;
  const double gap = s * 0.025;
  for (int i = 0; i < slices; ++i) {
    // Slices are kept from the lower left round to the upper right, so the last one standing
    // is always in the same place.
    const double start = Radians(90.0 + 90.0 * i);
    const double mid = start + kPi / 4;
    // Moves the slice outward along its middle line. Neighbouring cut edges end up about 1.41 *
    // 0.025 s = 0.035 s apart, and the rim at 0.405 s still lies inside the plate's 0.45 s.
    const double ox = std::cos(mid) * gap;
    const double oy = std::sin(mid) * gap;
    const PathFn wedge = [=](cairo_t* c) {
      cairo_move_to(c, cx + ox, cy + oy);
      // cairo_arc first draws a straight line from the current point to the arc's start, which
      // makes one cut edge; closing the path makes the other.
      cairo_arc(c, cx + ox, cy + oy, r, start, start + kPi / 2);
      cairo_close_path(c);
    };
    PaintGlossy(cr, wedge, kFrosting, Box::Centered(cx, cy, 2 * r, 2 * r),
                {.outline = s * 0.025, .rim = 0.25, .highlight = 0.5});
    const Point berry{cx + ox + std::cos(mid) * r * 0.58, cy + oy + std::sin(mid) * r * 0.58};
    PaintGlossy(cr, CircleShape(berry.x, berry.y, s * 0.07), materials::kCherry,
                Box::Centered(berry.x, berry.y, s * 0.14, s * 0.14),
                {.outline = s * 0.015, .rim = 0.2, .shadow = false});
  }
}

void DrawFish(cairo_t* cr, Box area) {
  const double s = area.size();
  // The fish faces left and its tail sticks out on the right, from -0.33 s to 0.46 s around cx;
  // moving cx left by 0.06 s brings the whole figure close to the middle of the area.
  const double cx = area.cx() - s * 0.06;
  const double cy = area.cy();
  // Tail first, so the body overlaps its root.
  const std::vector<Point> tail = {{cx + s * 0.22, cy},
                                   {cx + s * 0.46, cy - s * 0.22},
                                   {cx + s * 0.4, cy},
                                   {cx + s * 0.46, cy + s * 0.22}};
  PaintGlossy(cr, [tail, s](cairo_t* c) { RoundedPolygonPath(c, tail, s * 0.05); }, kFin,
              Box::Centered(cx + s * 0.34, cy, s * 0.26, s * 0.44),
              {.outline = s * 0.028, .highlight = 0.3});
  const Box body = Box::Centered(cx, cy, s * 0.66, s * 0.5);
  PaintGlossy(
      cr, [body](cairo_t* c) { EllipsePath(c, body); }, kFish, body,
      {.outline = s * 0.03, .highlight = 0.6},
      [&](cairo_t* c) {
        for (int i = 0; i < 3; ++i) {
          const double x = cx + s * (0.02 + 0.08 * i);
          // Half-open arcs bulging toward the tail, 0.08 s apart, read as scales.
          cairo_arc(c, x, cy, s * 0.07, Radians(-70), Radians(70));
          StrokeLine(c, kFish.light, s * 0.018, 0.7);
          // An arc is joined to any current point by a straight line, so the path is emptied to
          // keep the next scale separate.
          cairo_new_path(c);
        }
      });
  // The fin's root is 0.2 s above the centre and the body's top at 0.25 s, so the fin, painted
  // later, overlaps the body without a gap.
  const PathFn fin = LeafPath({cx, cy - s * 0.2}, {cx + s * 0.14, cy - s * 0.34}, s * 0.06);
  PaintGlossy(cr, fin, kFin, Box::Centered(cx + s * 0.07, cy - s * 0.27, s * 0.16, s * 0.16),
              {.outline = s * 0.022, .rim = 0.1, .highlight = 0.2, .shadow = false});
  const Point eye{cx - s * 0.17, cy - s * 0.05};
  CirclePath(cr, eye.x, eye.y, s * 0.085);
  SetSource(cr, colours::kWhite);
  cairo_fill_preserve(cr);
  StrokeLine(cr, kFish.outline, s * 0.018);
  CirclePath(cr, eye.x - s * 0.015, eye.y + s * 0.01, s * 0.045);
  SetSource(cr, Hex(0x1A0A10));
  cairo_fill(cr);
  CirclePath(cr, eye.x - s * 0.025, eye.y - s * 0.005, s * 0.016);
  SetSource(cr, colours::kWhite);
  cairo_fill(cr);
  // Angles run clockwise on screen, so 20 to 120 degrees is the lower part of the circle, a smile.
  cairo_arc(cr, cx - s * 0.25, cy + s * 0.07, s * 0.05, Radians(20), Radians(120));
  StrokeLine(cr, kFish.outline, s * 0.02);
}

void DrawStrawberry(cairo_t* cr, Box area) {
  const double s = area.size();
  const double cx = area.cx();
  const double cy = area.cy() + s * 0.05;
  // Two mirrored curves, from the bottom tip up the left side to the top and back down the right.
  const PathFn berry = [=](cairo_t* c) {
    cairo_move_to(c, cx, cy + s * 0.36);
    cairo_curve_to(c, cx - s * 0.3, cy + s * 0.2, cx - s * 0.42, cy - s * 0.3, cx, cy - s * 0.26);
    cairo_curve_to(c, cx + s * 0.42, cy - s * 0.3, cx + s * 0.3, cy + s * 0.2, cx, cy + s * 0.36);
    cairo_close_path(c);
  };
  PaintGlossy(cr, berry, materials::kCherry, Box::Centered(cx, cy, s * 0.7, s * 0.64),
              {.outline = s * 0.03}, [&](cairo_t* c) {
                for (int row = 0; row < 4; ++row) {
                  for (int col = -2; col <= 2; ++col) {
                    // Odd rows shift by half a step, so the seeds are staggered: in row 1 the
                    // column 0 seed sits 0.055 s right of the middle.
                    const double x = cx + (col + (row % 2) * 0.5) * s * 0.11;
                    const double y = cy - s * 0.12 + row * s * 0.11;
                    cairo_save(c);
                    cairo_translate(c, x, y);
                    // Stretches the circle into an upright seed; the restore before the fill
                    // leaves the path stretched but the context unchanged.
                    cairo_scale(c, 1, 1.6);
                    CirclePath(c, 0, 0, s * 0.012);
                    cairo_restore(c);
                    SetSource(c, Hex(0xFFE27A));
                    cairo_fill(c);
                  }
                }
              });
  for (int i = 0; i < 5; ++i) {
    // Five leaves fan out round straight up, at -166, -128, -90, -52 and -14 degrees.
    const double angle = Radians(-90 + (i - 2) * 38.0);
    const Point base{cx, cy - s * 0.25};
    DrawLeaf(cr, base,
             {base.x + std::cos(angle) * s * 0.2, base.y + std::sin(angle) * s * 0.13 + s * 0.02},
             s * 0.045, s);
  }
}

// Paints the wooden box, then either the slats of the lid or the open floor inside it. The
// strawberry goes on last, and only on a closed box; an open one is left empty.
void DrawStrawberryBox(cairo_t* cr, Box area, bool lid) {
  const double s = area.size();  // two cells
  const Material& wood = materials::kWood;
  const Box box = area.Inset(s * 0.04);
  PaintGlossy(
      cr, RoundedRectShape(box, s * 0.06), wood, box,
      {.outline = s * 0.016, .rim = 0.3, .highlight = lid ? 0.2 : 0.0}, [&](cairo_t* c) {
        const Box inner = box.Inset(s * 0.07);
        if (lid) {
          for (int i = 0; i < 4; ++i) {
            // Each slat gives up 2 pixels above and below, so 4 pixels of wood show between two.
            // At s = 100 the inside is 78 high and a slat 19.5 - 4 = 15.5. The gap is in pixels,
            // so a very small box would leave no slat.
            const Box slat{inner.x, inner.y + inner.h * i / 4 + 2, inner.w, inner.h / 4 - 4};
            FillVertical(c, RoundedRectShape(slat, 4), slat, wood.light, wood.base);
          }
        } else {
          FillVertical(c, RoundedRectShape(inner, s * 0.03), inner, Hex(0x5A3414), Hex(0x8A5A2A));
          // Straw lining the floor of the box.
          for (int i = 0; i < 14; ++i) {
            const double x = inner.x + inner.w * (i + 0.5) / 14;
            cairo_move_to(c, x - s * 0.03, inner.bottom() - s * 0.02);
            // i % 3 lets the straws end at 0.55, 0.6 or 0.65 of the inner height, so their tops
            // look uneven without random numbers.
            cairo_line_to(c, x + s * 0.03, inner.y + inner.h * (0.55 + 0.05 * (i % 3)));
            StrokeLine(c, Hex(0xF2D27A), s * 0.008, 0.7);
          }
        }
      });
  if (lid) DrawStrawberry(cr, area.Scaled(0.45));
}

}  // namespace sweetfall::art
