#pragma once
// The DataKey table text that names the level-file fields, with the same OutKeys as the shipped
// content. Tests, the level benchmark and the level fuzzer write it into their data folders.

#include <string_view>

namespace sweetfall::testing {

inline constexpr std::string_view kLevelDataKeyTable =
    "level file field names\n"
    "Key|OutKey\n"
    "Level_1|name\n"
    "Level_2|game\n"
    "Level_3|moves\n"
    "Level_4|type\n"
    "Level_5|score1\n"
    "Level_6|score2\n"
    "Level_7|score3\n"
    "Level_8|colors\n"
    "Level_9|board\n"
    "Level_10|size\n"
    "Level_11|width\n"
    "Level_12|height\n"
    "Level_13|floor\n"
    "Level_14|top\n"
    "Level_15|down\n"
    "Level_16|obj\n"
    "Level_17|collect\n"
    "Level_18|portal";

}  // namespace sweetfall::testing
