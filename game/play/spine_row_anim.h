#pragma once
// Named animations of the level's interface, started from their DataSpine row: the opening
// animation "vqwin02", the praise words and the advert offer "adsskill". There is no skeletal
// animation data behind them, so what plays is recorded on the node (NamedAnim): the row's data
// and animation name, looping as the row says, drawn at the row's Layer. The logic never waits
// for these animations; every wait is timed by the caller.

#include <string_view>

#include "game/board/named_anim.h"

namespace sf {
class Node;
}

namespace sweetfall {

class GameScene;

// Plays the DataSpine row `key` on `node` and returns its animation state. Throws sf::DataError
// when the table has no such row or its Layer is not a number.
NamedAnim PlaySpineRow(GameScene& scene, sf::Node& node, std::string_view key);

}  // namespace sweetfall
