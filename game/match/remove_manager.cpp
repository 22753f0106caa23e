/*
 * Finds matches, marks the pieces they take, and then clears the marked pieces from the board.
 * Detection runs from CheckObj through NewCheckObj, which tags the taken pieces, fires the
 * specials among them and marks the rest; CheckObj then calls AddRemobeDes, and the RemoveDes task
 * hands every cell of the grid to Remove. The two halves share no list: they communicate through
 * each piece's state and removeStr, so the tag must be written before a piece is marked ReMoveIng.
 * Pieces that leave are pooled, collected for a goal or broken up by a timed task.
 */
#include "game/match/remove_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/scheduler.h"
#include "game/board/collect_obj.h"
#include "game/board/down_generation.h"
#include "game/board/goal_sink.h"
#include "game/board/grid_generation.h"
#include "game/board/top_generation.h"
#include "game/data/board_keys.h"
#include "game/data/config_tables.h"
#include "game/data/data_game_down.h"
#include "game/data/data_game_obj.h"
#include "game/level/run_state.h"
#include "game/match/drop_manager.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/match/obj_mq.h"
#include "game/match/obj_strawberry.h"
#include "game/match/pool_manager.h"
#include "game/match/skill_handoff.h"
#include "game/match/ulti.h"
#include "game/scene/cat_task_manager.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

namespace {

// The pictures of removals; only the waits of the logic bind, not these.
constexpr const char* kRemoveEffect = "fx_glow";
constexpr const char* kBreakEffect = "fx_blast";
constexpr double kRemoveEffectSeconds = 0.5;
constexpr double kSjStepSeconds = 0.02;
constexpr double kMfgStepSeconds = 0.05;
constexpr double kAffectStepSeconds = 0.05;
constexpr double kHIconDelaySeconds = 0.5;

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Keeps the order of first insertion, which is the order specials fire in and the order of an
// event's cells.
void AddOnce(std::vector<Obj*>& list, Obj* piece) {
  if (!Contains(list, piece)) list.push_back(piece);
}

bool IsColourBomb(const Obj& piece) { return piece.data.skillType == SkillType::C_SKILL; }

std::vector<Cell> CellsOf(const std::vector<Obj*>& pieces) {
  std::vector<Cell> cells;
  cells.reserve(pieces.size());
  for (const Obj* piece : pieces) cells.push_back(piece->data.cell());
  return cells;
}

// Clears the flag of the running removal pass when the pass ends, however it ends.
class PassRunning {
 public:
  explicit PassRunning(bool& flag) : flag_(flag) { flag_ = true; }
  ~PassRunning() { flag_ = false; }
  PassRunning(const PassRunning&) = delete;
  PassRunning& operator=(const PassRunning&) = delete;

 private:
  bool& flag_;
};

}  // namespace

RemoveManager::RemoveManager(GameScene& scene) : scene_(scene) {}

RemoveManager::~RemoveManager() = default;

void RemoveManager::Clear() {
  // A removal pass already running is left alone, along with its request count; only the numbering
  // starts over, so the next event has the tag "0" again.
  RemoveNumber = 0;
  comboCount = 0;
}

// --- Match detection ---

bool RemoveManager::CheckObj(Obj* mObj) {
  const SkillHandoff* skills = scene_.objGeneration().skillHandoff();
  if (skills != nullptr && skills->SuspendsMatches()) return false;
  if (mObj == nullptr || mObj->data.objState() == ObjState::ReMoveIng) return false;
  // Whatever other state the piece had is dropped before the test, and it stays None when nothing
  // matches.
  mObj->data.SetObjState(ObjState::None);
  const bool matched = NewCheckObj(*mObj);
  // The marks have to be in place by now, because an idle pass makes its first sweep inside this
  // call. It is asked for even without a match; the sweep then just skips unmarked pieces.
  AddRemobeDes();
  return matched;
}

bool RemoveManager::RefreshRemoveObj() {
  const Grid<Obj*>& grid = scene_.objGeneration().objArray();
  bool any = false;
  for (int row = 0; row < grid.rows(); ++row) {
    for (int col = 0; col < grid.columns(); ++col) {
      // CheckObj stands left of || so that it runs for each piece; the other way round, the first
      // match would stop all later tests.
      if (Obj* piece = grid.at(row, col)) any = CheckObj(piece) || any;
    }
  }
  return any;
}

bool RemoveManager::NewCheckObj(Obj& obj) {
  const Cell cell = obj.data.cell();
  // A piece under a top blocker cannot start a match, though a neighbour's line can still take it,
  // in which case the blocker receives the hit.
  if (CellHasTop(cell) || obj.data.buildNotDrop || obj.data.type > kColourBombType ||
      !obj.data.tableB_Change || obj.data.changeSkillMove) {
    return false;
  }

  Cell diagonal;
  const bool square = GetXSkill(cell.row, cell.column, obj.data.type, diagonal);
  std::vector<Obj*> row = RowLine(obj);
  row.push_back(&obj);
  std::vector<Obj*> column = ColumnLine(obj);
  column.push_back(&obj);
  // The lines leave `obj` out, hence the two push_backs, so a plain line needs three entries. In a
  // square each line may hold just two: for (2, 2), (2, 3), (3, 2) and (3, 3) tested from (2, 2),
  // the row adds (2, 3), the column adds (3, 2), and the corner (3, 3) is handled further down.
  const std::size_t needed = square ? 2 : 3;

  std::vector<Obj*> collection;
  std::vector<Obj*> skillList;
  const auto take = [&](const std::vector<Obj*>& line) {
    if (line.size() < needed) return;
    for (Obj* piece : line) {
      if (IsColourBomb(*piece)) continue;
      // A special under a top blocker is collected like a plain piece: it must not fire while the
      // blocker takes the hit for it.
      if (piece->data.skillType != SkillType::None && !CellHasTop(piece->data.cell())) {
        // A special on the crossing of the row and the column is listed in both: fire it once.
        AddOnce(skillList, piece);
      } else {
        AddOnce(collection, piece);
      }
    }
  };
  take(row);
  take(column);

  // The choice is made before this match marks its pieces, since GetSkill only grows through
  // neighbours in state None and would otherwise miss them.
  const SkillChoice choice = GetSkill(obj);
  // The fourth corner lies in neither line. It is taken only when the match makes the square's own
  // special; with another shape it stays out.
  if (square && choice.nowSkillType == SkillType::X_SKILL) {
    Obj* corner = scene_.objGeneration().GetObj(diagonal.row, diagonal.column);
    if (corner != nullptr && !Contains(collection, corner)) {
      if (corner->data.skillType == SkillType::None) {
        collection.push_back(corner);
      } else if (!IsColourBomb(*corner)) {
        AddOnce(skillList, corner);
      }
    }
  }

  // Plain pieces and specials form one event, so they share a tag, raise the combo once and are
  // scored together. The specials are tagged before they fire.
  std::vector<Obj*> desObjs = collection;
  for (Obj* special : skillList) AddOnce(desObjs, special);
  SetDownAffect_2(desObjs);
  RemoveSkill(skillList);

  if (choice.nowObjs == nullptr) {
    for (Obj* piece : collection) piece->data.SetObjState(ObjState::ReMoveIng);
    return Contains(collection, &obj);
  }

  Obj& made = *choice.nowObjs;
  const Cell madeCell = made.data.cell();
  // The piece that becomes the special is not marked, so the sweep does not remove it. The effects
  // on the down layer and on neighbouring blockers and pieces, which Remove causes at the other
  // cells, are therefore applied here.
  DownAtNewSkill(madeCell);
  TopGeneration& top = scene_.topGeneration();
  top.DesTopObj_2(top.IsTopGround(madeCell.row, madeCell.column), made.data.removeStr);
  if (!made.data.b_ByGroundRemove) {
    ObjGeneration& generation = scene_.objGeneration();
    generation.DesGroundObjObj(generation.IsObjGround(madeCell.row, madeCell.column),
                               made.data.removeStr);
  }
  // Written before Change, which passes no type of its own and relies on the value found in the
  // piece.
  made.data.skillType = choice.nowSkillType;
  Change(made);

  std::erase(collection, &made);
  for (Obj* piece : collection) {
    // Plain uncovered pieces become WaitRemove and move towards the new special; Remove ignores
    // that state, so the sweep does not interrupt them. A covered piece has to stay in its cell,
    // so it is marked ReMoveIng and the sweep hits its blocker instead.
    if (piece->data.skillType == SkillType::None && !CellHasTop(piece->data.cell())) {
      piece->data.SetObjState(ObjState::WaitRemove);
      piece->ChangeSkillMove(madeCell.row, madeCell.column);
    } else {
      piece->data.SetObjState(ObjState::ReMoveIng);
    }
  }
  return true;
}

RemoveManager::SkillChoice RemoveManager::GetSkill(Obj& obj) {
  std::vector<Obj*> group{&obj};
  const auto inGroup = [&group](const Obj& piece) {
    return std::any_of(group.begin(), group.end(), [&piece](const Obj* member) {
      return member == &piece || member->data.cell() == piece.data.cell();
    });
  };
  // Indexing is needed here: push_back may reallocate `group` and invalidate iterators, and
  // rereading the size lets newly added pieces bring in their own neighbours.
  for (std::size_t i = 0; i < group.size(); ++i) {
    for (Obj* neighbour : Ulti::GetObjGround(scene_, *group[i])) {
      if (inGroup(*neighbour) || neighbour->data.objState() != ObjState::None ||
          neighbour->data.skillType != SkillType::None) {
        continue;
      }
      const TopObj* cover =
          scene_.topGeneration().GetTop(neighbour->data.row(), neighbour->data.col());
      // IsFSkill makes the same exception for the sugar net. If the two differed, a square could
      // be found whose pieces never join the group.
      if (cover != nullptr && cover->top.Key != kSugarNetKey) continue;
      group.push_back(neighbour);
    }
  }

  SkillChoice choice;
  if (group.size() < 3) return choice;
  for (Obj* piece : group) {
    if (piece->data.skillType != SkillType::None) continue;
    const SkillType shape = CheckSearchSkill(*piece);
    // The order of the SkillType values decides which shape wins, so reordering the enum changes
    // the specials that matches make.
    if (shape > choice.nowSkillType) {
      choice.nowSkillType = shape;
      choice.nowObjs = piece;
    }
  }
  return choice;
}

SkillType RemoveManager::CheckSearchSkill(const Obj& obj) const {
  const std::vector<Obj*> l1 = RowLine(obj);
  const std::vector<Obj*> l2 = ColumnLine(obj);
  // Neither line contains the piece itself, so it is added once: two in the row and two in the
  // column give 5. Three in the row and one in the column also give 5, yet end as H_SKILL, because
  // no line reaches 4 and only one reaches 2.
  const std::size_t n = l1.size() + l2.size() + 1;
  const Cell cell = obj.data.cell();
  const auto square = [&] {
    Cell diagonal;
    return GetXSkill(cell.row, cell.column, obj.data.type, diagonal);
  };
  const auto lineOrSquare = [&] {
    if (l1.size() >= 3) return SkillType::H_SKILL;
    if (l2.size() >= 3) return SkillType::V_SKILL;
    return square() ? SkillType::X_SKILL : SkillType::None;
  };
  const auto holds = [](const std::vector<Obj*>& line, Cell at) {
    return std::any_of(line.begin(), line.end(),
                       [at](const Obj* piece) { return piece->data.cell() == at; });
  };

  if (l1.size() <= 1 && l2.size() <= 1) return square() ? SkillType::X_SKILL : SkillType::None;
  if (n < 5) return lineOrSquare();
  if (l1.size() >= 4 || l2.size() >= 4) return SkillType::C_SKILL;
  if (l1.size() >= 2 && l2.size() >= 2) {
    // A T needs pieces of one line directly on both sides. From (4, 2), a column of (3, 2) and (5,
    // 2) with a row of (4, 3) and (4, 4) is a T; with a column of (5, 2) and (6, 2) the piece is
    // the corner of an L.
    const bool insideColumn =
        holds(l2, {cell.row + 1, cell.column}) && holds(l2, {cell.row - 1, cell.column});
    const bool insideRow =
        holds(l1, {cell.row, cell.column + 1}) && holds(l1, {cell.row, cell.column - 1});
    return insideColumn || insideRow ? SkillType::T_SKILL : SkillType::L_SKILL;
  }
  return lineOrSquare();
}

bool RemoveManager::Pd_FSkill(int row, int col, int type, int y_row, int y_col, Cell& pos) const {
  struct Square {
    std::array<Cell, 3> others;
    Cell diagonal;
  };
  const std::array<Square, 4> squares{{
      {{{{row, col - 1}, {row + 1, col}, {row + 1, col - 1}}}, {row + 1, col - 1}},
      {{{{row, col + 1}, {row + 1, col}, {row + 1, col + 1}}}, {row + 1, col + 1}},
      {{{{row, col - 1}, {row - 1, col}, {row - 1, col - 1}}}, {row - 1, col - 1}},
      {{{{row, col + 1}, {row - 1, col}, {row - 1, col + 1}}}, {row - 1, col + 1}},
  }};
  // The squares towards row + 1 are tried first and the first that qualifies wins, so further
  // squares completed by the same piece are not reported. `pos` keeps its old value when none
  // qualifies.
  for (const Square& square : squares) {
    if (IsFSkill(square.others, type, row, col, y_row, y_col)) {
      pos = square.diagonal;
      return true;
    }
  }
  return false;
}

bool RemoveManager::GetXSkill(int row, int col, int type, Cell& pos) const {
  return Pd_FSkill(row, col, type, kNoExcludedCell.row, kNoExcludedCell.column, pos);
}

bool RemoveManager::IsFSkill(const std::array<Cell, 3>& poss, int type, int n_row, int n_col,
                             int y_row, int y_col) const {
  const ObjGeneration& generation = scene_.objGeneration();
  for (const Cell cell : poss) {
    if (cell == Cell{y_row, y_col}) {
      // The partner of the swap moves into this cell: it must be of the square's type.
      const Obj* partner = generation.GetObj(n_row, n_col);
      // In a swap test the grid still shows the board before the swap, so this cell holds the
      // moving piece and would pass the type test below by itself. Only the partner's type tells
      // whether the square exists afterwards.
      if (y_row < 0 || partner == nullptr || partner->data.type != type) return false;
    }
    if (!generation.OnBoard(cell.row, cell.column)) return false;
    const TopObj* cover = scene_.topGeneration().GetTop(cell.row, cell.column);
    if (cover != nullptr && cover->top.Key != kSugarNetKey) return false;
    const Obj* piece = generation.GetObj(cell.row, cell.column);
    if (piece == nullptr || piece->data.type != type) return false;
  }
  return true;
}

void RemoveManager::Change(Obj& mObj) { mObj.ChangeToSkill(SkillType::None, true); }

void RemoveManager::RemoveSkill(const std::vector<Obj*>& skillList) {
  // Returning early lets matches of plain pieces work without a specials manager; only firing a
  // special needs one.
  if (skillList.empty()) return;
  SkillHandoff* skills = scene_.objGeneration().skillHandoff();
  if (skills == nullptr) {
    throw std::logic_error("RemoveManager::RemoveSkill: no specials manager installed");
  }
  for (Obj* special : skillList) {
    skills->TriggerStateStart();
    skills->Skill_Trigger(*special);
  }
}

void RemoveManager::SetDownAffect_2(const std::vector<Obj*>& desObjs) {
  if (desObjs.empty()) return;
  const std::string tag = std::to_string(GetRemoveNumber());
  // The new tag replaces the one from an earlier event, so a piece taken again carries the latest
  // number and the hit counts as a new one.
  for (Obj* piece : desObjs) piece->SetRemoveStr(tag);
  const std::vector<Cell> cells = CellsOf(desObjs);
  SetDownAffect(cells, cells);
}

void RemoveManager::SetDownAffect(const std::vector<Cell>& vsPos,
                                  const std::vector<Cell>& headPos) {
  comboCount = std::min(comboCount + 1, kMaxCombo);
  PlayBoardSound(scene_, fmt::format("combo_sound{}", comboCount));
  const int cells = static_cast<int>(vsPos.size());
  // Up to 3 cells score 50, and each further cell adds 50: 4 cells give 100, 6 give 200. Specials
  // in the event count as cells too.
  scene_.state().dataManager.AddScore(50 + 50 * std::max(0, cells - 3));

  if (!scene_.state()._affect) return;
  DownGeneration& down = scene_.downGeneration();
  for (const Cell head : headPos) {
    const DownObj* under = down.GetDown(head.row, head.column);
    if (under == nullptr) continue;
    // Copied, because Affect works on the layer this object belongs to while the key is still in
    // use.
    const std::string key = under->down.Key;
    if (scene_.tables().Instance<DataGameDown>().GetKeyAndType(
            key, DataGameDownType::b_AffectByObj) == "1") {
      for (const Cell cell : vsPos) down.Affect(cell.row, cell.column, key, false);
    }
    // The first head cell with a down object settles the matter, even when its kind does not
    // spread; later head cells are not looked at.
    return;
  }
}

std::vector<Obj*> RemoveManager::RowLine(const Obj& obj) const {
  return obj.GetRow(obj.data.cell(), obj.data.type, nullptr, true);
}

std::vector<Obj*> RemoveManager::ColumnLine(const Obj& obj) const {
  return obj.GetCol(obj.data.cell(), obj.data.type, nullptr, true);
}

void RemoveManager::DownAtNewSkill(Cell cell) {
  DownGeneration& down = scene_.downGeneration();
  const DataGameDown& table = scene_.tables().Instance<DataGameDown>();
  // Looks the cell up again on each call, because the first step below can remove the object that
  // the second one asks about. A cell without a down object counts as no.
  const auto flag = [&](DataGameDownType column) {
    const DownObj* under = down.GetDown(cell.row, cell.column);
    return under != nullptr && table.GetKeyAndType(under->down.Key, column) == "1";
  };
  if (scene_.state()._affect && flag(DataGameDownType::b_AffectByObj)) {
    down.Affect(cell.row, cell.column, std::string(kJamKey), false);
    down.DesDownObj(cell.row, cell.column);
  }
  if (scene_.state()._iceDown && flag(DataGameDownType::b_RemoveByObj)) {
    down.DesDownObj(cell.row, cell.column);
    // PD_IsClear reads the down layer, so the object has to be hit first; Remove keeps the same
    // order.
    CollectIfClear(cell);
  }
}

void RemoveManager::CollectIfClear(Cell cell) {
  const CollectObj* collectible = scene_.gridGeneration().collectArray().at(cell.row, cell.column);
  if (collectible != nullptr && collectible->PD_IsClear(scene_.downGeneration())) {
    DesCollectObj(cell.row, cell.column);
  }
}

// --- Removal ---

void RemoveManager::AddRemobeDes() {
  // Set to 1 rather than increased: however many requests arrive during a sweep, they add up to
  // one more.
  removeDesCountPool = 1;
  if (removeDesRunning_) return;
  removeDesCor = scene_.scheduler().Start(RemoveDes().Named("RemoveDes"));
}

sf::Task RemoveManager::RemoveDes() {
  const PassRunning running(removeDesRunning_);
  sf::Scheduler& scheduler = scene_.scheduler();
  do {
    if (scene_.flags().isSkip) co_return;
    // Taken off before the sweep, so a request made during the sweep or the two waits sets it back
    // to 1 and the loop runs again. Decreasing it afterwards would lose such a request.
    --removeDesCountPool;
    const Grid<Obj*>& grid = scene_.objGeneration().objArray();
    for (int col = 0; col < grid.columns(); ++col) {
      for (int row = 0; row < grid.rows(); ++row) Remove(grid.at(row, col), true);
    }
    co_await scheduler.EndOfFrame();
    // Drop detection starts one frame end after the sweep, and the pass counts as running until
    // the next one, so requests made in between join this pass instead of starting a second.
    scene_.dropManager().StartDetectDrop(false);
    co_await scheduler.EndOfFrame();
  } while (removeDesCountPool > 0);
}

bool RemoveManager::Remove(Obj* mObj, bool desGround) {
  // The state first: the removal pass asks every piece of the board, and only the few being
  // removed need their node looked at.
  if (mObj == nullptr || mObj->data.objState() != ObjState::ReMoveIng || !mObj->activeSelf()) {
    return false;
  }
  // Copied, because the hits below can retag the piece: when a freed piece matches again at once,
  // its removeStr is replaced.
  const std::string tag = mObj->data.removeStr;
  const Cell cell = mObj->data.cell();
  TopGeneration& top = scene_.topGeneration();
  if (CellHasTop(cell)) {
    // Released before the hit: a blocker that breaks tests the freed piece for a new match at
    // once, and that match's mark must stand.
    mObj->data.SetObjState(ObjState::None);
    top.DesTopObj(cell.row, cell.column, tag);
    return false;
  }
  if (desGround) top.DesTopObj_2(top.IsTopGround(cell.row, cell.column), tag);

  DownGeneration& down = scene_.downGeneration();
  // The hits on the down layer and the neighbours come before DesObjObj, so they happen even when
  // the piece itself then stays on the board.
  if (down.GetDown(cell.row, cell.column) != nullptr) {
    down.DesDownObj(cell.row, cell.column);
    if (IsGoalType(LevelsType::_2)) CollectIfClear(cell);
  }

  PlayCellEffect(scene_, kRemoveEffect, cell.row, cell.column, kRemoveEffectSeconds);

  ObjGeneration& generation = scene_.objGeneration();
  if (!mObj->data.b_ByGroundRemove) {
    generation.DesGroundObjObj(generation.IsObjGround(cell.row, cell.column), tag);
  }

  if (!generation.DesObjObj(*mObj, tag)) {
    // Without this the next sweep would find the piece still marked and process its cell again.
    mObj->data.SetObjState(ObjState::None);
    // A strawberry box that stays passes the hit on to its anchor piece. The tag goes along, so
    // several boxes of one anchor hit by the same event count once.
    if (mObj->data.key == kStrawberryBoxKey) {
      const Cell anchorCell = mObj->GetStrawberryObjPos();
      if (Obj* anchor = generation.GetObj(anchorCell.row, anchorCell.column)) {
        generation.DesObjObj(*anchor, tag);
      }
    }
    return false;
  }
  // DesS4Obj destroys the piece and empties its cell, so the sound and the pooling below are
  // skipped.
  if (IsGoalType(LevelsType::_5) && mObj->data.key == kLastCakeKey) {
    DesS4Obj(cell.row, cell.column);
    return false;
  }
  const std::string& sound = ObjColumn(scene_, mObj->data.key, DataGameObjType::s_SoundName);
  if (!sound.empty()) PlayBoardSound(scene_, sound);
  DesObjGame(*mObj);
  return true;
}

void RemoveManager::DesObjGame(Obj& obj) {
  const std::string key = obj.data.key;
  const Cell cell = obj.data.cell();
  if (key == kChocolateKey) {
    if (IsGoalType(LevelsType::_8)) DesMBObj(cell.row, cell.column);
  } else if (key == kBareFishKey && IsGoalType(LevelsType::_7)) {
    DesYUObj(cell.row, cell.column);
    return;
  } else if (key == kMagicBallKey) {
    PlayCellEffect(scene_, kRemoveEffect, cell.row, cell.column, kRemoveEffectSeconds);
    obj.RemoveMQ();
  } else if (key == kSilverPadlockKey || key == kGoldPadlockKey) {
    // SjRemoveIE calls DesObjGame again for each member. With the keys cleared, those calls pass
    // this branch and reach the pooling below; otherwise every member would start the removal of
    // the whole family anew.
    std::vector<Obj*> family = scene_.objGeneration().GetGroundObjs_SJ(obj);
    for (Obj* member : family) member->data.key.clear();  // nothing matches or hits them again
    scene_.scheduler().Start(SjRemoveIE(std::move(family)).Named("SjRemoveIE"));
    return;
  } else if (key == kJamJarKey) {
    RemoveMFG(obj);
  } else {
    scene_.catTasks().RemoveObj(key);
  }

  // The branches above have already run, so a piece that stays has still sent its icon, reported
  // to the cat tasks or started its effect.
  if (!obj.data.can_Des) {
    obj.data.SetObjState(ObjState::None);
    return;
  }
  ObjGeneration& generation = scene_.objGeneration();
  // The cell is emptied before pooling; a pooled piece still held by the grid could be handed out
  // again while its old cell points to it.
  EmptyCellOf(obj);
  generation.poolManager().AddObjStack(&obj);
}

void RemoveManager::RemoveMFG(Obj& obj) {
  const std::vector<Cell> rowCells = Ulti::GetObjLittleH_Skill_Pos(scene_, obj);
  const std::vector<Cell> columnCells = Ulti::GetObjLittleV_Skill_Pos(scene_, obj);
  std::vector<Obj*> pieces = Ulti::RemoveState(scene_, Ulti::GetObjLittleH_Skill(scene_, obj));
  const std::vector<Obj*> columnPieces =
      Ulti::RemoveState(scene_, Ulti::GetObjLittleV_Skill(scene_, obj));
  pieces.insert(pieces.end(), columnPieces.begin(), columnPieces.end());
  // Row and column pieces are one event with one tag, so the combo rises once. `obj` still stands
  // in its cell here, since DesObjGame empties it only after this call.
  SetDownAffect_2(pieces);
  const Cell cell = obj.data.cell();
  scene_.downGeneration().Affect(cell.row, cell.column, std::string(kJamKey), true);
  sf::Scheduler& scheduler = scene_.scheduler();
  scheduler.Start(RemoveMFGIE(std::move(pieces)).Named("RemoveMFGIE"));
  // Row and column spread side by side, not one after the other: with five cells each, both reach
  // their last cell after 4 x 0.05 = 0.2 s.
  scheduler.Start(AffectIE(rowCells));
  scheduler.Start(AffectIE(columnCells));
}

// --- Goal pieces ---

void RemoveManager::DesCollectObj(int row, int col) {
  scene_.gridGeneration().DesCollectObj(row, col);
}

void RemoveManager::DesS4Obj(int row, int col) { CollectPiece(row, col, "", LevelsType::_5, 0.0); }

void RemoveManager::DesMBObj(int row, int col) {
  const Obj* piece = scene_.objGeneration().GetObj(row, col);
  if (piece == nullptr || !IsGoalType(LevelsType::_8)) return;
  scene_.goals().SendIcon(LevelsType::_8, piece->worldPosition(), "");
}

void RemoveManager::DesYUObj(int row, int col) {
  CollectPiece(row, col, "obj_fish_out", LevelsType::_7, 0.0);
}

void RemoveManager::DesJObj(int row, int col) {
  CollectPiece(row, col, "obj_cherry_out", LevelsType::_3, 0.0);
}

void RemoveManager::DesHObj(int row, int col) {
  if (!CollectPiece(row, col, "obj_waffle_collect", LevelsType::_4, kHIconDelaySeconds)) return;
  // The effect plays in row 0 of the column whatever `row` was passed, and only if a piece was
  // collected.
  PlayCellEffect(scene_, kRemoveEffect, 0, col, kRemoveEffectSeconds);
}

bool RemoveManager::CollectPiece(int row, int col, std::string_view sound, LevelsType goal,
                                 double iconDelay) {
  Obj* piece = scene_.objGeneration().GetObj(row, col);
  if (piece == nullptr) return false;
  if (!sound.empty()) PlayBoardSound(scene_, sound);
  // In levels of another goal type the piece is still destroyed, just without an icon.
  if (IsGoalType(goal)) {
    if (iconDelay > 0.0) {
      // The position goes into the task by value, as the piece is destroyed below, before the
      // delay ends.
      scene_.scheduler().Start(SendIconLater(iconDelay, goal, piece->worldPosition()));
    } else {
      scene_.goals().SendIcon(goal, piece->worldPosition(), "");
    }
  }
  EmptyCellOf(*piece);
  piece->DestroyObject();
  return true;
}

sf::Task RemoveManager::SendIconLater(double seconds, LevelsType goal, sf::Vec3 from) {
  co_await scene_.scheduler().Seconds(seconds);
  scene_.goals().SendIcon(goal, from, "");
}

void RemoveManager::EmptyCellOf(Obj& piece) {
  ObjGeneration& generation = scene_.objGeneration();
  generation.ClearObj(piece);
  // The tags that hit this piece must not follow its object into its next life.
  generation.removeStr_List.erase(&piece);
}

// --- Timed removals ---

sf::Task RemoveManager::SjRemoveIE(std::vector<Obj*> objs) {
  sf::Scheduler& scheduler = scene_.scheduler();
  for (Obj* member : objs) {
    // Members can leave the board during the waits; an inactive one is passed over without a
    // delay. The task holds the list by value, so it does not depend on the caller's.
    if (!member->activeSelf()) continue;
    const Cell cell = member->data.cell();
    PlayCellEffect(scene_, kBreakEffect, cell.row, cell.column, kRemoveEffectSeconds);
    DesObjGame(*member);
    co_await scheduler.Seconds(kSjStepSeconds);
  }
  // These removals happen outside the RemoveDes sweep, whose own call for drops may be over by
  // now, so the task asks again once its last piece is gone.
  scene_.dropManager().StartDetectDrop(false);
}

sf::Task RemoveManager::RemoveMFGIE(std::vector<Obj*> downAffect) {
  sf::Scheduler& scheduler = scene_.scheduler();
  for (Obj* piece : downAffect) {
    if (!piece->activeSelf()) continue;
    // Marked only when its turn comes: Remove acts on no other state, while an earlier mark would
    // let a RemoveDes sweep take all the pieces at once.
    piece->data.SetObjState(ObjState::ReMoveIng);
    Remove(piece, true);
    co_await scheduler.Seconds(kMfgStepSeconds);
  }
  scene_.dropManager().StartDetectDrop(false);
}

sf::Task RemoveManager::AffectIE(std::vector<Cell> objs1_Pos) {
  sf::Scheduler& scheduler = scene_.scheduler();
  for (const Cell cell : objs1_Pos) {
    scene_.downGeneration().Affect(cell.row, cell.column, std::string(kJamKey), true);
    co_await scheduler.Seconds(kAffectStepSeconds);
  }
}

bool RemoveManager::IsGoalType(LevelsType goal) const { return scene_.state().levelsType == goal; }

bool RemoveManager::CellHasTop(Cell cell) const {
  return scene_.topGeneration().GetTop(cell.row, cell.column) != nullptr;
}

}  // namespace sweetfall
