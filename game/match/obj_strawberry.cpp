/*
 * Draws a strawberry box as one overlay node with a child node per strawberry. The list of child
 * references is also the count: hits and restores both shorten it from the back. References are
 * tested before a node is used, so counting goes on after the pictures are gone.
 */
#include "game/match/obj_strawberry.h"

#include <utility>

#include "engine/scene/node.h"
#include "game/board/goal_sink.h"
#include "game/level/run_state.h"
#include "game/match/obj_board.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

namespace {

constexpr const char* kOverlayName = "obj_Strawberry";
constexpr const char* kStrawberrySprite = "strawberry";

// The strawberries sit in rows of three over the middle of the block, in cells of this size.
constexpr int kPerRow = 3;
// Strawberries 0.5 cells wide at steps of 0.55 leave a gap of 0.05; a row of three spans 1.6 cells
// of the 2-cell box.
constexpr float kSpacingInCells = 0.55f;
constexpr float kSizeInCells = 0.5f;

}  // namespace

Obj_Strawberry::Obj_Strawberry(GameScene& scene, sf::Node& parent, std::string boxSprite)
    : scene_(scene) {
  const float cell = CellSize(scene);
  sf::Node& overlay = parent.CreateChild(kOverlayName);
  overlay.SetPosition({cell * 0.5f, -cell * 0.5f, 0.0f});
  overlay.SetSize({cell * 2.0f, cell * 2.0f});
  overlay.SetSprite(std::move(boxSprite));
  overlay_ = overlay.Ref();

  // Rounds up so a part-filled last row counts: 7 strawberries would need (7 + 2) / 3 = 3 rows.
  const int rows = (kStrawberriesPerBox + kPerRow - 1) / kPerRow;
  const float spacing = cell * kSpacingInCells;
  for (int i = 0; i < kStrawberriesPerBox; ++i) {
    const int row = i / kPerRow;
    const int column = i % kPerRow;
    sf::Node& berry = overlay.CreateChild(kStrawberrySprite);
    // Offsets are centred on the overlay: columns 0, 1 and 2 land at -1, 0 and +1 spacings, and
    // row 0 is the top one.
    berry.SetPosition({(static_cast<float>(column) - (kPerRow - 1) * 0.5f) * spacing,
                       (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * spacing,
                       0.0f});
    berry.SetSize({cell * kSizeInCells, cell * kSizeInCells});
    berry.SetSprite(kStrawberrySprite);
    strawberryObjs.push_back(berry.Ref());
  }
}

void Obj_Strawberry::Remove() {
  if (strawberryObjs.empty()) return;
  const sf::NodeRef berry = std::move(strawberryObjs.back());
  strawberryObjs.pop_back();
  if (scene_.state().levelsType == LevelsType::_6) {
    // The position is read before the node is destroyed below; if the picture is already gone, the
    // icon is still sent, from the origin.
    const sf::Vec3 from = berry ? berry->worldPosition() : sf::Vec3{};
    scene_.goals().SendIcon(LevelsType::_6, from, "");
  }
  if (sf::Node* node = berry.get()) node->Destroy();
}

void Obj_Strawberry::KeepOnly(std::size_t count) {
  while (strawberryObjs.size() > count) {
    if (sf::Node* node = strawberryObjs.back().get()) node->Destroy();
    strawberryObjs.pop_back();
  }
}

void Obj_Strawberry::SetSortingOrder(int order) {
  if (overlay_) overlay_->SetSortingOrder(order);
  for (const sf::NodeRef& berry : strawberryObjs) {
    if (berry) berry->SetSortingOrder(order + 1);
  }
}

}  // namespace sweetfall
