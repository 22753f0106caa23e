/*
 * Computes and formats the offer's remaining time; hours are not wrapped into days, and 3725
 * seconds read "1:02:05".
 */
#include "game/meta/hot_sale_time.h"

#include <fmt/core.h>

#include "game/profile/user_data.h"

namespace sweetfall {

std::int64_t HotSaleSecondsLeft(const UserData& user) {
  return user.DB_HotPackLastTime() - user.clock().GetCurrentSecond();
}

std::string HotSaleTimeText(std::int64_t seconds) {
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace sweetfall
