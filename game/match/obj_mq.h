#pragma once
// The magic ball ("MQ"): its picture, its charge counter and its firing. Every hit charges the
// ball; a fresh ball fires on its fourth hit and then on every third. Firing picks one colour
// with the colour finder (the first eligible candy from row 0 upward, left to right), claims
// every candy of it at once but the area specials waiting for their second blast, which it
// leaves to that blast, draws a beam to each one it still holds 0.1 s apart, and 1.5 s
// after the last beam registers one removal event for them and hands each to the chain rule of
// the specials manager: plain candies leave, specials fire. Hits that arrive while the ball
// fires are ignored.
//
// Lifetime. Owned by its "MQ" piece, which drops it when the piece is made anew; dropping it
// stops a firing in progress. Its tasks run on the scene's scheduler; the scene, and so the
// piece, outlives them. The ball's nodes and the beams belong to the node tree; the beams are
// destroyed at the end of each firing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/node_ref.h"
#include "game/board/named_anim.h"
#include "game/level/cell.h"

namespace sf {
class Node;
}

namespace sweetfall {

class GameScene;
class Obj;

class Obj_MQ {
 public:
  // Hits between two firings of a ball that has fired before; a fresh ball needs one more.
  static constexpr int kHitsPerFiring = 3;

  // Builds the ball's picture under `parent`, the piece's attachment container, showing the
  // animation data `animData`. `ball` is the piece that carries it.
  Obj_MQ(Obj& ball, sf::Node& parent, std::string animData);
  ~Obj_MQ();
  Obj_MQ(const Obj_MQ&) = delete;
  Obj_MQ& operator=(const Obj_MQ&) = delete;

  // A fresh ball at `cell`: count 0, idle, showing "st1".
  void Init(Cell cell);

  // An idle ball made at `cell` that has counted `charge` hits, looping "st" followed by it.
  void Restore(int charge, Cell cell);

  // One hit. Ignored (false) while the ball fires. Otherwise the count rises by one; a hit on a
  // count of 3 or more sets it back to 1 and starts the firing (true). The ball then shows "up"
  // followed by the new count, and loops "st" followed by it.
  bool Add();

  // The firing: claims the targets, one beam every 0.1 s, "magic_double", then End.
  sf::Task TriggerSkill();
  // 1.5 s later: one removal event for the targets still claimed, the chain rule on each, and
  // one frame later a removal pass, "magic_self_blast" and the end of the beams.
  sf::Task End(std::vector<Obj*> objs);
  // Registers the removal event of a firing: a new tag on every target, then the event's score,
  // combo and spreading over the targets' cells, spreading from the ball's own cell.
  void SetDownAffect(const std::vector<Obj*>& desObjs);

  int number = 0;                      // charge count
  Cell pos;                            // where the ball was made; kept when it moves
  bool skillIng = false;               // firing: hits are ignored
  std::vector<sf::NodeRef> line_Objs;  // the beams of the current firing
  NamedAnim currentAnim;               // the ball's animation

 private:
  // Draws a beam of the firing's `colour` from the ball to `target`.
  void AddBeam(const Obj& target, int colour);
  void DestroyBeams();

  Obj& ball_;
  GameScene& scene_;
  sf::TaskHandle firing_;
};

}  // namespace sweetfall
