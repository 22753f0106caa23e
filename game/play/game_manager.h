#pragma once
// The level controller of one game scene. So far it holds the flags that coordinate the timed
// work of a move and turns a held touch into a piece selection and a swap request.
//
// The controller lives as long as its scene, which must outlive it. The selected pieces are
// pool pieces (see PoolManager): the pointers stay valid for the scene's life.

#include "engine/scene/vec.h"

namespace sweetfall {

class GameScene;
class Obj;

// What one frame of a held touch did.
enum class SwapOutcome {
  None,      // no swap was tried
  Accepted,  // RuleChecker accepted a swap: the move is to be counted
  Refused,   // RuleChecker refused it: the pieces swap back
};

class GameManager {
 public:
  // A drag must be longer than this (screen pixels) to pick a neighbour.
  static constexpr float kDragPixels = 40.0f;

  explicit GameManager(GameScene& scene);
  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  // --- Flags ---
  bool wait = false;            // a move is being resolved: input is ignored
  bool skillPlayIng = false;    // a special's effect is playing
  bool shufflePlayIng = false;  // a reshuffle is running
  bool propsSkillIng = false;   // a booster effect is running
  bool gamePaused = false;      // the level is not playable (setting up, or out of moves)
  // Flags of the specials manager and the goal display, held here until they exist.
  bool isCCSillIng = false;  // a colour bomb + colour bomb combo runs: no match tests
  bool isSkip = false;       // the level is being skipped to its end: no removal passes

  // --- Selection ---
  Obj* selectObj = nullptr;  // the piece first touched in this touch
  Obj* nextObj = nullptr;    // the neighbour the drag points at
  sf::Vec2 startFingerPos;   // screen pixels at selection
  sf::Vec2 nowFingerPos;     // screen pixels now
  float xMoveDis = 0.0f;     // absolute horizontal drag distance
  float yMoveDis = 0.0f;     // absolute vertical drag distance

  // One frame of a held touch at `fingerPos` (screen pixels; y grows upward, as rows do) over
  // the piece `touched` (ObjGeneration::GetTouchObj, or null): selects a piece, or drags the
  // selected one and tries the swap.
  SwapOutcome TouchDrag(Obj* touched, sf::Vec2 fingerPos);
  // Selects `touched` if it may be moved (table b_Change "1", no top blocker, at rest).
  bool TrySelect(Obj* touched, sf::Vec2 fingerPos);
  // Picks the neighbour of the selected piece from the drag and tries the swap.
  SwapOutcome DisXY(sf::Vec2 fingerPos);
  // Chooses the neighbour at (row + rowStep, col + colStep) of `piece` and tries the swap.
  SwapOutcome GetSelectObj(Obj& piece, int rowStep, int colStep);
  // Forgets selectObj and nextObj (the finger was lifted).
  void ClearSelect();

 private:
  // b_Change of the key's table row is "1" and the cell has no top blocker.
  bool Movable(const Obj& piece) const;

  GameScene& scene_;
};

}  // namespace sweetfall
