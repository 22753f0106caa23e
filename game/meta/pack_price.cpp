/*
 * Looks up the row's GooglePay key, asks for its price and falls back to kNoPriceText when that is
 * empty.
 */
#include "game/meta/pack_price.h"

#include "game/data/data_shop.h"
#include "game/shell/app.h"

namespace sweetfall {
std::string PackPriceText(App& app, std::string_view payKey) {
  const DataShop& shop = app.tables().Instance<DataShop>();
  std::string price = app.pay().GetPrice(shop.GetKeyAndType(payKey, DataShopType::GooglePay));
  return price.empty() ? std::string(kNoPriceText) : price;
}

}  // namespace sweetfall
