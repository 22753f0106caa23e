#pragma once
// The values the bridge keeps in the profile's preference store, each read and written at the
// moment of the call:
//   "fistgame"               runs that opened straight into a level at start-up (count, 0)
//   "adtimelastime"          time stamp of the last interstitial request that passed pacing (0)
//   store product id         the price text the host reported for that product ("")
//   "price_" + product id    the price text read where there is no host; never written ("")
//   "wyid"                   base of the running id counter; never written (0)
//   "useriddb"               the player's id ("")
//
// Lifetime: the store must outlive this object.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/prefs_store.h"

namespace sweetfall {

class BridgeStore {
 public:
  explicit BridgeStore(sf::PrefsStore& store) : store_(store) {}

  int DB_fistgame() const;
  void DB_fistgame(int value);
  std::int32_t DB_adtimelastime() const;
  void DB_adtimelastime(std::int32_t value);
  std::string DB_Price(std::string_view productId) const;
  void DB_Price(std::string_view productId, std::string_view price);
  std::string DB_PriceWithoutHost(std::string_view productId) const;
  int DB_wyid() const;
  std::string DB_useriddb() const;
  void DB_useriddb(std::string_view value);

 private:
  sf::PrefsStore& store_;
};

}  // namespace sweetfall
