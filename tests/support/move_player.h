#pragma once
// Whole moves played on a BoardFixture in the order the level controller plays them, for tests
// and benchmarks that play many moves in a row:
//
//   BoardFixture board(level, seed, number, Specials::Real);
//   StartLevel(board);                            // the first gravity pass, then the wait
//   for (const SwapChoice& swap : LegalSwaps(board)) { ... }
//   PlaySwap(board, from, to);                    // the drag, the rule check, the move's resets
//   FinishMove(board);                            // still board, second blasts, reshuffles
//   board.scene().objGeneration().poolManager().EndClear();   // the end of the move
//
// The level controller itself stays out of these runs: StartLevel takes the scene's level flow
// off its gravity, so no controller wait, hint, praise or goal display step runs, and a lost
// reshuffle ends the run instead of opening the loss flow. What is reproduced is the order of
// the controller's steps and the rules that decide which swaps a player can make.

#include <vector>

#include "game/level/cell.h"
#include "game/play/game_manager.h"
#include "tests/support/board_fixture.h"

namespace sweetfall::testing {

// A swap a player could make now.
struct SwapChoice {
  Cell from;                 // the dragged piece
  Cell to;                   // the orthogonal neighbour it is dragged onto
  bool specialPair = false;  // both pieces carry a special (colour bombs included)
  bool strong = false;       // it uses or makes a special (the hint's strong move)
};

// Every drag the controller would take (the dragged piece selectable, the neighbour movable)
// for which the move test (ObjGeneration::PD_CanRemoveAndSkill) finds a move in one direction
// or the other; dragged cells in board order (row 0 first, each row from column 0), each with
// its neighbours below, above, left and right. Squares, which the move test does not count,
// are left out.
std::vector<SwapChoice> LegalSwaps(BoardFixture& board);

// The player's drag of the piece at `from` onto `to` through the controller's drag rules and
// the rule check; an accepted swap then resets the move's records (the removal tags of the top
// layer and of the pieces, the removal numbers and the combo), as accepting a move does.
SwapOutcome PlaySwap(BoardFixture& board, Cell from, Cell to);

// How the wait for the end of a move ended.
enum class MoveEnd {
  Still,     // still, nothing pending, and some move possible
  Lost,      // the board was dead and could not be reshuffled
  NotStill,  // no still board within the bounds
};

// Takes the level flow off the scene's gravity, makes the level's first gravity request, then
// FinishMove.
MoveEnd StartLevel(BoardFixture& board, double maxSeconds = 60.0);

// Waits for a still board (BoardFixture::Settle, at most `maxSeconds` each time); then fires the
// pending second blasts of area specials (with the real specials manager) and waits again, or
// reshuffles a dead board and waits again, until the board is still with nothing pending and
// a move possible. At most 50 such rounds.
MoveEnd FinishMove(BoardFixture& board, double maxSeconds = 60.0);

}  // namespace sweetfall::testing
