// Pop-up panels and the pieces around them: the three panel bodies, the title ribbon, the
// screen dimmer, the toast plate, the advert card and the map's top bar.
//
// Panels are drawn at the size they are shown (no slicing): a glossy pink frame with a soft
// shadow around a light cream face that labels and buttons sit on.

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/art/candy.h"
#include "tools/art/families.h"
#include "tools/art/ornaments.h"
#include "tools/art/scenery.h"
#include "tools/art/shading.h"

namespace sweetfall::art {

namespace {

constexpr double kFrameWidth = 22;  // from the frame's outer edge to the face

// A panel of `m` around a cream face: a frame lit from above with a bright lip along its top,
// a face sunk into it (shaded under the frame's upper edge) and a stitched seam round the face.
void DrawPanelBody(cairo_t* cr, Box area, const Material& m) {
  const Box body{area.x + 12, area.y + 8, area.w - 24, area.h - 26};
  const double radius = 56;
  const PathFn frame = RoundedRectShape(body, radius);
  CastShadow(cr, frame, {0, 10, 9, 0.45});
  FillVertical(cr, frame, body, m.base, m.dark);
  Clipped(cr, frame, [&] {
    // Light across the top of the frame, fading down its sides.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, body.y, 0, body.y + 90);
    AddStop(sheen, 0.0, m.light, 0.95);
    AddStop(sheen, 1.0, m.light, 0.0);
    cairo_rectangle(cr, body.x, body.y, body.w, 90);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
  });
  RoundedRectPath(cr, body.Inset(4.5), radius - 4.5);
  StrokeLine(cr, colours::kWhite, 3, 0.45);
  StrokeOutline(cr, frame, m.outline, 5);

  const Box face = body.Inset(kFrameWidth);
  const PathFn faceShape = RoundedRectShape(face, radius - kFrameWidth);
  FillVertical(cr, faceShape, face, materials::kPanel.light, materials::kPanel.base);
  Clipped(cr, faceShape, [&] {
    // The frame's upper edge throws a soft shade onto the sunken face.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, face.y, 0, face.y + 36);
    AddStop(shade, 0.0, materials::kPanel.dark, 0.9);
    AddStop(shade, 1.0, materials::kPanel.dark, 0.0);
    cairo_rectangle(cr, face.x, face.y, face.w, 36);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
  });
  ShadeRim(cr, faceShape, materials::kPanel.dark, 18, 0.55);
  StrokeOutline(cr, faceShape, m.dark, 3);
  RoundedRectPath(cr, face.Inset(13), radius - kFrameWidth - 10);
  const double dash[] = {12, 9};
  cairo_set_dash(cr, dash, 2, 0);
  StrokeLine(cr, materials::kPanel.dark, 3, 0.9);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// A panel's title ribbon, purple against the pink frame: a band arched a little upward over
// two folded tails, lit along its top, with stitched seams; its middle is left plain for the
// title.
void DrawPanelRibbon(cairo_t* cr, Box area) {
  const Material& m = materials::kHudBar;
  const double h = area.h;
  const double lift = h * 0.1;  // how much higher the band's middle is than its ends
  const Box band{area.x + h * 0.42, area.y + h * 0.1, area.w - h * 0.84, h * 0.62};
  const auto arched = [=](cairo_t* c, double y, bool reverse) {
    const double from = reverse ? band.right() : band.x;
    const double to = reverse ? band.x : band.right();
    cairo_line_to(c, from, y);
    cairo_curve_to(c, from + (to - from) / 3, y - lift * 1.33, from + (to - from) * 2 / 3,
                   y - lift * 1.33, to, y);
  };
  for (const int side : {-1, 1}) {
    const double outer = side < 0 ? area.x + 2 : area.right() - 2;
    const double inner = side < 0 ? band.x + h * 0.5 : band.right() - h * 0.5;
    const double top = band.y + h * 0.3;
    const double bottom = band.bottom() + h * 0.16;
    const std::vector<Point> tail = {{inner, top},
                                     {outer, top},
                                     {outer - side * h * 0.22, (top + bottom) / 2},
                                     {outer, bottom},
                                     {inner, bottom}};
    const Box bounds{std::min(outer, inner), top, std::abs(inner - outer), bottom - top};
    const PathFn tailShape = [tail](cairo_t* c) { RoundedPolygonPath(c, tail, 4); };
    CastShadow(cr, tailShape, {0, 4, 4, 0.35});
    FillVertical(cr, tailShape, bounds, Darker(m.base, 0.12), Darker(m.dark, 0.15));
    StrokeOutline(cr, tailShape, m.outline, 4);
    // The fold where the band turns back into the tail.
    const double edge = side < 0 ? band.x : band.right();
    cairo_move_to(cr, edge, band.bottom() - 2);
    cairo_line_to(cr, edge + side * h * 0.32, bottom);
    cairo_line_to(cr, edge + side * h * 0.32, band.bottom() - 2);
    cairo_close_path(cr);
    SetSource(cr, m.outline);
    cairo_fill(cr);
  }
  const PathFn shape = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    arched(c, band.y + lift, false);
    arched(c, band.bottom(), true);
    cairo_close_path(c);
  };
  CastShadow(cr, shape, {0, 5, 5, 0.4});
  FillVertical(cr, shape, band, m.light, m.dark);
  Clipped(cr, shape, [&] {
    cairo_pattern_t* body = cairo_pattern_create_linear(0, band.y, 0, band.bottom());
    AddStop(body, 0.0, m.base, 0.0);
    AddStop(body, 0.35, m.base, 0.85);
    AddStop(body, 1.0, m.dark, 0.6);
    cairo_set_source(cr, body);
    cairo_paint(cr);
    cairo_pattern_destroy(body);
    const double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    for (const double y : {band.y + lift + 9, band.bottom() - 9}) {
      cairo_new_path(cr);
      arched(cr, y, false);
      StrokeLine(cr, m.light, 2.5, 0.7);
    }
    cairo_set_dash(cr, nullptr, 0, 0);
  });
  StrokeOutline(cr, shape, m.outline, 4.5);
}

void DrawToast(cairo_t* cr, Box area) {
  const Box body = area.Inset(8).Moved(0, -2);
  const PathFn pill = RoundedRectShape(body, body.h / 2);
  CastShadow(cr, pill, {0, 4, 5, 0.4});
  FillVertical(cr, pill, body, Hex(0x5A3470), colours::kInk, 0.9);
  RoundedRectPath(cr, body.Inset(3), body.h / 2 - 3);
  StrokeLine(cr, colours::kWhite, 2.5, 0.45);
  Clipped(cr, pill, [&] {
    RoundedRectPath(cr, {body.x + body.h * 0.4, body.y + 6, body.w - body.h * 0.8, body.h * 0.32},
                    body.h * 0.16);
    SetSource(cr, colours::kWhite, 0.12);
    cairo_fill(cr);
  });
}

// The advert card: a blue-framed card, a picture of candies in a sunny sky on its upper part
// and a plain face below for the text and the buttons.
void DrawAdvertCard(cairo_t* cr, Box area) {
  DrawPanelBody(cr, area, materials::kButtonBlue);
  const Box face = Box{area.x + 12, area.y + 8, area.w - 24, area.h - 26}.Inset(kFrameWidth);
  const Box picture{face.x + 16, face.y + 16, face.w - 32, face.h * 0.52};
  const PathFn window = RoundedRectShape(picture, 26);
  Clipped(cr, window, [&] {
    FillSky(cr, picture, {{0.0, Hex(0x6EC6FF)}, {0.7, Hex(0xC4ECFF)}, {1.0, Hex(0xFFE6F2)}});
    const Point sun = picture.At(0.5, 0.45);
    DrawSunburst(cr, sun, picture.w * 0.8, 14, colours::kWhite, 0.35);
    DrawGlow(cr, sun, picture.w * 0.4, colours::kWhite, 0.7);
    DrawCloud(cr, Box{picture.x - 30, picture.y + 30, 180, 90}, 0.9);
    DrawCloud(cr, Box{picture.right() - 150, picture.y + 60, 170, 80}, 0.85);
    DrawHill(cr, picture, {picture.bottom() - 70, 14, 1.2, 0.6}, materials::kJam, 40, 23);
    const double s = picture.w * 0.3;
    const std::vector<std::pair<CandyColour, Point>> candies = {
        {CandyColour::Blue, picture.At(0.24, 0.62)},
        {CandyColour::Red, picture.At(0.5, 0.5)},
        {CandyColour::Yellow, picture.At(0.76, 0.62)}};
    for (const auto& [colour, at] : candies) {
      const double size = colour == CandyColour::Red ? s * 1.25 : s;
      Stamp(cr, Box::Centered(at.x, at.y, size, size),
            [colour](cairo_t* c, Box b) { DrawCandy(c, colour, b); });
    }
    DrawSparkle(cr, picture.At(0.66, 0.22), 18, colours::kWhite);
    DrawSparkle(cr, picture.At(0.3, 0.3), 12, colours::kWhite, 0.85);
  });
  ShadeRim(cr, window, materials::kButtonBlue.dark, 14, 0.35);
  StrokeOutline(cr, window, materials::kButtonBlue.outline, 4);
}

// The map's top bar: a purple band for the counters with a scalloped pink trim underneath.
void DrawTopBar(cairo_t* cr, Box area) {
  const Material& bar = materials::kHudBar;
  const Material& trim = materials::kFrame;
  const double bandBottom = area.h * 0.72;
  const double scallop = 20;
  const PathFn trimShape = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, area.x, area.y);
    cairo_line_to(c, area.right(), area.y);
    cairo_line_to(c, area.right(), bandBottom);
    const int count = static_cast<int>(area.w / (2 * scallop));
    const double step = area.w / count;
    for (int i = count - 1; i >= 0; --i) {
      const double cx = area.x + step * (i + 0.5);
      cairo_arc(c, cx, bandBottom, step / 2, 0, kPi);
    }
    cairo_close_path(c);
  };
  CastShadow(cr, trimShape, {0, 5, 6, 0.4});
  FillVertical(cr, trimShape, {area.x, bandBottom - 10, area.w, scallop + 20}, trim.light,
               trim.base);
  StrokeOutline(cr, trimShape, trim.outline, 2.5);
  const Box band{area.x, area.y, area.w, bandBottom - 6};
  const PathFn bandShape = [band](cairo_t* c) {
    cairo_rectangle(c, band.x, band.y, band.w, band.h);
  };
  FillVertical(cr, bandShape, band, bar.light, bar.base);
  Clipped(cr, bandShape,
          [&] { ScatterSilhouettes(cr, band.Inset(-20), 26, 41, 34, colours::kWhite, 0.07); });
  cairo_rectangle(cr, band.x, band.bottom() - 5, band.w, 5);
  SetSource(cr, bar.dark);
  cairo_fill(cr);
  cairo_rectangle(cr, band.x, band.bottom() - 7, band.w, 2);
  SetSource(cr, bar.light, 0.8);
  cairo_fill(cr);
}

}  // namespace

void AddPanelSprites(SpriteList& list) {
  const auto panel = [](cairo_t* cr, Box a) { DrawPanelBody(cr, a, materials::kFrame); };
  const SpriteList sprites = {
      {"panel_large", 600, 800, panel},
      {"panel_medium", 600, 560, panel},
      {"panel_small", 560, 400, panel},
      {"panel_ribbon", 520, 120, DrawPanelRibbon},
      // A plain white square, tinted and stretched over the screen behind a panel.
      {"ui_dim", 16, 16,
       [](cairo_t* cr, Box) {
         SetSource(cr, colours::kWhite);
         cairo_paint(cr);
       }},
      {"toast_bg", 480, 90, DrawToast},
      {"advert_card", 600, 900, DrawAdvertCard},
      {"top_bar", 720, 120, DrawTopBar},
  };
  list.insert(list.end(), sprites.begin(), sprites.end());
}

}  // namespace sweetfall::art
