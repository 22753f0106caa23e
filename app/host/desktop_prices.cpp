/*
 * Walks the shop table in row order and joins a product and price pair for each row that names a
 * store product.
 */
#include "app/host/desktop_prices.h"

#include <fmt/core.h>

#include "game/data/data_shop.h"
#include "game/data/table_int.h"

namespace sweetfall::app {

std::string DesktopPriceList(const DataShop& shop) {
  constexpr int kCoinsPerDollar = 1000;
  std::string list;
  for (const auto& row : shop.dDataObj()) {
    const std::string& product = row[DataShopType::GooglePay];
    if (product.empty()) continue;
    // A reward that does not parse counts as 0 coins. The whole-number division below makes 2500
    // coins $2.99 and 999 coins $0.99.
    const int coins = ParseTableInt(row[DataShopType::Reward00]).value_or(0);
    if (!list.empty()) list += '|';
    list += fmt::format("{}#${}.99", product, coins / kCoinsPerDollar);
  }
  return list;
}

}  // namespace sweetfall::app
