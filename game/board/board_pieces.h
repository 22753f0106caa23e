#pragma once
// What the blocker layers ask of the pieces that sit in their cells: whether a cell holds a
// piece and which, where a piece has come through a portal, and the hand-back when a top blocker
// over a piece is gone. The piece generator provides it (GameScene::boardPieces()); the layers
// only ask and hand over, the rules of the pieces stay with the pieces.

#include <string_view>

#include "game/level/cell.h"

namespace sweetfall {

class BoardPieces {
 public:
  virtual ~BoardPieces() = default;
  virtual bool HasPieceAt(int row, int column) const = 0;
  // True when the cell holds a piece whose key is `key`.
  virtual bool PieceKeyIs(int row, int column, std::string_view key) const = 0;
  // True when the cell's piece has already come out of the portal exit `exit` on its way down.
  virtual bool PassedPortalExit(int row, int column, Cell exit) const = 0;
  // The top blocker over the cell is gone: its piece may move and match again.
  virtual void FreePiece(int row, int column) = 0;
  // Tests the cell's piece for a new match, as after a fall.
  virtual void TestPieceForMatch(int row, int column) = 0;
};

}  // namespace sweetfall
