/*
 * Owns the three booster buttons and the banner, and turns touches into booster effects. Arming
 * goes through ShowProPsSkillUseBG, which keeps propsSkillReadyIng, lastPropsSkill and the banner
 * in agreement; PropsTouch then sends a touch to the armed booster. The hammer and brush need one
 * piece, while the glove keeps its first piece in the controller's selectObj until a second one is
 * touched. Every use ends in AfterUse, which settles the count, disarms and puts the controller
 * into its wait.
 */
#include "game/play/boosters.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/node.h"
#include "game/board/grid_generation.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/play/game_manager.h"
#include "game/play/hud_nodes.h"
#include "game/play/level_start_gifts.h"
#include "game/profile/user_data.h"
#include "game/scene/cat_task_manager.h"
#include "game/scene/game_scene.h"
#include "game/ui/my_resources.h"

namespace sweetfall {

namespace {

constexpr PropsSkillType kTypes[] = {PropsSkillType::PropsSkill_0, PropsSkillType::PropsSkill_1,
                                     PropsSkillType::PropsSkill_2};
constexpr PropsSkillType kHammer = PropsSkillType::PropsSkill_0;
constexpr PropsSkillType kBrush = PropsSkillType::PropsSkill_1;
constexpr PropsSkillType kGlove = PropsSkillType::PropsSkill_2;
// Layout in content pixels (hud_units.h): the buttons in a row near the bottom of the screen,
// the banner of the armed booster between them and the board (whose bottom edge stays above
// y = -365 at every framing).
constexpr float kRowY = -548.0f;
constexpr float kButtonSpacing = 180.0f;
constexpr sf::Vec2 kButtonTouch{150.0f, 150.0f};
constexpr float kBannerY = -424.0f;
constexpr sf::Vec2 kBannerIconAt{-188.0f, 0.0f};
constexpr float kBannerIconScale = 0.55f;
constexpr sf::Vec2 kBannerTextAt{28.0f, 0.0f};
constexpr HudText kBannerLook{26};
constexpr int kBannerOrder = 140;
constexpr int kBannerTextOrder = 142;

// What the banner tells the player to do with the armed booster.
std::string_view BannerText(PropsSkillType type) {
  switch (type) {
    case kHammer:
      return "Tap a candy to smash it";
    case kBrush:
      return "Clears a row and a column";
    case kGlove:
      return "Swap any two candies";
  }
  return {};
}

}  // namespace

bool Boosters::PropsSkillBG::shown() const { return node && node->active(); }

Boosters::Boosters(GameScene& scene, sf::Node& parent)
    : scene_(scene), units_(scene.gridGeneration().geometry()), effects_(scene) {
  sf::Node& root = parent.CreateChild("PropsSkills");
  root_ = root.Ref();
  for (const PropsSkillType type : kTypes) {
    auto button = std::make_unique<PropsSkill>(scene, *this, root, type);
    // The type's number serves both as the array index and as the place in the row: type 2 gives
    // slot 1 and x = 180, type 0 gives x = -180.
    const float slot = static_cast<float>(static_cast<int>(type) - 1);
    button->node().SetPosition(units_.At(slot * kButtonSpacing, 0.0f));
    // The handler keeps a raw pointer to the button. Moving the unique_ptr into propsSkills does
    // not move the button itself, so the pointer stays good for as long as the array owns it.
    AddHudButton(scene.buttons(), units_, button->node(), kButtonTouch,
                 [clicked = button.get()] { clicked->Click(); });
    propsSkills[static_cast<std::size_t>(type)] = std::move(button);
  }
  // The banner is a child of the row's root, so its height is given relative to it: -424 - (-548)
  // = 124 above the buttons.
  sf::Node& banner =
      AddHudPicture(root, units_, "PropsSkillBG", "", {0.0f, kBannerY - kRowY}, 1.0f, kBannerOrder);
  AddHudPicture(banner, units_, "Back", "toast_bg", {}, 1.0f, kBannerOrder);
  propsSkillBG.icon =
      AddHudPicture(banner, units_, "Icon", "", kBannerIconAt, kBannerIconScale, kBannerOrder)
          .Ref();
  propsSkillBG.text =
      AddHudLabel(banner, units_, "Text", "", kBannerTextAt, kBannerLook, kBannerTextOrder).Ref();
  banner.SetActive(false);
  propsSkillBG.node = banner.Ref();
  RefreshPropsSkill();
}

Boosters::~Boosters() {
  // The buttons' nodes may outlive the boosters (they belong to the scene's tree): their taps
  // must not reach the buttons that are gone.
  if (!root_) return;
  // The buttons are still alive here, since members are destroyed only after the destructor's
  // body, so their nodes can be used to unregister them.
  for (const auto& button : propsSkills) scene_.buttons().Remove(button->node());
}

// Buttons and banner hang under one root, so setting its scale and position places the whole
// group. Call it again when the framing changes.
void Boosters::LayOut() {
  sf::Node& root = *root_;
  const float scale = units_.GroupScale();
  root.SetScale({scale, scale, 1.0f});
  root.SetWorldPosition(units_.World(0.0f, kRowY));
}

PropsSkill& Boosters::button(PropsSkillType type) const {
  return *propsSkills.at(static_cast<std::size_t>(type));
}

// --- Arming ---

bool Boosters::ShowProPsSkillUseBG(PropsSkillType type, PropsSkill& armed) {
  // Arms a booster and returns true, or returns false when the same booster was already armed and
  // this press puts it away. A different booster armed before is told to close first, so at most
  // one button stays armed.
  if (lastPropsSkill != nullptr && lastPropsSkill != &armed) lastPropsSkill->ClosePropsClick();
  if (propsSkillBG.shown() && propsSkillBG.currentPropsSkillType == type) {
    propsSkillBG.node->SetActive(false);
    propsSkillReadyIng = false;
    // Only the glove leaves a picked piece behind between touches, so only its disarming has to
    // drop the selection.
    if (lastPropsSkill != nullptr && lastPropsSkill->propsSkillType == kGlove) {
      CloseGameManagerSelectObj();
    }
    lastPropsSkill = nullptr;
    return false;
  }
  propsSkillReadyIng = true;
  propsSkillBG.currentPropsSkillType = type;
  propsSkillBG.node->SetActive(true);
  propsSkillBG.icon->SetSprite(scene_.resources().GetRewardPropsSkillSprite(type));
  SetHudText(*propsSkillBG.text, std::string(BannerText(type)));
  lastPropsSkill = &armed;
  // Changing from the glove to another booster must drop the glove's first piece; PropsTouch
  // ignores touches for the hammer and brush while a piece is selected.
  if (type != kGlove) CloseGameManagerSelectObj();
  return true;
}

void Boosters::CloseLastPropsSkill() {
  props_2Number = 0;
  if (lastPropsSkill != nullptr) lastPropsSkill->ClosePropsClick();
  lastPropsSkill = nullptr;
  propsSkillReadyIng = false;
  propsSkillBG.node->SetActive(false);
  // Only the piece's enlarged look is reset here. The selection itself stays, unlike in
  // CloseGameManagerSelectObj, so the glove's pair remains set in the controller after a use.
  if (Obj* marked = scene_.gameManager().selectObj) marked->ClearSize();
}

void Boosters::CloseGameManagerSelectObj() {
  GameManager& controller = scene_.gameManager();
  if (controller.selectObj != nullptr) controller.selectObj->ClearSize();
  // Without the glove the picked piece must not stay selected either: the next touch would
  // otherwise drag it from where the glove's touch began.
  controller.ClearSelect();
  props_2Number = 0;
}

void Boosters::RefreshPropsSkill() {
  for (const auto& propsSkill : propsSkills) propsSkill->RefreshCount();
}

void Boosters::RefreshPropsSkillAnim() {
  for (const auto& propsSkill : propsSkills) propsSkill->PlayAnim(PropsSkill::kAnim);
}

// --- Level start ---

void Boosters::SendProp() { PlaceLevelStartGifts(scene_); }

// --- Use ---

bool Boosters::GloveArmed() const {
  return propsSkillReadyIng && propsSkillBG.currentPropsSkillType == kGlove;
}

bool Boosters::TakesBooster(const Obj& piece) const {
  return ObjFlag(scene_, piece.data.key, DataGameObjType::b_RemoveBySkill);
}

void Boosters::PropsTouch(Obj* touched, sf::Vec2 fingerPos) {
  // This also guarantees the non-null lastPropsSkill that GloveTouch dereferences.
  if (!propsSkillReadyIng || lastPropsSkill == nullptr) return;
  PropsSkill& armed = *lastPropsSkill;
  GameManager& controller = scene_.gameManager();
  if (controller.selectObj != nullptr) {
    if (armed.propsSkillType == kGlove) GloveTouch(touched);
    return;
  }
  // A miss, or a piece whose table row does not allow removal by skill, leaves the booster armed
  // and costs nothing.
  if (touched == nullptr || !TakesBooster(*touched)) return;
  switch (armed.propsSkillType) {
    case kHammer:
      effects_.Skill_PointRemove(*touched);
      // The selection is cleared before AfterUse, so CloseLastPropsSkill finds no marked piece to
      // reset.
      controller.ClearSelect();
      AfterUse(armed);
      return;
    case kBrush:
      effects_.Skill_LittleHV_PropsSkillUse(*touched);
      controller.ClearSelect();
      AfterUse(armed);
      return;
    case kGlove:
      // A successful pick goes straight on to GloveTouch with the same piece, which takes the
      // first-piece branch and marks it within this frame.
      if (controller.TrySelect(touched, fingerPos)) GloveTouch(touched);
      return;
  }
}

// Needs a selected piece in the controller. The first piece or empty space marks the selection, a
// piece that cannot be exchanged is refused, and any other piece completes the exchange, wherever
// it lies.
void Boosters::GloveTouch(Obj* touched) {
  GameManager& controller = scene_.gameManager();
  Obj& first = *controller.selectObj;
  if (touched == nullptr || touched == &first) {
    // A held touch arrives here every frame; props_2Number lets the sound and the size change
    // happen only once per picked piece.
    if (props_2Number == 0) {
      PlayBoardSound(scene_, "prop_glove");
      first.PropsChangeSize();
      props_2Number = 1;
    }
    return;
  }
  if (!touched->data.b_Change || !TakesBooster(*touched)) {
    // Only the second choice is dropped. The first piece stays picked and the glove armed, so the
    // player can try another.
    controller.nextObj = nullptr;
    return;
  }
  PlayBoardSound(scene_, "prop_glove_2");
  controller.nextObj = touched;
  effects_.PropsSwitch(first, *touched);
  AfterUse(*lastPropsSkill);
}

// The button stays valid throughout, because propsSkills owns it and disarming only clears the
// pointer lastPropsSkill. The stored count is left alone when isUn is set, but the disarming, the
// controller's wait and the cat task's use count follow either way.
void Boosters::AfterUse(PropsSkill& used) {
  if (!used.isUn) scene_.user().DB_PropsSkill(used.propsSkillType, true, -1);
  CloseLastPropsSkill();
  scene_.gameManager().ObjWait();
  scene_.catTasks().UseProp();
}

}  // namespace sweetfall
