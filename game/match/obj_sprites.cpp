/*
 * Builds a piece type's animation key: type 3 gives "obj_anim_3".
 */
#include "game/match/obj_sprites.h"

#include <fmt/core.h>

namespace sweetfall {

std::string ObjAnimKey(int type) { return fmt::format("obj_anim_{}", type); }

}  // namespace sweetfall
