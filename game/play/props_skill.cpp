#include "game/play/props_skill.h"

#include <fmt/core.h>

#include <utility>

#include "engine/scene/node.h"
#include "game/play/boosters.h"
#include "game/play/game_manager.h"
#include "game/play/game_scene.h"
#include "game/play/game_ui.h"
#include "game/profile/rewards.h"
#include "game/profile/user_data.h"
#include "game/run_state.h"
#include "game/ui/my_resources.h"

namespace sweetfall {

namespace {

// With this many moves left or fewer the buttons keep their highlight instead of idling.
constexpr int kQuietMoves = 5;
constexpr int kTextFontSize = 28;

sf::NodeRef Part(sf::Node& parent, std::string name, std::string sprite) {
  sf::Node& node = parent.CreateChild(std::move(name));
  if (!sprite.empty()) node.SetSprite(std::move(sprite));
  node.SetActive(false);
  return node.Ref();
}

sf::NodeRef Text(sf::Node& parent, std::string name) {
  sf::Node& node = parent.CreateChild(std::move(name));
  node.SetLabel({"", kTextFontSize, sf::Color{}});
  node.SetActive(false);
  return node.Ref();
}

void Show(const sf::NodeRef& node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetText(const sf::NodeRef& node, std::string text) {
  if (node && node->label() != nullptr) node->label()->text = std::move(text);
}

}  // namespace

PropsSkill::PropsSkill(GameScene& scene, Boosters& boosters, sf::Node& parent,
                       PropsSkillType type)
    : propsSkillType(type), scene_(scene), boosters_(boosters) {
  sf::Node& node = parent.CreateChild(fmt::format("PropsSkill{}", static_cast<int>(type)));
  node_ = node.Ref();
  icon_ = Part(node, "Icon", scene.resources().GetRewardPropsSkillSprite(type));
  icon_->SetActive(true);
  lock_ = Part(node, "Lock", "props_lock");
  levelText_ = Text(*lock_, "LevelText");
  levelText_->SetActive(true);
  countText_ = Text(node, "CountText");
  addMark_ = Part(node, "Add", "props_add");
  freeMark_ = Part(node, "Free", "props_free");
  effect_ = Part(node, "Effect", "props_light");
}

bool PropsSkill::highlighted() const { return effect_ && effect_->active(); }

void PropsSkill::RefreshCount() {
  UserData& user = scene_.user();
  const int unlockLevel = UserData::GetPropsOpenLevel(propsSkillType);
  const bool onUnlockLevel = user.DB_SelectLevel() == unlockLevel;
  count_ = user.DB_PropsSkill(propsSkillType);
  if (!user.DB_PropsSkill_OpenState(propsSkillType)) {
    if (user.DB_PassLevel() < unlockLevel) {
      if (count_ <= 0 && !onUnlockLevel) {
        ShowLocked();
        return;
      }
      if (count_ > 0) user.DB_PropsSkill_OpenState(propsSkillType, true, true);
    } else {
      user.DB_PropsSkill_OpenState(propsSkillType, true, true);
      count_ = user.DB_PropsSkill(propsSkillType);
    }
  }
  isUn = onUnlockLevel;
  ShowOpen();
  if (isUn) PlayAnim(kAnim);
}

void PropsSkill::ShowLocked() {
  locked_ = true;
  isUn = false;
  Show(lock_, true);
  SetText(levelText_, fmt::format("Lv.{}", UserData::GetPropsOpenLevel(propsSkillType)));
  Show(countText_, false);
  Show(addMark_, false);
  Show(freeMark_, false);
  SetHighlight(false);
}

void PropsSkill::ShowOpen() {
  locked_ = false;
  Show(lock_, false);
  Show(freeMark_, isUn);
  Show(countText_, !isUn);
  SetText(countText_, fmt::format("{}", count_));
  Show(addMark_, !isUn && count_ <= 0);
}

void PropsSkill::SetHighlight(bool on) { Show(effect_, on); }

void PropsSkill::PlayAnim(std::string_view name) {
  if (locked_) return;
  if (name == kIdleAnim && (isUn || scene_.state().dataManager.moveStep() <= kQuietMoves)) return;
  if (name == kAnim && !isUn && scene_.user().DB_PropsSkill(propsSkillType) <= 0) return;
  playingAnim_ = name;
}

void PropsSkill::Click() {
  const GameManager& controller = scene_.gameManager();
  if (controller.ui().isWin || controller.gamePaused || controller.wait) return;
  ClickPropsSkill();
}

void PropsSkill::ClickPropsSkill() {
  if (locked_) return;
  if (isUn || scene_.user().DB_PropsSkill(propsSkillType) > 0) {
    const bool armed = boosters_.ShowProPsSkillUseBG(propsSkillType, *this);
    PlayAnim(armed ? kAnim : kIdleAnim);
    SetHighlight(armed);
    return;
  }
  boosters_.CloseLastPropsSkill();
  boosters_.flow().ShowBuyPropsPanel(PropsToRewardType(propsSkillType));
}

void PropsSkill::ClosePropsClick() {
  RefreshCount();
  PlayAnim(kIdleAnim);
  SetHighlight(false);
}

}  // namespace sweetfall
