/*
 * Serves sprite and animation keys out of one set of lists that is moved in at construction and
 * not changed afterwards. A getter turns its argument into a 64-bit index, sometimes shifted or
 * folded, and hands it to At together with the list and the list's name. At does the range check
 * for these lookups, so a bad index ends in an sf::DataError rather than a read past the end. The
 * strings come back by reference into the object's own lists, so nothing is copied.
 */
#include "game/ui/my_resources.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/data_error.h"

namespace sweetfall {

// List sizes are not checked here; a list that is too short shows up only when a getter asks for
// an entry it lacks.
MyResources::MyResources(SpriteLists lists) : lists_(std::move(lists)) {}

const std::string& MyResources::GetFloorImg(int row, int column) const {
  // Widening before the addition keeps two large int values from overflowing.
  const std::int64_t sum = std::int64_t{row} + column;
  // In C++ the remainder of a negative sum is negative, so 2 is added and the remainder taken
  // again: row -1, column 0 gives -1, then 1, then entry 1.
  return At(lists_.floorSprites, "floorSprites", (sum % 2 + 2) % 2);
}

const std::string& MyResources::GetDownImg(int type) const {
  return At(lists_.downSprites, "downSprites", type);
}

const std::string& MyResources::GetCollectImg(int type) const {
  return At(lists_.collectSprites, "collectSprites", type);
}

const std::string& MyResources::GetInteriorImg(int direction) const {
  return At(lists_.interiorEdge, "interiorEdge", direction);
}

const std::string& MyResources::GetLineImg(int direction) const {
  return At(lists_.lineEdge, "lineEdge", direction);
}

const std::string& MyResources::GetOutSidelImg(int direction) const {
  return At(lists_.outSidelEdge, "outSidelEdge", direction);
}

const std::string& MyResources::GetObjImg(int type) const {
  return At(lists_.objSprites, "objSprites", type);
}

const std::string& MyResources::GetTopImg(int type) const {
  return At(lists_.topSprites, "topSprites", type);
}

const std::string& MyResources::GetTargetSprite(LevelsType goal) const {
  // Goal 1 reads entry 0. A goal value of 0 becomes -1, which At rejects.
  return At(lists_.targetSprites, "targetSprites", std::int64_t{static_cast<int>(goal)} - 1);
}

const std::string& MyResources::GetSkillImg_H(int colour) const {
  return At(lists_.skillSprites_H, "skillSprites_H", colour);
}

const std::string& MyResources::GetSkillImg_V(int colour) const {
  return At(lists_.skillSprites_V, "skillSprites_V", colour);
}

const std::string& MyResources::GetSkillImg_X(int colour) const {
  return At(lists_.skillSprites_X, "skillSprites_X", colour);
}

const std::string& MyResources::GetSkillImg_L(int colour) const {
  return At(lists_.skillSprites_L, "skillSprites_L", colour);
}

const std::string& MyResources::GetSkillImg_T(int colour) const {
  return At(lists_.skillSprites_T, "skillSprites_T", colour);
}

const std::string& MyResources::GetFx_HV_Di(int colour) const {
  return At(lists_.skillSprites_FxHVDi, "skillSprites_FxHVDi", colour);
}

const std::string& MyResources::GetFx_HV_DiLight(int colour) const {
  return At(lists_.skillSprites_FxHVDiLight, "skillSprites_FxHVDiLight", colour);
}

const std::string& MyResources::GetFx_HH_Img(int colour) const {
  return At(lists_.skillSprites_FxHHImg, "skillSprites_FxHHImg", colour);
}

const std::string& MyResources::GetObj_Anim(int type) const {
  // The result can be an empty string, because BuildSpriteLists keeps an empty entry for a type
  // without animation data.
  return At(lists_.obj_Anims, "obj_Anims", type);
}

const std::string& MyResources::GetTop_Anim(int type) const {
  return At(lists_.top_Anims, "top_Anims", type);
}

const std::string& MyResources::GetDown_Anim(int type) const {
  return At(lists_.down_Anims, "down_Anims", type);
}

const std::string& MyResources::GetRewardSprite(int rewardType) const {
  return At(lists_.rewardProps, "rewardProps", rewardType);
}

const std::string& MyResources::GetRewardPropsSkillSprite(PropsSkillType p) const {
  // Shares rewardProps with GetRewardSprite: value 0 reads entry 1, the same picture as reward
  // type 1.
  return At(lists_.rewardProps, "rewardProps", std::int64_t{static_cast<int>(p)} + 1);
}

const std::string& MyResources::GetRewardPropsSkillSprite(PlayPropsSkillType q) const {
  // Value 0 reads entry 4, so with the ten entries that BuildSpriteLists makes, values up to 5
  // find a picture.
  return At(lists_.rewardProps, "rewardProps", std::int64_t{static_cast<int>(q)} + 4);
}

const std::string& MyResources::At(const SpriteLists::Names& names, std::string_view list,
                                   std::int64_t index) {
  // The sign is tested first, so the cast to unsigned sees only values it keeps unchanged. With an
  // empty list no index passes.
  if (index < 0 || static_cast<std::uint64_t>(index) >= names.size()) {
    throw sf::DataError("MyResources",
                        fmt::format("{} has no entry {} (it holds {})", list, index, names.size()));
  }
  return names[static_cast<std::size_t>(index)];
}

}  // namespace sweetfall
