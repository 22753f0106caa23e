/*
 * Prepares a node's skeletal animation from the table row that bears the node's name: it attaches
 * a player, starts the row's animation and, for board nodes, applies the drawing order and queues
 * a further animation.
 */
#include "game/ui/spine_anim_item.h"

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/data_error.h"
#include "game/data/my_data.h"
#include "game/data/table_int.h"

namespace sweetfall {
namespace {

constexpr int kTrack = 0;

}  // namespace

SpineAnimItem::SpineAnimItem(sf::Node& node, Settings settings, const DataSpine& table,
                             AnimSpine& spine, sf::AnimationRunner& runner)
    : settings_(std::move(settings)) {
  const std::string_view key = RowKey(node.name());
  player_ = spine.Attach(runner, node, table.GetKeyAndType(key, DataSpineType::SpineAnimName));

  const std::string& anim = table.GetKeyAndType(key, DataSpineType::Anim);
  if (!anim.empty()) {
    player_->SetAnimation(kTrack, anim, table.GetKeyAndType(key, DataSpineType::Loop) == "1");
  }
  // Interface nodes stop here, so their Layer is never parsed and a malformed one does not throw.
  if (settings_.isUi) return;

  const std::string& layer = table.GetKeyAndType(key, DataSpineType::Layer);
  if (!layer.empty()) {
    const std::optional<std::int32_t> order = ParseTableInt(layer);
    if (!order) {
      throw sf::DataError(MyData::GameDataFileName(DataSpine::kName),
                          fmt::format("row \"{}\": the Layer \"{}\" is not a number", key, layer));
    }
    node.SetSortingOrder(*order);
  }
  if (!settings_.dijiStr.empty()) player_->AddAnimation(kTrack, settings_.dijiStr, true);
}

std::string_view SpineAnimItem::RowKey(std::string_view nodeName) {
  // Clones use the row of the node they were copied from. One suffix is removed at most, and the
  // result is a view into the caller's text, which must outlive it.
  if (nodeName.ends_with(kCloneSuffix)) nodeName.remove_suffix(kCloneSuffix.size());
  return nodeName;
}

}  // namespace sweetfall
