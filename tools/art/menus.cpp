// Pictures of the menus and panels: the big text buttons, the panels' star marks, the coin,
// life and advert icons, the star box, the map's level buttons and the loading bar.

#include "tools/art/drawings.h"
#include "tools/art/families.h"
#include "tools/art/ornaments.h"
#include "tools/art/shading.h"

namespace sweetfall::art {

namespace {

// Draws the buttons, icons and reward box of the menus, and lists each with its sprite name and
// size. Nearly every measure is a fraction of the area's height or size, so a drawing scales with
// its box. Cairo paints over what is there, so each drawer works from back to front and reordering
// its steps hides parts. The locked and current level buttons are DrawLevelButton with marks laid
// on top. AddMenuSprites ties the drawers to the rest of the program by adding them to a shared
// list.
const Material kLocked{Hex(0xEEF0F6), Hex(0xB4BAC8), Hex(0x7C8496), Hex(0x444C5E)};

// A text button standing on a darker lip of its own colour, so it reads as raised, with a
// glassy band of light across its upper half.
void DrawBigButton(cairo_t* cr, Box area, const Material& m) {
  const double h = area.h;
  const Box body{area.x + h * 0.07, area.y + h * 0.05, area.w - h * 0.14, h * 0.74};
  const Box lip = body.Moved(0, h * 0.1);
  const PathFn lipShape = RoundedRectShape(lip, lip.h * 0.45);
  CastShadow(cr, lipShape, {0, h * 0.04, h * 0.05, 0.45});
  FillVertical(cr, lipShape, lip, m.dark, Darker(m.dark, 0.3));
  StrokeOutline(cr, lipShape, m.outline, h * 0.04);
  const PathFn face = RoundedRectShape(body, body.h * 0.45);
  PaintGlossy(
      cr, face, m, body,
      {.outline = h * 0.04, .rim = 0.25, .highlight = 0, .shadow = false, .light = {0.5, 0.05}});
  Clipped(cr, face, [&] {
    const Box band{body.x + body.h * 0.28, body.y + body.h * 0.09, body.w - body.h * 0.56,
                   body.h * 0.38};
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, band.y, 0, band.bottom());
    AddStop(gloss, 0.0, colours::kWhite, 0.7);
    AddStop(gloss, 1.0, colours::kWhite, 0.08);
    RoundedRectPath(cr, band, band.h / 2);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
  });
  DrawSparkle(cr, {body.right() - body.h * 0.45, body.y + body.h * 0.24}, h * 0.08, colours::kWhite,
              0.9);
}

// A round map button: a cream ring round a glossy disc of `m` that the level number sits on.
void DrawLevelButton(cairo_t* cr, Box area, const Material& m, const Material& ring) {
  const double s = area.size();
  const double cx = area.cx();
  const double cy = area.cy() - s * 0.03;
  const double outer = s * 0.43;
  const Box ringBox = Box::Centered(cx, cy, 2 * outer, 2 * outer);
  PaintGlossy(cr, CircleShape(cx, cy, outer), ring, ringBox,
              {.outline = s * 0.03, .rim = 0.3, .highlight = 0});
  const double inner = s * 0.34;
  CirclePath(cr, cx, cy + s * 0.01, inner + s * 0.015);
  SetSource(cr, ring.dark, 0.8);
  cairo_fill(cr);
  PaintGlossy(cr, CircleShape(cx, cy, inner), m, Box::Centered(cx, cy, 2 * inner, 2 * inner),
              {.outline = s * 0.022, .rim = 0.3, .highlight = 0.6, .shadow = false});
}

void DrawLockedLevel(cairo_t* cr, Box area) {
  DrawLevelButton(cr, area, kLocked, materials::kSilver);
  const double s = area.size();
  DrawPadlock(cr, Box::Centered(area.cx(), area.cy() - s * 0.03, s * 0.56, s * 0.56),
              materials::kGold);
}

void DrawCurrentLevel(cairo_t* cr, Box area) {
  DrawLevelButton(cr, area, materials::kButtonRed, materials::kGold);
  const double s = area.size();
  DrawSparkle(cr, area.At(0.84, 0.16), s * 0.1, colours::kWhite);
  DrawSparkle(cr, area.At(0.14, 0.8), s * 0.06, colours::kWhite, 0.9);
}

// "Watch a video": a glossy screen with a play mark.
void DrawAdvertIcon(cairo_t* cr, Box area) {
  const double s = area.size();
  const Box screen = Box::Centered(area.cx(), area.cy(), s * 0.86, s * 0.68);
  PaintGlossy(cr, RoundedRectShape(screen, s * 0.14), CandyMaterial(CandyColour::Purple), screen,
              {.outline = s * 0.05, .rim = 0.3, .highlight = 0.5});
  // The shift right balances the triangle: its centroid lies about 0.41 across this box, roughly
  // 0.03 s left of the middle, so the mark looks centred on the screen.
  const Box g = Box::Centered(screen.cx() + s * 0.03, screen.cy(), s * 0.34, s * 0.34);
  const PathFn play = [g](cairo_t* c) {
    RoundedPolygonPath(c, {g.At(0.12, 0.0), g.At(1.0, 0.5), g.At(0.12, 1.0)}, g.size() * 0.12);
  };
  // The line goes first so that the fill covers any of it lying inside the shape.
  StrokeOutline(cr, play, colours::kInk, s * 0.05);
  FillVertical(cr, play, g, colours::kWhite, Hex(0xE4E0F4));
}

// A reward box: a gift box of `paper` with a gold ribbon, a bow and a star (pink for the star
// box, blue for the key box, green for the level box).
void DrawRewardBox(cairo_t* cr, Box area, const Material& paper) {
  const double s = area.size();
  const Material& gold = materials::kGold;
  const Box box{area.x + s * 0.16, area.y + s * 0.44, s * 0.68, s * 0.46};
  const Box lid{area.x + s * 0.11, area.y + s * 0.33, s * 0.78, s * 0.17};
  const double band = s * 0.14;
  const auto ribbon = [&](Box part) {
    return [=](cairo_t* c) {
      cairo_rectangle(c, part.cx() - band / 2, part.y - 2, band, part.h + 4);
      SetSource(c, gold.base);
      cairo_fill(c);
      cairo_rectangle(c, part.cx() - band / 2, part.y - 2, band * 0.3, part.h + 4);
      SetSource(c, gold.light, 0.8);
      cairo_fill(c);
    };
  };
  PaintGlossy(cr, RoundedRectShape(box, s * 0.05), paper, box,
              {.outline = s * 0.03, .rim = 0.3, .highlight = 0.3}, ribbon(box));
  PaintGlossy(cr, RoundedRectShape(lid, s * 0.045), paper, lid,
              {.outline = s * 0.03, .rim = 0.25, .highlight = 0.45}, ribbon(lid));
  // The bow on the lid: two loops leaning out from a knot.
  for (const int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, area.cx() + side * s * 0.13, lid.y - s * 0.04);
    cairo_rotate(cr, side * Radians(30));
    const Box loop = Box::Centered(0, 0, s * 0.3, s * 0.17);
    PaintGlossy(
        cr, [loop](cairo_t* c) { EllipsePath(c, loop); }, gold, loop,
        {.outline = s * 0.025, .rim = 0.35, .highlight = 0.4},
        [&](cairo_t* c) {
          // The inside of the loop, in shade.
          EllipsePath(c, loop.Scaled(0.45).Moved(side * s * 0.02, s * 0.01));
          SetSource(c, gold.dark, 0.7);
          cairo_fill(c);
        });
    cairo_restore(cr);
  }
  const Box knot = Box::Centered(area.cx(), lid.y - s * 0.02, s * 0.14, s * 0.11);
  PaintGlossy(cr, RoundedRectShape(knot, s * 0.04), gold, knot,
              {.outline = s * 0.025, .rim = 0.2, .highlight = 0.4});
  DrawStar(cr, Box::Centered(area.cx(), box.cy() + s * 0.01, s * 0.42, s * 0.42), true);
  DrawSparkle(cr, area.At(0.88, 0.3), s * 0.07, colours::kWhite);
}

// A chosen booster's mark: a green disc with a white tick.
void DrawInUseMark(cairo_t* cr, Box area) {
  const double s = area.size();
  const Box disc = area.Inset(s * 0.06);
  PaintGlossy(cr, [disc](cairo_t* c) { EllipsePath(c, disc); }, materials::kButtonGreen, disc,
              {.outline = s * 0.06, .rim = 0.3, .highlight = 0.4});
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, area.x + s * 0.28, area.y + s * 0.52);
  cairo_line_to(cr, area.x + s * 0.44, area.y + s * 0.68);
  cairo_line_to(cr, area.x + s * 0.73, area.y + s * 0.35);
  StrokeLine(cr, colours::kWhite, s * 0.12);
}

}  // namespace

void AddMenuSprites(SpriteList& list) {
  const SpriteList sprites = {
      {"button_big_green", 340, 120,
       [](cairo_t* cr, Box a) { DrawBigButton(cr, a, materials::kButtonGreen); }},
      {"button_big_orange", 340, 120,
       [](cairo_t* cr, Box a) { DrawBigButton(cr, a, materials::kButtonOrange); }},
      {"button_big_blue", 340, 120,
       [](cairo_t* cr, Box a) { DrawBigButton(cr, a, materials::kButtonBlue); }},
      {"star_mark_empty", 160, 160, [](cairo_t* cr, Box a) { DrawStar(cr, a, false); }},
      {"star_mark_full", 160, 160, [](cairo_t* cr, Box a) { DrawStar(cr, a, true); }},
      {"mark_in_use", 64, 64, DrawInUseMark},
      {"coin", 96, 96, DrawCoin},
      {"icon_life", 96, 96, DrawLife},
      {"icon_advert", 64, 64, DrawAdvertIcon},
      {"star_box", 200, 200, [](cairo_t* cr, Box a) { DrawRewardBox(cr, a, materials::kFrame); }},
      {"key_box", 200, 200,
       [](cairo_t* cr, Box a) { DrawRewardBox(cr, a, materials::kButtonBlue); }},
      {"level_box", 200, 200,
       [](cairo_t* cr, Box a) { DrawRewardBox(cr, a, materials::kButtonGreen); }},
      {"level_button_open", 140, 140,
       [](cairo_t* cr, Box a) {
         DrawLevelButton(cr, a, materials::kButtonBlue, materials::kCream);
       }},
      {"level_button_locked", 140, 140, DrawLockedLevel},
      {"level_button_current", 140, 140, DrawCurrentLevel},
      {"loading_bar_back", 520, 44, DrawGroove},
      {"loading_bar_fill", 520, 44,
       [](cairo_t* cr, Box a) { DrawBarFill(cr, a, materials::kGold); }},
  };
  list.insert(list.end(), sprites.begin(), sprites.end());
}

}  // namespace sweetfall::art
