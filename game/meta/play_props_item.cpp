/*
 * Shows one booster as the profile has it, and lets a tap select it or ask for its purchase. The
 * count and the lock are read from the profile each time, while the selection lives only in useIng
 * until the panel starts a level. Init and a selecting tap both end in ShowMarks, which decides
 * what is visible; UnLock gets there through Init, halfway through its animation.
 */
#include "game/meta/play_props_item.h"

#include <string>

#include "engine/tween/tween_runner.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

// The slot picture is 160 pixels, shown at three quarters.
constexpr sf::Vec2 kSlotSize{160.0f, 160.0f};
constexpr float kSlotScale = 0.75f;
constexpr float kIconScale = 0.8f;
constexpr sf::Vec2 kBadgeAt{52.0f, 52.0f};
// The add mark shows beside the count, not over it: a booster held still says how many.
constexpr sf::Vec2 kAddAt{52.0f, -52.0f};
constexpr int kBadgeFontSize = 34;

}  // namespace

PlayPropsItem::PlayPropsItem(App& app, PlayPropsSkillType type, Parts parts, sf::Vec2 at,
                             std::function<void(RewardType)> buy)
    : playPropsSkillType(type), app_(app), tweens_(parts.tweens), buy_(std::move(buy)) {
  const int index = static_cast<int>(type);
  sf::Node& slot = AddButton(parts.buttons, parts.parent, "Prop_" + std::to_string(index),
                             "booster_slot", at, kSlotSize, [this] { Click(); });
  slot.SetScale({kSlotScale, kSlotScale, 1.0f});
  AddPicture(slot, "Icon", "reward_" + std::to_string(static_cast<int>(PropsToRewardType_2(type))),
             {}, kIconScale);
  sf::Node& count = AddPicture(slot, "Count", "badge_count", kBadgeAt);
  count_ = count.Ref();
  countText_ = AddLabel(count, "Text", {}, {0.0f, 2.0f}, kBadgeFontSize).Ref();
  add_ = AddPicture(slot, "Add", "hud_plus", kAddAt).Ref();
  inUse_ = AddPicture(slot, "InUse", "mark_in_use", kBadgeAt).Ref();
  lock_ = AddPicture(slot, "Lock", "icon_lock", {}).Ref();
}

// The tween's callbacks use this item, so the tween must not outlive it.
PlayPropsItem::~PlayPropsItem() { lockTween_.Kill(); }

// Can write to the profile although it is const: the first call at or above the unlock level
// stores the unlock, and later calls return at the first test.
bool PlayPropsItem::locked() const {
  UserData& user = app_.user();
  if (user.DB_PlayPropsSkill_OpenState()) return false;
  if (user.DB_PassLevel() < UserData::GetPlayPropsOpenLevel()) return true;
  user.DB_PlayPropsSkill_OpenState(true);
  return false;
}

void PlayPropsItem::Init(bool refresh) {
  SetLabelText(countText_, std::to_string(app_.user().DB_PlayPropsSkill(playPropsSkillType)));
  if (refresh) useIng = false;
  ShowMarks();
}

void PlayPropsItem::ShowMarks() {
  const bool isLocked = locked();
  if (isLocked) useIng = false;
  const int held = app_.user().DB_PlayPropsSkill(playPropsSkillType);
  // With 2 held and not selected, the count and the add mark show; once selected, only the in-use
  // mark, which takes the count's place; with 0 held, only the add mark.
  lock_->SetActive(isLocked);
  inUse_->SetActive(!isLocked && useIng);
  add_->SetActive(!isLocked && !useIng);
  count_->SetActive(!isLocked && !useIng && held > 0);
}

void PlayPropsItem::Click() {
  app_.audio().Bt();
  if (locked()) return;
  if (app_.user().DB_PlayPropsSkill(playPropsSkillType) > 0) {
    useIng = !useIng;
    ShowMarks();
    return;
  }
  if (buy_) buy_(PropsToRewardType_2(playPropsSkillType));
}

void PlayPropsItem::UnLock() {
  app_.audio().PlayME("prop_hammer");
  lock_->SetActive(true);
  lock_->SetScale({1.0f, 1.0f, 1.0f});
  lockTween_.Kill();
  lockTween_ = tweens_.Scale(lock_, 1.5f, kLockGrowSeconds).OnComplete([this] {
    Init(true);
    // Init has just hidden the lock, since the unlock is already stored, so it is switched on
    // again to be seen shrinking.
    lock_->SetActive(true);
    lockTween_ = tweens_.Scale(lock_, 0.0f, kLockShrinkSeconds).OnComplete([this] {
      lock_->SetActive(false);
      lock_->SetScale({1.0f, 1.0f, 1.0f});
    });
  });
}

}  // namespace sweetfall
