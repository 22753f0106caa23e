/*
 * Builds the set of field names that ParseLevelFile looks up, by reading one DataKey row per
 * member. The result holds its own strings, so it does not depend on the table afterwards.
 */
#include "game/level/level_field_names.h"

#include "game/data/data_key.h"

namespace sweetfall {

LevelFieldNames LevelFieldNames::FromDataKey(const DataKey& table) {
  const auto outKey = [&table](const char* key) {
    return table.GetKeyAndType(key, DataKeyType::OutKey);
  };
  LevelFieldNames names;
  // Row numbers follow the member order, starting at 2. Swapping two of them still compiles, but
  // the parser would then read one field in place of another.
  names.game = outKey("Level_2");
  names.moves = outKey("Level_3");
  names.type = outKey("Level_4");
  names.score1 = outKey("Level_5");
  names.score2 = outKey("Level_6");
  names.score3 = outKey("Level_7");
  names.colors = outKey("Level_8");
  names.board = outKey("Level_9");
  names.size = outKey("Level_10");
  names.width = outKey("Level_11");
  names.height = outKey("Level_12");
  names.floor = outKey("Level_13");
  names.top = outKey("Level_14");
  names.down = outKey("Level_15");
  names.obj = outKey("Level_16");
  names.collect = outKey("Level_17");
  names.portal = outKey("Level_18");
  return names;
}

}  // namespace sweetfall
