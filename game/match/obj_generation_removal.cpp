// The removal half of ObjGeneration: the hits that removals deal to pieces, each applied at
// most once per removal tag.

#include <algorithm>
#include <array>
#include <string_view>

#include "game/data/board_keys.h"
#include "game/data/data_game_obj.h"
#include "game/level/run_state.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/match/obj_strawberry.h"
#include "game/match/remove_manager.h"
#include "game/match/ulti.h"
#include "game/scene/game_scene.h"
#include "game/ui/my_resources.h"

namespace sweetfall {

namespace {

// A hit piece's own animation (s_Anim) stays this long.
constexpr double kHitAnimSeconds = 0.8;

bool InFamily(const std::array<std::string_view, 5>& family, std::string_view key) {
  return std::find(family.begin(), family.end(), key) != family.end();
}

}  // namespace

std::vector<Obj*> ObjGeneration::IsObjGround(int row, int col) const {
  std::vector<Obj*> hit;
  for (const Cell cell :
       {Cell{row, col - 1}, Cell{row, col + 1}, Cell{row + 1, col}, Cell{row - 1, col}}) {
    Obj* piece = GetObj(cell.row, cell.column);
    if (piece != nullptr && piece->exists() && piece->data.b_ByGroundRemove) hit.push_back(piece);
  }
  return hit;
}

void ObjGeneration::DesGroundObjObj(const std::vector<Obj*>& objs, const std::string& removeStr) {
  for (Obj* piece : objs) {
    Obj* target = piece;
    if (piece->data.key == kStrawberryBoxKey) {
      const Cell anchor = piece->GetStrawberryObjPos();
      target = GetObj(anchor.row, anchor.column);
      if (target == nullptr) continue;
    }
    if (!removeStr.empty()) {
      std::vector<std::string>& tags = removeStr_List[target];
      if (std::find(tags.begin(), tags.end(), removeStr) != tags.end()) continue;
      tags.push_back(removeStr);
    }
    DesObjObj(*target, "");
  }
}

bool ObjGeneration::DesObjObj(Obj& obj, const std::string& removeStr) {
  if (!removeStr.empty()) {
    std::vector<std::string>& tags = removeStr_List[&obj];
    if (std::find(tags.begin(), tags.end(), removeStr) != tags.end()) return false;
    tags.push_back(removeStr);
  }
  const std::string key = obj.data.key;
  const std::string& sound = ObjColumn(scene_, key, DataGameObjType::s_SoundName);
  if (!sound.empty()) PlayBoardSound(scene_, sound);

  // A box piece never leaves by a hit: the hit takes a strawberry out of its box.
  if (key == kStrawberryBoxKey) {
    obj.RemoveCM();
    obj.DP_RemoveCMCount();
    return false;
  }

  const std::string& next = ObjColumn(scene_, key, DataGameObjType::s_NextLevelKey);
  if (!next.empty()) {
    obj.RefreshKeyImg(next);
    return false;
  }

  const Cell cell = obj.data.cell();
  const int type = obj.data.type;
  // A piece hit by its neighbour's removal leaves at once: no removal pass takes it. A last
  // cake stage leaving this way is a goal piece like one taken by a removal pass; otherwise
  // neighbour hits could never finish a cake level.
  if (removeStr.empty()) {
    if (key == kLastCakeKey && scene_.state().levelsType == LevelsType::_5) {
      scene_.removeManager().DesS4Obj(cell.row, cell.column);
    } else {
      scene_.removeManager().DesObjGame(obj);
    }
  }
  if (!ObjColumn(scene_, key, DataGameObjType::s_Anim).empty()) {
    PlayCellEffect(scene_, scene_.resources().GetObj_Anim(type), cell.row, cell.column,
                   kHitAnimSeconds);
  }
  return true;
}

std::vector<Obj*> ObjGeneration::GetGroundObjs_SJ(Obj& obj) const {
  const std::array<std::string_view, 5>* family = nullptr;
  if (obj.data.key == kSilverPadlockKey) family = &kSilverChainKeys;
  if (obj.data.key == kGoldPadlockKey) family = &kGoldChainKeys;

  std::vector<Obj*> members{&obj};
  if (family == nullptr) return members;
  for (std::size_t i = 0; i < members.size(); ++i) {
    for (Obj* neighbour : Ulti::GetObjGround_NoType(scene_, *members[i])) {
      if (InFamily(*family, neighbour->data.key) &&
          std::find(members.begin(), members.end(), neighbour) == members.end()) {
        members.push_back(neighbour);
      }
    }
  }
  return members;
}

}  // namespace sweetfall
