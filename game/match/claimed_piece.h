#pragma once
// Whether a piece that an effect still holds a pointer to is the piece it took. Pieces are pooled:
// one that left the board may already be back as a new piece (same object, new life), so an
// effect acts on a held piece only while it still stands on the board and, for a claimed
// target, while it is still claimed (WaitRemove). A piece another effect took meanwhile fails
// the test and is left alone.

namespace sweetfall {

class GameScene;
class Obj;

// The piece is active and the grid holds it at its cell.
bool StandsOnBoard(GameScene& scene, const Obj& piece);
// The piece stands on the board and is still claimed (WaitRemove).
bool StillClaimed(GameScene& scene, const Obj& piece);

}  // namespace sweetfall
