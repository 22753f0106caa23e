#pragma once
// The animation key of a piece type for effects that have no scene at hand. Pieces themselves
// take their pictures from the scene's MyResources; prefer scene.resources().GetObj_Anim(type).

#include <string>

namespace sweetfall {

std::string ObjAnimKey(int type);

}  // namespace sweetfall
