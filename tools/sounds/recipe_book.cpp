/*
 * Keeps the clip recipes in a map ordered by name and fills the full book. AddEffects goes through
 * AddEffect, which wraps a mono signal as a clip, and AddEffect through Add, so one duplicate
 * check covers them all. AllRecipes hands a single book to the families in turn.
 */
#include "tools/sounds/recipe_book.h"

#include <stdexcept>

#include "tools/sounds/families.h"

namespace sweetfall::sounds {

void RecipeBook::Add(std::string name, Recipe recipe) {
  // Copied before the move, since emplace may empty `name` even when it refuses a duplicate.
  const std::string key = name;
  if (!recipes_.emplace(std::move(name), std::move(recipe)).second) {
    throw std::logic_error("two recipes make " + key);
  }
}

void RecipeBook::AddEffect(std::string name, std::function<Signal(Synth&)> make) {
  Add(std::move(name),
      [make = std::move(make)](Synth& synth) { return Clip::Effect(make(synth)); });
}

void RecipeBook::AddEffects(std::string_view prefix, int first, int last,
                            std::function<Signal(Synth&, int)> make) {
  for (int n = first; n <= last; ++n) {
    // The recipe runs after this loop is over, so it holds its own copies of `make` and `n`.
    AddEffect(std::string(prefix) + std::to_string(n),
              [make, n](Synth& synth) { return make(synth, n); });
  }
}

const Recipe* RecipeBook::Find(std::string_view name) const {
  const auto found = recipes_.find(name);
  return found == recipes_.end() ? nullptr : &found->second;
}

std::vector<std::string> RecipeBook::Names() const {
  std::vector<std::string> names;
  names.reserve(recipes_.size());
  for (const auto& entry : recipes_) names.push_back(entry.first);
  return names;
}

RecipeBook AllRecipes() {
  RecipeBook book;
  AddInterfaceSounds(book);
  AddBoardSounds(book);
  AddBlockerSounds(book);
  AddSpecialSounds(book);
  AddComboSounds(book);
  AddEndingSounds(book);
  AddMusicLoops(book);
  return book;
}

}  // namespace sweetfall::sounds
