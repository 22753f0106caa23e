/*
 * Cuts the host's price list into product and price pairs in one pass, dropping malformed pieces
 * silently.
 */
#include "game/profile/bridge_prices.h"

#include <algorithm>

namespace sweetfall {
namespace {

constexpr std::size_t kShortestPiece = 5;

}  // namespace

std::vector<ProductPrice> ParsePriceList(std::string_view key) {
  std::vector<ProductPrice> prices;
  std::size_t start = 0;
  while (start <= key.size()) {
    // The last piece has no "|", so the end is clamped to the size; start then passes the size and
    // ends the loop.
    const std::size_t end = std::min(key.find('|', start), key.size());
    const std::string_view piece = key.substr(start, end - start);
    start = end + 1;
    if (piece.size() < kShortestPiece) continue;
    const std::size_t mark = piece.find('#');
    if (mark == std::string_view::npos || mark == 0) continue;
    const std::string_view rest = piece.substr(mark + 1);
    // Without a second "#" the find gives npos, and substr takes the whole rest.
    prices.push_back(
        {std::string(piece.substr(0, mark)), std::string(rest.substr(0, rest.find('#')))});
  }
  return prices;
}

}  // namespace sweetfall
