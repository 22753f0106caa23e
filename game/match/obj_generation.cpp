/*
 * Fills the board with pieces, drops new ones in from above, turns random candies into specials
 * and judges swaps. The fill first settles a key for each cell and only then takes pieces from the
 * pool, so Init can repeat a failed attempt without undoing anything. Afterwards the grid of piece
 * pointers and the position stored in each piece change together through a few small write
 * methods. A swap runs from RuleChecker either to the specials manager or to a delayed match test
 * on the scheduler. Init has to succeed before a refill, which relies on the grid and the
 * per-column list it makes.
 */
#include "game/match/obj_generation.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "game/board/grid_generation.h"
#include "game/board/top_generation.h"
#include "game/data/board_keys.h"
#include "game/data/my_data.h"
#include "game/level/level_manager.h"
#include "game/level/run_state.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/pool_manager.h"
#include "game/match/remove_manager.h"
#include "game/match/skill_handoff.h"
#include "game/match/ulti.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

namespace {

constexpr double kCandyProcessWait = 0.3;
// Effects shown at a cell (presentation only).
constexpr std::string_view kRangeChangeEffect = "Fx_RangeChange";
constexpr std::string_view kWinRangeChangeEffect = "Fx_WinRangeChange";
constexpr std::string_view kSwapEffect = "Fx_Swap";
constexpr double kConversionEffectSeconds = 1.0;
constexpr double kSwapEffectSeconds = 0.3;

// The caramel candies "A_B".."F_B" count as their plain colour while the board is generated.
std::string PlainVariant(std::string key) {
  // Only three-character keys from A to F are cut: "A_B" becomes "A", while "G_B" and a plain "A"
  // come back unchanged.
  if (key.size() == 3 && key.ends_with(kCaramelSuffix) && key[0] >= 'A' && key[0] <= 'F') {
    key.resize(1);
  }
  return key;
}

CreateSkillType SpecialIdOf(std::string_view text) {
  int id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text has to be one number that fits an int: "12" gives id 12, while "", "12x" and an
  // overflowing number all mean no special.
  if (error != std::errc{} || end != text.data() + text.size()) return CreateSkillType::NONE;
  return LevelManager::GetCreateSkillTypeForID(id);
}

// Whether a, b (and c when given) all equal k.
bool AllEqual(std::string_view k, std::string_view a, std::string_view b) {
  return a == k && b == k;
}
bool AllEqual(std::string_view k, std::string_view a, std::string_view b, std::string_view c) {
  return a == k && b == k && c == k;
}

}  // namespace

// The pool is built on piecesLayer_, so that member has to stay declared, and therefore
// initialised, before poolManager_.
ObjGeneration::ObjGeneration(GameScene& scene)
    : scene_(scene),
      piecesLayer_(scene.root().CreateChild("Objs")),
      poolManager_(std::make_unique<PoolManager>(scene, piecesLayer_)) {}

// Defined here because the header only forward-declares PoolManager, and the unique_ptr needs the
// complete type to delete it.
ObjGeneration::~ObjGeneration() = default;

// Does not empty the cell the piece came from. A caller moving a piece that is already on the
// board uses MoveObj, or overwrites the old cell itself as SwapCandyPosition does.
void ObjGeneration::PlaceObj(Obj& piece, int row, int col) {
  objArray_.at(row, col) = &piece;
  piece.data.pos = {static_cast<float>(row), static_cast<float>(col)};
}

void ObjGeneration::MoveObj(Obj& piece, int row, int col) {
  // Has to come first: ClearObj finds the old cell through the piece's pos, which PlaceObj
  // overwrites.
  ClearObj(piece);
  PlaceObj(piece, row, col);
}

void ObjGeneration::ClearObj(const Obj& piece) {
  const Cell cell = piece.data.cell();
  // Another piece may already have been placed in this cell, and the comparison keeps that newer
  // entry from being wiped.
  if (GetObj(cell.row, cell.column) == &piece) objArray_.at(cell.row, cell.column) = nullptr;
}

std::string ObjGeneration::LevelSource() const {
  return MyData::LevelFileName(std::to_string(scene_.state().level()));
}

// Rebuilds the shared list on each call, which also undoes the shuffling done by
// ObjInstantiate_Top. A key listed twice in the level's table takes two places here.
std::vector<std::string_view>& ObjGeneration::SpawnKeys() {
  spawnKeys_.clear();
  for (const LevelObject& spawn : scene_.levelManager().gemSpawnChance) {
    spawnKeys_.push_back(spawn.key);
  }
  if (spawnKeys_.empty()) {
    throw sf::DataError(LevelSource(), "the spawn table is empty: no piece can be drawn");
  }
  return spawnKeys_;
}

// HasTop's answer without its call: the dead-end test and the shuffle ask it for every pair.
bool ObjGeneration::CellHasTop(int row, int col) const {
  return OnBoard(row, col) && scene_.topGeneration().GetTop(row, col) != nullptr;
}

// --- Initial fill ---

void ObjGeneration::Init() {
  ClipPiecesToTheBoard();
  SpawnKeys();  // a level that cannot draw a piece cannot refill either
  bool filled = false;
  // ObjInit rebuilds its grids at the start, so nothing of a failed attempt carries over, and new
  // random draws may succeed where the last ones got stuck.
  for (int attempt = 0; attempt < kCreateTries && !filled; ++attempt) filled = ObjInit() == 0;
  if (!filled) {
    throw sf::DataError(LevelSource(), fmt::format("the initial fill found no key for some cell "
                                                   "in {} attempts",
                                                   kCreateTries));
  }
  // Needs the column count of the finished grid. ObjInstantiate_Top indexes this list without a
  // check, so it has to be sized before the first refill.
  buildColLastGameDic.assign(static_cast<std::size_t>(objArray_.columns()), nullptr);
}

void ObjGeneration::ClipPiecesToTheBoard() {
  // Pieces entering from above show only once they reach the board, never over the frame, the
  // background or a banner above it.
  const BoardGeometry& geometry = scene_.gridGeneration().geometry();
  const Size board = scene_.levelManager().GribVisibleSize;
  const sf::Vec3 low = geometry.GetPositionByRowCol(0, 0, board);
  const sf::Vec3 high = geometry.GetPositionByRowCol(board.height - 1, board.width - 1, board);
  const float cell = geometry.gridSize;
  // The corner cells' positions span one cell less than the board, hence the added cell. With
  // corners at x 0 and 8 and a cell size of 1, the centre is 4 and the width 9, which covers -0.5
  // to 8.5.
  piecesLayer_.SetClip(sf::ClipRect{{(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f},
                                    {high.x - low.x + cell, high.y - low.y + cell}});
}

int ObjGeneration::ObjInit() {
  const LevelManager& level = scene_.levelManager();
  const Size size = level.GribVisibleSize;
  // While this is false GetMapKey answers from the keys decided so far; objArray_ holds no pieces
  // yet and would make each neighbour look empty.
  isInitEnd = false;
  _objSkillArray = Grid<CreateSkillType>(size.height, size.width, CreateSkillType::NONE);
  _ObjArray = Grid<std::optional<std::string>>(size.height, size.width);
  // OnBoard asks this grid, so it needs its size before the loops: CellHasTop and GetMapKey would
  // otherwise treat cells as off the board.
  objArray_ = Grid<Obj*>(size.height, size.width, nullptr);

  for (int row = 0; row < size.height; ++row) {
    for (int col = 0; col < size.width; ++col) {
      // A cell with neither a floor nor a top blocker gets no key and so no piece.
      if (!HasFloor(scene_, row, col) && !CellHasTop(row, col)) continue;
      if (level.GetfloorKey_0(row, col) == kDropInFloor &&
          level.GetObjKey_0(row, col) == kRandomKey) {
        continue;
      }
      if (ObjInstantiateInit(row, col) == kCreateError) return 1;
    }
  }

  // All keys are known from here on. Pieces are taken from the pool only now, so an attempt that
  // returned 1 above has none to give back.
  isInitEnd = true;
  for (int row = 0; row < size.height; ++row) {
    for (int col = 0; col < size.width; ++col) {
      if (const std::optional<std::string>& key = _ObjArray.at(row, col)) {
        ObjInstantiate(row, col, *key, _objSkillArray.at(row, col));
      }
    }
  }
  return 0;
}

// A fixed key in field 0 wins, and only then is field 2 read for a special. A random field 0
// defers to field 3, and a key is drawn only when that is random too.
std::string ObjGeneration::ObjInstantiateInit(int row, int col) {
  const LevelManager& level = scene_.levelManager();
  const std::string field0 = level.GetObjKey_0(row, col);
  const std::string field3 = level.GetObjKey_3(row, col);
  std::string key;
  if (field0 == kRandomKey) {
    key = field3;
    if (key == kRandomKey) {
      key = RandomCandy(row, col, "");
      if (key == kCreateError) return key;
    }
  } else {
    key = field0;
    const std::string field2 = level.GetObjKey_2(row, col);
    if (field2 != kRandomKey) _objSkillArray.at(row, col) = SpecialIdOf(field2);
  }
  // The no-piece mark in field 3 leaves the cell unset even though a key is returned. The caller
  // sees no error, and the second pass of ObjInit creates nothing there.
  if (field3 != kNoPieceMark) _ObjArray.at(row, col) = key;
  return key;
}

void ObjGeneration::ObjInstantiate(int row, int col, std::string_view skey,
                                   CreateSkillType iCreateSkillType) {
  Obj* obj = poolManager_->OutObjStack().obj;  // a pending key is not used by the fill
  PlaceObj(*obj, row, col);
  obj->Init(row, col, skey, iCreateSkillType);
  obj->data.buildNotDrop = false;
}

// Rejects a key that would complete three in a line, with the cell at either end or in the middle,
// or a two-by-two square in one of the four directions. At x 0, y 2, with "A" at (0, 0) and (0,
// 1), a drawn "A" equals both m(x, y - 1) and m(x, y - 2) and is drawn again.
std::string ObjGeneration::RandomCandy(int x, int y, std::string_view mkey) {
  const std::vector<std::string_view>& keys = SpawnKeys();
  sf::Random& random = scene_.random();
  const auto m = [this](int a, int b) { return GetMapKey(a, b); };
  for (int draw = 0; draw < kCreateTries; ++draw) {
    const std::string_view k =
        keys[static_cast<std::size_t>(random.Range(0, static_cast<int>(keys.size())))];
    const bool lined =
        AllEqual(k, m(x + 1, y), m(x + 2, y)) || AllEqual(k, m(x - 1, y), m(x - 2, y)) ||
        AllEqual(k, m(x, y + 1), m(x, y + 2)) || AllEqual(k, m(x, y - 1), m(x, y - 2)) ||
        AllEqual(k, m(x - 1, y), m(x + 1, y)) || AllEqual(k, m(x, y - 1), m(x, y + 1));
    const bool squared = AllEqual(k, m(x, y + 1), m(x + 1, y + 1), m(x + 1, y)) ||
                         AllEqual(k, m(x, y + 1), m(x - 1, y + 1), m(x - 1, y)) ||
                         AllEqual(k, m(x, y - 1), m(x + 1, y - 1), m(x + 1, y)) ||
                         AllEqual(k, m(x, y - 1), m(x - 1, y - 1), m(x - 1, y));
    const bool avoided = !mkey.empty() && k == mkey;
    if (!lined && !squared && !avoided) return std::string(k);
  }
  scene_.log().Debug("create Obj Error 100+");
  return std::string(kCreateError);
}

std::string ObjGeneration::GetMapKey(int x, int y) const {
  if (!OnBoard(x, y)) return std::string(kError);
  if (isInitEnd) {
    const Obj* piece = objArray_.at(x, y);
    return piece ? PlainVariant(piece->data.key) : std::string();
  }
  if (const std::optional<std::string>& decided = _ObjArray.at(x, y)) return PlainVariant(*decided);
  // An undecided cell counts with its level key, so a fixed piece later in the fill order already
  // blocks a matching draw beside it.
  return PlainVariant(scene_.levelManager().GetObjKey_0(x, y));
}

// --- Refill ---

void ObjGeneration::BuildObj(const std::map<int, std::vector<int>>& col_Dic) {
  PlayBoardSound(scene_, "candy_fall1");
  for (const auto& [col, rows] : col_Dic) {
    // The order of rows matters: each new piece starts above the previous one of its column, so
    // the lowest cell has to be served first or pieces would cross while falling.
    for (int row : rows) ObjInstantiate_Top(col, row);
  }
}

std::string_view ObjGeneration::GetDropTmpKey(int x, int y) const {
  const Obj* piece = GetObj(x, y);
  return piece ? std::string_view(piece->data.key) : kError;
}

float ObjGeneration::GetTopBuildPos(int col, const Obj* last) const {
  const float topRowY = CellPosition(scene_, objArray_.rows() - 1, col).y;
  const float step = CellSize(scene_);
  // The remembered piece may since have become inactive or moved to another column, and its height
  // then says nothing about this one.
  if (last != nullptr && last->activeSelf() && last->data.col() == col) {
    const float lastY = last->gameObject()->position().y;
    // Stacks pieces of one batch without overlap. With the top row at 8 and a step of 1, the first
    // piece starts at 9 and the next at 10; once the earlier piece has sunk to 8 or lower, the
    // start is 9 again.
    if (lastY > topRowY) return lastY + step;
  }
  return topRowY + step;
}

Obj* ObjGeneration::ObjInstantiate_Top(int col, int row) {
  std::vector<std::string_view>& keys = SpawnKeys();
  // The loop below takes the first key that fits, so this shuffle is what makes the choice random.
  Ulti::UpsetArr(scene_.random(), keys);

  ObjOutData out = poolManager_->OutObjStack();
  Obj* obj = out.obj;
  PlaceObj(*obj, row, col);

  // Owns the text that key views, so it has to live until Init has been called. A pending key from
  // the pool is used as it is, without the match tests.
  const std::string pending = std::move(out.key);
  std::string_view key = pending;
  if (key.empty()) {
    // The keys around the cell, read once for all the keys tried.
    const std::string_view above = GetDropTmpKey(row + 1, col);
    const std::string_view above2 = GetDropTmpKey(row + 2, col);
    const std::string_view below = GetDropTmpKey(row - 1, col);
    const std::string_view below2 = GetDropTmpKey(row - 2, col);
    const std::string_view right = GetDropTmpKey(row, col + 1);
    const std::string_view right2 = GetDropTmpKey(row, col + 2);
    const std::string_view left = GetDropTmpKey(row, col - 1);
    const std::string_view left2 = GetDropTmpKey(row, col - 2);
    const std::string_view belowLeft = GetDropTmpKey(row - 1, col - 1);
    const std::string_view aboveRight = GetDropTmpKey(row + 1, col + 1);
    // Fallback when each key would make a match: a refill never fails, and a ready-made match can
    // then drop in. Neighbours are compared by their raw keys, so "A_B" does not count as "A"
    // here, unlike in the initial fill.
    key = keys.back();
    for (const std::string_view k : keys) {
      const bool lined = AllEqual(k, above, above2) || AllEqual(k, below, below2) ||
                         AllEqual(k, right, right2) || AllEqual(k, left, left2) ||
                         AllEqual(k, below, above) || AllEqual(k, left, right);
      // Only the down-left and up-right squares are tested.
      const bool squared =
          AllEqual(k, left, belowLeft, below) || AllEqual(k, right, aboveRight, above);
      if (!lined && !squared) {
        key = k;
        break;
      }
    }
  }

  obj->Init(row, col, key, CreateSkillType::NONE);
  std::size_t column = static_cast<std::size_t>(col);
  const sf::Vec3 cell = CellPosition(scene_, row, col);
  // The column's previous piece sets the starting height, so it has to be read before this piece
  // replaces it in the list.
  obj->gameObject()->SetPosition(
      {cell.x, GetTopBuildPos(col, buildColLastGameDic[column]), cell.z});
  buildColLastGameDic[column] = obj;

  // The path is a single stop given as row and column, not in world units, and has to be set
  // before DropPath starts the fall.
  obj->dropPath = {sf::Vec3{static_cast<float>(row), static_cast<float>(col), 0.0f}};
  obj->data.enterGame = false;
  obj->data.buildNotDrop = false;
  obj->DropPath();
  return obj;
}

// --- Random conversion ---

Obj* ObjGeneration::RangeChangeSkill(SkillType skillType) {
  return ConvertRandomCandy(skillType, kRangeChangeEffect);
}

Obj* ObjGeneration::WinRangeChangeSkill(SkillType skillType) {
  return ConvertRandomCandy(skillType, kWinRangeChangeEffect);
}

Obj* ObjGeneration::ConvertRandomCandy(SkillType skillType, std::string_view effect) {
  std::vector<Obj*> candidates;
  for (int row = 0; row < objArray_.rows(); ++row) {
    for (int col = 0; col < objArray_.columns(); ++col) {
      Obj* piece = objArray_.at(row, col);
      if (piece != nullptr && !CellHasTop(row, col) && piece->data.skillType == SkillType::None &&
          piece->data.objState() == ObjState::None && piece->data.type <= kLastCandyType) {
        candidates.push_back(piece);
      }
    }
  }
  // Without this exit the draw below would index an empty list.
  if (candidates.empty()) return nullptr;
  Obj* chosen = candidates[static_cast<std::size_t>(
      scene_.random().Range(0, static_cast<int>(candidates.size())))];
  chosen->ChangeToSkill(skillType, true);
  PlayCellEffect(scene_, std::string(effect), chosen->data.row(), chosen->data.col(),
                 kConversionEffectSeconds);
  return chosen;
}

// --- Swaps ---

Obj* ObjGeneration::GetTouchObj(sf::Vec2 world) const {
  for (int row = 0; row < objArray_.rows(); ++row) {
    for (int col = 0; col < objArray_.columns(); ++col) {
      Obj* piece = objArray_.at(row, col);
      // The scan goes row by row from row 0, so where nodes overlap the first hit in that order
      // wins.
      if (piece != nullptr && piece->exists() && piece->gameObject()->HitTest(world)) return piece;
    }
  }
  return nullptr;
}

bool ObjGeneration::DistanceChecker(const Obj& a, const Obj& b) const {
  const float dx = a.data.pos.x - b.data.pos.x;
  const float dy = a.data.pos.y - b.data.pos.y;
  // Direct neighbours are exactly 1 apart, diagonal ones about 1.41 and so refused. A piece
  // compared with itself gives 0 and passes.
  return std::sqrt(dx * dx + dy * dy) <= 1.0f;
}

bool ObjGeneration::PD_CanRemove(const Obj& piece, Cell position, int count) const {
  if (piece.data.type > kColourBombType) return false;
  // The piece itself is not counted, so a count of 2 asks for a line of three. Column and row are
  // tested separately: one match above and one to the left do not add up to 2.
  const std::size_t needed = static_cast<std::size_t>(count);
  return piece.GetCol(position, piece.data.type, nullptr, true).size() >= needed ||
         piece.GetRow(position, piece.data.type, nullptr, true).size() >= needed;
}

void ObjGeneration::SwapCandyPosition(Obj& a, Obj& b) {
  // Both cells are read before either write, because PlaceObj changes the piece's pos.
  const Cell cellOfA = a.data.cell();
  const Cell cellOfB = b.data.cell();
  PlaceObj(a, cellOfB.row, cellOfB.column);
  PlaceObj(b, cellOfA.row, cellOfA.column);
}

namespace {

// The pieces a would line up with in `cell`, with a itself in the middle; more than one piece
// means a has a same-type neighbour there.
std::vector<Obj*> LinesAt(Obj& a, Cell cell) {
  std::vector<Obj*> line = a.GetCol(cell, a.data.type, nullptr, true);
  line.push_back(&a);
  const std::vector<Obj*> row = a.GetRow(cell, a.data.type, nullptr, true);
  line.insert(line.end(), row.begin(), row.end());
  return line;
}

bool IsColourBomb(const Obj& piece) { return piece.data.skillType == SkillType::C_SKILL; }

}  // namespace

bool ObjGeneration::RuleChecker(Obj& a, Obj& b) {
  const Cell aCell = a.data.cell();
  const Cell bCell = b.data.cell();
  // Both lists are gathered while the pieces still stand in their old cells; CandyProcess later
  // uses only their sizes.
  std::vector<Obj*> list1 = LinesAt(a, bCell);
  std::vector<Obj*> list2 = LinesAt(b, aCell);
  const int c = Ulti::PD_IsCSkill(a, b);

  // A colour bomb against a piece of a type above kColourBombType skips both accepting branches
  // and is refused.
  const bool bombOnObject = (IsColourBomb(a) && b.data.type > kColourBombType) ||
                            (IsColourBomb(b) && a.data.type > kColourBombType);
  const auto swap = [&] {
    PlayBoardSound(scene_, "switch_sound_1");
    a.MoveTo(bCell);
    b.MoveTo(aCell);
    PlayCellEffect(scene_, std::string(kSwapEffect), bCell.row, bCell.column, kSwapEffectSeconds);
    SwapCandyPosition(a, b);
  };

  if (!bombOnObject) {
    if (PD_CanRemove(a, bCell, 2) || PD_CanRemove(b, aCell, 2) || c > 0) {
      swap();
      if (scene_.state().levelsType == LevelsType::_4) {
        if (a.data.key == kWaffleKey) {
          a.TriggerHIe();
        } else if (b.data.key == kWaffleKey) {
          b.TriggerHIe();
        }
      }
      // A special pair goes to the specials manager alone; no match test is started for it.
      if (c > 0) {
        SkillTypePD(c, a, b);
        return true;
      }
      scene_.scheduler().Start(CandyProcess(std::move(list1), std::move(list2), &a, &b));
      return true;
    }

    Cell diagonal;
    RemoveManager& removal = scene_.removeManager();
    // Each call takes the cell a piece lands in, that piece's type and the cell it leaves. The
    // second runs only when the first finds nothing.
    const bool squares =
        removal.Pd_FSkill(aCell.row, aCell.column, b.data.type, bCell.row, bCell.column,
                          diagonal) ||
        removal.Pd_FSkill(bCell.row, bCell.column, a.data.type, aCell.row, aCell.column, diagonal);
    // In a two-by-two square the moved piece has just one partner in its row and one in its
    // column, so the test for two above misses it and one is enough here.
    if ((PD_CanRemove(a, bCell, 1) || PD_CanRemove(b, aCell, 1)) && squares) {
      swap();
      scene_.scheduler().Start(CandyProcess(std::move(list1), std::move(list2), &a, &b));
      return true;
    }
  }

  // A refused swap leaves the grid and both positions untouched; only the animation plays.
  PlayBoardSound(scene_, "switch_sound_2");
  a.SetBackAnimation(b);
  b.SetBackAnimation(a);
  return false;
}

// The lists are taken by value because the task goes on after RuleChecker has returned. The pieces
// are plain pointers, which is why their state is read again after the wait.
sf::Task ObjGeneration::CandyProcess(std::vector<Obj*> list1, std::vector<Obj*> list2, Obj* a,
                                     Obj* b) {
  sf::Scheduler& scheduler = scene_.scheduler();
  co_await scheduler.Seconds(kCandyProcessWait);
  // A piece that left the board meanwhile (destroyed, or back in the pool) is not tested; its
  // partner still is. A waffle swapped into the bottom rows is collected at this same moment,
  // and its partner's line must not stay on the board because of that.
  RemoveManager& removal = scene_.removeManager();
  if (list1.size() > 1 && a->activeSelf()) removal.CheckObj(a);
  // Looks at b only after a's test has run, so a b that became inactive through it is skipped.
  if (list2.size() > 1 && b->activeSelf()) removal.CheckObj(b);
  co_await scheduler.NextFrame();
}

void ObjGeneration::SkillTypePD(int c, Obj& a, Obj& b) {
  if (skillHandoff_ == nullptr) {
    throw std::logic_error("ObjGeneration::SkillTypePD: no specials manager installed");
  }
  // When both pieces are colour bombs the dragged one takes this role. Cases 2, 4, 5 and 6 ignore
  // the split and pass the pair in drag order.
  Obj& bomb = IsColourBomb(a) ? a : b;
  Obj& partner = &bomb == &a ? b : a;
  switch (c) {
    case 1:
      skillHandoff_->AddC_SkillQueue({&bomb, partner.data.type, SkillType::None, &partner});
      break;
    case 2:
      skillHandoff_->AddBigC_Skill(a, b);
      break;
    case 3:
      // Differs from case 1 only in passing on the partner's own special instead of None.
      skillHandoff_->AddC_SkillQueue({&bomb, partner.data.type, partner.data.skillType, &partner});
      break;
    case 4:
      skillHandoff_->TriggerSkill_4(a, b);
      break;
    case 5:
      skillHandoff_->TriggerSkill_5(a, b);
      break;
    case 6:
      skillHandoff_->TriggerSkill_6(a, b);
      break;
    default:
      break;
  }
}

}  // namespace sweetfall
