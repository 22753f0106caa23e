/*
 * Builds the one complete sprite list: each family function appends to it in turn, and the list is
 * returned only once no name repeats. The call order becomes the sprite order that callers see.
 */
#include "tools/art/catalogue.h"

#include <stdexcept>
#include <unordered_set>

#include "tools/art/families.h"

namespace sweetfall::art {

SpriteList AllSprites() {
  SpriteList list;
  AddCandySprites(list);
  AddSpecialSprites(list);
  AddBoardPieceSprites(list);
  AddBlockerSprites(list);
  AddBoardFrameSprites(list);
  AddCollectibleSprites(list);
  AddEffectSprites(list);
  AddHitEffectSprites(list);
  AddIconSprites(list);
  AddInterfaceSprites(list);
  AddPanelSprites(list);
  AddMenuSprites(list);
  AddSceneSprites(list);
  AddMapSprites(list);
  AddOfferSprites(list);
  AddFieldSprites(list);
  AddCatSprites(list);
  std::unordered_set<std::string> names;
  for (const Sprite& sprite : list) {
    // insert().second is false when the set already holds the name.
    if (!names.insert(sprite.name).second) {
      throw std::logic_error("two sprites are named " + sprite.name);
    }
  }
  return list;
}

}  // namespace sweetfall::art
