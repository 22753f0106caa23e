#pragma once
// Each family of sounds adds its recipes to the book; AllRecipes() calls them all.

#include "tools/sounds/recipe_book.h"

namespace sweetfall::sounds {

void AddInterfaceSounds(RecipeBook& book);  // interface_sounds.cpp: buttons, coins, keys, boxes
void AddBoardSounds(RecipeBook& book);      // board_sounds.cpp: swaps, falls, portals, goal pieces
void AddBlockerSounds(RecipeBook& book);    // blocker_sounds.cpp: blockers cracking and breaking
void AddSpecialSounds(RecipeBook& book);    // special_sounds.cpp: specials, colour bomb, boosters
void AddComboSounds(RecipeBook& book);      // combo_sounds.cpp: the combo ladder and praise words
void AddEndingSounds(RecipeBook& book);     // ending_sounds.cpp: stars, win, lose, cheer
void AddMusicLoops(RecipeBook& book);       // music.cpp: the map and level loops

}  // namespace sweetfall::sounds
