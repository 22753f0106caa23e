/*
 * Moves the winnings left in the level-end record into the player's saved balances, once per win.
 * The end state and the record are reset along the way, so a second call returns nothing.
 */
#include "game/meta/level_end_payout.h"

#include "game/profile/user_data.h"

namespace sweetfall {

std::optional<LevelEndPayout> PayLevelEnd(PlayRunState& play, UserData& user) {
  // Read before the next line resets the state it depends on.
  const bool won = play.gameEndState == GameEndState::Win;
  play.gameEndState = GameEndState::No;
  if (!won) return std::nullopt;

  GameEndData& record = play.gameEndData;
  LevelEndPayout payout{.coinsBefore = user.DB_Coin(),
                        .coin = record.coin,
                        .star = record.star,
                        .key = user.QmbIsInKeyBoxActiveIng() ? record.key : 0};
  // The record is emptied even when the key event is off, so a key won then is dropped and not
  // kept for later.
  record.coin = 0;
  record.star = 0;
  record.key = 0;
  if (payout.coin > 0) user.DB_Coin(payout.coinsBefore + payout.coin);
  if (payout.star > 0) user.DB_QmbStarBoxCount(user.DB_QmbStarBoxCount() + payout.star);
  if (payout.key > 0) user.DB_QmbKeyBoxCount(user.DB_QmbKeyBoxCount() + payout.key);
  return payout;
}

}  // namespace sweetfall
