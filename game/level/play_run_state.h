#pragma once
// The values of level play that outlive one game scene: how the last level ended and what the
// map collects from it, the level-start gifts owed to the next attempt, and the loss counts
// that turn repeated failure on one level into a win. One PlayRunState lives for the whole run
// (in memory only, never stored); every game scene of the run works on the same one, which must
// outlive it.

#include <cstdint>
#include <map>

namespace sweetfall {

// How the last level ended; the map reads Win after returning from a level.
enum class GameEndState {
  No = 0,    // set when a game scene starts
  Win = 1,   // the level was won
  Lose = 2,  // not set by any flow
  Exit = 3,  // not set by any flow
};

// The level-end record: what the win panel and the map still have to pay out.
struct GameEndData {
  std::int32_t coin = 0;         // coins still to be paid on the map
  std::int32_t star = 0;         // stars still to be flown to the star box
  std::int32_t key = 0;          // a key for the key box (only while the key event runs)
  std::int32_t jingzhuCoin = 0;  // piggy-bank amount, shown only

  friend bool operator==(const GameEndData&, const GameEndData&) = default;
};

struct PlayRunState {
  GameEndState gameEndState = GameEndState::No;
  GameEndData gameEndData;

  // A life was taken to enter the level and its scene has not been set up yet: a level that
  // fails to load gives it back.
  bool lifeTakenAtStart = false;

  // --- Level-start gifts of the next attempt ---
  bool playCrown = false;  // the win-streak gift is due at the next level's start
  bool isLose = false;     // the last attempt ended without a win
  int isLoseCount = 0;     // attempts ended without a win since the last loss gift

  // --- Loss counts, by level number; each holds only the level being played ---
  std::map<int, int> level_LoseCount;   // losses to a board that could not be reshuffled
  std::map<int, int> level_Lose5Count;  // extra-moves offers declined
  // Extra-moves offers made in the current attempt; the offer's price grows with it.
  int loseBuyStepShowCount = 0;
};

}  // namespace sweetfall
