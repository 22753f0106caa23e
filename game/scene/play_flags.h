#pragma once
// The level's busy flags: what is running on the board right now. The scene owns one set
// (GameScene::flags()); the controller, gravity, removal, the specials, the shuffle, the boosters
// and the win sequence read them to decide whether they may act.

namespace sweetfall {

struct PlayFlags {
  bool wait = false;            // a move is being resolved: input is ignored
  bool skillPlayIng = false;    // a special's effect is playing
  int skillPlayTwoBombIng = 0;  // area specials still inside their first blast
  bool shufflePlayIng = false;  // a reshuffle is running
  bool propsSkillIng = false;   // a booster effect is running
  bool gamePaused = false;      // the level is not playable (setting up, or out of moves)
  // The player skipped the win's move bonus: gravity and removal passes stop.
  bool isSkip = false;
};

}  // namespace sweetfall
