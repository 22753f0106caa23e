#pragma once
// The price list the desktop host sends as a phone's store would: every store product of the
// shop table with a made-up price that grows with the coins the row pays ($0.99 below 1000
// coins, one dollar more per thousand), in the "productId#price|..." form of SDK_SetPrices.

#include <string>

namespace sweetfall {
class DataShop;
}  // namespace sweetfall

namespace sweetfall::app {

std::string DesktopPriceList(const DataShop& shop);

}  // namespace sweetfall::app
