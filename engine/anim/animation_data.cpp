/*
 * Turns a figure's JSON text into a table of lengths in ticks and an ordered list of skins. Parse
 * checks in two passes: a callback watches nesting and repeated keys while the text is read, then
 * a walk over the finished tree checks types and ranges and fills the object. The other methods
 * only read what Parse stored.
 */
#include "engine/anim/animation_data.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/data_error.h"

namespace sf {

namespace {

// No animation of a figure is longer than this; a larger number is a broken file.
constexpr double kLongestSeconds = 3600.0;
// The format nests no deeper than an object holding an object or an array.
constexpr int kDeepestNesting = 2;

}  // namespace

AnimationData AnimationData::Parse(std::string name, std::string_view json) {
  // Built before `name` is moved into the result, so later errors can still name the data.
  const std::string source = "animation data '" + name + "'";
  const auto fail = [&](const std::string& detail) { return DataError(source, detail); };

  // The parser keeps the last of repeated keys silently; the keys of each open object are
  // collected so a repeat is reported instead.
  std::vector<std::set<std::string>> openObjects;
  const auto check = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    // The root object starts at depth 0, its keys are at 1 and an inner object's keys at 2; a key
    // one object further in is at 3 and throws.
    if (depth > kDeepestNesting) throw fail("nested deeper than the format allows");
    if (event == Event::object_start) openObjects.emplace_back();
    if (event == Event::object_end) openObjects.pop_back();
    if (event == Event::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
      throw fail("key \"" + parsed.get<std::string>() + "\" appears twice");
    }
    // Returning false would make the parser drop the element silently.
    return true;
  };
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(json, check);
  } catch (const nlohmann::json::parse_error& e) {
    throw DataError(source, std::string("malformed JSON: ") + e.what(), e.byte);
  }
  if (!root.is_object()) throw fail("the top level is not an object");

  AnimationData data;
  data.name_ = std::move(name);
  for (const auto& [key, value] : root.items()) {
    if (key == "animations") {
      if (!value.is_object()) throw fail("\"animations\" is not an object");
      for (const auto& [animation, length] : value.items()) {
        if (animation.empty()) throw fail("an animation has an empty name");
        if (!length.is_number()) throw fail("length of \"" + animation + "\" is not a number");
        const double seconds = length.get<double>();
        // Both bounds are allowed: 0 and 3600 pass, 3600.5 does not.
        if (!std::isfinite(seconds) || seconds < 0.0 || seconds > kLongestSeconds) {
          throw fail("length of \"" + animation + "\" is out of range");
        }
        // Repeated names were refused during parsing, so this insert cannot meet an existing
        // entry.
        data.lengths_.emplace(animation, SecondsToTicks(seconds));
      }
    } else if (key == "skins") {
      if (!value.is_array() || value.empty()) throw fail("\"skins\" is not a list of names");
      for (const auto& skin : value) {
        if (!skin.is_string() || skin.get_ref<const std::string&>().empty()) {
          throw fail("\"skins\" holds something other than a name");
        }
        const auto& skinName = skin.get_ref<const std::string&>();
        // Searches the skins added so far, so the second "red" in ["red", "red"] is the one
        // refused.
        if (data.HasSkin(skinName)) throw fail("skin \"" + skinName + "\" is listed twice");
        data.skins_.push_back(skinName);
      }
    } else {
      throw fail("unknown key \"" + key + "\"");
    }
  }
  // The key must be there, but an empty object is accepted and gives a figure without animations.
  if (!root.contains("animations")) throw fail("\"animations\" is missing");
  // Reached without skins only when the key is absent; defaultSkin() takes the front element and
  // relies on this.
  if (data.skins_.empty()) data.skins_.push_back("default");
  return data;
}

bool AnimationData::HasAnimation(std::string_view animation) const {
  return lengths_.find(animation) != lengths_.end();
}

std::optional<Ticks> AnimationData::Length(std::string_view animation) const {
  const auto it = lengths_.find(animation);
  if (it == lengths_.end()) return std::nullopt;
  return it->second;
}

// The map sorts by character code, so "Win" comes before "idle".
std::vector<std::string> AnimationData::AnimationNames() const {
  std::vector<std::string> names;
  names.reserve(lengths_.size());
  for (const auto& entry : lengths_) names.push_back(entry.first);
  return names;
}

bool AnimationData::HasSkin(std::string_view skin) const {
  return std::find(skins_.begin(), skins_.end(), skin) != skins_.end();
}

}  // namespace sf
