// Icons chosen by number. "goal_<g>" is the picture of goal type g (1..8): the very piece
// the goal counts. "reward_<r>" is the icon of reward type r (0..9): coins, the three in-level
// boosters (hammer, brush, glove), the three pre-level boosters (an L special, a striped
// candy, a colour bomb), a life, and unlimited lives for half an hour or an hour. Booster
// buttons use the reward icons too (in-level booster b is reward b + 1, pre-level booster b is
// reward b + 4).

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <functional>

#include "tools/art/drawings.h"
#include "tools/art/families.h"
#include "tools/art/hand.h"
#include "tools/art/ornaments.h"
#include "tools/art/shading.h"
#include "tools/art/specials.h"

namespace sweetfall::art {

void DrawCoin(cairo_t* cr, Box area) {
  const double s = area.size();
  const double cx = area.cx();
  const double cy = area.cy();
  const Material& gold = materials::kGold;
  PaintGlossy(
      cr, [=](cairo_t* c) { CirclePath(c, cx, cy, s * 0.4); }, gold, area.Scaled(0.8),
      {.outline = s * 0.035, .highlight = 0.7},
      [&](cairo_t* c) {
        CirclePath(c, cx, cy, s * 0.3);
        StrokeLine(c, gold.dark, s * 0.03);
        const auto star = StarCorners(cx, cy + s * 0.015, s * 0.2, s * 0.09, 5);
        RoundedPolygonPath(c, star, s * 0.02);
        SetSource(c, gold.dark);
        cairo_fill(c);
        RoundedPolygonPath(c, StarCorners(cx - 1, cy + s * 0.005, s * 0.19, s * 0.085, 5),
                           s * 0.02);
        SetSource(c, gold.light);
        cairo_fill(c);
      });
}

void DrawLife(cairo_t* cr, Box area) {
  const Box heart =
      Box::Centered(area.cx(), area.cy() + area.h * 0.02, area.w * 0.84, area.h * 0.76);
  PaintGlossy(cr, [heart](cairo_t* c) { HeartPath(c, heart); }, materials::kHeart, heart,
              {.outline = area.size() * 0.035});
}

namespace {

// A tool lying diagonally: handle from the lower left, `head` drawn at the upper right end.
void Diagonal(cairo_t* cr, Box area, const std::function<void()>& draw) {
  cairo_save(cr);
  cairo_translate(cr, area.cx(), area.cy());
  cairo_rotate(cr, Radians(40));
  cairo_translate(cr, -area.cx(), -area.cy());
  draw();
  cairo_restore(cr);
}

void DrawHandle(cairo_t* cr, Box area, double top, double bottom) {
  const double s = area.size();
  const Box handle{area.cx() - s * 0.06, top, s * 0.12, bottom - top};
  PaintGlossy(cr, [handle, s](cairo_t* c) { RoundedRectPath(c, handle, s * 0.06); },
              materials::kWood, handle, {.outline = s * 0.03, .rim = 0.2, .highlight = 0.5});
}

}  // namespace

void DrawHammer(cairo_t* cr, Box area) {
  const double s = area.size();
  Diagonal(cr, area, [&] {
    DrawHandle(cr, area, area.y + s * 0.3, area.bottom() - s * 0.06);
    const Box head = Box::Centered(area.cx(), area.y + s * 0.27, s * 0.62, s * 0.3);
    PaintGlossy(
        cr, [head, s](cairo_t* c) { RoundedRectPath(c, head, s * 0.08); }, materials::kButtonRed,
        head, {.outline = s * 0.035},
        [&](cairo_t* c) {
          for (const double f : {0.2, 0.8}) {
            const Box band = Box::Centered(head.x + head.w * f, head.cy(), s * 0.06, head.h);
            cairo_rectangle(c, band.x, band.y, band.w, band.h);
            SetSource(c, colours::kWhite, 0.9);
            cairo_fill(c);
          }
        });
  });
}

namespace {

void DrawBrush(cairo_t* cr, Box area) {
  const double s = area.size();
  Diagonal(cr, area, [&] {
    DrawHandle(cr, area, area.y + s * 0.45, area.bottom() - s * 0.04);
    const Box ferrule = Box::Centered(area.cx(), area.y + s * 0.43, s * 0.24, s * 0.14);
    PaintGlossy(cr, [ferrule, s](cairo_t* c) { RoundedRectPath(c, ferrule, s * 0.03); },
                materials::kSilver, ferrule, {.outline = s * 0.03, .rim = 0.2});
    const double cx = area.cx();
    const double base = ferrule.y + 2;
    const PathFn bristles = [=](cairo_t* c) {
      cairo_move_to(c, cx - s * 0.11, base);
      cairo_curve_to(c, cx - s * 0.16, base - s * 0.14, cx - s * 0.06, base - s * 0.28, cx,
                     base - s * 0.34);
      cairo_curve_to(c, cx + s * 0.06, base - s * 0.28, cx + s * 0.16, base - s * 0.14,
                     cx + s * 0.11, base);
      cairo_close_path(c);
    };
    PaintGlossy(
        cr, bristles, materials::kCream, Box::Centered(cx, base - s * 0.17, s * 0.28, s * 0.34),
        {.outline = s * 0.03, .rim = 0.2, .highlight = 0.3, .shadow = false}, [&](cairo_t* c) {
          // Paint of every candy colour on the tip, in bands.
          for (std::size_t i = 0; i < kCandyColours.size(); ++i) {
            const double y = base - s * 0.34 + s * 0.035 * static_cast<double>(i);
            cairo_rectangle(c, cx - s * 0.2, y, s * 0.4, s * 0.036);
            SetSource(c, CandyMaterial(kCandyColours[i]).base);
            cairo_fill(c);
          }
        });
  });
}

// Unlimited lives: the heart with an infinity sign, and a clock badge whose filled part is the
// duration (half the face for half an hour, all of it for an hour).
void DrawUnlimitedLives(cairo_t* cr, Box area, double hours) {
  const double s = area.size();
  DrawLife(cr, area.Moved(-s * 0.04, -s * 0.03).Scaled(0.94));
  const double cx = area.cx() - s * 0.04;
  const double cy = area.cy() - s * 0.04;
  const auto infinity = [&] {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s * 0.13, s * 0.09);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 0.6, -1.1, 1.6, -1.1, 1.6, 0);
    cairo_curve_to(cr, 1.6, 1.1, 0.6, 1.1, 0, 0);
    cairo_curve_to(cr, -0.6, -1.1, -1.6, -1.1, -1.6, 0);
    cairo_curve_to(cr, -1.6, 1.1, -0.6, 1.1, 0, 0);
    cairo_restore(cr);
  };
  infinity();
  StrokeLine(cr, materials::kHeart.outline, s * 0.08);
  infinity();
  StrokeLine(cr, colours::kWhite, s * 0.045);
  const Point clock = area.At(0.76, 0.74);
  const double r = s * 0.19;
  PaintGlossy(cr, [=](cairo_t* c) { CirclePath(c, clock.x, clock.y, r); }, materials::kButtonBlue,
              Box::Centered(clock.x, clock.y, 2 * r, 2 * r),
              {.outline = s * 0.03, .highlight = 0.4});
  CirclePath(cr, clock.x, clock.y, r * 0.74);
  SetSource(cr, colours::kWhite);
  cairo_fill(cr);
  cairo_move_to(cr, clock.x, clock.y);
  cairo_arc(cr, clock.x, clock.y, r * 0.74, -kPi / 2, -kPi / 2 + 2 * kPi * hours);
  cairo_close_path(cr);
  SetSource(cr, materials::kGold.base);
  cairo_fill(cr);
  cairo_move_to(cr, clock.x, clock.y - r * 0.74);
  cairo_line_to(cr, clock.x, clock.y);
  cairo_line_to(cr, clock.x + std::sin(2 * kPi * hours) * r * 0.74,
                clock.y - std::cos(2 * kPi * hours) * r * 0.74);
  StrokeLine(cr, materials::kButtonBlue.outline, s * 0.025);
}

// A booster shown as the special it places, with a sparkle to say it is a gift.
void DrawBoosterCandy(cairo_t* cr, Box area, const std::function<void(Box)>& candy) {
  const double s = area.size();
  candy(area.Scaled(0.92).Moved(0, s * 0.03));
  DrawSparkle(cr, area.At(0.82, 0.16), s * 0.12, colours::kWhite);
  DrawSparkle(cr, area.At(0.14, 0.78), s * 0.07, colours::kWhite, 0.85);
}

}  // namespace

void AddIconSprites(SpriteList& list) {
  const std::array<DrawFn, 8> goals = {
      [](cairo_t* cr, Box a) { DrawJam(cr, a.Scaled(0.86)); },
      [](cairo_t* cr, Box a) { DrawAnimalBiscuit(cr, a, 3); },
      DrawCherry,
      DrawWaffle,
      [](cairo_t* cr, Box a) { DrawCake(cr, a, 4); },
      DrawStrawberry,
      DrawFish,
      [](cairo_t* cr, Box a) { DrawChocolateBlock(cr, a.Scaled(0.9), 3); },
  };
  for (std::size_t i = 0; i < goals.size(); ++i) {
    list.push_back({fmt::format("goal_{}", i + 1), kCellPixels, kCellPixels, goals[i]});
  }
  const std::array<DrawFn, 10> rewards = {
      DrawCoin,
      DrawHammer,
      DrawBrush,
      [](cairo_t* cr, Box a) { DrawHand(cr, a, HandPose::Open); },
      [](cairo_t* cr, Box a) {
        DrawBoosterCandy(
            cr, a, [cr](Box b) { DrawSpecial(cr, SpecialKind::LetterL, CandyColour::Red, b); });
      },
      [](cairo_t* cr, Box a) {
        DrawBoosterCandy(cr, a,
                         [cr](Box b) { DrawSpecial(cr, SpecialKind::Row, CandyColour::Blue, b); });
      },
      [](cairo_t* cr, Box a) { DrawBoosterCandy(cr, a, [cr](Box b) { DrawColourBomb(cr, b); }); },
      DrawLife,
      [](cairo_t* cr, Box a) { DrawUnlimitedLives(cr, a, 0.5); },
      [](cairo_t* cr, Box a) { DrawUnlimitedLives(cr, a, 1.0); },
  };
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    list.push_back({fmt::format("reward_{}", i), kCellPixels, kCellPixels, rewards[i]});
  }
}

}  // namespace sweetfall::art
