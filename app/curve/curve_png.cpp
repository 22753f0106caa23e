/*
 * Draws a chart of fixed size with cairo and saves it as a PNG. DrawCurvePng keeps the levels
 * inside the asked range, then paints from back to front: white ground, bands, axes with their
 * labels, and the dots last so that nothing hides them. Plot turns levels and rates into pixels
 * for both the axes and the data, which keeps the two aligned.
 */
#include "app/curve/curve_png.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace sweetfall::curve {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 600;
constexpr double kLeft = 70, kRight = 20, kTop = 40, kBottom = 50;

struct Plot {
  int first = 1, last = 1;
  double X(int level) const {
    // At least 1, so a range of one level does not divide by zero. With levels 1 to 101 a level
    // takes 1510 / 100 = 15.1 pixels, which puts level 11 at 70 + 151 = 221.
    const double span = std::max(1, last - first);
    return kLeft + (level - first) * (kWidth - kLeft - kRight) / span;
  }
  // Cairo's y grows downwards, so the rate is turned over: 1.0 lies at 40, 0.5 at 295 and 0.0 at
  // 550.
  static double Y(double rate) { return kTop + (1.0 - rate) * (kHeight - kTop - kBottom); }
};

void Axes(cairo_t* cr, const Plot& plot) {
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
  cairo_set_line_width(cr, 1.0);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 14);
  for (int tenth = 0; tenth <= 10; tenth += 2) {
    const double y = Plot::Y(tenth / 10.0);
    cairo_move_to(cr, kLeft, y);
    cairo_line_to(cr, kWidth - kRight, y);
    cairo_stroke(cr);
    cairo_move_to(cr, 10, y + 5);
    cairo_show_text(cr, fmt::format("{:.1f}", tenth / 10.0).c_str());
  }
  const int span = plot.last - plot.first;
  const int step = span > 500 ? 100 : span > 100 ? 20 : span > 30 ? 5 : 1;
  // Starts at the first multiple of step inside the range: levels 7 to 60 span 53, so step is 5
  // and the first label is (7 + 4) / 5 * 5 = 10.
  for (int level = (plot.first + step - 1) / step * step; level <= plot.last; level += step) {
    cairo_move_to(cr, plot.X(level) - 12, kHeight - kBottom + 20);
    cairo_show_text(cr, std::to_string(level).c_str());
  }
  cairo_move_to(cr, kLeft, 25);
  cairo_show_text(cr, fmt::format("Win rate per level {}-{}: target band (shaded), goal bot (dots; "
                                  "red outside the band), greedy bot (grey)",
                                  plot.first, plot.last)
                          .c_str());
}

}  // namespace

void DrawCurvePng(const std::vector<Json>& levels, int first, int last,
                  const std::filesystem::path& file) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                   cairo_destroy);
  cairo_t* cr = context.get();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  const Plot plot{first, last};
  std::vector<const Json*> shown;
  for (const Json& level : levels) {
    const int number = level["level"].get<int>();
    if (number >= first && number <= last) shown.push_back(&level);
  }
  // Half the distance between two levels, so neighbouring bands meet without a gap. The minimum of
  // 1.5 pixels keeps them visible in long ranges, where they overlap instead.
  const double half = std::max(1.5, (plot.X(first + 1) - plot.X(first)) / 2.0);
  cairo_set_source_rgb(cr, 0.78, 0.88, 0.98);
  for (const Json* level : shown) {
    const double x = plot.X(level->at("level").get<int>());
    const double low = Plot::Y(level->at("band")[0].get<double>());
    const double high = Plot::Y(level->at("band")[1].get<double>());
    cairo_rectangle(cr, x - half, high, 2 * half, low - high);
  }
  cairo_fill(cr);
  Axes(cr, plot);
  // Dots shrink with the spacing, within limits: a half of 1.5 gives 1.2, raised to 1.6, and a
  // half of 7.55 gives 6.04, cut to 5.
  const double radius = std::clamp(half * 0.8, 1.6, 5.0);
  for (const Json* level : shown) {
    const double x = plot.X(level->at("level").get<int>());
    const Json& bots = level->at("bots");
    for (auto bot = bots.begin(); bot != bots.end(); ++bot) {
      // The first bot gets no grey dot; the coloured dot after this loop takes its height from the
      // level's own win_rate.
      if (bot == bots.begin()) continue;
      cairo_set_source_rgba(cr, 0.45, 0.45, 0.45, 0.6);
      cairo_arc(cr, x, Plot::Y(bot.value()["win_rate"].get<double>()), radius * 0.8, 0, 6.2832);
      cairo_fill(cr);
    }
    const bool inBand = level->at("in_band").get<bool>();
    cairo_set_source_rgb(cr, inBand ? 0.1 : 0.85, inBand ? 0.35 : 0.1, inBand ? 0.8 : 0.1);
    cairo_arc(cr, x, Plot::Y(level->at("win_rate").get<double>()), radius, 0, 6.2832);
    cairo_fill(cr);
  }
  if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace sweetfall::curve
