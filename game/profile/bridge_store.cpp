/*
 * Ties each stored value to its key and passes every call straight to the preference store,
 * caching nothing. Missing numbers read as 0.
 */
#include "game/profile/bridge_store.h"

namespace sweetfall {
namespace {

constexpr std::string_view kFistGame = "fistgame";
constexpr std::string_view kAdTimeLastTime = "adtimelastime";
constexpr std::string_view kPricePrefix = "price_";
constexpr std::string_view kWyid = "wyid";
constexpr std::string_view kUserIdDb = "useriddb";

}  // namespace

int BridgeStore::DB_fistgame() const { return store_.GetInt(kFistGame, 0); }

void BridgeStore::DB_fistgame(int value) { store_.SetInt(kFistGame, value); }

std::int32_t BridgeStore::DB_adtimelastime() const { return store_.GetInt(kAdTimeLastTime, 0); }

void BridgeStore::DB_adtimelastime(std::int32_t value) { store_.SetInt(kAdTimeLastTime, value); }

std::string BridgeStore::DB_Price(std::string_view productId) const {
  return store_.GetString(productId);
}

// The product id itself is the key, with no prefix, so an id equal to another profile key would
// overwrite that value; callers must check ids first.
void BridgeStore::DB_Price(std::string_view productId, std::string_view price) {
  store_.SetString(productId, price);
}

// Reads "price_coins.small" for "coins.small", a different key from the one the DB_Price setter
// writes.
std::string BridgeStore::DB_PriceWithoutHost(std::string_view productId) const {
  return store_.GetString(std::string(kPricePrefix) + std::string(productId));
}

int BridgeStore::DB_wyid() const { return store_.GetInt(kWyid, 0); }

std::string BridgeStore::DB_useriddb() const { return store_.GetString(kUserIdDb); }

void BridgeStore::DB_useriddb(std::string_view value) { store_.SetString(kUserIdDb, value); }

}  // namespace sweetfall
