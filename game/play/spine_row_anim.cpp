/*
 * Looks up a DataSpine row, applies its Layer as the node's sorting order and starts the named
 * animation, whose state is returned to the caller.
 */
#include "game/play/spine_row_anim.h"

#include <fmt/core.h>

#include <optional>
#include <string>

#include "engine/core/data_error.h"
#include "engine/scene/node.h"
#include "game/data/config_tables.h"
#include "game/data/data_spine.h"
#include "game/data/table_int.h"
#include "game/scene/game_scene.h"

namespace sweetfall {

NamedAnim PlaySpineRow(GameScene& scene, sf::Node& node, std::string_view key) {
  const DataSpine& table = scene.tables().Instance<DataSpine>();
  const std::string& layer = table.GetKeyAndType(key, DataSpineType::Layer);
  // An empty Layer is allowed and leaves the node's sorting order alone; only text that does not
  // parse as a number throws.
  if (!layer.empty()) {
    const std::optional<std::int32_t> order = ParseTableInt(layer);
    if (!order) {
      throw sf::DataError(std::string(DataSpineTraits::kName),
                          fmt::format("row \"{}\": Layer \"{}\" is not a number", key, layer));
    }
    node.SetSortingOrder(*order);
  }
  NamedAnim anim(node.Ref(), table.GetKeyAndType(key, DataSpineType::SpineAnimName));
  anim.Play(table.GetKeyAndType(key, DataSpineType::Anim),
            table.GetKeyAndType(key, DataSpineType::Loop) == "1");
  return anim;
}

}  // namespace sweetfall
