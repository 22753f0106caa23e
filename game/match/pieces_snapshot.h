#pragma once
// The pieces of a still board as a snapshot keeps them: every piece on the board with its whole
// record, the strawberries left in a box and the charge of a magic ball, the refill's pending
// keys, and which piece each column last spawned. ObjGeneration saves and restores it
// (game/match/obj_generation_snapshot.cpp).
//
// Taken on a still board only: no piece moves, falls, flies into a special or waits to be
// removed, so a piece is fully described by its record, its cell and where its node stands. The
// removal tags applied to pieces are not kept: every accepted move forgets them before its first
// hit.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/vec.h"
#include "game/level/cell.h"
#include "game/match/obj.h"

namespace sweetfall {

struct SavedPiece {
  Obj::Data data;         // key, type, special, flags, state, last removal tag, portals
  // Where its node stands: a move's tween ends a hair away from the cell's centre, and falls and
  // refills measure from there.
  sf::Vec3 position;
  int strawberries = -1;  // left in the box of an anchor "CM" piece; -1 without a box
  int ballCharge = -1;    // hits counted by a magic ball; -1 without a ball
  Cell ballCell;          // where the ball was made
  friend bool operator==(const SavedPiece&, const SavedPiece&) = default;
};

struct PiecesSnapshot {
  std::vector<SavedPiece> pieces;  // every piece on the board, row 0 first, columns ascending
  // Per column, the cell of the piece it last spawned, while that piece is still on the board:
  // a new piece starts above it while it has not yet fallen into the board.
  std::vector<std::optional<Cell>> lastSpawned;
  std::deque<std::string> pendingKeys;  // keys the next new pieces take, oldest first
  std::vector<bool> pooled;             // the pool's entries, live or not (PoolManager)
  friend bool operator==(const PiecesSnapshot&, const PiecesSnapshot&) = default;
};

}  // namespace sweetfall
