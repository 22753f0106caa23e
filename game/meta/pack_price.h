#pragma once
// What a pack's buy button says: the price the store reports for the product of the pack's shop
// row, or "Buy" while the store has none (prices arrive from the host after the start, so a
// panel reads it each time it is shown).
//
// Main thread only; the App must be alive.

#include <string>
#include <string_view>

namespace sweetfall {

class App;

// The buy button's text while the store has no price for the product.
inline constexpr std::string_view kNoPriceText = "Buy";

// Throws sf::DataError when the shop table has no row `payKey`.
std::string PackPriceText(App& app, std::string_view payKey);

}  // namespace sweetfall
