#pragma once
// The game scene's pictures chosen by a number: floors, blockers, pieces, specials, goals and
// rewards, as sprite keys the window draws, plus the animation data names by type and the keys of
// the scene's single templates. Each getter states its index rule; an index outside its list is
// an asset error, a sf::DataError naming the list and the index.
//
// One per game scene. Immutable; the texts it returns live as long as it does.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/level/levels_type.h"
#include "game/profile/props_types.h"
#include "game/ui/sprite_lists.h"

namespace sweetfall {

class MyResources {
 public:
  explicit MyResources(SpriteLists lists);

  // floorSprites[(row + column) modulo 2]: the checkerboard.
  const std::string& GetFloorImg(int row, int column) const;
  const std::string& GetDownImg(int type) const;
  const std::string& GetCollectImg(int type) const;
  // Border pieces by CornerDirectionType value.
  const std::string& GetInteriorImg(int direction) const;
  const std::string& GetLineImg(int direction) const;
  const std::string& GetOutSidelImg(int direction) const;
  const std::string& GetObjImg(int type) const;
  const std::string& GetTopImg(int type) const;
  // targetSprites[goal type - 1].
  const std::string& GetTargetSprite(LevelsType goal) const;
  // Specials by piece colour type (0 to 5); the colour bomb has one picture.
  const std::string& GetSkillImg_H(int colour) const;
  const std::string& GetSkillImg_V(int colour) const;
  const std::string& GetSkillImg_X(int colour) const;
  const std::string& GetSkillImg_L(int colour) const;
  const std::string& GetSkillImg_T(int colour) const;
  const std::string& GetSkillImg_C() const { return lists_.skillSprites_C; }
  const std::string& GetFx_HV_Di(int colour) const;
  const std::string& GetFx_HV_DiLight(int colour) const;
  const std::string& GetFx_HH_Img(int colour) const;
  // Animation data names by piece, top or down type.
  const std::string& GetObj_Anim(int type) const;
  const std::string& GetTop_Anim(int type) const;
  const std::string& GetDown_Anim(int type) const;
  // rewardProps[reward type].
  const std::string& GetRewardSprite(int rewardType) const;
  // The booster's reward icon: rewardProps[p + 1] for an in-level booster, rewardProps[q + 4]
  // for a pre-level one.
  const std::string& GetRewardPropsSkillSprite(PropsSkillType p) const;
  const std::string& GetRewardPropsSkillSprite(PlayPropsSkillType q) const;

  // Keys of the single templates.
  const std::string& curtainFx() const { return lists_.curtainFx; }
  const std::string& obj_Strawberry() const { return lists_.obj_Strawberry; }
  const std::string& obj_MQ() const { return lists_.obj_MQ; }
  const std::string& C_ChangeAnimObj() const { return lists_.C_ChangeAnimObj; }
  const std::string& stepFx() const { return lists_.stepFx; }
  const std::string& ui_5bu() const { return lists_.ui_5bu; }
  const std::string& h_Wave() const { return lists_.h_Wave; }

  const SpriteLists& lists() const { return lists_; }

 private:
  // names[index], or a DataError naming `list` and the index.
  static const std::string& At(const SpriteLists::Names& names, std::string_view list,
                               std::int64_t index);

  SpriteLists lists_;
};

}  // namespace sweetfall
