#pragma once
// The reward-box tables (key box, level box, star box): a ConfigTable whose columns include
// `Pos` (the slot a row can fill) and `Weight` (its chance against the other rows of the slot).

#include <fmt/core.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/data_error.h"
#include "engine/core/random.h"
#include "game/data/config_table.h"

namespace sweetfall {

// The columns every reward-box table has, in file order.
enum class BoxColumn {
  Key = 0,
  Pos = 1,
  Name = 2,
  Reward = 3,
  Number = 4,
  Weight = 5,
};

inline constexpr std::array<std::string_view, 6> kBoxColumns{"Key",    "Pos",    "Name",
                                                             "Reward", "Number", "Weight"};
static_assert(kBoxColumns.size() == static_cast<std::size_t>(BoxColumn::Weight) + 1);

// The traits the box tables share; each names its file and says whether its whole text goes
// to the debug log on load.
template <const std::string_view& Name, bool LogsText>
struct BoxTraits {
  using Column = BoxColumn;
  static constexpr std::string_view kName = Name;
  static constexpr std::array<std::string_view, 6> kColumns = kBoxColumns;
  static constexpr MissingRow kMissingRow = MissingRow::Error;
  static constexpr IntLookup kIntLookup = IntLookup::Unguarded;
  static constexpr bool kLogsText = LogsText;
};

template <class Traits>
class BoxTable : public ConfigTable<Traits> {
 public:
  using Base = ConfigTable<Traits>;
  using Base::Base;
  using typename Base::Column;
  using typename Base::Rows;

  // A copy of every row, in table order, whose Pos is exactly `pos`; empty when none is.
  Rows GetPos(std::string_view pos) const {
    Rows matching;
    for (const auto& row : this->dDataObj()) {
      if (row[Column::Pos] == pos) matching.Add(row);
    }
    return matching;
  }

  // The key of a row of `rows` drawn by weight: r is drawn uniformly from [0, sum of weights),
  // and the first row at which the running total of weights exceeds r wins. The empty text when
  // no row can win (no rows, or all weights 0). A Weight that is not a number or is negative is
  // a sf::DataError (a negative weight never wins yet shrinks every other row's share), and so
  // are weights whose sum leaves the 32-bit range of the draw.
  std::string GetDicKey(const Rows& rows, sf::Random& random) const {
    std::int64_t sum = 0;
    for (const auto& row : rows) {
      sum += Weight(row);
      if (sum > std::numeric_limits<std::int32_t>::max()) {
        throw sf::DataError(this->source(),
                            fmt::format("the weights up to row \"{}\" add up to more than {}",
                                        row.key(), std::numeric_limits<std::int32_t>::max()));
      }
    }
    const std::int64_t r = random.Range(0, static_cast<int>(sum));
    std::int64_t total = 0;
    for (const auto& row : rows) {
      total += Weight(row);
      if (total > r) return row.key();
    }
    return {};
  }

 private:
  std::int32_t Weight(const typename Base::Row& row) const {
    const std::int32_t weight = this->IntOf(row[Column::Weight], row.key(), Column::Weight);
    if (weight < 0) {
      throw sf::DataError(this->source(), fmt::format("row \"{}\", column Weight: {} is negative",
                                                      row.key(), weight));
    }
    return weight;
  }
};

}  // namespace sweetfall
