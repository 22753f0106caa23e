// Gravity of one piece: the search for its path down (straight falls through pass-through holes,
// diagonal slides past obstacles, portals), the fall along that path, and what happens when it
// lands.
//
// A search writes each step into the grid at once (RefreshPos) and goes on from the new cell,
// so one search can chain falls and slides into a path of several points; the fall animates the
// path afterwards. Down is toward row 0.

#include <algorithm>

#include "engine/core/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "game/board/grid_generation.h"
#include "game/data/board_keys.h"
#include "game/level/levels_type.h"
#include "game/level/run_state.h"
#include "game/match/drop_board.h"
#include "game/match/drop_manager.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/match/remove_manager.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

namespace {

// A landed piece tests itself for a match this long after landing.
constexpr double kLandCheckSeconds = 0.05;
// Each half of a portal passage: out of the entrance, then into the exit.
constexpr double kPortalStepSeconds = 0.1;
// The landing dip of the sprite.
constexpr float kDipDepth = 0.12f;
constexpr double kDipSeconds = 0.15;
constexpr double kDipReturnSeconds = 0.1;
constexpr double kTriggerHSeconds = 0.3;

// The goal piece of goal type 4: collected when it comes to rest at the bottom.
constexpr int kWaffleRows = 2;

// The diagonal move from (row, col) toward `side` (+1 right, -1 left) waits while the cell
// above is about to send a piece down and the cell beside is still empty and open.
bool SlideMustWait(const Obj& piece, int row, int col, int side) {
  const DropBoard board(piece.scene());
  const int above = row + 1;
  if (!board.OnBoard(above, col) || board.Top(above, col)) return false;
  const Obj* upper = board.Piece(above, col);
  bool supplied = false;
  if (upper != nullptr) {
    supplied = upper->data.drop;
  } else if (above == board.rows() - 1) {
    supplied = true;
  } else {
    const Obj* falling = board.Piece(above + 1, col);
    supplied = falling != nullptr && falling->data.objState() == ObjState::Drop;
  }
  if (!supplied || !board.Floor(above, col)) return false;
  const int beside = col + side;
  return board.OnBoard(row, beside) && !board.Top(row, beside) &&
         board.Piece(row, beside) == nullptr && board.Floor(row, beside);
}

// The column above `target` reaches the top of the board through cells pieces can pass down:
// the refill will fill `target`, so no slide takes it.
bool OpenToTop(const DropBoard& board, Cell target) {
  for (int row = target.row; row < board.rows(); ++row) {
    if (!board.PassDown(row, target.column) || board.Top(row, target.column) ||
        board.BelowEntrance(row, target.column)) {
      return false;
    }
    const Obj* piece = board.Piece(row, target.column);
    if (piece != nullptr && !piece->data.drop) return false;
  }
  return true;
}

// A piece above `target` in its column will fall into it (or pieces will come out of a portal
// exit below an entrance there): no slide takes it.
bool FedFromAbove(const DropBoard& board, Cell target) {
  const int col = target.column;
  for (int row = target.row; row < board.rows(); ++row) {
    if (board.Top(row, col)) return false;
    if (board.BelowEntrance(row, col)) return board.IsExit(row - 1, col);
    if (!board.Floor(row, col)) return false;
    if (const Obj* piece = board.Piece(row, col)) return piece->data.drop;
  }
  return false;
}

// The last cell a slide toward `side` takes, running diagonally while the cell under each
// target is occupied; nothing when the first target is not free or a later one is fed from
// above.
std::optional<Cell> FindDownSideObj(const Obj& piece, int side) {
  const DropBoard board(piece.scene());
  std::optional<Cell> taken;
  Cell target{piece.data.row() - 1, piece.data.col() + side};
  while (true) {
    if (!board.OnBoard(target.row, target.column)) break;
    if (board.Top(target.row, target.column) || board.Piece(target.row, target.column) != nullptr ||
        !board.Floor(target.row, target.column)) {
      break;
    }
    // After the cell's own tests: this one reads the whole column above.
    if (board.ExitFeedsColumn(target)) break;
    if (OpenToTop(board, target)) break;
    if (FedFromAbove(board, target)) return std::nullopt;
    taken = target;
    if (board.Piece(target.row - 1, target.column) == nullptr) break;
    target = {target.row - 1, target.column + side};
  }
  return taken;
}

// The slide toward `side`, unless it must wait; chains the search on from the new cell.
bool Slide(Obj& piece, int side) {
  const int row = piece.data.row();
  const int col = piece.data.col();
  if (side > 0 ? piece.PdUpCanRightDownMove(row, col) : piece.PdUpCanLeftDownMove(row, col)) {
    return false;
  }
  const std::optional<Cell> target = side > 0 ? piece.FindDownRightObj() : piece.FindDownLeftObj();
  if (!target) return false;
  piece.RefreshPos(target->row, target->column);
  piece.FindAllDropPath();
  return true;
}

sf::Task LandCheck(GameScene& scene, Obj* piece) {
  co_await scene.scheduler().Seconds(kLandCheckSeconds);
  // A piece that left the board meanwhile has nothing to test, and one that is falling again
  // tests itself when it lands (testing it now would set it at rest in mid-air).
  if (!piece->activeSelf() || piece->data.objState() == ObjState::Drop) co_return;
  if (!scene.removeManager().CheckObj(piece)) scene.dropManager().StartDetectDrop(false);
}

sf::Task TriggerHLater(GameScene& scene, Obj* piece) {
  co_await scene.scheduler().Seconds(kTriggerHSeconds);
  piece->TriggerH();
}

}  // namespace

// --- The search ---

bool Obj::FindAllDropPath() {
  if (data.portalDropIng || !data.drop || scene_.flags().isSkip) return false;
  if (DropBoard(scene_).Top(data.row(), data.col())) return false;
  const ObjState state = data.objState();
  if (state == ObjState::ReMoveIng || state == ObjState::WaitRemove) return false;
  if (scene_.state()._portal && (data.portalPos.x >= 0.0f || IsPortal())) return false;
  // Right is always tried before left.
  return FindDrop() || RightDownMove() || LeftDownMove();
}

std::optional<Cell> Obj::FindDownObj() const {
  const DropBoard board(scene_);
  const int col = data.col();
  std::optional<Cell> lowest;
  for (int row = data.row() - 1; row >= 0; --row) {
    if (board.Top(row, col) || board.Piece(row, col) != nullptr || board.BelowEntrance(row, col)) {
      break;
    }
    if (!board.Floor(row, col)) {
      if (board.PassHole(row, col)) continue;
      break;
    }
    lowest = Cell{row, col};
  }
  return lowest;
}

bool Obj::FindDrop() {
  // Straight falls wait while a special plays or the board is being shuffled; slides do not.
  const PlayFlags& flags = scene_.flags();
  if (flags.skillPlayIng || flags.shufflePlayIng) return false;
  const std::optional<Cell> target = FindDownObj();
  if (!target) return false;
  RefreshPos(target->row, target->column);
  FindAllDropPath();
  return true;
}

bool Obj::RightDownMove() { return Slide(*this, 1); }
bool Obj::LeftDownMove() { return Slide(*this, -1); }

std::optional<Cell> Obj::FindDownRightObj() const { return FindDownSideObj(*this, 1); }
std::optional<Cell> Obj::FindDownLeftObj() const { return FindDownSideObj(*this, -1); }

bool Obj::PdUpCanRightDownMove(int row, int col) const { return SlideMustWait(*this, row, col, 1); }
bool Obj::PdUpCanLeftDownMove(int row, int col) const { return SlideMustWait(*this, row, col, -1); }

void Obj::RefreshPos(int row, int col) {
  dropPath.push_back({static_cast<float>(row), static_cast<float>(col), 0.0f});
  scene_.objGeneration().MoveObj(*this, row, col);
}

// --- Portals ---

bool Obj::IsPortal() {
  if (data.objState() == ObjState::Drop) return false;
  const Cell entrance = data.cell();
  Cell exit = entrance;
  if (!scene_.gridGeneration().PD_IsPortal(entrance.row, entrance.column, exit)) return false;
  if (std::find(data.portalEnds.begin(), data.portalEnds.end(), exit) != data.portalEnds.end()) {
    data.portalPos = {-1.0f, -1.0f};
    return false;
  }

  data.portalDropIng = true;
  data.portalPos = {static_cast<float>(exit.row), static_cast<float>(exit.column)};
  scene_.objGeneration().MoveObj(*this, exit.row, exit.column);
  dropPath.clear();
  data.portalEnds.push_back(exit);

  PlayBoardSound(scene_, "obj_portal");
  if (data.objState() != ObjState::WaitSkillTwoRemove) data.SetObjState(ObjState::Drop);
  // Down one cell out of the entrance, then from one cell above the exit into it.
  const sf::Vec3 oneCell{0.0f, CellSize(scene_), 0.0f};
  const sf::Vec3 out = CellPosition(scene_, entrance.row, entrance.column) - oneCell;
  const sf::Vec3 into = CellPosition(scene_, exit.row, exit.column);
  animManager.MovePath({out}, kPortalStepSeconds, sf::PathType::Linear, sf::Ease::Linear,
                       [this, into, oneCell] {
                         if (sf::Node* node = gameObject()) node->SetPosition(into + oneCell);
                         animManager.MovePath({into}, kPortalStepSeconds, sf::PathType::Linear,
                                              sf::Ease::Linear, [this] {
                                                data.portalDropIng = false;
                                                data.portalPos = {-1.0f, -1.0f};
                                                // Off the board meanwhile: nothing goes on.
                                                if (!activeSelf()) return;
                                                if (FindAllDropPath()) {
                                                  data.SetObjState(ObjState::None);
                                                  DropPath();
                                                } else {
                                                  scene_.removeManager().CheckObj(this);
                                                }
                                              });
                       });
  return true;
}

// --- The fall ---

void Obj::DropPath() {
  const ObjState state = data.objState();
  if (state == ObjState::ReMoveIng || state == ObjState::WaitRemove || state == ObjState::Drop ||
      data.buildNotDrop || dropPath.empty() || !exists()) {
    return;
  }
  if (state != ObjState::WaitSkillTwoRemove) data.SetObjState(ObjState::Drop);

  std::vector<sf::Vec3> points;
  points.reserve(dropPath.size());
  for (const sf::Vec3& cell : dropPath) {
    points.push_back(CellPosition(scene_, static_cast<int>(cell.x), static_cast<int>(cell.y)));
  }
  dropPath.clear();
  const double seconds = DropManager::DropPathSeconds(gameObject()->position(), points);
  animManager.MovePath(std::move(points), seconds, sf::PathType::Linear, sf::Ease::InSine, [this] {
    // A piece taken off the board while falling has nowhere to land.
    if (!activeSelf()) return;
    data.enterGame = true;
    if (!dropPath.empty()) {  // a later pass extended the fall
      data.SetObjState(ObjState::None);
      DropPath();
      return;
    }
    DropEnd();
    // The landing dip only shows: the picture sinks and comes back.
    if (img && scene_.seen()) {
      sf::TweenRunner& tweens = scene_.tweens();
      sf::SequenceHandle dip = tweens.CreateSequence();
      dip.Append(tweens.Move(img, {0.0f, -kDipDepth, 0.0f}, kDipSeconds));
      dip.Append(tweens.Move(img, {0.0f, 0.0f, 0.0f}, kDipReturnSeconds));
      dip.SetLink(img);
    }
  });
}

void Obj::DropEnd() {
  PlayBoardSound(scene_, "candy_fall1");
  data.SetObjState(ObjState::None);
  if (scene_.state().levelsType == LevelsType::_4 && data.key == kWaffleKey) {
    TriggerH();
    return;
  }
  if (activeSelf()) scene_.scheduler().Start(LandCheck(scene_, this));
}

void Obj::TriggerH() {
  if (!activeSelf() || data.key != kWaffleKey) return;
  if (data.row() < kWaffleRows) scene_.removeManager().DesHObj(data.row(), data.col());
}

void Obj::TriggerHIe() { scene_.scheduler().Start(TriggerHLater(scene_, this)); }

}  // namespace sweetfall
