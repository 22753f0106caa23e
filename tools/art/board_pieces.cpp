// Board objects of the candy layer, named as the piece table names their pictures, and the
// registration of every candy-layer object picture. Blocking pieces (chocolate blocks, crates,
// chains and padlocks) show the hits they still need as cracks; pieces with an effect of their
// own are the magic ball and the jam jars (the sealed jar has one more seal to break).

#include <fmt/format.h>

#include <cmath>

#include "tools/art/drawings.h"
#include "tools/art/families.h"
#include "tools/art/glow.h"
#include "tools/art/ornaments.h"
#include "tools/art/shading.h"

namespace sweetfall::art {

namespace {

const Material kMilkChocolate{Hex(0xC88A5E), Hex(0x8E5432), Hex(0x5A2E16), Hex(0x2E1406)};
const Material kCrystal{Hex(0xF0DAFF), Hex(0x8A5AF0), Hex(0x3A1E9A), Hex(0x1E0C5A)};
const Material kGlass{Hex(0xFFFFFF), Hex(0xDDF4FF), Hex(0xA8D4EE), Hex(0x4A7A9A)};
const Material kRibbon{Hex(0xFFB0B0), Hex(0xE83A3A), Hex(0xA01020), Hex(0x500810)};

// Expects strength 3 to 1. The crack amount goes 0, 2, 4, and the last stage also loses part of a
// plank. That hole is painted after the brace and the cracks so that it covers them.
void DrawCrate(cairo_t* cr, Box area, int strength) {
  const double s = area.size();
  const Box crate = area.Inset(s * 0.05);
  const Material& wood = materials::kWood;
  PaintGlossy(cr, RoundedRectShape(crate, s * 0.06), wood, crate,
              {.outline = s * 0.03, .rim = 0.3, .highlight = 0.25}, [&](cairo_t* c) {
                const Box inner = crate.Inset(s * 0.12);
                cairo_rectangle(c, inner.x, inner.y, inner.w, inner.h);
                SetSource(c, wood.dark, 0.55);
                cairo_fill(c);
                for (int i = 0; i < 3; ++i) {
                  // Each plank gives up a pixel at its top and bottom, so the dark recess painted
                  // before shows as a 2-pixel gap between neighbours.
                  const Box plank{inner.x, inner.y + inner.h * i / 3 + 1, inner.w, inner.h / 3 - 2};
                  FillVertical(c, RoundedRectShape(plank, 2), plank, wood.light, wood.base);
                }
                cairo_move_to(c, inner.x, inner.bottom());
                cairo_line_to(c, inner.right(), inner.y);
                StrokeLine(c, wood.outline, s * 0.11);
                cairo_move_to(c, inner.x, inner.bottom());
                cairo_line_to(c, inner.right(), inner.y);
                StrokeLine(c, wood.base, s * 0.08);
                for (const Point p : {crate.At(0.1, 0.1), crate.At(0.9, 0.1), crate.At(0.1, 0.9),
                                      crate.At(0.9, 0.9)}) {
                  CirclePath(c, p.x, p.y, s * 0.025);
                  SetSource(c, materials::kSilver.dark);
                  cairo_fill(c);
                }
                DrawCracks(c, crate, (3 - strength) * 2, 5, wood.outline, s * 0.025);
                if (strength == 1) {
                  // The top plank has broken away.
                  const Box hole{inner.x + inner.w * 0.5, inner.y, inner.w * 0.5, inner.h / 3};
                  // The left side moves from 0 at the top through 0.1 of the width halfway down to
                  // 0.3 at the bottom, so the break looks ragged instead of sawn.
                  RoundedPolygonPath(c,
                                     {{hole.x, hole.y},
                                      {hole.right(), hole.y},
                                      {hole.right(), hole.bottom()},
                                      {hole.x + hole.w * 0.3, hole.bottom()},
                                      {hole.x + hole.w * 0.1, hole.cy()}},
                                     2);
                  SetSource(c, Hex(0x2A1406));
                  cairo_fill(c);
                }
              });
}

// The stand must be painted before the ball. It starts at 0.72 of the cell's height and the ball
// ends at 0.45 + 0.33 = 0.78, so the ball covers its top edge and seems to rest in it.
void DrawMagicBall(cairo_t* cr, Box area) {
  const double s = area.size();
  const double cx = area.cx();
  const Box stand = Box::Centered(cx, area.y + s * 0.8, s * 0.5, s * 0.16);
  PaintGlossy(cr,
              [stand](cairo_t* c) {
                // The top edge is drawn in by 18% of the width on each side, giving a base that
                // widens downwards.
                RoundedPolygonPath(c,
                                   {{stand.x + stand.w * 0.18, stand.y},
                                    {stand.right() - stand.w * 0.18, stand.y},
                                    {stand.right(), stand.bottom()},
                                    {stand.x, stand.bottom()}},
                                   4);
              },
              materials::kGold, stand, {.outline = s * 0.025, .highlight = 0.5});
  const double r = s * 0.33;
  const double cy = area.y + s * 0.45;
  PaintGlossy(cr, CircleShape(cx, cy, r), kCrystal, Box::Centered(cx, cy, 2 * r, 2 * r),
              {.outline = s * 0.03, .highlight = 0.85}, [&](cairo_t* c) {
                for (int i = 0; i < 3; ++i) {
                  // The three arcs have radii of 0.35, 0.53 and 0.71 of the ball's. Each starts
                  // 120 degrees after the last but sweeps 150, so their ends overlap by 30 degrees
                  // and read as a swirl. Their centre is slightly off the ball's, which keeps the
                  // swirl from looking like rings.
                  cairo_arc(c, cx + s * 0.03, cy + s * 0.02, r * (0.35 + 0.18 * i),
                            Radians(120.0 * i), Radians(120.0 * i + 150));
                  StrokeLine(c, kCrystal.light, s * 0.03, 0.45);
                  // cairo_arc draws a line from the current point if there is one, so the path
                  // must be empty before the next arc.
                  cairo_new_path(c);
                }
                DrawSparkle(c, {cx + s * 0.1, cy + s * 0.08}, s * 0.07, colours::kWhite, 0.9);
                DrawSparkle(c, {cx - s * 0.12, cy + s * 0.14}, s * 0.04, colours::kWhite, 0.8);
              });
}

// Painted from back to front: shadow, jam, tinted glass, label, lid, and the ribbon if sealed. The
// glass has to follow the jam, because its thin tint and highlight are what put the jam behind it.
void DrawJamJar(cairo_t* cr, Box area, bool sealed) {
  const double s = area.size();
  const Box jar = Box::Centered(area.cx(), area.cy() + s * 0.07, s * 0.62, s * 0.62);
  const PathFn glass = RoundedRectShape(jar, s * 0.16);
  // Cast before the clip is set, since the shadow falls outside the glass.
  CastShadow(cr, glass, {0, s * 0.04, s * 0.04, 0.35});
  Clipped(cr, glass, [&] {
    // The top 18% of the jar stays empty. The jam is a plain rectangle, and the clip gives it the
    // jar's rounded bottom corners.
    const Box jam{jar.x, jar.y + jar.h * 0.18, jar.w, jar.h * 0.82};
    FillLit(cr, RoundedRectShape(jam, 0), materials::kJam, jam, {0.35, 0.3});
    cairo_move_to(cr, jar.x, jam.y);
    // Nine points across the jar, with the odd ones 0.025 of the cell lower, make a surface line
    // with four shallow dips.
    for (int i = 0; i <= 8; ++i) {
      cairo_line_to(cr, jar.x + jar.w * i / 8, jam.y + (i % 2 == 0 ? 0 : s * 0.025));
    }
    StrokeLine(cr, materials::kJam.light, s * 0.02, 0.8);
  });
  FillVertical(cr, glass, jar, kGlass.light, kGlass.base, 0.25);
  StrokeOutline(cr, glass, kGlass.outline, s * 0.028);
  AddHighlight(cr, glass, jar, 0.7);
  const Box label = Box::Centered(jar.cx(), jar.cy() + s * 0.05, s * 0.34, s * 0.2);
  PaintGlossy(cr, RoundedRectShape(label, s * 0.04), materials::kCream, label,
              {.outline = s * 0.018, .rim = 0.1, .highlight = 0, .shadow = false});
  HeartPath(cr, label.Scaled(0.55));
  SetSource(cr, materials::kJam.base);
  cairo_fill(cr);
  // The lid straddles the jar's upper edge, from 0.10 of the cell above it to 0.06 below, and
  // hides the top of the glass outline.
  const Box lid = Box::Centered(jar.cx(), jar.y - s * 0.02, s * 0.58, s * 0.16);
  PaintGlossy(cr, RoundedRectShape(lid, s * 0.05), sealed ? materials::kGold : materials::kCherry,
              lid, {.outline = s * 0.025, .rim = 0.2, .highlight = 0.6});
  if (sealed) {
    // A ribbon tied across the lid and down the glass, with a wax seal on the knot.
    cairo_move_to(cr, jar.cx(), lid.y);
    cairo_line_to(cr, jar.cx(), jar.bottom() - s * 0.02);
    StrokeLine(cr, kRibbon.outline, s * 0.08);
    cairo_move_to(cr, jar.cx(), lid.y);
    cairo_line_to(cr, jar.cx(), jar.bottom() - s * 0.02);
    StrokeLine(cr, kRibbon.base, s * 0.055);
    // The wax is painted last and a little below the lid's middle, where it covers the ribbon as
    // it crosses the lid.
    const Point seal{jar.cx(), lid.cy() + s * 0.02};
    PaintGlossy(cr, [seal, s](cairo_t* c) { BlobPath(c, seal.x, seal.y, s * 0.11, 8, 0.15); },
                kRibbon, Box::Centered(seal.x, seal.y, s * 0.22, s * 0.22), {.outline = s * 0.02});
  }
}

// There is one layout, the horizontal one; a vertical chain is the same drawing turned a quarter
// about the cell's centre. Any change to the links therefore applies to both, and the cell must be
// square for the turned chain to reach its edges.
void DrawChainLinks(cairo_t* cr, Box area, bool vertical, const Material& metal) {
  const double s = area.size();
  cairo_save(cr);
  if (vertical) {
    // cairo applies the last transform to the points first: the centre moves to the origin, the
    // cell turns, and the centre moves back. In another order the chain would swing out of the
    // cell.
    cairo_translate(cr, area.cx(), area.cy());
    cairo_rotate(cr, kPi / 2);
    cairo_translate(cr, -area.cx(), -area.cy());
  }
  // Links repeat every half cell and meet the cell's edges mid-link, so chains run on across
  // neighbouring cells: edge-on links at 0, 1/2 and 1, face-on rings between them.
  for (int i = 0; i < 3; ++i) {
    // The first and last bars are centred on the cell's edges, so half of each lies outside it and
    // the neighbouring cell's picture supplies the other half.
    const Box bar = Box::Centered(area.x + s * 0.5 * i, area.cy(), s * 0.3, s * 0.1);
    PaintGlossy(cr, RoundedRectShape(bar, s * 0.05), metal, bar,
                {.outline = s * 0.02, .rim = 0.2, .highlight = 0.6});
  }
  for (int i = 0; i < 2; ++i) {
    // The first ring spans 0.08 to 0.42 of the cell, while the bars beside it end at 0.15 and
    // begin again at 0.35. Each joint thus overlaps by 0.07, with the ring on top because the
    // rings are drawn second.
    const Box ring = Box::Centered(area.x + s * (0.25 + 0.5 * i), area.cy(), s * 0.34, s * 0.24);
    const PathFn band = [ring, s](cairo_t* c) {
      RoundedRectPath(c, ring, s * 0.12);
      RoundedRectPath(c, ring.Inset(s * 0.06), s * 0.06);
    };
    // Under the even-odd rule the inner rectangle becomes a hole. The rule governs cairo's clips
    // as well as its fills, so it has to be set around the whole PaintGlossy call.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    PaintGlossy(cr, band, metal, ring, {.outline = s * 0.02, .rim = 0.2, .highlight = 0.7});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  }
  // Undoes the quarter turn, so a caller can draw more on the same cell, as the chain crossing
  // does.
  cairo_restore(cr);
}

// A round plate with four rivets and a raised ring. Nearly all its sizes come from the area, so it
// serves both as a chain's end at full size and as the boss of a crossing at half size.
void DrawChainEnd(cairo_t* cr, Box area, const Material& metal) {
  const double s = area.size();
  const double cx = area.cx();
  const double cy = area.cy();
  PaintGlossy(
      cr, CircleShape(cx, cy, s * 0.4), metal, area.Scaled(0.8),
      {.outline = s * 0.03, .highlight = 0.6}, [&](cairo_t* c) {
        for (int i = 0; i < 4; ++i) {
          // The rivets sit on the diagonals at 45, 135, 225 and 315 degrees. At 0.28 of the cell
          // from the centre, with a radius of 0.04, they stay between the ring's edge at 0.17 and
          // the plate's at 0.4.
          const double angle = kPi / 4 + kPi / 2 * i;
          const Point rivet{cx + std::cos(angle) * s * 0.28, cy + std::sin(angle) * s * 0.28};
          CirclePath(c, rivet.x, rivet.y, s * 0.04);
          SetSource(c, metal.dark);
          cairo_fill(c);
          // A smaller light dot one pixel up and to the left makes the rivet look domed.
          CirclePath(c, rivet.x - 1, rivet.y - 1, s * 0.018);
          SetSource(c, metal.light);
          cairo_fill(c);
        }
      });
  const PathFn ring = [=](cairo_t* c) {
    CirclePath(c, cx, cy, s * 0.17);
    CirclePath(c, cx, cy, s * 0.1);
  };
  // Two circles of radius 0.17 and 0.10 leave a band 0.07 wide once even-odd cuts out the inner
  // one.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  PaintGlossy(cr, ring, metal, area.Scaled(0.34), {.outline = s * 0.02, .rim = 0.2});
  // There is no save and restore in this method, so the rule must be put back by hand or the
  // caller's later shapes would be filled even-odd.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

}  // namespace

// Four raised squares on a slab. Strengths 3, 2 and 1 give crack amounts of 0, 3 and 6, and the
// cracks come after the squares so that they run across the grooves.
void DrawChocolateBlock(cairo_t* cr, Box area, int strength) {
  const double s = area.size();
  const Box block = area.Inset(s * 0.05);
  const PathFn outline = RoundedRectShape(block, s * 0.1);
  PaintGlossy(cr, outline, kMilkChocolate, block,
              {.outline = s * 0.03, .rim = 0.3, .highlight = 0.3}, [&](cairo_t* c) {
                const double half = block.w / 2;
                for (int i = 0; i < 2; ++i) {
                  for (int j = 0; j < 2; ++j) {
                    // The inset is taken from each quarter of the block, so the groove between two
                    // squares is twice as wide as the margin at the block's edge.
                    const Box square =
                        Box{block.x + i * half, block.y + j * half, half, half}.Inset(s * 0.05);
                    RoundedRectPath(c, square, s * 0.04);
                    SetSource(c, kMilkChocolate.light, 0.35);
                    cairo_fill(c);
                    // Only the bottom and right edges are shaded, which makes each square stand up
                    // as if lit from the upper left.
                    cairo_move_to(c, square.x, square.bottom());
                    cairo_line_to(c, square.right(), square.bottom());
                    cairo_line_to(c, square.right(), square.y);
                    StrokeLine(c, kMilkChocolate.dark, s * 0.025, 0.7);
                  }
                }
                // Cracks deepen as the block loses its stages.
                DrawCracks(c, block, (3 - strength) * 3, 11, kMilkChocolate.outline, s * 0.022);
              });
}

// The shackle comes before the body, which hides its ends: the legs reach down to 0.52 of the
// cell's height and the body begins at 0.43.
void DrawPadlock(cairo_t* cr, Box area, const Material& metal) {
  const double s = area.size();
  const double cx = area.cx();
  const double top = area.y + s * 0.42;
  // Lays the shackle's path afresh for each of the three strokes. They narrow from 0.11 to 0.075
  // to 0.03 of the cell, giving a dark edge, the metal and a lit core.
  const auto shackle = [&] {
    cairo_move_to(cr, cx - s * 0.18, area.y + s * 0.52);
    // With y pointing down, the arc from pi to 2 pi passes over the top from left to right, and
    // cairo joins the left leg to its start with a straight line.
    cairo_arc(cr, cx, top, s * 0.18, kPi, 2 * kPi);
    cairo_line_to(cr, cx + s * 0.18, area.y + s * 0.52);
  };
  shackle();
  StrokeLine(cr, metal.outline, s * 0.11);
  shackle();
  StrokeLine(cr, metal.dark, s * 0.075);
  shackle();
  StrokeLine(cr, metal.light, s * 0.03, 0.8);
  const Box body = Box::Centered(cx, area.y + s * 0.66, s * 0.64, s * 0.46);
  PaintGlossy(cr, RoundedRectShape(body, s * 0.1), metal, body, {.outline = s * 0.032},
              [&](cairo_t* c) {
                const double kx = cx;
                const double ky = body.cy() - s * 0.03;
                CirclePath(c, kx, ky, s * 0.065);
                cairo_move_to(c, kx - s * 0.035, ky);
                cairo_line_to(c, kx - s * 0.05, ky + s * 0.14);
                cairo_line_to(c, kx + s * 0.05, ky + s * 0.14);
                cairo_line_to(c, kx + s * 0.035, ky);
                cairo_close_path(c);
                SetSource(c, metal.outline);
                cairo_fill(c);
              });
}

// Pieces go in through AddWithGlow, while the chains, the loose strawberry and the strawberry box
// go straight into the list. AllAliases refers to the cake and magic ball pictures by name, so
// renaming one here means changing it there too.
void AddBoardPieceSprites(SpriteList& list) {
  AddWithGlow(list, CellSprite("cherry", DrawCherry));
  AddWithGlow(list, CellSprite("waffle", DrawWaffle));
  // The bitten cake's skins map onto these names by 5 minus the stage: S2 shows cake_3, S3 cake_2
  // and S4 cake_1.
  for (int slices = 4; slices >= 1; --slices) {
    AddWithGlow(list, CellSprite(fmt::format("cake_{}", slices),
                                 [slices](cairo_t* cr, Box area) { DrawCake(cr, area, slices); }));
  }
  AddWithGlow(list, CellSprite("fish", DrawFish));
  struct FishBubble {
    const char* name;
    Rgb tint;
    int layers;
  };
  for (const FishBubble& bubble : {FishBubble{"fish_bubble", Hex(0xA8E0FF), 1},
                                   FishBubble{"fish_bubble_double", Hex(0xA8E0FF), 2},
                                   FishBubble{"fish_bubble_pink", Hex(0xFF8AC8), 1},
                                   FishBubble{"fish_bubble_green", Hex(0x8AF08A), 1},
                                   FishBubble{"fish_bubble_gold", Hex(0xFFD040), 1}}) {
    // `bubble` refers to an element of a temporary list that is gone after the loop, so the
    // capture must be a copy. Its name stays valid because it is a string literal.
    AddWithGlow(list, CellSprite(bubble.name, [bubble](cairo_t* cr, Box area) {
                  // The fish is drawn smaller in a double bubble, to fit inside the inner of the
                  // two.
                  DrawFish(cr, area.Scaled(bubble.layers == 2 ? 0.62 : 0.72));
                  for (int layer = 0; layer < bubble.layers; ++layer) {
                    // Bubbles are drawn from the inside out. With two layers the insets are 0.13
                    // and then 0.03 of the cell; a single bubble uses 0.03, so breaking the outer
                    // one makes the remaining bubble full size.
                    DrawBubble(cr,
                               area.Inset(area.size() * (0.03 + 0.1 * (bubble.layers - 1 - layer))),
                               bubble.tint);
                  }
                }));
  }
  for (int strength = 3; strength >= 1; --strength) {
    AddWithGlow(list, CellSprite(fmt::format("choco_block_{}", strength),
                                 [strength](cairo_t* cr, Box area) {
                                   DrawChocolateBlock(cr, area, strength);
                                 }));
    AddWithGlow(list,
                CellSprite(fmt::format("crate_{}", strength),
                           [strength](cairo_t* cr, Box area) { DrawCrate(cr, area, strength); }));
  }
  // The strawberry box covers a 2 x 2 block and is drawn at the block's centre.
  list.push_back({"strawberry_box", 2 * kCellPixels, 2 * kCellPixels,
                  [](cairo_t* cr, Box area) { DrawStrawberryBox(cr, area, false); }});
  // Has the same canvas as the box, so the two pictures line up when placed on one centre.
  list.push_back({"strawberry_box_lid", 2 * kCellPixels, 2 * kCellPixels,
                  [](cairo_t* cr, Box area) { DrawStrawberryBox(cr, area, true); }});
  list.push_back(CellSprite("strawberry", DrawStrawberry));
  AddWithGlow(list, CellSprite("magic_ball", DrawMagicBall));
  AddWithGlow(list,
              CellSprite("jam_jar", [](cairo_t* cr, Box area) { DrawJamJar(cr, area, false); }));
  AddWithGlow(list, CellSprite("jam_jar_sealed",
                               [](cairo_t* cr, Box area) { DrawJamJar(cr, area, true); }));
  struct Metal {
    const char* name;
    const Material* material;
  };
  for (const Metal metal :
       {Metal{"silver", &materials::kSilver}, Metal{"gold", &materials::kGold}}) {
    // `m` names the material object itself, not the loop's copy of Metal, so the drawing functions
    // may capture it by reference and still use it after the loop. A material local to this method
    // would leave them dangling.
    const Material& m = *metal.material;
    list.push_back(CellSprite(fmt::format("chain_{}_h", metal.name),
                              [&m](cairo_t* cr, Box area) { DrawChainLinks(cr, area, false, m); }));
    list.push_back(CellSprite(fmt::format("chain_{}_v", metal.name),
                              [&m](cairo_t* cr, Box area) { DrawChainLinks(cr, area, true, m); }));
    list.push_back(
        CellSprite(fmt::format("chain_{}_cross", metal.name), [&m](cairo_t* cr, Box area) {
          // The vertical chain lies over the horizontal one, and the half-size plate, 0.2 of the
          // cell in radius, then covers the middle links where the two collide.
          DrawChainLinks(cr, area, false, m);
          DrawChainLinks(cr, area, true, m);
          DrawChainEnd(cr, area.Scaled(0.5), m);
        }));
    list.push_back(CellSprite(fmt::format("chain_{}_end", metal.name),
                              [&m](cairo_t* cr, Box area) { DrawChainEnd(cr, area, m); }));
    AddWithGlow(list, CellSprite(fmt::format("padlock_{}", metal.name),
                                 [&m](cairo_t* cr, Box area) { DrawPadlock(cr, area, m); }));
  }
}

}  // namespace sweetfall::art
