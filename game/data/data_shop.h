#pragma once
// The shop table: per purchase key, what it pays out and its store product text (GooglePay).

#include <array>
#include <cstddef>
#include <string_view>

#include "game/data/config_table.h"

namespace sweetfall {

enum class DataShopType {
  PayKey = 0,
  Reward00 = 1,
  Reward01 = 2,
  Reward02 = 3,
  Reward03 = 4,
  Reward04 = 5,
  Reward05 = 6,
  Reward06 = 7,
  Reward07 = 8,
  Reward08 = 9,
  Reward09 = 10,
  GooglePay = 11,
};

struct DataShopTraits {
  using Column = DataShopType;
  static constexpr std::string_view kName = "DataShop";
  static constexpr std::array<std::string_view, 12> kColumns{
      "PayKey",   "Reward00", "Reward01", "Reward02", "Reward03", "Reward04",
      "Reward05", "Reward06", "Reward07", "Reward08", "Reward09", "GooglePay"};
  static constexpr MissingRow kMissingRow = MissingRow::Error;
  static constexpr IntLookup kIntLookup = IntLookup::Unguarded;
  static constexpr bool kLogsText = false;
};
static_assert(DataShopTraits::kColumns.size() ==
              static_cast<std::size_t>(DataShopType::GooglePay) + 1);

class DataShop final : public ConfigTable<DataShopTraits> {
 public:
  using ConfigTable::ConfigTable;
  using ConfigTable::GetKeyAndType;

  // The key of the first row, in table order, whose GooglePay is exactly `googlePay`; the
  // empty text when no row has it.
  const std::string& GetKeyAndType(std::string_view googlePay) const;
};

}  // namespace sweetfall
