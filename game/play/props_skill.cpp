/*
 * Builds one booster button as a small tree of nodes and switches its parts between a locked, a
 * counted and a free look. The constructor makes the parts and hides those that depend on state;
 * RefreshCount then reads the profile, picks the look and hands over to ShowLocked or ShowOpen. A
 * tap enters at Click and goes on to ClickPropsSkill, which arms or disarms through Boosters or
 * opens the purchase panel. The fields isUn, locked_ and count_ carry RefreshCount's decision to
 * the other methods, so it has to run before they give a meaningful result.
 */
#include "game/play/props_skill.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

#include "engine/scene/node.h"
#include "game/board/grid_generation.h"
#include "game/level/run_state.h"
#include "game/play/boosters.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/play/hud_nodes.h"
#include "game/profile/rewards.h"
#include "game/profile/user_data.h"
#include "game/scene/game_scene.h"
#include "game/ui/my_resources.h"

namespace sweetfall {

namespace {

// With this many moves left or fewer the buttons keep their highlight instead of idling.
constexpr int kQuietMoves = 5;

// Looks, in content pixels from the button's centre (hud_units.h): the plate with the booster's
// icon, the count on a bubble at the lower right (or the add mark there), the free tag below,
// the lock over a greyed icon with its level below, and a glow behind the armed button.
constexpr float kPlateScale = 0.8f;   // "booster_slot", 160 pixels
constexpr float kIconScale = 0.6f;    // the booster's icon, 128 pixels
constexpr float kLockScale = 0.62f;   // "props_lock", 96 pixels
constexpr float kGlowScale = 1.5f;    // "fx_glow", 128 pixels
constexpr float kBadgeScale = 0.78f;  // "badge_count", 64 pixels
constexpr float kArmedScale = 1.1f;
constexpr sf::Vec2 kCornerAt{44.0f, -44.0f};
constexpr sf::Vec2 kLockAt{0.0f, 8.0f};
constexpr sf::Vec2 kLockLevelAt{0.0f, -46.0f};
constexpr sf::Vec2 kFreeAt{0.0f, -52.0f};
constexpr sf::Color kGlowColour{255, 220, 90, 255};
constexpr sf::Color kLockedColour{130, 125, 150, 255};
constexpr sf::Color kFreeColour{140, 240, 110, 255};
constexpr HudText kCountLook{28};
constexpr HudText kLevelLook{24};
constexpr HudText kFreeLook{28, kFreeColour};
constexpr int kGlowOrder = 99;
constexpr int kPlateOrder = 100;
constexpr int kIconOrder = 101;
constexpr int kMarkOrder = 102;
constexpr int kTextOrder = 104;  // its shadow at 103

// A part shown only in some states: hidden until the button is refreshed.
sf::NodeRef Hidden(sf::Node& node) {
  node.SetActive(false);
  return node.Ref();
}

void Show(const sf::NodeRef& node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetText(const sf::NodeRef& node, std::string text) {
  if (node) SetHudText(*node, std::move(text));
}

}  // namespace

PropsSkill::PropsSkill(GameScene& scene, Boosters& boosters, sf::Node& parent, PropsSkillType type)
    : propsSkillType(type), scene_(scene), boosters_(boosters) {
  const HudUnits units(scene.gridGeneration().geometry());
  sf::Node& node = AddHudPicture(parent, units, fmt::format("PropsSkill{}", static_cast<int>(type)),
                                 "", {}, 1.0f, kPlateOrder);
  node_ = node.Ref();
  sf::Node& glow = AddHudPicture(node, units, "Effect", "fx_glow", {}, kGlowScale, kGlowOrder);
  glow.SetTint(kGlowColour);
  effect_ = Hidden(glow);
  plate_ = AddHudPicture(node, units, "Plate", "booster_slot", {}, kPlateScale, kPlateOrder).Ref();
  icon_ = AddHudPicture(node, units, "Icon", scene.resources().GetRewardPropsSkillSprite(type), {},
                        kIconScale, kIconOrder)
              .Ref();
  // Picture and level text hang under this one node, so showing or hiding lock_ switches both.
  sf::Node& lock = AddHudPicture(node, units, "Lock", "", {}, 1.0f, kMarkOrder);
  AddHudPicture(lock, units, "Img", "props_lock", kLockAt, kLockScale, kMarkOrder);
  levelText_ =
      AddHudLabel(lock, units, "LevelText", "", kLockLevelAt, kLevelLook, kTextOrder).Ref();
  lock_ = Hidden(lock);
  sf::Node& count = AddHudLabel(node, units, "CountText", "", kCornerAt, kCountLook, kTextOrder);
  // The bubble is a child of the count text and goes with it; its order 102 keeps it under the
  // digits at 104.
  AddHudPicture(count, units, "Badge", "badge_count", {}, kBadgeScale, kMarkOrder);
  countText_ = Hidden(count);
  addMark_ = Hidden(AddHudPicture(node, units, "Add", "props_add", kCornerAt, 1.0f, kMarkOrder));
  freeMark_ = Hidden(AddHudLabel(node, units, "Free", "Free", kFreeAt, kFreeLook, kTextOrder));
}

bool PropsSkill::highlighted() const { return effect_ && effect_->active(); }

void PropsSkill::RefreshCount() {
  UserData& user = scene_.user();
  const int unlockLevel = UserData::GetPropsOpenLevel(propsSkillType);
  // Compares the level being played, not the highest one reached, so replaying the unlock level
  // makes the button free again even after the unlock was stored.
  const bool onUnlockLevel = user.DB_SelectLevel() == unlockLevel;
  count_ = user.DB_PropsSkill(propsSkillType);
  if (!user.DB_PropsSkill_OpenState(propsSkillType)) {
    // With unlock level 8, reached level 7 and none held, playing level 7 shows the lock. Holding
    // 2 stores the unlock and opens the button. Playing level 8 with none held opens it for free
    // without storing anything.
    if (user.DB_PassLevel() < unlockLevel) {
      if (count_ <= 0 && !onUnlockLevel) {
        ShowLocked();
        return;
      }
      if (count_ > 0) user.DB_PropsSkill_OpenState(propsSkillType, true, true);
    } else {
      user.DB_PropsSkill_OpenState(propsSkillType, true, true);
      // Read again so that the number shown is the one the profile holds after the unlock was
      // stored.
      count_ = user.DB_PropsSkill(propsSkillType);
    }
  }
  isUn = onUnlockLevel;
  ShowOpen();
  // Has to follow ShowOpen: PlayAnim refuses while locked_ is still set from an earlier refresh.
  if (isUn) PlayAnim(kAnim);
}

void PropsSkill::ShowLocked() {
  locked_ = true;
  isUn = false;
  ShowGreyed(true);
  Show(lock_, true);
  SetText(levelText_, fmt::format("Lv.{}", UserData::GetPropsOpenLevel(propsSkillType)));
  Show(countText_, false);
  Show(addMark_, false);
  Show(freeMark_, false);
  SetHighlight(false);
}

// Relies on isUn and count_ being up to date. The free mark replaces both count and add mark, even
// with none held; otherwise 3 held shows "3" without the add mark.
void PropsSkill::ShowOpen() {
  locked_ = false;
  ShowGreyed(false);
  Show(lock_, false);
  Show(freeMark_, isUn);
  Show(countText_, !isUn);
  SetText(countText_, fmt::format("{}", count_));
  Show(addMark_, !isUn && count_ <= 0);
}

void PropsSkill::ShowGreyed(bool greyed) {
  const std::optional<sf::Color> tint =
      greyed ? std::optional<sf::Color>(kLockedColour) : std::nullopt;
  if (plate_) plate_->SetTint(tint);
  if (icon_) icon_->SetTint(tint);
}

void PropsSkill::SetHighlight(bool on) {
  Show(effect_, on);
  const float scale = on ? kArmedScale : 1.0f;
  // Scaling the root enlarges all parts together, by a tenth while armed.
  if (node_) node_->SetScale({scale, scale, 1.0f});
}

void PropsSkill::PlayAnim(std::string_view name) {
  if (locked_) return;
  // A refused call leaves playingAnim_ as it was: with 6 moves left the idle animation takes over,
  // with 5 the earlier one stays.
  if (name == kIdleAnim && (isUn || scene_.state().dataManager.moveStep() <= kQuietMoves)) return;
  // Asks the profile, since count_ is only as fresh as the last RefreshCount.
  if (name == kAnim && !isUn && scene_.user().DB_PropsSkill(propsSkillType) <= 0) return;
  playingAnim_ = name;
}

void PropsSkill::Click() {
  const GameManager& controller = scene_.gameManager();
  const PlayFlags& flags = scene_.flags();
  if (controller.ui().isWin || flags.gamePaused || flags.wait) return;
  // ClickPropsSkill repeats none of these checks, so taps must come through here.
  ClickPropsSkill();
}

void PropsSkill::ClickPropsSkill() {
  if (locked_) return;
  if (isUn || scene_.user().DB_PropsSkill(propsSkillType) > 0) {
    // The result tells whether the booster is now armed. SetHighlight follows it in either case,
    // so the glow goes out on disarming even when PlayAnim refuses the idle animation.
    const bool armed = boosters_.ShowProPsSkillUseBG(propsSkillType, *this);
    PlayAnim(armed ? kAnim : kIdleAnim);
    SetHighlight(armed);
    return;
  }
  boosters_.CloseLastPropsSkill();
  boosters_.flow().ShowBuyPropsPanel(PropsToRewardType(propsSkillType));
}

void PropsSkill::ClosePropsClick() {
  // Comes first because PlayAnim depends on the refreshed isUn and locked_. On the unlock level it
  // starts kAnim again and the idle call is refused, so only the glow is switched off.
  RefreshCount();
  PlayAnim(kIdleAnim);
  SetHighlight(false);
}

}  // namespace sweetfall
