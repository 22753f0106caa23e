#pragma once
// The in-level boosters of one game scene: the three buttons below the board, the one booster
// armed at a time with its banner, and what a touch on the board does while one is armed.
//
// Arming. Tapping a button arms its booster (the banner shows it); tapping it again disarms it,
// and arming another disarms the first. With none held, a tap disarms everything and opens the
// purchase panel instead.
//
// Use. While a booster is armed the level controller hands its board touches here
// (BoosterHandoff::PropsTouch). Only pieces that specials may remove (b_RemoveBySkill "1") take
// a booster. The hammer and the brush act on the touched piece at once. The glove first picks a
// piece by the ordinary selection rule and marks it ("prop_glove", the piece grows); the piece
// stays picked between touches while the glove is armed; a touch on any other swappable piece
// then exchanges the two ("prop_glove_2"). Each use takes one from the booster's count (nothing
// on its unlock level), disarms it, and counts as a move (GameManager::ObjWait).
//
// The level-start gifts (SendProp) are placed from here too, see level_start_gifts.h.
//
// Lifetime. One per game scene, installed as the controller's boosters
// (GameManager::SetBoosters) after the goal display and the specials manager; the scene must
// outlive it. Its nodes belong to the scene's tree, its tasks to the scene's scheduler. The
// pieces it holds are pool pieces, valid for the scene's life. Main thread only.

#include <array>
#include <memory>

#include "engine/scene/node_ref.h"
#include "game/play/booster_effects.h"
#include "game/play/booster_flow.h"
#include "game/play/booster_handoff.h"
#include "game/play/hud_units.h"
#include "game/play/props_skill.h"
#include "game/profile/props_types.h"

namespace sf {
class Node;
}

namespace sweetfall {

class GameScene;
class Obj;

class Boosters final : public BoosterHandoff {
 public:
  // The banner shown while a booster is armed; `currentPropsSkillType` is the armed type.
  struct PropsSkillBG {
    sf::NodeRef node;
    sf::NodeRef icon;
    sf::NodeRef text;  // what to do with the armed booster
    PropsSkillType currentPropsSkillType = PropsSkillType::PropsSkill_0;
    bool shown() const;
  };

  // The buttons (in a row, hammer to glove) and the banner are made under a new child
  // "PropsSkills" of `parent` and shown at once (RefreshPropsSkill); each button is registered
  // on the scene's buttons() (its tap is PropsSkill::Click) until the boosters go.
  Boosters(GameScene& scene, sf::Node& parent);
  ~Boosters() override;
  Boosters(const Boosters&) = delete;
  Boosters& operator=(const Boosters&) = delete;

  // Places the row near the bottom of the screen, in content pixels at the board's framing
  // (hud_units.h); called by the goal display's set-up once the board is built.
  void LayOut();

  // Null restores the headless defaults.
  void SetFlow(BoosterFlow* flow) { flow_ = flow != nullptr ? flow : &defaultFlow_; }
  BoosterFlow& flow() const { return *flow_; }
  BoosterEffects& effects() { return effects_; }

  // --- State ---
  std::array<std::unique_ptr<PropsSkill>, 3> propsSkills;
  bool propsSkillReadyIng = false;       // a booster is armed
  PropsSkill* lastPropsSkill = nullptr;  // the armed button
  int props_2Number = 0;                 // the glove's first piece is marked
  PropsSkillBG propsSkillBG;

  PropsSkill& button(PropsSkillType type) const;

  // --- Arming ---
  // Arms `type` from `button` (true), or disarms it when the banner already shows it (false).
  bool ShowProPsSkillUseBG(PropsSkillType type, PropsSkill& button);
  // Disarms the armed booster: the glove mark and the banner go, the picked piece shrinks back.
  void CloseLastPropsSkill();
  // The glove lets go of its picked piece: it shrinks back and is no longer selected.
  void CloseGameManagerSelectObj();
  // Every button shows the profile again.
  void RefreshPropsSkill();

  // --- BoosterHandoff ---
  void SendProp() override;
  bool PropsSkillReadyIng() const override { return propsSkillReadyIng; }
  bool GloveArmed() const override;
  void PropsTouch(Obj* touched, sf::Vec2 fingerPos) override;
  // Every button plays "PropsSkillAnim".
  void RefreshPropsSkillAnim() override;

 private:
  // The touched piece takes boosters (b_RemoveBySkill "1").
  bool TakesBooster(const Obj& piece) const;
  // The glove's touch once its first piece is picked.
  void GloveTouch(Obj* touched);
  // After a use: the count, the disarming, the move, the cat.
  void AfterUse(PropsSkill& button);

  GameScene& scene_;
  HudUnits units_;
  BoosterEffects effects_;
  BoosterFlow defaultFlow_;
  BoosterFlow* flow_ = &defaultFlow_;
  sf::NodeRef root_;
};

}  // namespace sweetfall
