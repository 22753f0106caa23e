#pragma once
// The time left of the open hot-sale offer (both offers share one end time, a current second
// count), and how the map icon and the offer panels write it: whole hours, ":", then minutes and
// seconds as "mm:ss" (5400 seconds read "1:30:00").

#include <cstdint>
#include <string>

namespace sweetfall {

class UserData;

// DB_HotPackLastTime minus the current second count; 0 or less once the offer has ended.
std::int64_t HotSaleSecondsLeft(const UserData& user);
std::string HotSaleTimeText(std::int64_t seconds);

}  // namespace sweetfall
