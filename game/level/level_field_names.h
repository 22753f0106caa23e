#pragma once
// The field names of a level file. Apart from "name" and "target" they are data: each is the
// OutKey of a DataKey row "Level_2" ... "Level_18", so the shipped files decide them.

#include <string>

namespace sweetfall {

class DataKey;

struct LevelFieldNames {
  static constexpr const char* kName = "name";
  static constexpr const char* kTarget = "target";

  std::string game;     // Level_2: object holding moves, type and target
  std::string moves;    // Level_3
  std::string type;     // Level_4
  std::string score1;   // Level_5
  std::string score2;   // Level_6
  std::string score3;   // Level_7
  std::string colors;   // Level_8: colour key -> weight
  std::string board;    // Level_9: object holding size and the layers
  std::string size;     // Level_10
  std::string width;    // Level_11
  std::string height;   // Level_12
  std::string floor;    // Level_13
  std::string top;      // Level_14
  std::string down;     // Level_15
  std::string obj;      // Level_16
  std::string collect;  // Level_17
  std::string portal;   // Level_18

  // Looks every name up in `table`; a missing row is the table's DataError.
  static LevelFieldNames FromDataKey(const DataKey& table);
};

}  // namespace sweetfall
