/*
 * Supplies the leaderboard's built-in texts as constants, without any logic.
 */
#include "game/meta/phb_builtin.h"

namespace sweetfall {

// Entries are separated by "|" and their fields by ",": id, name, level. Keep the levels falling,
// because PhbUI::FillRows puts the player before the first lower entry. A name must not contain
// either separator.
const std::string_view kPhbSnapshot =
    "s1001,Milo,530|s1008,Ava,522|s1015,Juno,513|s1022,Theo,505|s1029,Lena,496|s1036,Oscar,488|"
    "s1043,Zest Nova,479|s1050,Felix,471|s1057,Nora,462|s1064,Hugo,454|s1071,Ivy,445|"
    "s1078,Leo,437|s1085,Zara,428|s1092,Otto,420|s1099,Elsa,411|s1106,Max,403|s1113,Ruby,394|"
    "s1120,Zest Nova,386|s1127,Lola,377|s1134,Sam,369|s1141,Iris,360|s1148,Noah,352|"
    "s1155,Cleo,343|s1162,Axel,335|s1169,Maya,326|s1176,Emil,318|s1183,Tess,309|s1190,Ezra,301|"
    "s1197,Lily,292|s1204,Zest Nova,284|s1211,Rosa,275|s1218,Jude,267|s1225,Nina,258|"
    "s1232,Arlo,250|s1239,Greta,241|s1246,Luca,233|s1253,Alma,224|s1260,Rex,216|s1267,Vera,207|"
    "s1274,Dean,199|s1281,Pia,190|s1288,Zest Nova,182|s1295,Skye,173|s1302,Ian,165|"
    "s1309,Hana,156|s1316,Ray,148|s1323,Eden,139|s1330,Cole,131|s1337,Wren,122|s1344,Ada,114";

// Picked by row index, so row 2 shows "Carla". The size is fixed at 50, and a shorter list would
// compile but leave empty names at the end.
const std::array<std::string_view, 50> kPhbFirstNames = {
    "Anna", "Ben",   "Carla", "Dario", "Elena", "Frank", "Gina",   "Henry", "Ines",  "Jonas",
    "Kira", "Liam",  "Marta", "Nico",  "Olga",  "Paul",  "Quinn",  "Rita",  "Simon", "Tara",
    "Ugo",  "Vale",  "Walt",  "Xenia", "Yuri",  "Zoe",   "Amir",   "Bella", "Chen",  "Dana",
    "Eli",  "Fiona", "Gus",   "Heidi", "Ivan",  "Jana",  "Karl",   "Luna",  "Mateo", "Nadia",
    "Owen", "Petra", "Rafa",  "Sofia", "Tomas", "Uma",   "Viktor", "Willa", "Yara",  "Zeno",
};

}  // namespace sweetfall
