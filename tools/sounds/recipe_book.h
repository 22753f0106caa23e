#pragma once
// The recipes by clip name: each makes one clip from a fresh Synth. Families register many
// parameterised members at once (AddEffects: "combo_sound1".."combo_sound12"). Recipes keep no
// state of their own, so the generator calls them from several threads at once.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sounds/clip.h"
#include "tools/sounds/signal.h"
#include "tools/sounds/synth.h"

namespace sweetfall::sounds {

using Recipe = std::function<Clip(Synth&)>;

class RecipeBook {
 public:
  // Each throws std::logic_error when a name already has a recipe.
  void Add(std::string name, Recipe recipe);
  void AddEffect(std::string name, std::function<Signal(Synth&)> make);
  // `prefix` + n for every n from `first` to `last`, each made by make(synth, n).
  void AddEffects(std::string_view prefix, int first, int last,
                  std::function<Signal(Synth&, int)> make);

  // Nothing when `name` has no recipe. The recipe lives as long as the book.
  const Recipe* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Recipe, std::less<>> recipes_;
};

// Every recipe of the game's sounds.
RecipeBook AllRecipes();

}  // namespace sweetfall::sounds
