#pragma once
// The state of a level at rest, saved and put back into a fresh scene of the same level, so a
// bot can try a move and come back without replaying the level from its start.
//
// What it holds is what the rules read later: every piece with its record (special, flags,
// state, last removal tag, portal exits passed), the strawberries in a box and a magic ball's
// charge, the refill's pending keys, the pool and each column's last spawned piece; the removal
// events' number and combo count; the blockers over and
// under the pieces (curtains, chains, jam, ice) and the collectibles left; the goal count and the
// count still to collect; the play record (moves left and made, score, stars, play time) and the
// offers made; both random sources; and the timed work that outlives the still board: the
// end-of-move check, the goal icons still in the air and the waffle supply's checks after their
// landing, as the time left until each. Not held:
// the removal tags already applied (every accepted move forgets them before its first hit) and
// the profile, which belongs to the run.
//
// When. A snapshot is taken, and restored, on the frame play opens (the level's opening or the
// end of a move: GameManager::playOpenedFrame): the move hint and the second-blast sweeps that
// start then are started afresh by the scene that is restored into, in the same frame. Game
// time is counted in whole microseconds of 1/60 s frames, so waits fall on the same frames only
// between frames of the same place in the three-frame cycle of frame times: the scene restored
// into must be there too (kFrameCycle). Anything else is a std::logic_error.

#include <cstdint>
#include <vector>

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "game/board/down_generation.h"
#include "game/board/top_obj.h"
#include "game/level/cell.h"
#include "game/match/pieces_snapshot.h"

namespace sweetfall {

class GameScene;

// Frames after which frame times repeat their rounding: 3 at 60 frames of whole microseconds.
inline constexpr int kFrameCycle = 3;

struct StillSnapshot {
  int level = 0;
  int framePhase = 0;  // the scene frame it was taken in, modulo kFrameCycle

  PiecesSnapshot pieces;
  std::vector<SavedTop> tops;
  std::vector<Down> downs;
  std::vector<Cell> collectibles;  // anchors of those left

  // The removal events' next number and the combo count: a swap of a special pair registers its
  // event before the move restarts them.
  int removeNumber = 0;
  int comboCount = 0;

  int goalLeft = 0;     // still to reach
  int goalCountLs = 0;  // still to collect, icons in the air not counted
  std::vector<sf::Ticks> goalIconsLandIn;
  std::vector<sf::Ticks> endOfMoveIn;
  std::vector<sf::Ticks> supplyCheckIn;  // goal type 4: the checks for one more waffle

  int movesLeft = 0;
  int movesMade = 0;
  int score = 0;
  int stars = 0;
  sf::Ticks playTime = 0;
  int offersMade = 0;  // extra-moves offers in this attempt

  sf::Random random;
  sf::Random hintRandom;

  friend bool operator==(const StillSnapshot&, const StillSnapshot&) = default;
};

// The snapshot of `scene`, which must be on the frame its play opened.
StillSnapshot TakeStillSnapshot(GameScene& scene);

// Puts `snapshot` into `scene`, a scene of the same level on the frame its play opened, in the
// same place of the frame cycle (a fresh scene at its opening). Pieces, blockers, collectibles,
// counts and random sources become the saved ones through their own operations; the scene's own
// timed work of the goal (icons in the air, pending checks) is called off and the saved work
// re-armed.
void RestoreStillSnapshot(GameScene& scene, const StillSnapshot& snapshot);

// Whether `scene` is at a frame a snapshot can be taken in or restored into.
bool AtPlayOpening(GameScene& scene);

}  // namespace sweetfall
