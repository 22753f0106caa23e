#pragma once
// Each family of sprites adds its members to the list; the catalogue calls them all.

#include "tools/art/sprite.h"

namespace sweetfall::art {

void AddCandySprites(SpriteList& list);        // candies.cpp: the six plain candies
void AddSpecialSprites(SpriteList& list);      // specials.cpp: H, V, X, L, T per colour, bomb
void AddBoardPieceSprites(SpriteList& list);   // board_pieces.cpp: objects in the candy layer
void AddBlockerSprites(SpriteList& list);      // blockers.cpp: top and down layers
void AddBoardFrameSprites(SpriteList& list);   // board_frame.cpp: floors, border, portals
void AddCollectibleSprites(SpriteList& list);  // collectibles.cpp: pictures under the ice
void AddEffectSprites(SpriteList& list);       // effects.cpp: beams, blasts, sparkles
void AddHitEffectSprites(SpriteList& list);    // hit_effects.cpp: hits, booster strikes, halos
void AddIconSprites(SpriteList& list);         // icons.cpp: goals, boosters, rewards
void AddInterfaceSprites(SpriteList& list);    // ui.cpp: buttons, panels, stars, bars, hand
void AddPanelSprites(SpriteList& list);        // panels.cpp: pop-up panels, dimmer, toast, top bar
void AddMenuSprites(SpriteList& list);   // menus.cpp: big buttons, marks, icons, level buttons
void AddSceneSprites(SpriteList& list);  // scenes.cpp: logo and full-screen backgrounds
void AddMapSprites(SpriteList& list);    // map_pages.cpp: the level map's pages and marker
void AddOfferSprites(SpriteList& list);  // offers.cpp: piggy bank, hot sale, gift, crown
void AddFieldSprites(SpriteList& list);  // fields.cpp: text-entry field, list row
void AddCatSprites(SpriteList& list);    // cat.cpp: the cat figure, its wardrobe and panel plates

}  // namespace sweetfall::art
