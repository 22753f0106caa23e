#pragma once
// The store's price list as the host sends it: pieces joined by "|", each piece a store product
// id and its price text joined by "#", for example "coins.small#$0.99|coins.large#$4.99".

#include <string>
#include <string_view>
#include <vector>

namespace sweetfall {

struct ProductPrice {
  std::string productId;
  std::string price;

  friend bool operator==(const ProductPrice&, const ProductPrice&) = default;
};

// The pieces of `key` longer than 4 characters, in order, split at their first "#" into product
// id and price (the price ends at a second "#", if any). A piece of 4 characters or fewer is
// skipped, and so is a longer one without a "#" or with an empty product id.
std::vector<ProductPrice> ParsePriceList(std::string_view key);

}  // namespace sweetfall
