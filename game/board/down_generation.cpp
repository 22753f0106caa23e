/*
 * Keeps the layer of blockers under the pieces: at most one per cell, each a record paired with a
 * scene node. Init sizes the array and makes the layer node, so it must run before anything that
 * creates, hits or restores blockers. After that, hits go through DesDownObj, which removes a
 * blocker, steps it to its next key or reveals it, while Affect spreads a key to new cells.
 * SaveDowns and RestoreDowns carry the records alone, and nodes are rebuilt from them.
 */
#include "game/board/down_generation.h"

#include <fmt/core.h>

#include <utility>

#include "engine/scene/node.h"
#include "game/board/board_effects.h"
#include "game/board/board_look.h"
#include "game/board/goal_sink.h"
#include "game/board/grid_generation.h"
#include "game/data/board_keys.h"
#include "game/data/config_tables.h"
#include "game/data/data_game_down.h"
#include "game/level/cell_text.h"
#include "game/level/level_manager.h"
#include "game/level/run_state.h"
#include "game/scene/game_scene.h"
#include "game/ui/audio_manage.h"
#include "game/ui/my_resources.h"

namespace sweetfall {
namespace {

// The spreading layer: revealed cells count toward goal type 1.
constexpr std::string_view kYes = "1";
constexpr std::string_view kRemovalAnimation = "animation";
constexpr double kRemovalSeconds = 0.8;

}  // namespace

void DownObj::ShowImage() {
  if (sf::Node* picture = node.get()) {
    picture->SetSprite(scene_.resources().GetDownImg(down.Type));
  }
}

// isAffectShow makes a reveal count once: later calls return before the goal advances. Blockers
// created as already revealed, such as jam present at the start, therefore never count.
void DownObj::ShowAffect() {
  if (down.isAffectShow) return;
  if (scene_.state().levelsType == LevelsType::_1) scene_.goals().AdvanceWithoutIcon();
  down.isAffectShow = true;
  ShowImage();
}

DownGeneration::DownGeneration(GameScene& scene) : scene_(scene) {}

DownGeneration::~DownGeneration() = default;

DownObj* DownGeneration::GetDown(int row, int column) const {
  return downArray_.Contains(row, column) ? downArray_.at(row, column).get() : nullptr;
}

void DownGeneration::Init() {
  const LevelManager& level = scene_.levelManager();
  const Size size = level.GribVisibleSize;
  downArray_ = Grid<std::shared_ptr<DownObj>>(size.height, size.width);
  layer_ = &scene_.gridGeneration().boardNode().CreateChild("Downs");
  ForEachCell(level, [&](int row, int column) {
    const std::string key = level.GetDownKey_0(row, column);
    if (key == kEmptyCellKey) return;
    DownObj& down = Create(row, column, key, key == kJamKey);
    down.ShowImage();
  });
}

// Replaces whatever the cell held and stores `revealed` without advancing the goal. The new node
// has no picture yet; callers decide whether to show one.
DownObj& DownGeneration::Create(int row, int column, const std::string& key, bool revealed) {
  const DataGameDown& table = scene_.tables().Instance<DataGameDown>();
  // A key the table does not have is a missing-key error, before anything is made.
  table.GetKeyAndType(key, DataGameDownType::key);
  const int type = table.GetKeyAndType_Int(key, DataGameDownType::type);
  std::shared_ptr<DownObj>& slot = downArray_.at(row, column);
  if (slot) {
    if (sf::Node* old = slot->node.get()) old->Destroy();
  }
  slot = std::make_shared<DownObj>(scene_, Down{key, {row, column}, type, revealed});
  sf::Node& node = layer_->CreateChild(fmt::format("Down_{}_{}", row, column));
  node.SetPosition(scene_.gridGeneration().GetPositionByRowCol(row, column));
  node.SetSortingOrder(board_look::kDownOrder);
  slot->node = node.Ref();
  return *slot;
}

// Applies one hit and returns true only when the blocker is gone. A removable key with a next key
// takes several hits: if A leads to B and B to nothing, the first hit changes A to B and returns
// false, the second returns true.
bool DownGeneration::DesDownObj(int row, int column) {
  DownObj* down = GetDown(row, column);
  if (down == nullptr) return false;
  const DataGameDown& table = scene_.tables().Instance<DataGameDown>();
  // A copy, because ChangeKey overwrites the record's key while the jam test at the end still
  // needs the key that was hit.
  const std::string key = down->down.Key;
  if (!table.GetKeyAndType(key, DataGameDownType::s_Anim).empty()) {
    // Played before the key changes, so the animation is picked by the old type. It hangs on the
    // layer rather than the blocker's node, so it can outlast that node.
    PlayBoardEffect(
        scene_.scheduler(), *layer_, "Removal",
        scene_.resources().GetDown_Anim(down->down.Type) + "/" + std::string(kRemovalAnimation),
        scene_.gridGeneration().GetPositionByRowCol(row, column), board_look::kEffectOrder,
        kRemovalSeconds);
  }
  if (const std::string& sound = table.GetKeyAndType(key, DataGameDownType::s_SoundName);
      !sound.empty()) {
    scene_.audio().Play3DME(sound);
  }
  if (table.GetKeyAndType(key, DataGameDownType::b_RemoveByObj) == kYes) {
    const std::string& next = table.GetKeyAndType(key, DataGameDownType::s_NextLevelKey);
    if (next.empty()) {
      // The node goes first, because it is reached through the object that reset lets go of;
      // `down` must not be used after that.
      if (sf::Node* node = down->node.get()) node->Destroy();
      downArray_.at(row, column).reset();
      return true;
    }
    ChangeKey(*down, next);
  }
  if (key == kJamKey) down->ShowAffect();
  return false;
}

void DownGeneration::ChangeKey(DownObj& down, const std::string& key) {
  const DataGameDown& table = scene_.tables().Instance<DataGameDown>();
  // Looked up first so that a key missing from the table raises its error while the record is
  // still unchanged.
  table.GetKeyAndType(key, DataGameDownType::key);
  down.down.Key = key;
  down.down.Type = table.GetKeyAndType_Int(key, DataGameDownType::type);
  down.ShowImage();
}

std::vector<Down> DownGeneration::SaveDowns() const {
  std::vector<Down> saved;
  for (int row = 0; row < downArray_.rows(); ++row) {
    for (int column = 0; column < downArray_.columns(); ++column) {
      if (const DownObj* down = downArray_.at(row, column).get()) saved.push_back(down->down);
    }
  }
  return saved;
}

void DownGeneration::RestoreDowns(const std::vector<Down>& downs) {
  // Empties every cell first, so blockers that are not in the saved list do not stay behind.
  for (int row = 0; row < downArray_.rows(); ++row) {
    for (int column = 0; column < downArray_.columns(); ++column) {
      std::shared_ptr<DownObj>& slot = downArray_.at(row, column);
      if (!slot) continue;
      if (sf::Node* node = slot->node.get()) node->Destroy();
      slot.reset();
    }
  }
  for (const Down& saved : downs) {
    DownObj& down =
        Create(saved.Position.row, saved.Position.column, saved.Key, saved.isAffectShow);
    // Jam not yet revealed stays without a picture, as Affect leaves it. ShowImage is used instead
    // of ShowAffect so that restoring does not advance the goal again.
    if (saved.Key != kJamKey || saved.isAffectShow) down.ShowImage();
  }
}

void DownGeneration::Affect(int row, int column, const std::string& key, bool isShowAffect) {
  // Cells without a floor tile are not playable: the goal of goal type 1 does not count them,
  // so no layer spreads there.
  if (scene_.gridGeneration().CheckFloorNull(row, column)) return;
  DownObj* down = GetDown(row, column);
  // A blocker that already has this key is kept along with its revealed state, so spreading over
  // it again cannot count twice; one with another key is replaced.
  if (down == nullptr || down->down.Key != key) down = &Create(row, column, key, false);
  if (isShowAffect) down->ShowAffect();
}

}  // namespace sweetfall
