/*
 * Converts recipes to and from their one-line text and makes them easier step by step. The name
 * tables serve both directions, NameOf for writing and ValueOf for reading, so ToText and Parse
 * agree on every word. Parse splits the text into words, checks each value against its table or
 * range, and finally makes sure that no required word is absent. Bad input ends in
 * std::invalid_argument that quotes the word or the recipe.
 */
#include "tools/levels/recipe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace sweetfall::levels {
namespace {

// A new enumerator needs a row in its table. Without one, NameOf writes "?", which ValueOf then
// refuses, so the recipe stored in a level file could not be read back.
constexpr std::pair<Goal, std::string_view> kGoals[] = {
    {Goal::Spread, "spread"}, {Goal::Collect, "collect"}, {Goal::Free, "free"},
    {Goal::Bring, "bring"},   {Goal::Cake, "cake"},       {Goal::Berry, "berry"},
    {Goal::Fish, "fish"},     {Goal::Choco, "choco"}};
constexpr std::pair<Shape, std::string_view> kShapes[] = {
    {Shape::Rect, "rect"},       {Shape::Diamond, "diamond"}, {Shape::Hourglass, "hourglass"},
    {Shape::Cross, "cross"},     {Shape::Ring, "ring"},       {Shape::Notched, "notched"},
    {Shape::Pillars, "pillars"}, {Shape::Arch, "arch"}};
constexpr std::pair<Symmetry, std::string_view> kSymmetries[] = {{Symmetry::None, "none"},
                                                                 {Symmetry::Mirror, "mirror"},
                                                                 {Symmetry::Rotate, "rotate"},
                                                                 {Symmetry::Quad, "quad"}};
constexpr std::pair<Extra, std::string_view> kExtras[] = {
    {Extra::Net, "net"},       {Extra::Lock, "lock"},         {Extra::Dome, "dome"},
    {Extra::Toffee, "toffee"}, {Extra::Curtain, "curtain"},   {Extra::Ice, "ice"},
    {Extra::Crate, "crate"},   {Extra::Chain, "chain"},       {Extra::Caramel, "caramel"},
    {Extra::Jar, "jar"},       {Extra::Jam, "jam"},           {Extra::Ball, "ball"},
    {Extra::Bomb, "bomb"},     {Extra::Specials, "specials"}, {Extra::Portal, "portal"},
    {Extra::Gap, "gap"},       {Extra::DropIn, "dropin"}};

template <class Enum, std::size_t N>
std::string_view NameOf(const std::pair<Enum, std::string_view> (&names)[N], Enum value) {
  for (const auto& [member, name] : names) {
    if (member == value) return name;
  }
  return "?";
}

// `text` is the value looked up; `word` is the whole name=value word and serves only the error
// message.
template <class Enum, std::size_t N>
Enum ValueOf(const std::pair<Enum, std::string_view> (&names)[N], std::string_view text,
             std::string_view word) {
  for (const auto& [member, name] : names) {
    if (name == text) return member;
  }
  throw std::invalid_argument(fmt::format("recipe word \"{}\": unknown value \"{}\"", word, text));
}

// The entire text must be a number within low and high, both included. from_chars reports empty
// and overflowing input as errors and stops at the first character that is no digit, so "9x" fails
// because `end` is not the end of the text.
int Number(std::string_view text, int low, int high, std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    throw std::invalid_argument(
        fmt::format("recipe word \"{}\": expected a number from {} to {}", word, low, high));
  }
  return value;
}

// Empty parts are dropped, so doubled spaces or a trailing comma do no harm: "dome,,ice" gives two
// parts. The parts are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    // With no separator left, find returns npos and min turns it into the end of the text; `start`
    // then passes the size and the loop ends.
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

std::string_view GoalName(Goal goal) { return NameOf(kGoals, goal); }
std::string_view ExtraName(Extra extra) { return NameOf(kExtras, extra); }

std::string_view DefaultGoalKey(Goal goal) {
  switch (goal) {
    case Goal::Spread:
      return "D";
    case Goal::Collect:
      return "C1";
    case Goal::Free:
      return "J";
    case Goal::Bring:
      return "H";
    case Goal::Cake:
      return "S1";
    case Goal::Berry:
      return "CM";
    case Goal::Fish:
      return "YU1";
    case Goal::Choco:
      return "MB";
  }
  return "";
}

bool Recipe::Has(Extra extra) const {
  return std::find(extras.begin(), extras.end(), extra) != extras.end();
}

// One call makes one change. From density 2 with extras dome,portal, repeated calls give density
// 1, then drop portal, then dome, and then set the shape to rect. The last extra goes first, so
// the order of the list matters.
Recipe Recipe::Easier() const {
  Recipe easier = *this;
  if (easier.density > 1) {
    --easier.density;
  } else if (!easier.extras.empty()) {
    easier.extras.pop_back();
  } else {
    easier.shape = Shape::Rect;
  }
  return easier;
}

// Writes every word that Parse requires and adds extras= only when there are some. The goal key
// goes in as it is, so it must not contain a space, at which Parse would split it.
std::string Recipe::ToText() const {
  std::string text =
      fmt::format("goal={}:{} shape={} sym={} size={}x{} colours={} moves={} density={}",
                  GoalName(goal), goalKey, NameOf(kShapes, shape), NameOf(kSymmetries, symmetry),
                  width, height, colours, moves, density);
  if (!extras.empty()) {
    text += " extras=";
    for (std::size_t i = 0; i < extras.size(); ++i) {
      if (i > 0) text += ',';
      text += ExtraName(extras[i]);
    }
  }
  return text;
}

Recipe Recipe::Parse(std::string_view text) {
  Recipe recipe;
  // A Recipe starts with usable defaults, so a word left out would go unnoticed in the result. The
  // names are collected to check for that at the end.
  std::vector<std::string_view> seen;
  for (const std::string_view word : Split(text, ' ')) {
    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos) {
      throw std::invalid_argument(fmt::format("recipe word \"{}\" is not name=value", word));
    }
    const std::string_view name = word.substr(0, equals);
    const std::string_view value = word.substr(equals + 1);
    seen.push_back(name);
    if (name == "goal") {
      const std::size_t colon = value.find(':');
      recipe.goal = ValueOf(kGoals, value.substr(0, colon), word);
      // "goal=collect" gets the default key "C1", while "goal=collect:C4" keeps "C4". The goal has
      // to be set first because the default depends on it.
      recipe.goalKey = colon == std::string_view::npos ? std::string(DefaultGoalKey(recipe.goal))
                                                       : std::string(value.substr(colon + 1));
    } else if (name == "shape") {
      recipe.shape = ValueOf(kShapes, value, word);
    } else if (name == "sym") {
      recipe.symmetry = ValueOf(kSymmetries, value, word);
    } else if (name == "size") {
      const std::size_t x = value.find('x');
      if (x == std::string_view::npos) {
        throw std::invalid_argument(fmt::format("recipe word \"{}\": expected WxH", word));
      }
      recipe.width = Number(value.substr(0, x), 5, 9, word);
      // Only the first x separates, so "9x9x9" leaves "9x9" as the height and Number rejects it.
      recipe.height = Number(value.substr(x + 1), 5, 9, word);
    } else if (name == "colours") {
      recipe.colours = Number(value, 3, 6, word);
    } else if (name == "moves") {
      recipe.moves = Number(value, 5, 99, word);
    } else if (name == "density") {
      recipe.density = Number(value, 1, 3, word);
    } else if (name == "extras") {
      for (const std::string_view extra : Split(value, ',')) {
        // Extras are appended in the order written, which is also the order in which the layout
        // places them.
        recipe.extras.push_back(ValueOf(kExtras, extra, word));
      }
    } else {
      throw std::invalid_argument(fmt::format("recipe word \"{}\": unknown name", word));
    }
  }
  for (const std::string_view needed :
       {"goal", "shape", "sym", "size", "colours", "moves", "density"}) {
    if (std::find(seen.begin(), seen.end(), needed) == seen.end()) {
      throw std::invalid_argument(fmt::format("recipe \"{}\" has no {}=", text, needed));
    }
  }
  return recipe;
}

}  // namespace sweetfall::levels
