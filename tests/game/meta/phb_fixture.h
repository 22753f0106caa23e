#pragma once
// The map screen with its leaderboard tab, for the leaderboard's tests: the map started on
// shipped levels, the player's level and name set, and the rows read back as text.

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/frame_loop.h"
#include "game/meta/level_scene_ui.h"
#include "game/meta/map_scene.h"
#include "game/meta/phb_ui.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {

class PhbTest : public MetaTest {
 protected:
  PhbTest() {
    ShipLevels(20);
    app().bridge().setuserid("desk");
  }

  // Starts the map for a player at `level` named `name`, with `board` as the stored text, and
  // opens the leaderboard tab.
  PhbUI& OpenBoard(int level, const std::string& name, const std::string& board) {
    user().DB_PassLevel(level);
    user().DB_PhbName(name);
    user().DB_PhbWorldData(board);
    map_.emplace(app());
    map_->Start();
    Tap(*map_, "UI/DownBts/Tab_2");
    return phb();
  }
  PhbUI& phb() { return map_->screen().phbUI(); }
  void StepSeconds(double seconds) { map_->frames().StepFrames(std::llround(seconds * 60.0)); }
  // "rank name level" of row `row`, "*" after the player's tinted row, "-" for a hidden row.
  std::string Row(std::size_t row) {
    const PhbItem& item = *phb().items().at(row);
    if (!item.node().active()) return "-";
    return Describe(item);
  }
  std::string PlayItem() {
    return phb().playItem().node().active() ? Describe(phb().playItem()) : "-";
  }
  std::string PlayerId() { return app().bridge().useriddb(); }

  std::optional<MapScene> map_;

 private:
  static std::string Describe(const PhbItem& item) {
    const bool tinted = item.tint() == PhbItem::kPlayerTint;
    return item.rank() + " " + item.name() + " " + item.level() + (tinted ? " *" : "");
  }
};

}  // namespace sweetfall::testing
