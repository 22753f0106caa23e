#pragma once
// Every configuration table class, for code that walks all of them (tools, checks, benchmarks).

#include "game/data/data_cat_task.h"
#include "game/data/data_game_audio.h"
#include "game/data/data_game_collect.h"
#include "game/data/data_game_down.h"
#include "game/data/data_game_floor.h"
#include "game/data/data_game_obj.h"
#include "game/data/data_game_top.h"
#include "game/data/data_key.h"
#include "game/data/data_key_box.h"
#include "game/data/data_level_box.h"
#include "game/data/data_props_coin.h"
#include "game/data/data_shop.h"
#include "game/data/data_sign.h"
#include "game/data/data_spine.h"
#include "game/data/data_star_box.h"

namespace sweetfall {

template <class... Tables>
struct TableList {
  // Calls `visit.template operator()<T>()` for every table class T, in list order.
  template <class Visit>
  static void ForEach(Visit&& visit) {
    (visit.template operator()<Tables>(), ...);
  }
};

using AllConfigTables =
    TableList<DataGameObj, DataGameTop, DataGameDown, DataGameFloor, DataGameCollect, DataGameAudio,
              DataKey, DataKeyBox, DataLevelBox, DataStarBox, DataShop, DataSign, DataSpine,
              DataCatTask, DataPropsCoin>;

}  // namespace sweetfall
