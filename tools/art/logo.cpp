#include "tools/art/logo.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/art/ornaments.h"
#include "tools/art/palette.h"
#include "tools/art/shading.h"

namespace sweetfall::art {

namespace {

// A bold sans that Debian ships; fontconfig stands in a bold sans of its own when it is missing,
// so the logo still reads the same word.
constexpr const char* kFont = "DejaVu Sans";
constexpr std::string_view kWord = "Sweetfall";
// Each letter in its own candy colour, so the word looks made of sweets.
constexpr std::array<CandyColour, 9> kLetterColours = {
    CandyColour::Red,   CandyColour::Orange, CandyColour::Yellow,
    CandyColour::Green, CandyColour::Blue,   CandyColour::Purple,
    CandyColour::Red,   CandyColour::Orange, CandyColour::Yellow};
static_assert(kLetterColours.size() == kWord.size());
constexpr Rgb kLogoInk = Hex(0x4A0E34);
constexpr double kSquash = 0.8;  // letters a little narrower than the font's, for a chunkier look

struct Letter {
  std::string glyph;
  const Material* material;
  Point foot;    // middle of the letter on its baseline
  double turn;   // radians, clockwise
  double width;  // advance, before the squash
};

struct Layout {
  std::vector<Letter> letters;
  double size = 0;    // font size in pixels
  double height = 0;  // ascent of the tallest letter
};

void SelectFont(cairo_t* cr, double size) {
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}

// Letters side by side along an arch that rises toward the middle, each leaning with the
// arch and bobbing a little up or down, about as large as fits in `area`.
Layout LayOut(cairo_t* cr, Box area) {
  constexpr double kProbe = 100;
  cairo_save(cr);
  SelectFont(cr, kProbe);
  std::vector<double> advances;
  double total = 0;
  for (const char c : kWord) {
    const std::string glyph(1, c);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, glyph.c_str(), &extents);
    advances.push_back(extents.x_advance);
    total += extents.x_advance * kSquash;
  }
  cairo_text_extents_t tall;
  cairo_text_extents(cr, "Sf", &tall);
  cairo_restore(cr);

  const double arch = area.h * 0.2;
  const double bySize = area.w / total;
  const double byHeight = (area.h - arch) / -tall.y_bearing;
  Layout layout;
  const double scale = std::min(bySize, byHeight);
  layout.size = kProbe * scale;
  layout.height = -tall.y_bearing * scale;
  const double halfWidth = total * scale / 2;
  const double base = area.cy() + (layout.height + arch) / 2;
  double x = area.cx() - halfWidth;
  for (std::size_t i = 0; i < kWord.size(); ++i) {
    const double advance = advances[i] * scale;
    const double middle = x + advance * kSquash / 2;
    const double u = (middle - area.cx()) / halfWidth;
    const double bob = (i % 2 == 0 ? 1.0 : -1.0) * area.h * 0.012;
    const double slope = 2 * arch * u / halfWidth;
    layout.letters.push_back({std::string(1, kWord[i]),
                              &CandyMaterial(kLetterColours[i]),
                              {middle, base - arch * (1 - u * u) + bob},
                              std::atan(slope) * 0.6 + bob * 0.004,
                              advance});
    x += advance * kSquash;
  }
  return layout;
}

// Runs `draw` in the letter's own frame: origin at the left end of its baseline, turned with
// the letter and squashed across as it is.
template <class Draw>
void InLetter(cairo_t* cr, const Letter& letter, Draw draw) {
  cairo_save(cr);
  cairo_translate(cr, letter.foot.x, letter.foot.y);
  cairo_rotate(cr, letter.turn);
  cairo_scale(cr, kSquash, 1);
  cairo_translate(cr, -letter.width / 2, 0);
  draw();
  cairo_restore(cr);
}

void LetterPath(cairo_t* cr, const Layout& layout, const Letter& letter) {
  InLetter(cr, letter, [&] {
    SelectFont(cr, layout.size);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, letter.glyph.c_str());
  });
}

// Appends the letter's outer contours only, leaving out its counters (the holes of "e" and
// "a"), which fonts wind the other way round.
void LetterOuterPath(cairo_t* cr, const Layout& layout, const Letter& letter) {
  cairo_path_t* before = cairo_copy_path(cr);
  cairo_new_path(cr);
  LetterPath(cr, layout, letter);
  cairo_path_t* glyph = cairo_copy_path_flat(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, before);
  cairo_path_destroy(before);

  std::vector<std::vector<Point>> contours;
  for (int i = 0; i < glyph->num_data; i += glyph->data[i].header.length) {
    const cairo_path_data_t& element = glyph->data[i];
    if (element.header.type == CAIRO_PATH_MOVE_TO) contours.emplace_back();
    if (element.header.type == CAIRO_PATH_MOVE_TO || element.header.type == CAIRO_PATH_LINE_TO) {
      contours.back().push_back({glyph->data[i + 1].point.x, glyph->data[i + 1].point.y});
    }
  }
  cairo_path_destroy(glyph);
  const auto signedArea = [](const std::vector<Point>& points) {
    double area = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
      const Point& a = points[k];
      const Point& b = points[(k + 1) % points.size()];
      area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
  };
  double largest = 0;
  for (const auto& contour : contours) {
    const double area = signedArea(contour);
    if (std::abs(area) > std::abs(largest)) largest = area;
  }
  for (const auto& contour : contours) {
    if (contour.size() < 3 || signedArea(contour) * largest <= 0) continue;
    cairo_move_to(cr, contour.front().x, contour.front().y);
    for (const Point& p : contour) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
  }
}

void WordPath(cairo_t* cr, const Layout& layout, bool countersToo) {
  for (const Letter& letter : layout.letters) {
    if (countersToo) {
      LetterPath(cr, layout, letter);
    } else {
      LetterOuterPath(cr, layout, letter);
    }
  }
}

// A letter lit like a candy: a top-to-bottom body gradient, a darker band inside its edge and
// a glossy cap over its upper half.
void PaintLetter(cairo_t* cr, const Layout& layout, const Letter& letter, double rimWidth) {
  const Material& m = *letter.material;
  const double h = layout.height;
  cairo_save(cr);
  cairo_new_path(cr);
  LetterPath(cr, layout, letter);
  cairo_clip_preserve(cr);
  InLetter(cr, letter, [&] {
    cairo_pattern_t* body = cairo_pattern_create_linear(0, -h, 0, 0);
    AddStop(body, 0.0, m.light);
    AddStop(body, 0.45, m.base);
    AddStop(body, 1.0, m.dark);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
  });
  cairo_new_path(cr);
  LetterPath(cr, layout, letter);
  SetSource(cr, m.dark, 0.45);
  cairo_set_line_width(cr, rimWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  InLetter(cr, letter, [&] {
    const Box cap{-letter.width * 0.1, -h * 1.04, letter.width * 1.2, h * 0.5};
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, cap.y, 0, cap.bottom());
    AddStop(gloss, 0.0, colours::kWhite, 0.65);
    AddStop(gloss, 0.6, colours::kWhite, 0.2);
    AddStop(gloss, 1.0, colours::kWhite, 0.0);
    EllipsePath(cr, cap);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
  });
  cairo_restore(cr);
}

// The word's silhouette grown by `width` / 2 all round, counters included, in the current
// source.
void PaintSilhouette(cairo_t* cr, const Layout& layout, double width) {
  cairo_new_path(cr);
  WordPath(cr, layout, true);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

// A band `width` / 2 wide round the outside of every letter; the counters keep the outline's
// colour, so they still read as holes.
void PaintOuterRim(cairo_t* cr, const Layout& layout, double width) {
  cairo_new_path(cr);
  WordPath(cr, layout, false);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace

void DrawLogo(cairo_t* cr, Box area) {
  const Layout layout = LayOut(cr, area);
  const double outline = layout.size * 0.24;
  // The letters lean out at the ends of the arch, so the outlined word is measured and the
  // whole logo scaled into the area, with room below it for its shadow.
  cairo_new_path(cr);
  WordPath(cr, layout, true);
  cairo_set_line_width(cr, outline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Box ink;
  double right = 0;
  double bottom = 0;
  cairo_stroke_extents(cr, &ink.x, &ink.y, &right, &bottom);
  ink.w = right - ink.x;
  ink.h = bottom - ink.y;
  cairo_new_path(cr);
  const double drop = area.h * 0.035;
  const double fit = std::min((area.w - 6) / ink.w, (area.h - 6 - 2 * drop) / ink.h);

  cairo_save(cr);
  cairo_translate(cr, area.cx(), area.cy() - drop / 2);
  cairo_scale(cr, fit, fit);
  cairo_translate(cr, -ink.cx(), -ink.cy());
  CastShadowOf(cr,
               [&](cairo_t* c) {
                 SetSource(c, colours::kWhite);
                 PaintSilhouette(c, layout, outline);
               },
               {0, drop, drop, 0.5});
  SetSource(cr, kLogoInk);
  PaintSilhouette(cr, layout, outline);
  // A white sticker edge between the dark outline and the letters, a little creamy at the foot.
  cairo_pattern_t* edge = cairo_pattern_create_linear(0, ink.y, 0, ink.bottom());
  AddStop(edge, 0.3, colours::kWhite);
  AddStop(edge, 1.0, Hex(0xF6DCEA));
  cairo_set_source(cr, edge);
  PaintOuterRim(cr, layout, outline * 0.45);
  cairo_pattern_destroy(edge);
  for (const Letter& letter : layout.letters) PaintLetter(cr, layout, letter, layout.size * 0.05);

  const Letter& first = layout.letters.front();
  const Letter& last = layout.letters.back();
  DrawSparkle(cr, {first.foot.x - first.width * 0.05, first.foot.y - layout.height * 0.95},
              layout.size * 0.14, colours::kWhite);
  DrawSparkle(cr, {last.foot.x + last.width * 0.3, last.foot.y - layout.height * 1.02},
              layout.size * 0.1, colours::kWhite, 0.9);
  cairo_restore(cr);
}

void ReleaseFontCaches() {
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace sweetfall::art
