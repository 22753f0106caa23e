/*
 * Turns the level model's floor, collectible and portal texts into per-cell grids and pictures,
 * then answers questions about the cells during play. Init sizes every grid first, then lays
 * floors and collectibles, portals, the border (which reads the floors) and, in goal type 4, the
 * goal line. Portal questions combine the fixed pair maps with the pieces and top blockers on the
 * board at that moment, so their answers change from call to call. The collectibles are owned by
 * one list while the cell grid holds plain pointers to them, so both have to change together.
 */
#include "game/board/grid_generation.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/data_error.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/board/board_look.h"
#include "game/board/board_pieces.h"
#include "game/board/goal_sink.h"
#include "game/board/top_generation.h"
#include "game/data/board_keys.h"
#include "game/data/config_tables.h"
#include "game/data/data_game_floor.h"
#include "game/data/my_data.h"
#include "game/data/table_int.h"
#include "game/level/cell_text.h"
#include "game/level/level_manager.h"
#include "game/level/run_state.h"
#include "game/scene/game_scene.h"
#include "game/ui/audio_manage.h"
#include "game/ui/my_resources.h"

namespace sweetfall {
namespace {

// The floor table writes its flags as "Y"; the top table read in top_generation.cpp uses "1", so
// the two constants cannot be shared.
constexpr std::string_view kYes = "Y";
constexpr std::string_view kCollectSound = "obj_animal_out";
constexpr double kPortalEffectSeconds = 0.2;

// Appends `cell` to the pair's list unless it is there already.
void AddOnce(std::vector<Cell>& cells, Cell cell) {
  if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
}

}  // namespace

GridGeneration::GridGeneration(GameScene& scene)
    : scene_(scene), board_(scene.root().CreateChild("Board").Ref()) {
  // Both hooks capture this object, and geometry_ is what they change; positions are right only
  // once a level load has run them.
  scene_.levelManager().SetBoardHooks(
      {[this](Size board) { geometry_.SetBoardFraming(board); },
       [this](int height) { geometry_.SetGridTotalHeight(height); }});
}

// Takes the hooks out again, since a level loaded later would otherwise call into a destroyed
// object.
GridGeneration::~GridGeneration() { scene_.levelManager().SetBoardHooks({}); }

void GridGeneration::Init() {
  const Size size = scene_.levelManager().GribVisibleSize;
  // Grids are sized rows first, so height comes before width. All of them must have their size
  // before the build steps, which write to them cell by cell.
  floorObjArray_ = Grid<std::optional<FloorObj>>(size.height, size.width);
  moveDown_ = Grid<std::uint8_t>(size.height, size.width, 0);
  collectArray_ = Grid<CollectObj*>(size.height, size.width, nullptr);
  portal_Data_A_ = Grid<std::uint8_t>(size.height, size.width, 0);
  portal_Data_B_ = Grid<int>(size.height, size.width, 0);
  exitPair_ = Grid<int>(size.height, size.width, 0);
  portal_Dic_A_.clear();
  portal_Dic_B_.clear();
  BuildFloorsAndCollectibles();
  BuildPortals();
  // Has to follow the floors: the border is worked out from the cells that have a tile.
  EdgeInit();
  if (scene_.state().levelsType == LevelsType::_4) PlaceGoalLine();
}

void GridGeneration::BuildFloorsAndCollectibles() {
  const LevelManager& level = scene_.levelManager();
  const DataGameFloor& floors = scene_.tables().Instance<DataGameFloor>();
  const MyResources& resources = scene_.resources();
  sf::Node& floorLayer = board_->CreateChild("Floors");
  collectLayer_ = &board_->CreateChild("Collects");
  ForEachCell(level, [&](int row, int column) {
    const std::string key = level.GetfloorKey_0(row, column);
    // Recorded for every cell, tile or not, because the fall-through flag and the missing tile are
    // separate columns of the floor table. A hole pieces can fall through needs both; a hole
    // without the flag stops them.
    moveDown_.at(row, column) = floors.GetKeyAndType(key, DataGameFloorType::ismovedown) == kYes;
    if (floors.GetKeyAndType(key, DataGameFloorType::isnull) != kYes) {
      sf::Node& tile = AddPicture(floorLayer, fmt::format("Floor_{}_{}", row, column),
                                  resources.GetFloorImg(row, column),
                                  GetPositionByRowCol(row, column), board_look::kFloorOrder);
      floorObjArray_.at(row, column) = FloorObj{{key, {row, column}}, tile.Ref()};
    }
    // Runs whether or not the cell got a tile; only the collectible text decides.
    LayCollectible({row, column});
  });
}

bool GridGeneration::LayCollectible(Cell anchor) {
  const std::string& collect = scene_.levelManager().collect.at(anchor.row, anchor.column);
  // Only the cell carrying the anchor mark creates the object, so a collectible covering several
  // cells is made once.
  if (CellKey(collect) == kEmptyCellKey || CellPart(collect, 1) != kCollectibleAnchorMark) {
    return false;
  }
  auto collectible = std::make_unique<CollectObj>();
  collectible->InitCollectCream(scene_, *collectLayer_, anchor.row, anchor.column,
                                std::string(CellKey(collect)));
  // Ownership passes to the list after the set-up has succeeded. Moving the unique_ptr leaves the
  // object where it is, so cell pointers to it made during set-up stay valid.
  collectibles_.push_back(std::move(collectible));
  return true;
}

void GridGeneration::BuildPortals() {
  const LevelManager& level = scene_.levelManager();
  sf::Node& portalLayer = board_->CreateChild("Portals");
  ForEachCell(level, [&](int row, int column) {
    const std::string& text = level.chuansong.at(row, column);
    const bool exit = KeyHasMark(text, kPortalExitMark);
    const bool entrance = KeyHasMark(text, kPortalEntranceMark);
    if (!exit && !entrance) return;
    // Parsed before the exit's floor is checked, so a bad pair number stops the build even for an
    // exit mark that would then be ignored.
    const int pair = PortalPairNumber(row, column);
    // The exit mark counts only on the matching floor key. Exit and entrance are tested
    // separately, so one cell can be both, under the same pair number.
    if (exit && level.GetfloorKey_0(row, column) == kPortalExitFloor) {
      portal_Data_A_.at(row, column) = 1;
      // The way back from an exit to its pair, used by PD_portal_B_UpObjCanDrop; it means nothing
      // where portal_Data_A_ is 0.
      exitPair_.at(row, column) = pair;
      AddOnce(portal_Dic_A_[pair], {row, column});
      AddPicture(portalLayer, fmt::format("Exit_{}_{}", row, column),
                 std::string(board_look::kPortalExit), GetPositionByRowCol(row, column),
                 board_look::kPortalOrder);
    }
    if (entrance) {
      portal_Data_B_.at(row, column) = pair;
      AddOnce(portal_Dic_B_[pair], {row, column});
      AddPicture(portalLayer, fmt::format("Entrance_{}_{}", row, column),
                 std::string(board_look::kPortalEntrance), GetPositionByRowCol(row, column),
                 board_look::kPortalOrder);
    }
  });
}

int GridGeneration::PortalPairNumber(int row, int column) const {
  const std::string& text = scene_.levelManager().chuansong.at(row, column);
  const std::optional<std::string_view> part = CellPart(text, 1);
  // A missing part and an unreadable number both end as an empty optional, so one check covers
  // them.
  const std::optional<std::int32_t> pair = part ? ParseTableInt(*part) : std::nullopt;
  if (!pair) {
    throw sf::DataError(
        MyData::LevelFileName(std::to_string(scene_.state().level())),
        fmt::format("portal cell [{}, {}] \"{}\" has no pair number", row, column, text));
  }
  return *pair;
}

void GridGeneration::EdgeInit() {
  const Size size = scene_.levelManager().GribVisibleSize;
  const MyResources& resources = scene_.resources();
  sf::Node& edgeLayer = board_->CreateChild("Edges");
  edges_ = BorderPieces(size, [this](int row, int column) { return !CheckFloorNull(row, column); });
  for (const EdgePiece& piece : edges_) {
    const int direction = static_cast<int>(piece.direction);
    const std::string& sprite =
        piece.type == EdgeType::Interior ? resources.GetInteriorImg(direction)
        : piece.type == EdgeType::Line   ? resources.GetLineImg(direction)
                                         : resources.GetOutSidelImg(direction);
    // Each piece sits at its cell's centre plus an offset that scales with the grid size.
    AddPicture(edgeLayer, fmt::format("Edge_{}_{}", piece.cell.row, piece.cell.column), sprite,
               GetPositionByRowCol(piece.cell.row, piece.cell.column) +
                   EdgeOffset(piece, geometry_.gridSize),
               board_look::kEdgeOrder);
  }
}

void GridGeneration::PlaceGoalLine() {
  const Size size = scene_.levelManager().GribVisibleSize;
  sf::Node& line = board_->CreateChild("GoalLine");
  line.SetSortingOrder(board_look::kGoalLineOrder);
  // Row 0 is the bottom row, since row + 1 is the cell above. Every column gets a wave, even one
  // without a floor tile at the bottom.
  for (int column = 0; column < size.width; ++column) {
    AddPicture(line, fmt::format("Wave_{}", column), scene_.resources().h_Wave(),
               GetPositionByRowCol(0, column), board_look::kGoalLineOrder);
  }
}

sf::Node& GridGeneration::AddPicture(sf::Node& parent, std::string name, const std::string& sprite,
                                     sf::Vec3 position, int order) {
  sf::Node& node = parent.CreateChild(std::move(name));
  node.SetSprite(sprite);
  node.SetPosition(position);
  node.SetSortingOrder(order);
  return node;
}

bool GridGeneration::CheckFloorNull_Edge(int column, int row) const {
  // The bounds test comes first, so the floor grid is read only for cells on the board.
  return !floorObjArray_.Contains(row, column) || CheckFloorNull(row, column);
}

bool GridGeneration::HasPiece(int row, int column) const {
  return scene_.boardPieces().HasPieceAt(row, column);
}

bool GridGeneration::HasTop(int row, int column) const {
  return scene_.topGeneration().GetTop(row, column) != nullptr;
}

bool GridGeneration::PD_portal_A(int row, int column) const {
  return portal_Data_A(row, column) && !HasPiece(row, column) && !HasTop(row, column);
}

bool GridGeneration::PD_portal_A_Build(int row, int column) const {
  return portal_Data_A(row, column);
}

std::optional<Cell> GridGeneration::OpenExit(int pair) const {
  // Looked up with find, so asking about a pair without exits adds no empty entry to the map.
  const auto exits = portal_Dic_A_.find(pair);
  if (exits == portal_Dic_A_.end()) return std::nullopt;
  // Exits are tried in the order they were built. With two exits in a pair, the second is used
  // only while the first holds a piece or a top blocker.
  for (const Cell exit : exits->second) {
    if (PD_portal_A(exit.row, exit.column)) return exit;
  }
  return std::nullopt;
}

bool GridGeneration::PD_portal_B(int row, int column) const {
  // The top row has no cell above it: with 9 rows, row 8 asks for row 9 and gets false.
  if (!portal_Data_B_.Contains(row + 1, column)) return false;
  const int pair = portal_Data_B_.at(row + 1, column);
  return pair > 0 && OpenExit(pair).has_value();
}

bool GridGeneration::PD_IsPortal(int row, int column, Cell& exit) {
  const int pair = portal_Data_B_.at(row, column);
  // 0 marks a cell without an entrance, so only positive pair numbers work as entrances.
  if (pair <= 0) return false;
  const std::optional<Cell> open = OpenExit(pair);
  if (!open) return false;
  // Written only on success. The call neither moves the piece nor reserves the exit: until the
  // caller puts a piece there, the same exit can be handed out again, with another effect each
  // time.
  exit = *open;
  PlayPortalEffect({row, column}, *open);
  return true;
}

void GridGeneration::PlayPortalEffect(Cell entrance, Cell exit) {
  sf::Node& effect =
      AddPicture(*board_, "PortalFx", std::string(board_look::kPortalEffect),
                 GetPositionByRowCol(entrance.row, entrance.column), board_look::kEffectOrder);
  // The callback keeps a node reference instead of a plain pointer, because the effect may already
  // be gone when the tween ends.
  const sf::NodeRef ref = effect.Ref();
  scene_.tweens()
      .Move(ref, GetPositionByRowCol(exit.row, exit.column), kPortalEffectSeconds)
      .OnComplete([ref] {
        if (ref) ref->Destroy();
      });
}

bool GridGeneration::PD_portal_B_UpObjCanDrop(int row, int column) const {
  if (!portal_Data_A(row, column)) return false;
  const auto entrances = portal_Dic_B_.find(exitPair_.at(row, column));
  if (entrances == portal_Dic_B_.end()) return false;
  const Cell exit{row, column};
  for (const Cell entrance : entrances->second) {
    // Starts at the entrance itself and goes up to the top row: an entrance in row 4 of a 9-row
    // board checks rows 4 to 8.
    for (int r = entrance.row; r < portal_Data_B_.rows(); ++r) {
      // A top blocker excludes only its own cell; the cells over it are still checked.
      if (HasTop(r, entrance.column)) continue;
      if (scene_.boardPieces().PassedPortalExit(r, entrance.column, exit)) return true;
    }
  }
  return false;
}

void GridGeneration::DesCollectObj(int row, int column) {
  CollectObj* collectible = collectArray_.at(row, column);
  if (collectible == nullptr) return;
  scene_.audio().Play3DME(kCollectSound);
  if (scene_.state().levelsType == LevelsType::_2) {
    // The picture is placed from the anchor, not from the cell that was hit, so any covered cell
    // gives the same starting point for the icon.
    const Cell anchor = collectible->ice.Position;
    const sf::Vec3 picture = GetPositionByRowCol(anchor.row, anchor.column) +
                             collectible->GetImgPostion(geometry_.gridSize);
    scene_.goals().SendIcon(LevelsType::_2, picture,
                            scene_.resources().GetCollectImg(collectible->ice.imgIndex));
  }
  // Comes last, because it destroys the object whose anchor and image index were just read.
  Forget(*collectible);
}

void GridGeneration::Forget(CollectObj& collectible) {
  for (const Cell cell : collectible.pos()) {
    // Clears a cell only if it still points at this collectible, so a cell claimed by another one
    // keeps its pointer.
    if (collectArray_.Contains(cell.row, cell.column) &&
        collectArray_.at(cell.row, cell.column) == &collectible) {
      collectArray_.at(cell.row, cell.column) = nullptr;
    }
  }
  if (collectible.node) collectible.node->Destroy();
  // Frees the object, so the reference passed in is dead from here on.
  std::erase_if(collectibles_, [&collectible](const std::unique_ptr<CollectObj>& owned) {
    return owned.get() == &collectible;
  });
}

std::vector<Cell> GridGeneration::CollectibleAnchors() const {
  std::vector<Cell> anchors;
  for (const std::unique_ptr<CollectObj>& collectible : collectibles_) {
    anchors.push_back(collectible->ice.Position);
  }
  // The list is in laying order, and a restored collectible is appended at its end, so the order
  // has to be made again here.
  std::sort(anchors.begin(), anchors.end());
  return anchors;
}

void GridGeneration::RestoreCollectibles(const std::vector<Cell>& anchors) {
  for (const Cell anchor : anchors) {
    // Checked anew for each anchor, so an anchor listed twice is laid only once.
    const bool present = std::any_of(collectibles_.begin(), collectibles_.end(),
                                     [anchor](const std::unique_ptr<CollectObj>& owned) {
                                       return owned->ice.Position == anchor;
                                     });
    if (!present && !LayCollectible(anchor)) {
      throw std::logic_error(
          fmt::format("the level lays no collectible at ({}, {})", anchor.row, anchor.column));
    }
  }
  // Gathered first, because Forget erases from collectibles_ and would break a loop running over
  // it.
  std::vector<CollectObj*> gone;
  for (const std::unique_ptr<CollectObj>& owned : collectibles_) {
    if (std::find(anchors.begin(), anchors.end(), owned->ice.Position) == anchors.end()) {
      gone.push_back(owned.get());
    }
  }
  for (CollectObj* collectible : gone) Forget(*collectible);
}

void GridGeneration::ClaimCells(CollectObj& collectible) {
  // Overwrites whatever the cell pointed at: the last claim wins, which is why Forget compares
  // pointers.
  for (const Cell cell : collectible.pos()) collectArray_.at(cell.row, cell.column) = &collectible;
}

sf::Vec3 GridGeneration::GetPositionByRowCol(int row, int column) const {
  return geometry_.GetPositionByRowCol(row, column, scene_.levelManager().GribVisibleSize);
}

}  // namespace sweetfall
