#pragma once
// What the three in-level boosters do to the board, each as one timed task started at once:
//
//   hammer (Skill_PointRemove)             "prop_hammer", 1.2 s, then the piece is removed (a
//                                          special fires unless a top blocker covers it, which
//                                          takes the hit), one frame, gravity;
//   brush (Skill_LittleHV_PropsSkillUse)   the piece is claimed at once; 0.1 s later its whole
//                                          row and column become one removal event; 0.05 s later
//                                          the row goes left to right, then the piece itself,
//                                          then the column top to bottom, one piece every 0.04 s
//                                          ("prop_brush" before each line); one frame, then the
//                                          specials' end (gravity);
//   glove (PropsSwitch)                    0.8 s of the glove over both pieces, their exchange
//                                          along curves in 0.6 s, then the swap's match test
//                                          (CandyProcess) on the lines each forms at its new
//                                          cell; no combination of two specials.
//
// While any of the three runs the scene's propsSkillIng is set, so the board never
// reads as still in between: for the glove until its match test has run, since its 1.4 s of
// animation outlast the controller's 0.6 s still-board wait.
//
// Lifetime. One per game scene, which must outlive it; the tasks run on the scene's scheduler
// and the effect pictures are nodes of its tree, both ending with the scene. The pieces are pool
// pieces; a task acts on a piece only while it still stands on the board.

#include "engine/core/task.h"

namespace sweetfall {

class GameScene;
class Obj;

class BoosterEffects {
 public:
  static constexpr double kHammerSeconds = 1.2;
  static constexpr double kBrushClaimSeconds = 0.1;
  static constexpr double kBrushStartSeconds = 0.05;
  static constexpr double kBrushStepSeconds = 0.04;
  static constexpr double kGloveHoldSeconds = 0.8;
  static constexpr double kGloveMoveSeconds = 0.6;

  explicit BoosterEffects(GameScene& scene) : scene_(scene) {}
  BoosterEffects(const BoosterEffects&) = delete;
  BoosterEffects& operator=(const BoosterEffects&) = delete;

  // The hammer on `piece`.
  void Skill_PointRemove(Obj& piece);
  // The brush on `piece`.
  void Skill_LittleHV_PropsSkillUse(Obj& piece);
  // The glove exchanging `first` (the piece picked first) and `second`, wherever they are.
  void PropsSwitch(Obj& first, Obj& second);

 private:
  sf::Task PointRemoveIE(Obj* piece);
  sf::Task LittleHVIE(Obj* piece);
  sf::Task PropsSwitchIE(Obj* first, Obj* second);
  // The brush's picture along the whole row (or column) through (row, col), for 1 s.
  void ShowBrushLine(int row, int col, bool column);

  GameScene& scene_;
};

}  // namespace sweetfall
