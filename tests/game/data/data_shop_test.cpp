/*
 * Checks the two directions of lookup in DataShop: the call with one argument goes from a
 * GooglePay value back to the key of its row, the call with two goes from a key to a column.
 */
#include "game/data/data_shop.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace sweetfall {
namespace {

TEST(DataShopTest, ReverseLookupByStoreProductFindsTheFirstExactMatch) {
  sf::Log log;
  const DataShop shop(
      "shop\nPayKey|Reward00|Reward01|Reward02|Reward03|Reward04|Reward05|Reward06|Reward07|"
      "Reward08|Reward09|GooglePay\n"
      "pack1|100||||||||||coins_small\n"
      "pack2|500||||||||||coins_big\n"
      "pack3|500||||||||||coins_big\n"
      "pack4|900||||||||||coins_huge\r",
      "qmbDataShop.data", log);

  EXPECT_EQ(shop.GetKeyAndType("coins_small"), "pack1");
  // pack2 and pack3 share this value, and the earlier row wins.
  EXPECT_EQ(shop.GetKeyAndType("coins_big"), "pack2");
  EXPECT_EQ(shop.GetKeyAndType("coins_none"), "");
  EXPECT_EQ(shop.GetKeyAndType(""), "");
  // A mere beginning of a stored value does not match.
  EXPECT_EQ(shop.GetKeyAndType("coins"), "");
  EXPECT_EQ(shop.GetKeyAndType("coins_huge"), "") << "the match is exact, CR included";
  EXPECT_EQ(shop.GetKeyAndType("coins_huge\r"), "pack4");
  EXPECT_EQ(shop.GetKeyAndType("pack2", DataShopType::GooglePay), "coins_big");
  EXPECT_EQ(shop.GetKeyAndType_Int("pack2", DataShopType::Reward00), 500);
}

}  // namespace
}  // namespace sweetfall
