#pragma once
// The indexed lists of pictures and animations that MyResources serves, as plain data: sprite
// keys (names of the pictures the window draws), animation data names, and the keys of the
// scene's single templates. What indexes each list is MyResources' business; where the names come
// from is BuildSpriteLists' (sprite_naming.h).

#include <string>
#include <vector>

namespace sweetfall {

struct SpriteLists {
  using Names = std::vector<std::string>;

  Names floorSprites;    // the two checkerboard tiles
  Names downSprites;     // by down blocker type
  Names collectSprites;  // by collectible type
  Names interiorEdge;    // border pieces by corner direction, one list per edge type
  Names lineEdge;
  Names outSidelEdge;
  Names objSprites;      // by piece type
  Names topSprites;      // by top blocker type
  Names targetSprites;   // by goal type - 1
  Names skillSprites_H;  // specials by colour type 0 to 5
  Names skillSprites_V;
  Names skillSprites_X;
  Names skillSprites_L;
  Names skillSprites_T;
  std::string skillSprites_C;  // the colour bomb
  Names skillSprites_FxHVDi;   // line special beams by colour type
  Names skillSprites_FxHVDiLight;
  Names skillSprites_FxHHImg;
  Names obj_Anims;  // animation data names by piece, top and down type
  Names top_Anims;
  Names down_Anims;
  Names rewardProps;  // by reward type

  // Keys of the single templates.
  std::string curtainFx;
  std::string obj_Strawberry;
  std::string obj_MQ;
  std::string C_ChangeAnimObj;
  std::string stepFx;
  std::string ui_5bu;
  std::string h_Wave;
};

}  // namespace sweetfall
