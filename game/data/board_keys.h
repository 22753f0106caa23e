#pragma once
// The keys of pieces, blockers, floors and collectibles that the game's rules name, and the
// marks in a level's cell texts. Every other key is plain data: what it does comes from its
// row in DataGameObj, DataGameTop, DataGameDown, DataGameFloor or DataGameCollect.
// docs/glossary.md says what each one is.
//
// Where a rule tests that a key contains a text ("Mark" below) rather than equals it, every
// key of that family carries the mark: "CL1", "CL2" contain "CL".

#include <array>
#include <string_view>

namespace sweetfall {

// True when `key` contains `mark`.
constexpr bool KeyHasMark(std::string_view key, std::string_view mark) {
  return key.find(mark) != std::string_view::npos;
}

// --- Any layer ---
inline constexpr std::string_view kEmptyCellKey = "N";  // nothing in this layer

// --- Obj layer cell texts ---
// Part 0 "@": a random candy from the level's spawn keys; part 2 "@": no special.
inline constexpr std::string_view kRandomKey = "@";
// Part 3 "G": the cell starts with no piece.
inline constexpr std::string_view kNoPieceMark = "G";

// --- Pieces (DataGameObj) ---
// The colour bomb placed by a level (type 6).
inline constexpr std::string_view kColourBombKey = "CB";
// "A_B" .. "F_B": caramel candies, which count as their plain colour "A" .. "F" while the board
// is generated.
inline constexpr std::string_view kCaramelSuffix = "_B";
// Waffle: collected at rest in row 0 or 1 (goal type 4).
inline constexpr std::string_view kWaffleKey = "H";
// Cherry: collected when the top blocker over it is destroyed (goal type 3).
inline constexpr std::string_view kCherryKey = "J";
// Cake, from whole ("S1") to its last piece ("S4"), shown by one animation that follows the
// stage; the last piece is collected when it is removed (goal type 5).
inline constexpr std::array<std::string_view, 4> kCakeKeys{"S1", "S2", "S3", "S4"};
inline constexpr std::string_view kLastCakeKey = kCakeKeys.back();
// Fish: "YU1" is a bare fish, collected when it is removed (goal type 7); "YU2" .. "YU6" are
// fish in bubbles that pop into "YU1" (YU3 into YU2).
inline constexpr std::string_view kFishPrefix = "YU";
inline constexpr std::string_view kBareFishKey = "YU1";
// The fish the refill counts as on their way to the goal.
inline constexpr std::array<std::string_view, 3> kCountedFishKeys{"YU1", "YU2", "YU3"};
// Chocolate block, counted when it is removed (goal type 8); "MB2", "MB3" wear down into it.
inline constexpr std::string_view kChocolateKey = "MB";
// Strawberry box: four "CM" pieces on a 2 x 2 block; part 1 of each cell text names its corner.
inline constexpr std::string_view kStrawberryBoxKey = "CM";
inline constexpr std::string_view kBoxTopLeftCorner = "1";  // the anchor, which has the overlay
inline constexpr std::string_view kBoxTopRightCorner = "2";
inline constexpr std::string_view kBoxBottomLeftCorner = "3";
inline constexpr std::string_view kBoxBottomRightCorner = "4";
// Magic ball: charges with every hit and clears a colour on the fourth, then every third.
inline constexpr std::string_view kMagicBallKey = "MQ";
// Jam jar: its removal clears its row and column and spreads the jam. A level with any "MFG"
// piece spreads its down layer.
inline constexpr std::string_view kJamJarKey = "MFG1";
inline constexpr std::string_view kJamJarMark = "MFG";
// Chains and their padlocks: opening a padlock (the last key of its family) clears every
// linked piece of the family.
inline constexpr std::array<std::string_view, 5> kSilverChainKeys{"SJ1", "SJ2", "SJ3", "SJ4",
                                                                  "SJ5"};
inline constexpr std::array<std::string_view, 5> kGoldChainKeys{"SJ6", "SJ7", "SJ8", "SJ9", "SJ10"};
inline constexpr std::string_view kChainMark = "SJ";
inline constexpr std::string_view kSilverPadlockKey = kSilverChainKeys.back();
inline constexpr std::string_view kGoldPadlockKey = kGoldChainKeys.back();

// Crates ("BX1" .. "BX3"), worn down by hits beside them.
inline constexpr std::string_view kCrateMark = "BX";

// --- Top blockers (DataGameTop) ---
// Sugar net: the piece under it still counts for squares and match groups.
inline constexpr std::string_view kSugarNetKey = "B";
// Licorice locks ("L1", "L2").
inline constexpr std::string_view kLicoriceMark = "L";
// Curtain: the head "CL1" and the "CL" cells below it, which retract from the bottom.
inline constexpr std::string_view kCurtainHeadKey = "CL1";
inline constexpr std::string_view kCurtainMark = "CL";
// Glass domes, shown by an animation; the last stage "A1" over a piece other than a cherry is
// shown by its picture.
inline constexpr std::string_view kDomeMark = "A";
inline constexpr std::string_view kLastDomeKey = "A1";
// Toffee, one to four layers ("B1" .. "B4"), shown by one animation that follows the layers; a
// key longer than one letter that contains "B" (the sugar net is "B" alone).
inline constexpr std::string_view kToffeeMark = "B";
inline constexpr std::array<std::string_view, 4> kToffeeKeys{"B1", "B2", "B3", "B4"};
inline constexpr std::string_view kLastToffeeKey = kToffeeKeys.front();

// --- Down layer (DataGameDown) ---
// Jam: spreads through removal events; every cell where it shows counts for goal type 1.
inline constexpr std::string_view kJamKey = "D";
// Ice ("ICE1" .. "ICE3"): a level with any turns on ice handling; ice holds the collectible
// under it until none of its cells has any left.
inline constexpr std::string_view kIceMark = "ICE";
inline constexpr std::string_view kHoldingIceMark = "IC";

// --- Collect layer ---
// Part 1 "0": the collectible is written at this cell, its anchor (upper-left cell).
inline constexpr std::string_view kCollectibleAnchorMark = "0";

// --- Floors (DataGameFloor) ---
inline constexpr std::string_view kPortalExitFloor = "W";  // a cell that can be a portal exit
inline constexpr std::string_view kDropInFloor = "K";      // starts empty, fills from above
inline constexpr std::string_view kHoleFloor = "N";        // no cell: not playable
inline constexpr std::string_view kGapFloor = "E";         // no cell, pieces fall through it

// --- Portal layer ---
inline constexpr std::string_view kPortalExitMark = "A";
inline constexpr std::string_view kPortalEntranceMark = "B";

}  // namespace sweetfall
