// The cat companion: the parts of its figure (head, body, legs, tail, shadow), the wardrobe's
// items drawn to sit on the figure's attachment points, and the cat panel's own plates.
//
// The figure is a ginger kitten with a big round head, large shining eyes and pink cheeks, so it
// reads as a pet at panel size. Every part is drawn at the size it is shown and placed by its
// centre; the game stacks them (game/meta/my_skin.cpp), so the item art of one slot must line up
// with the part it covers: a coat over the body, sleeves over a leg, a hat on the crown of the
// head.

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "tools/art/families.h"
#include "tools/art/shading.h"

namespace sweetfall::art {

namespace {

// Paints each cat sprite with a function that takes its layout from the box it is given, mostly as
// fractions of that box plus some fixed pixel margins and line widths. AddCatSprites at the end
// ties these functions to sprite names and sizes, with small lambdas filling in a cloth, a
// material or a flag. The functions keep no state between calls, but paint order matters inside
// them: later shapes hide the joints and roots of earlier ones. Clothes repeat the measurements of
// the body part they cover, so a change to a part has to be carried over to its garment.
const Material kFur{Hex(0xFFD9A8), Hex(0xF7A95B), Hex(0xD9792E), Hex(0x7A3F1A)};
// The last colour is the same as in kFur, so pale areas and fur are outlined in one line colour.
const Material kBelly{Hex(0xFFFFFF), Hex(0xFFF3E2), Hex(0xF0D6B8), Hex(0x7A3F1A)};
constexpr Rgb kStripe = Hex(0xD46E28);
constexpr Rgb kPink = Hex(0xFF8FB0);
constexpr Rgb kEye = Hex(0x2A1638);

const Material kRibbon{Hex(0xFFB3D1), Hex(0xF2559A), Hex(0xB82A6C), Hex(0x6E1240)};
// Blue goes on the wardrobe items numbered 2 and mint on those numbered 3, so collar, coat and
// sleeves of one number match.
const Material kBlueCloth{Hex(0xA6D8FF), Hex(0x4A9BEA), Hex(0x2A66B8), Hex(0x163C72)};
const Material kMintCloth{Hex(0xC8FFE6), Hex(0x5ED6A4), Hex(0x2E9E70), Hex(0x17573E)};

// The shared finish of the figure and its items: only the outline width varies. The plates and the
// round button spell out their own values instead.
Gloss Soft(double outline) { return {.outline = outline, .rim = 0.3, .highlight = 0.35}; }

// --- The figure ---

void DrawHead(cairo_t* cr, Box a) {
  // The face takes 0.19 to 0.97 of the height, leaving the top for the ear tips. Everything on the
  // face below is placed from this box, so moving it moves the eyes, cheeks, whiskers and mouth
  // together.
  const Box face = Box::Centered(a.cx(), a.y + a.h * 0.58, a.w * 0.9, a.h * 0.78);
  // Ears first, so the face covers their roots.
  for (const double side : {-1.0, 1.0}) {
    // Multiplying the x offsets by side mirrors one set of corners about the centre line, so both
    // ears stay symmetrical.
    const std::vector<Point> ear{{a.cx() + side * a.w * 0.42, a.y + a.h * 0.36},
                                 {a.cx() + side * a.w * 0.36, a.y + a.h * 0.03},
                                 {a.cx() + side * a.w * 0.12, a.y + a.h * 0.24}};
    const PathFn outer = [ear](cairo_t* c) { RoundedPolygonPath(c, ear, 10); };
    PaintGlossy(cr, outer, kFur, a, Soft(4));
    const std::vector<Point> inner{{a.cx() + side * a.w * 0.37, a.y + a.h * 0.31},
                                   {a.cx() + side * a.w * 0.34, a.y + a.h * 0.1},
                                   {a.cx() + side * a.w * 0.18, a.y + a.h * 0.25}};
    RoundedPolygonPath(cr, inner, 6);
    SetSource(cr, kPink);
    cairo_fill(cr);
  }
  const PathFn faceShape = [face](cairo_t* c) { EllipsePath(c, face); };
  // The face's markings go in as its decoration, between the body colour and what is painted after
  // this call. The lambda borrows face by reference, so it may be used only while this call runs.
  PaintGlossy(cr, faceShape, kFur, face, Soft(5), [&](cairo_t* c) {
    // Tabby stripes on the forehead and a pale muzzle.
    for (const double dx : {-0.12, 0.0, 0.12}) {
      // The outer stripes lean inwards: on a face 207 wide they start about 25 pixels from the
      // centre and end about 20 from it.
      cairo_move_to(c, face.cx() + dx * face.w, face.y + 4);
      cairo_line_to(c, face.cx() + dx * face.w * 0.8, face.y + face.h * 0.2);
      StrokeLine(c, kStripe, 9);
    }
    // The muzzle covers 0.56 to 0.92 of the face height, which keeps the mouth, drawn later at
    // 0.8, on the pale patch.
    EllipsePath(c, Box::Centered(face.cx(), face.y + face.h * 0.74, face.w * 0.5, face.h * 0.36));
    SetSource(c, kBelly.base);
    cairo_fill(c);
  });
  // Big eyes with two highlights each.
  for (const double side : {-1.0, 1.0}) {
    const Point eye{face.cx() + side * face.w * 0.2, face.y + face.h * 0.48};
    EllipsePath(cr, Box::Centered(eye.x, eye.y, face.w * 0.17, face.h * 0.26));
    SetSource(cr, kEye);
    cairo_fill(cr);
    // These offsets do not use side, so both eyes have the large glint at the upper left and the
    // small one at the lower right, as under one light. Mirroring them would break that.
    CirclePath(cr, eye.x - face.w * 0.03, eye.y - face.h * 0.05, face.w * 0.035);
    SetSource(cr, colours::kWhite);
    cairo_fill(cr);
    // The smaller glint is filled with the white still set on the context, so no other colour may
    // be set in between.
    CirclePath(cr, eye.x + face.w * 0.03, eye.y + face.h * 0.06, face.w * 0.015);
    cairo_fill(cr);
    // Cheeks.
    EllipsePath(cr, Box::Centered(face.cx() + side * face.w * 0.33, face.y + face.h * 0.7,
                                  face.w * 0.14, face.h * 0.09));
    SetSource(cr, kPink, 0.7);
    cairo_fill(cr);
    // Whiskers.
    for (const double dy : {-0.03, 0.04}) {
      // Whiskers fan out: the two start 0.07 of the face height apart and end 0.112 apart. They
      // reach 0.52 of the width from the centre, past the face's edge at 0.5, so they are drawn on
      // the sprite itself and not in the face's decoration.
      cairo_move_to(cr, face.cx() + side * face.w * 0.3, face.y + face.h * (0.76 + dy));
      cairo_line_to(cr, face.cx() + side * face.w * 0.52, face.y + face.h * (0.72 + dy * 1.6));
      StrokeLine(cr, kFur.outline, 2.5, 0.6);
    }
  }
  // A small smiling mouth under where the nose sits.
  const Point mouth{face.cx(), face.y + face.h * 0.8};
  // Two curves joined at the centre form one path with a single stroke. Control points 10 pixels
  // down make each half sag 7.5 pixels at its lowest. These are fixed pixels, so the mouth is
  // relatively deeper on the small head of DrawCatButton.
  cairo_move_to(cr, mouth.x - face.w * 0.07, mouth.y);
  cairo_curve_to(cr, mouth.x - face.w * 0.05, mouth.y + 10, mouth.x - 4, mouth.y + 10, mouth.x,
                 mouth.y);
  cairo_curve_to(cr, mouth.x + 4, mouth.y + 10, mouth.x + face.w * 0.05, mouth.y + 10,
                 mouth.x + face.w * 0.07, mouth.y);
  StrokeLine(cr, kFur.outline, 3.5);
}

void DrawBody(cairo_t* cr, Box a) {
  // The margin leaves room for the outline. DrawCoat relies on it being larger than its own inset.
  const Box body = a.Inset(6);
  const PathFn shape = [body](cairo_t* c) { EllipsePath(c, body); };
  PaintGlossy(cr, shape, kFur, body, Soft(5), [&](cairo_t* c) {
    // At 0.3 of the width from the centre the flank stripes stay clear of the belly, whose half
    // width is 0.25. On a body 178 wide the stripe's inner edge starts about 48 pixels out and the
    // belly ends at 44.5.
    for (const double dx : {-0.3, 0.3}) {
      cairo_move_to(c, body.cx() + dx * body.w, body.y + body.h * 0.15);
      cairo_line_to(c, body.cx() + dx * body.w * 1.1, body.y + body.h * 0.45);
      StrokeLine(c, kStripe, 10);
    }
    EllipsePath(c, Box::Centered(body.cx(), body.y + body.h * 0.6, body.w * 0.5, body.h * 0.7));
    SetSource(c, kBelly.base);
    cairo_fill(c);
  });
}

void DrawLeg(cairo_t* cr, Box a) {
  const Box leg = a.Inset(4);
  PaintGlossy(cr, RoundedRectShape(leg, leg.w * 0.48), kFur, leg, Soft(4));
  // The paw is sized from the leg's width alone, so a longer leg keeps the same paw. Its lower
  // edge lands just 0.01 of the width above the leg's bottom.
  const Box paw = Box::Centered(leg.cx(), leg.bottom() - leg.w * 0.36, leg.w * 0.98, leg.w * 0.7);
  PaintGlossy(
      cr, [paw](cairo_t* c) { EllipsePath(c, paw); }, kBelly, paw, Soft(3.5));
  // Two faint lines split the paw into three toes. They start 4 pixels up to stay inside the
  // curved lower edge.
  for (const double dx : {-0.16, 0.16}) {
    cairo_move_to(cr, paw.cx() + dx * paw.w, paw.bottom() - 4);
    cairo_line_to(cr, paw.cx() + dx * paw.w, paw.bottom() - paw.h * 0.45);
    StrokeLine(cr, kBelly.outline, 2.5, 0.5);
  }
}

void DrawTail(cairo_t* cr, Box a) {
  // A curl rising from the bottom left, drawn thick and outlined, with a pale tip.
  auto curve = [a](cairo_t* c) {
    // The control points lie 10 pixels outside the box to give the curl its bend, but the curve
    // itself stays inside: at width 90 its centre line keeps between about x = 22 and x = 54.
    cairo_move_to(c, a.x + a.w * 0.25, a.bottom() - 10);
    cairo_curve_to(c, a.right() + 10, a.y + a.h * 0.7, a.x - 10, a.y + a.h * 0.3, a.x + a.w * 0.6,
                   a.y + 18);
  };
  // The same curve is laid down twice, first wide and dark, then narrower in fur. The difference,
  // 34 - 26, leaves a 4 pixel edge on each side.
  curve(cr);
  StrokeLine(cr, kFur.outline, 34);
  curve(cr);
  StrokeLine(cr, kFur.base, 26);
  // The tip sits on the curve's end point and its radius is half the fur stroke, so it caps the
  // tail without a step. Change the end point in both places.
  CirclePath(cr, a.x + a.w * 0.6, a.y + 18, 13);
  SetSource(cr, kBelly.base);
  // Filling with preserve keeps the circle as the current path, so the next call can outline it.
  cairo_fill_preserve(cr);
  StrokeLine(cr, kFur.outline, 4);
}

void DrawShadow(cairo_t* cr, Box a) {
  // A soft rim round a darker middle, where the paws press on the ground.
  EllipsePath(cr, a.Inset(4));
  SetSource(cr, colours::kShadow, 0.2);
  cairo_fill(cr);
  // The middle lies on top of the first ellipse, so the two alphas combine: 0.5 + 0.2 * (1 - 0.5)
  // = 0.6 in the centre against 0.2 at the rim.
  EllipsePath(cr, a.Scaled(0.7));
  SetSource(cr, colours::kShadow, 0.5);
  cairo_fill(cr);
}

void DrawNose(cairo_t* cr, Box a, bool clown) {
  // The clown nose is a separate glossy ball that replaces the plain one. The plain nose is a flat
  // triangle pointing down, with no lighting.
  if (clown) {
    const Box ball = a.Inset(2);
    PaintGlossy(
        cr, [ball](cairo_t* c) { EllipsePath(c, ball); }, materials::kButtonRed, ball, Soft(3));
    return;
  }
  const std::vector<Point> nose{
      {a.x + 4, a.y + 5}, {a.right() - 4, a.y + 5}, {a.cx(), a.bottom() - 4}};
  RoundedPolygonPath(cr, nose, 6);
  SetSource(cr, kPink);
  cairo_fill_preserve(cr);
  StrokeLine(cr, kFur.outline, 2.5);
}

// --- Hats (on "maoZi", the crown of the head) ---

void DrawPartyHat(cairo_t* cr, Box a) {
  const std::vector<Point> cone{{a.x + a.w * 0.18, a.bottom() - 12},
                                {a.cx(), a.y + 22},
                                {a.right() - a.w * 0.18, a.bottom() - 12}};
  const PathFn shape = [cone](cairo_t* c) { RoundedPolygonPath(c, cone, 8); };
  PaintGlossy(cr, shape, materials::kButtonBlue, a, Soft(4), [&](cairo_t* c) {
    // Stripes sit at 0.42, 0.6 and 0.78 of the height and climb 32 pixels from left to right. They
    // run the full width of the box and count on the decoration being clipped to the cone.
    for (int i = 0; i < 3; ++i) {
      const double y = a.y + a.h * (0.42 + 0.18 * i);
      cairo_move_to(c, a.x, y + 16);
      cairo_line_to(c, a.right(), y - 16);
      StrokeLine(c, colours::kWhite, 8, 0.8);
    }
  });
  // The pompom comes last to hide the cone's tip, which lies at 22 pixels, inside the ball's span
  // of 3 to 33.
  CirclePath(cr, a.cx(), a.y + 18, 15);
  SetSource(cr, kPink);
  cairo_fill_preserve(cr);
  StrokeLine(cr, kRibbon.outline, 3);
}

void DrawClownHat(cairo_t* cr, Box a) {
  // A little round bowler with a flower: worn with the red clown nose.
  const Box brim = Box::Centered(a.cx(), a.bottom() - 22, a.w * 0.9, 30);
  // The crown of the hat is painted before the brim, which hides its lower edge: at height 110 the
  // crown ends near 89 and the brim covers 73 to 103.
  const Box crown = Box::Centered(a.cx(), a.y + a.h * 0.5, a.w * 0.56, a.h * 0.62);
  PaintGlossy(
      cr, [crown](cairo_t* c) { EllipsePath(c, crown); }, materials::kButtonGreen, crown, Soft(4));
  PaintGlossy(
      cr, [brim](cairo_t* c) { EllipsePath(c, brim); }, materials::kButtonGreen, brim, Soft(4));
  for (int petal = 0; petal < 5; ++petal) {
    const double angle = petal * 2 * kPi / 5;
    // Petals of radius 8 on a ring of radius 11 have centres about 13 pixels apart, so neighbours
    // overlap without gaps. The gold centre below repeats the same offset of 22 and 0.42 and must
    // move with them.
    CirclePath(cr, a.cx() + 22 + 11 * std::cos(angle), a.y + a.h * 0.42 + 11 * std::sin(angle), 8);
    SetSource(cr, colours::kWhite);
    cairo_fill(cr);
  }
  CirclePath(cr, a.cx() + 22, a.y + a.h * 0.42, 7);
  SetSource(cr, materials::kGold.base);
  cairo_fill(cr);
}

void DrawCrown(cairo_t* cr, Box a) {
  const double base = a.bottom() - 14;
  // Corners run from the lower left over three peaks to the lower right, and the middle peak is
  // the tallest. The two valleys sit at half height, above the gems.
  const std::vector<Point> crown{{a.x + 14, base},
                                 {a.x + 8, a.y + 34},
                                 {a.x + a.w * 0.3, a.cy()},
                                 {a.cx(), a.y + 16},
                                 {a.right() - a.w * 0.3, a.cy()},
                                 {a.right() - 8, a.y + 34},
                                 {a.right() - 14, base}};
  PaintGlossy(
      cr, [crown](cairo_t* c) { RoundedPolygonPath(c, crown, 5); }, materials::kGold, a, Soft(4));
  for (const double fx : {0.3, 0.5, 0.7}) {
    CirclePath(cr, a.x + a.w * fx, base - 16, 8);
    // The exact comparison holds because fx is the literal 0.5 itself, not a computed value.
    SetSource(cr, fx == 0.5 ? materials::kButtonRed.base : materials::kButtonBlue.base);
    cairo_fill(cr);
  }
}

// --- Accessories (on "shipin", beside the right ear) ---

void DrawBow(cairo_t* cr, Box a) {
  // Both wings start from the centre point, and the knot is painted afterwards to cover where they
  // meet.
  for (const double side : {-1.0, 1.0}) {
    const std::vector<Point> wing{{a.cx(), a.cy()},
                                  {a.cx() + side * (a.w / 2 - 4), a.y + 10},
                                  {a.cx() + side * (a.w / 2 - 4), a.bottom() - 10}};
    PaintGlossy(
        cr, [wing](cairo_t* c) { RoundedPolygonPath(c, wing, 10); }, kRibbon, a, Soft(3.5));
  }
  const Box knot = Box::Centered(a.cx(), a.cy(), a.w * 0.26, a.h * 0.34);
  PaintGlossy(
      cr, [knot](cairo_t* c) { EllipsePath(c, knot); }, kRibbon, knot, Soft(3.5));
}

void DrawFlower(cairo_t* cr, Box a) {
  const double r = a.size() * 0.2;
  for (int petal = 0; petal < 6; ++petal) {
    const double angle = petal * kPi / 3;
    // Petal centres lie 1.1 r out, so the flower reaches 2.1 r, or 0.42 of the size, from the
    // middle. That is 33.6 of the 40 pixels available in an 80 pixel box, which leaves room for
    // the outline.
    const double cx = a.cx() + r * 1.1 * std::cos(angle);
    const double cy = a.cy() + r * 1.1 * std::sin(angle);
    PaintGlossy(cr, CircleShape(cx, cy, r), kRibbon, Box::Centered(cx, cy, 2 * r, 2 * r), Soft(3));
  }
  // The centre disc is painted after the petals, since they overlap one another and would
  // otherwise show their outlines in the middle.
  PaintGlossy(cr, CircleShape(a.cx(), a.cy(), r * 0.9), materials::kGold,
              Box::Centered(a.cx(), a.cy(), 2 * r, 2 * r), Soft(3));
}

void DrawStarClip(cairo_t* cr, Box a) {
  // An outer radius of 0.46 leaves 3 pixels on each side of a 76 pixel box for the outline.
  const std::vector<Point> star = StarCorners(a.cx(), a.cy(), a.size() * 0.46, a.size() * 0.22, 5);
  PaintGlossy(
      cr, [star](cairo_t* c) { RoundedPolygonPath(c, star, 4); }, materials::kGold, a, Soft(3.5));
}

// --- Clothes (collar on "yiling", coat on "yiFu", sleeves on the three legs) ---

void DrawBellCollar(cairo_t* cr, Box a) {
  const Box band = Box::Centered(a.cx(), a.y + a.h * 0.35, a.w - 8, a.h * 0.4);
  PaintGlossy(cr, RoundedRectShape(band, band.h / 2), materials::kButtonRed, band, Soft(3.5));
  // The bell hangs over the band: at height 56 it begins near 24 while the band ends near 31, so
  // it has to be drawn second.
  const double r = a.h * 0.26;
  PaintGlossy(cr, CircleShape(a.cx(), a.bottom() - r - 3, r), materials::kGold,
              Box::Centered(a.cx(), a.bottom() - r - 3, 2 * r, 2 * r), Soft(3));
}

void DrawClothCollar(cairo_t* cr, Box a, const Material& cloth) {
  // A corner radius of half the band's height gives fully round ends.
  const Box band = Box::Centered(a.cx(), a.cy(), a.w - 8, a.h * 0.6);
  PaintGlossy(cr, RoundedRectShape(band, band.h / 2), cloth, band, Soft(3.5));
}

// A coat over the body's ellipse, leaving the belly's top free under the collar.
void DrawCoat(cairo_t* cr, Box a, const Material& cloth, bool stripes) {
  // An inset of 4 against the body's 6 makes the coat 2 pixels larger on each side, so the fur's
  // edge does not show around it.
  const Box body = a.Inset(4);
  const PathFn shape = [body](cairo_t* c) {
    cairo_save(c);
    cairo_rectangle(c, body.x - 2, body.y + body.h * 0.12, body.w + 4, body.h);
    cairo_clip(c);
    EllipsePath(c, body);
    cairo_restore(c);
  };
  PaintGlossy(cr, shape, cloth, body, Soft(4.5), [&](cairo_t* c) {
    // A plain coat gets three white buttons down the middle and leaves the decoration here; a
    // striped one skips the buttons.
    if (!stripes) {
      for (const double fx : {0.5}) {
        for (const double fy : {0.4, 0.6, 0.8}) {
          CirclePath(c, body.x + body.w * fx, body.y + body.h * fy, 6);
          SetSource(c, colours::kWhite);
          cairo_fill(c);
        }
      }
      return;
    }
    for (int i = 0; i < 4; ++i) {
      const double y = body.y + body.h * (0.3 + 0.18 * i);
      cairo_move_to(c, body.x, y);
      cairo_line_to(c, body.right(), y);
      StrokeLine(c, colours::kWhite, 10, 0.85);
    }
  });
}

void DrawSleeve(cairo_t* cr, Box a, const Material& cloth) {
  // The sleeve stops just above the paw: at height 90 it ends at 51.5 and the paw of DrawLeg
  // starts near 52. It is also 2 pixels wider than the leg on each side, so changes to DrawLeg
  // need checking here.
  const Box sleeve = {a.x + 2, a.y + 2, a.w - 4, a.h * 0.55};
  PaintGlossy(cr, RoundedRectShape(sleeve, sleeve.w * 0.4), cloth, sleeve, Soft(3.5));
}

// --- The panel's plates ---

void DrawTaskRow(cairo_t* cr, Box a) {
  const Box plate = a.Inset(6);
  PaintGlossy(cr, RoundedRectShape(plate, 26), materials::kCream, plate,
              {.outline = 3.5, .rim = 0.25, .highlight = 0.2});
}

void DrawSlot(cairo_t* cr, Box a, const Material& m) {
  const Box plate = a.Inset(6);
  // The radius is fixed while the box varies, as slots and tabs share this plate. The 72 pixel tab
  // leaves a plate 60 high, enough for two corners of 24; a box under 60 would not have room for
  // them.
  PaintGlossy(cr, RoundedRectShape(plate, 24), m, plate,
              {.outline = 4, .rim = 0.3, .highlight = 0.3});
}

void DrawFishFood(cairo_t* cr, Box a) {
  // A fish-shaped biscuit: the cat's food.
  const Box body = Box::Centered(a.cx() - a.w * 0.08, a.cy(), a.w * 0.66, a.h * 0.48);
  // The tail's point reaches 8 pixels into the body, which is painted afterwards and hides the
  // joint.
  const std::vector<Point> tail{{body.right() - 8, a.cy()},
                                {a.right() - 6, a.y + a.h * 0.26},
                                {a.right() - 6, a.bottom() - a.h * 0.26}};
  PaintGlossy(
      cr, [tail](cairo_t* c) { RoundedPolygonPath(c, tail, 6); }, materials::kWood, a, Soft(3.5));
  PaintGlossy(
      cr, [body](cairo_t* c) { EllipsePath(c, body); }, materials::kWood, body, Soft(3.5));
  // The eye sits a quarter of the way along from the left, so the fish faces away from its tail.
  CirclePath(cr, body.x + body.w * 0.25, body.y + body.h * 0.4, a.size() * 0.05);
  SetSource(cr, kEye);
  cairo_fill(cr);
}

void DrawCatButton(cairo_t* cr, Box a) {
  const Box disc = a.Inset(a.size() * 0.05);
  PaintGlossy(cr, CircleShape(disc.cx(), disc.cy(), disc.size() / 2), materials::kButtonOrange,
              disc, {.outline = a.size() * 0.04, .rim = 0.35, .highlight = 0.45});
  // Reuses the figure's head in a box of about 81 by 74 pixels instead of 230 by 200. Line widths
  // and corner radii inside DrawHead are fixed in pixels, so they look heavier here, and changing
  // them alters both sprites.
  DrawHead(cr, Box::Centered(a.cx(), a.cy() + a.h * 0.03, a.w * 0.72, a.h * 0.66));
}

}  // namespace

void AddCatSprites(SpriteList& list) {
  // Each garment has the size of the part it covers, 190 by 160 for body and coats and 56 by 90
  // for leg and sleeves, so they line up when stacked at the same centre. Coats and sleeves have
  // no number 1.
  const SpriteList sprites = {
      {"cat_head", 230, 200, DrawHead},
      {"cat_body", 190, 160, DrawBody},
      {"cat_leg", 56, 90, DrawLeg},
      {"cat_tail", 90, 150, DrawTail},
      {"cat_shadow", 260, 56, DrawShadow},
      {"cat_nose", 36, 28, [](cairo_t* cr, Box a) { DrawNose(cr, a, false); }},
      {"cat_nose_2", 40, 36, [](cairo_t* cr, Box a) { DrawNose(cr, a, true); }},
      {"cat_hat_1", 130, 130, DrawPartyHat},
      {"cat_hat_2", 150, 110, DrawClownHat},
      {"cat_hat_3", 140, 100, DrawCrown},
      {"cat_accessory_1", 90, 70, DrawBow},
      {"cat_accessory_2", 80, 80, DrawFlower},
      {"cat_accessory_3", 76, 76, DrawStarClip},
      {"cat_collar_1", 140, 56, DrawBellCollar},
      {"cat_collar_2", 140, 40, [](cairo_t* cr, Box a) { DrawClothCollar(cr, a, kBlueCloth); }},
      {"cat_collar_3", 140, 40, [](cairo_t* cr, Box a) { DrawClothCollar(cr, a, kMintCloth); }},
      {"cat_coat_2", 190, 160, [](cairo_t* cr, Box a) { DrawCoat(cr, a, kBlueCloth, false); }},
      {"cat_coat_3", 190, 160, [](cairo_t* cr, Box a) { DrawCoat(cr, a, kMintCloth, true); }},
      {"cat_sleeve_2", 56, 90, [](cairo_t* cr, Box a) { DrawSleeve(cr, a, kBlueCloth); }},
      {"cat_sleeve_3", 56, 90, [](cairo_t* cr, Box a) { DrawSleeve(cr, a, kMintCloth); }},
      {"cat_food", 96, 96, DrawFishFood},
      {"cat_button", 112, 112, DrawCatButton},
      {"cat_task_row", 450, 104, DrawTaskRow},
      {"cat_slot", 132, 132, [](cairo_t* cr, Box a) { DrawSlot(cr, a, materials::kCream); }},
      {"cat_slot_worn", 132, 132,
       [](cairo_t* cr, Box a) { DrawSlot(cr, a, materials::kButtonGreen); }},
      {"cat_tab", 170, 72, [](cairo_t* cr, Box a) { DrawSlot(cr, a, materials::kButtonBlue); }},
      {"cat_tab_on", 170, 72,
       [](cairo_t* cr, Box a) { DrawSlot(cr, a, materials::kButtonOrange); }},
  };
  // Appends after whatever the list already holds; nothing checks for names added before, so a
  // second call would add the whole set again.
  list.insert(list.end(), sprites.begin(), sprites.end());
}

}  // namespace sweetfall::art
