/*
 * Keeps the blockers that lie over the pieces: it creates them from the level, wears them down
 * along the table's chain of next keys and shows the look of the current key. A removal asks
 * IsTopGround which blockers lie beside a cell and passes them to the list form of DesTopObj with
 * a tag naming the event; the recorded tags hold a blocker to one hit per event. tops_ owns the
 * blockers, TopObjArray_ finds them by cell, and top_Data_ marks the free cells beside those that
 * can be hit this way. Those marks are derived, so any change to a key or to the grid must be
 * followed by RefreshTopData.
 */
#include "game/board/top_generation.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"
#include "game/board/board_effects.h"
#include "game/board/board_look.h"
#include "game/board/board_pieces.h"
#include "game/board/grid_generation.h"
#include "game/data/board_keys.h"
#include "game/data/config_tables.h"
#include "game/data/data_game_top.h"
#include "game/level/cell_text.h"
#include "game/level/level_manager.h"
#include "game/level/run_state.h"
#include "game/scene/game_scene.h"
#include "game/ui/audio_manage.h"
#include "game/ui/my_resources.h"

namespace sweetfall {
namespace {

constexpr std::string_view kYes = "1";
// The animation every blocker type's animation data plays when no state is named.
constexpr std::string_view kTypeAnimation = "animation";
constexpr std::string_view kBreakAnimation = "break";
constexpr double kOneShotSeconds = 1.0;
constexpr double kBreakSeconds = 1.0;
constexpr double kHeadRemovalSeconds = 1.0;

// The curtain's animation for `length` cells: "03" for 3.
std::string CurtainAnimation(int length) { return fmt::format("{:02d}", length); }
// The resting picture for a length, "03_static" for 3; the plain "03" is the movement that
// shortens a curtain of 3.
std::string CurtainStill(int length) { return CurtainAnimation(length) + "_static"; }

// The state of a toffee blocker's animation for its key: the crack into that layer, "b2" for
// "B1" up to "b5" for "B4".
std::string ToffeeState(std::string_view key) {
  const auto layers = std::ranges::find(kToffeeKeys, key);
  // An unknown key gives an empty state, which ShowChangedLook takes as leaving the animation as
  // it is.
  if (layers == kToffeeKeys.end()) return {};
  return fmt::format("b{}", layers - kToffeeKeys.begin() + 2);
}

}  // namespace

TopGeneration::TopGeneration(GameScene& scene) : scene_(scene) {}

TopGeneration::~TopGeneration() = default;

void TopGeneration::Init() {
  // Needs the finished floors of GridGeneration, since a blocker is created only over a floor
  // tile. The pictures stay hidden until InitNext, whose choice for a dome depends on the piece
  // under it.
  const LevelManager& level = scene_.levelManager();
  const GridGeneration& grid = scene_.gridGeneration();
  const Size size = level.GribVisibleSize;
  TopObjArray_ = Grid<TopObj*>(size.height, size.width, nullptr);
  top_Data_ = Grid<std::uint8_t>(size.height, size.width, 0);
  removeStr_List_.clear();
  tops_.clear();
  layer_ = &grid.boardNode().CreateChild("Tops");

  std::vector<TopObj*> heads;
  ForEachCell(level, [&](int row, int column) {
    if (grid.CheckFloorNull(row, column)) return;
    const std::string key = level.GetTopKey_0(row, column);
    if (key == kEmptyCellKey) return;
    TopObj& top = Create(row, column, key);
    if (key == kCurtainHeadKey) heads.push_back(&top);
  });
  // A second pass, because a curtain is measured by walking the blockers below its head, and these
  // must all exist first.
  for (TopObj* head : heads) BuildCurtain(*head);
  RefreshTopData();
}

TopObj& TopGeneration::Create(int row, int column, const std::string& key) {
  // A key the table does not have is a missing-key error here, before anything is made.
  scene_.tables().Instance<DataGameTop>().GetKeyAndType(key, DataGameTopType::key);
  auto top = std::make_unique<TopObj>();
  top->top = {key, {row, column}};
  sf::Node& node = layer_->CreateChild(fmt::format("Top_{}_{}", row, column));
  node.SetPosition(scene_.gridGeneration().GetPositionByRowCol(row, column));
  node.SetSortingOrder(board_look::kTopOrder);
  sf::Node& img = node.CreateChild("Img");
  img.SetSortingOrder(board_look::kTopOrder);
  img.SetActive(false);
  top->node = node.Ref();
  top->img = img.Ref();
  // The reference stays good while tops_ grows, because the vector moves only the owning pointers
  // and not the blockers.
  TopObj& created = *top;
  tops_.push_back(std::move(top));
  TopObjArray_.at(row, column) = &created;
  return created;
}

void TopGeneration::Destroy(TopObj& top) {
  // Copied before the blocker is freed. The grid cell is cleared only if it still points at this
  // blocker.
  const Cell cell = top.top.Position;
  if (TopObjArray_.at(cell.row, cell.column) == &top)
    TopObjArray_.at(cell.row, cell.column) = nullptr;
  // Tags are kept by the blocker's address, so a leftover entry could make a new blocker at the
  // same address refuse its first hit.
  removeStr_List_.erase(&top);
  if (sf::Node* node = top.node.get()) node->Destroy();
  std::erase_if(tops_,
                [&top](const std::unique_ptr<TopObj>& owned) { return owned.get() == &top; });
}

void TopGeneration::BuildCurtain(TopObj& head) {
  auto curtain = std::make_unique<Fx_ChuangLian>();
  curtain->top = &head;
  const Cell cell = head.top.Position;
  // Walks down from the head until a cell has no curtain blocker. The nearest cell is stored
  // first, so back() is the lowest one, which Retract takes off first.
  for (int row = cell.row - 1; row >= 0; --row) {
    const TopObj* below = GetTop(row, cell.column);
    if (below == nullptr || !KeyHasMark(below->top.Key, kCurtainMark)) break;
    curtain->downTop.push_back({row, cell.column});
  }
  // The head counts too: a head in row 6 over curtain cells in rows 5 and 4 has length 3 and shows
  // "03_static"; a head alone has length 1.
  curtain->length = 1 + static_cast<int>(curtain->downTop.size());
  sf::Node& node = head.node->CreateChild("Curtain");
  node.SetSortingOrder(board_look::kCurtainOrder);
  curtain->anim.emplace(node.Ref(), scene_.resources().curtainFx());
  curtain->anim->Play(CurtainStill(curtain->length), true);
  head.curtain = std::move(curtain);
}

void TopGeneration::RefreshTopData() {
  const DataGameTop& table = scene_.tables().Instance<DataGameTop>();
  // Built from zero each time, so marks left by blockers that have gone or changed key disappear.
  top_Data_ = Grid<std::uint8_t>(TopObjArray_.rows(), TopObjArray_.columns(), 0);
  for (const std::unique_ptr<TopObj>& top : tops_) {
    const Cell cell = top->top.Position;
    // Only the blocker its cell points at counts.
    if (TopObjArray_.at(cell.row, cell.column) != top.get()) continue;
    if (table.GetKeyAndType(top->top.Key, DataGameTopType::b_RemoveByGroundSkill) != kYes) continue;
    const Cell neighbours[] = {{cell.row, cell.column - 1},
                               {cell.row, cell.column + 1},
                               {cell.row + 1, cell.column},
                               {cell.row - 1, cell.column}};
    for (const Cell n : neighbours) {
      // Cells on the board without a blocker are marked. A blocker at (3, 4) marks (3, 3), (3, 5),
      // (4, 4) and (2, 4), less those that are covered or outside.
      if (top_Data_.Contains(n.row, n.column) && GetTop(n.row, n.column) == nullptr) {
        top_Data_.at(n.row, n.column) = 1;
      }
    }
  }
}

bool TopGeneration::RecordTag(const TopObj& top, const std::string& tag) {
  // An empty tag is an untagged hit: it is let through and not recorded.
  if (tag.empty()) return true;
  std::vector<std::string>& tags = removeStr_List_[&top];
  // If one event removes the pieces at (3, 3) and (3, 5), the blocker at (3, 4) is hit for the
  // first and refuses the second, as both carry the same tag.
  if (std::find(tags.begin(), tags.end(), tag) != tags.end()) return false;
  tags.push_back(tag);
  return true;
}

// After this, a tag already used counts as new again.
void TopGeneration::Clear() { removeStr_List_.clear(); }

std::vector<SavedTop> TopGeneration::SaveTops() const {
  std::vector<SavedTop> saved;
  for (int row = 0; row < TopObjArray_.rows(); ++row) {
    for (int column = 0; column < TopObjArray_.columns(); ++column) {
      const TopObj* top = TopObjArray_.at(row, column);
      if (top == nullptr) continue;
      SavedTop& kept = saved.emplace_back(SavedTop{top->top, std::nullopt});
      // The curtain's cells and length are saved as they stand, because a curtain may have been
      // shortened since it was built. Pictures and recorded tags are left out.
      if (top->curtain)
        kept.curtain = SavedTop::Curtain{top->curtain->downTop, top->curtain->length};
    }
  }
  return saved;
}

// Works on the grid and layer made by Init. The pieces should be in place before it, because
// InitNext looks at the piece under a dome of the last strength.
void TopGeneration::RestoreTops(const std::vector<SavedTop>& tops) {
  while (!tops_.empty()) Destroy(*tops_.back());
  removeStr_List_.clear();
  for (const SavedTop& saved : tops) {
    TopObj& top = Create(saved.top.Position.row, saved.top.Position.column, saved.top.Key);
    if (!saved.curtain) continue;
    BuildCurtain(top);
    // BuildCurtain measured only the blockers created so far, so the saved cells and length
    // replace its result and the still picture is played again for the saved length.
    top.curtain->downTop = saved.curtain->downTop;
    top.curtain->length = saved.curtain->length;
    top.curtain->anim->Play(CurtainStill(top.curtain->length), true);
  }
  InitNext();
  RefreshTopData();
}

void TopGeneration::DesTopObj(int row, int column, const std::string& removeStr) {
  TopObj* top = GetTop(row, column);
  if (top == nullptr) return;
  if (!removeStr.empty()) {
    // A repeated tag ends the hit before any sound or change.
    if (!RecordTag(*top, removeStr)) return;
    RefreshTopData();
  }
  const DataGameTop& table = scene_.tables().Instance<DataGameTop>();
  const std::string key = top->top.Key;
  if (const std::string& sound = table.GetKeyAndType(key, DataGameTopType::s_SoundName);
      !sound.empty()) {
    scene_.audio().Play3DME(sound);
  }
  if (const std::string& next = table.GetKeyAndType(key, DataGameTopType::s_NextLevel);
      !next.empty()) {
    // The next key must be a row too, or the blocker would be left with a key nothing knows.
    table.GetKeyAndType(next, DataGameTopType::key);
    // The blocker survives with its new key, so the piece under it stays covered and nothing is
    // freed.
    top->top.Key = next;
    ShowChangedLook(*top);
    RefreshTopData();
    return;
  }
  // Must come before Destroy, since it reads the blocker's position and type.
  if (key == kLastToffeeKey) PlayBreak(*top);
  Destroy(*top);
  // Called after Destroy, so the cell no longer shows a blocker when its piece is freed.
  scene_.boardPieces().FreePiece(row, column);
  RefreshTopData();
}

std::vector<Cell> TopGeneration::IsTopGround(int row, int column) const {
  std::vector<Cell> hit;
  // The mark gives a quick answer for the many cells with no blocker to hit beside them; a cell
  // that is itself covered is unmarked and yields nothing.
  if (!top_Data_.Contains(row, column) || top_Data_.at(row, column) == 0) return hit;
  const DataGameTop& table = scene_.tables().Instance<DataGameTop>();
  const Cell neighbours[] = {
      {row, column - 1}, {row, column + 1}, {row + 1, column}, {row - 1, column}};
  for (const Cell n : neighbours) {
    const TopObj* top = GetTop(n.row, n.column);
    if (top != nullptr &&
        table.GetKeyAndType(top->top.Key, DataGameTopType::b_RemoveByGroundSkill) == kYes) {
      // Cells are returned instead of pointers, because an earlier hit in the list may destroy a
      // later blocker; DesTopObj looks each one up again.
      hit.push_back(n);
    }
  }
  return hit;
}

void TopGeneration::DesTopObj(const std::vector<Cell>& tops, const std::string& removeStr) {
  for (const Cell cell : tops) {
    TopObj* top = GetTop(cell.row, cell.column);
    if (top == nullptr) continue;
    if (KeyHasMark(top->top.Key, kCurtainMark)) {
      TopObj* head = FindCurtainHead(cell);
      // A hit on any curtain cell counts against the head, and the tag is recorded there. An event
      // that touches two cells of one curtain therefore shortens it by one cell, not two.
      if (head == nullptr || !RecordTag(*head, removeStr)) continue;
      Retract(*head);
      RefreshTopData();
    } else {
      if (!RecordTag(*top, removeStr)) continue;
      RefreshTopData();
      // The tag has just been recorded, so passing it on would make the inner call refuse this
      // very hit; the empty tag lets it through.
      DesTopObj(cell.row, cell.column, "");
    }
  }
}

TopObj* TopGeneration::FindCurtainHead(Cell cell) const {
  // Goes up from the hit cell, that cell included. A gap in the column, or a head whose curtain
  // has not been built, gives null and the hit is dropped.
  for (int row = cell.row; row < TopObjArray_.rows(); ++row) {
    TopObj* top = GetTop(row, cell.column);
    if (top == nullptr) return nullptr;
    if (top->top.Key == kCurtainHeadKey) return top->curtain ? top : nullptr;
  }
  return nullptr;
}

// Every change to the curtain is made before the hit and the match test at the end, which may
// start a removal pass that reaches this curtain (or its head) again.
void TopGeneration::Retract(TopObj& head) {
  Fx_ChuangLian& curtain = *head.curtain;
  if (!curtain.downTop.empty()) {
    // With length 3 and cells in rows 5 and 4, this takes row 4, plays "03" and queues
    // "02_static". The next hit takes row 5 with "02", and the one after that plays "01" and
    // removes the head.
    const Cell lowest = curtain.downTop.back();
    curtain.downTop.pop_back();
    curtain.anim->Play(CurtainAnimation(curtain.length), false);
    curtain.length -= 1;
    curtain.anim->Queue(CurtainStill(curtain.length), true);
    // The cell's own blocker takes an ordinary hit, untagged because the event is already recorded
    // on the head.
    DesTopObj(lowest.row, lowest.column, "");
    // The piece here may now be able to match. The curtain is not used after this point, since it
    // may no longer exist.
    scene_.boardPieces().TestPieceForMatch(lowest.row, lowest.column);
    return;
  }
  // Copied, because the head and its curtain are freed before the match test below needs the cell.
  const Cell cell = head.top.Position;
  curtain.anim->Play(CurtainAnimation(curtain.length), false);
  TopObjArray_.at(cell.row, cell.column) = nullptr;
  removeStr_List_.erase(&head);
  // Destroy is not used here: it would remove the node at once and cut off the last movement. The
  // blocker leaves the grid now, and its node follows after the delay.
  DestroyLater(scene_.scheduler(), head.node, kHeadRemovalSeconds);
  std::erase_if(tops_,
                [&head](const std::unique_ptr<TopObj>& owned) { return owned.get() == &head; });
  scene_.boardPieces().TestPieceForMatch(cell.row, cell.column);
}

// --- Looks ---

bool TopGeneration::PieceIsJ(int row, int column) const {
  return scene_.boardPieces().PieceKeyIs(row, column, kCherryKey);
}

void TopGeneration::InitNext() {
  for (const std::unique_ptr<TopObj>& owned : tops_) {
    TopObj& top = *owned;
    const std::string& key = top.top.Key;
    const Cell cell = top.top.Position;
    // The head key is tested before the curtain mark, since the head carries the animation for the
    // whole curtain and the cells below it only hide their own image.
    if (key == kCurtainHeadKey) {
      if (!top.curtain) BuildCurtain(top);
    } else if (KeyHasMark(key, kCurtainMark)) {
      ShowImage(top, false);
    } else if (!KeyHasMark(key, kDomeMark) ||
               (key == kLastDomeKey && !PieceIsJ(cell.row, cell.column))) {
      // Reached by plain blockers and by a dome of the last strength with no cherry under it;
      // other domes are animated.
      ShowImage(top, true);
    } else {
      PlayTypeAnimation(top);
      ShowImage(top, false);
    }
  }
}

void TopGeneration::ShowChangedLook(TopObj& top) {
  const DataGameTop& table = scene_.tables().Instance<DataGameTop>();
  const std::string& key = top.top.Key;
  const Cell cell = top.top.Position;
  if (table.GetKeyAndType(key, DataGameTopType::s_Anim).empty()) {
    ShowImage(top, true);
  } else if (KeyHasMark(key, kDomeMark)) {
    if (key == kLastDomeKey && !PieceIsJ(cell.row, cell.column)) {
      // A dome worn to its last strength may still have the animation of the stronger key, which
      // would stay visible with the still image.
      RemoveAnimation(top);
      ShowImage(top, true);
    } else {
      PlayTypeAnimation(top);
      ShowImage(top, false);
    }
  } else if (key.size() > 1 && KeyHasMark(key, kToffeeMark)) {
    // InitNext makes no animation for toffee, so the first crack creates it and later cracks reuse
    // the same node. A one-character toffee key does not come here but takes the one-shot branch.
    if (!top.currentAnim) PlayTypeAnimation(top);
    if (const std::string state = ToffeeState(key); !state.empty()) {
      top.currentAnim->Play(state, false);
    }
    ShowImage(top, false);
  } else {
    PlayOneShot(top);
    ShowImage(top, true);
  }
}

int TopGeneration::TypeOf(const TopObj& top) const {
  return scene_.tables().Instance<DataGameTop>().GetKeyAndType_Int(top.top.Key,
                                                                   DataGameTopType::type);
}

void TopGeneration::ShowImage(TopObj& top, bool shown) {
  sf::Node* img = top.img.get();
  if (img == nullptr) return;
  // The sprite is updated only when shown, so a hidden image may still hold that of an earlier key
  // until the next call with true.
  if (shown) img->SetSprite(scene_.resources().GetTopImg(TypeOf(top)));
  img->SetActive(shown);
}

void TopGeneration::RemoveAnimation(TopObj& top) {
  if (!top.currentAnim) return;
  // NamedAnim does not own its node, so the node has to be destroyed separately from the record.
  if (sf::Node* node = top.currentAnim->node().get()) node->Destroy();
  top.currentAnim.reset();
}

void TopGeneration::PlayTypeAnimation(TopObj& top) {
  // There is room for one animation per blocker; without this the previous node would stay on as
  // an extra child.
  RemoveAnimation(top);
  sf::Node& node = top.node->CreateChild("Anim");
  node.SetSortingOrder(board_look::kTopOrder);
  top.currentAnim.emplace(node.Ref(), scene_.resources().GetTop_Anim(TypeOf(top)));
  // Has to come before the variant is set, because Play gives the node the sprite that the variant
  // belongs to.
  top.currentAnim->Play(std::string(kTypeAnimation), true);
  // Blockers of several strengths share one animation; the strength's key is its skin, so the
  // picture can show how much is left (a dome of strength 2 looks cracked).
  node.sprite()->variant = top.top.Key;
}

void TopGeneration::PlayOneShot(TopObj& top) {
  // Hangs on the blocker's own node, so it needs no offset and goes with the blocker if that is
  // destroyed sooner.
  PlayBoardEffect(scene_.scheduler(), *top.node, "OneShot",
                  scene_.resources().GetTop_Anim(TypeOf(top)) + "/" + std::string(kTypeAnimation),
                  {}, board_look::kEffectOrder, kOneShotSeconds);
}

void TopGeneration::PlayBreak(const TopObj& top) {
  const Cell cell = top.top.Position;
  // Hangs on the layer, because the blocker's node is destroyed right after this call; that is
  // also why it needs the cell's position.
  PlayBoardEffect(scene_.scheduler(), *layer_, "Break",
                  scene_.resources().GetTop_Anim(TypeOf(top)) + "/" + std::string(kBreakAnimation),
                  scene_.gridGeneration().GetPositionByRowCol(cell.row, cell.column),
                  board_look::kEffectOrder, kBreakSeconds);
}

}  // namespace sweetfall
