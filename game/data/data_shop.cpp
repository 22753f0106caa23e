/*
 * Maps a store product text back to its row key by a linear scan that stops at the first match.
 */
#include "game/data/data_shop.h"

namespace sweetfall {

const std::string& DataShop::GetKeyAndType(std::string_view googlePay) const {
  for (const Row& row : dDataObj()) {
    if (row[DataShopType::GooglePay] == googlePay) return row.key();
  }
  return EmptyText();
}

}  // namespace sweetfall
