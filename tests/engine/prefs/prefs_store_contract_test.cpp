// The typing and default rules every PrefsStore keeps, checked on both stores so that tests run
// on the memory store say something about the device.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "tests/support/temp_folder.h"

namespace sf {
namespace {

struct MemoryStoreMaker {
  std::unique_ptr<PrefsStore> Make() { return std::make_unique<MemoryPrefsStore>(); }
};

// The folder and the log belong to the maker, because the store is built on both and they have to
// outlive it.
struct SqliteStoreMaker {
  testing::TempFolder folder;
  Log log;
  std::unique_ptr<PrefsStore> Make() {
    return std::make_unique<SqlitePrefsStore>(folder.path() / "prefs.db", log);
  }
};

// GoogleTest builds a new fixture for each test and store type, so every test begins with its own
// maker and store.
template <typename Maker>
class PrefsStoreContract : public ::testing::Test {
 protected:
  // The order of these two members matters. The store's initializer calls the maker, so the maker
  // must be built first, and since destruction runs in reverse, the store is gone before its
  // folder and log are.
  Maker maker_;
  std::unique_ptr<PrefsStore> store_ = maker_.Make();
};

using Stores = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
TYPED_TEST_SUITE(PrefsStoreContract, Stores);

TYPED_TEST(PrefsStoreContract, AbsentKeyGivesTheDefaultOfEachType) {
  // The base class depends on the template parameter, so its members are found only through this.
  PrefsStore& store = *this->store_;
  EXPECT_EQ(store.GetInt("Coin"), 0);
  EXPECT_EQ(store.GetInt("Coin", 1000), 1000);
  EXPECT_EQ(store.GetFloat("Coin"), 0.0f);
  EXPECT_EQ(store.GetFloat("Coin", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("Coin"), "");
  EXPECT_EQ(store.GetString("Coin", "Kitty"), "Kitty");
  // Comes after the reads on purpose: asking for a default must not create the key.
  EXPECT_FALSE(store.HasKey("Coin"));
}

TYPED_TEST(PrefsStoreContract, ValuesComeBackExactly) {
  PrefsStore& store = *this->store_;
  const std::int32_t ints[] = {0, -1, 1000, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()};
  for (const std::int32_t value : ints) {
    store.SetInt("i", value);
    // The default of 7 is not among the stored values, so a lost write cannot pass for a correct
    // read.
    EXPECT_EQ(store.GetInt("i", 7), value);
  }
  const float floats[] = {0.0f,
                          -0.0f,
                          0.1f,
                          -3.75f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  for (const float value : floats) {
    store.SetFloat("f", value);
    const float back = store.GetFloat("f", 7.0f);
    EXPECT_EQ(back, value);
    // Needed for negative zero, which compares equal to positive zero and differs only in its sign
    // bit.
    EXPECT_EQ(std::signbit(back), std::signbit(value)) << value;
  }
  // Kept out of the loop because NaN is unequal even to itself, so the equality check there would
  // fail.
  store.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(std::isnan(store.GetFloat("f", 7.0f)));

  // The string with a zero inside is built with an explicit length of 3, as the literal alone
  // would end after the "a". It shows that stored text is not cut at a zero byte.
  const std::string strings[] = {"",
                                 "Kitty",
                                 "1,2,3,4,5,",
                                 std::string("a\0b", 3),
                                 "\xe7\x8c\xab name",
                                 std::string(100'000, 'x')};
  for (const std::string& value : strings) {
    store.SetString("s", value);
    EXPECT_EQ(store.GetString("s", "default"), value);
  }
}

TYPED_TEST(PrefsStoreContract, KeysAreExactAndCaseSensitive) {
  PrefsStore& store = *this->store_;
  store.SetInt("Coin", 1);
  store.SetInt("coin", 2);
  store.SetInt("", 3);
  store.SetInt("PropsSkill1", 4);
  EXPECT_EQ(store.GetInt("Coin"), 1);
  EXPECT_EQ(store.GetInt("coin"), 2);
  EXPECT_EQ(store.GetInt(""), 3);
  EXPECT_EQ(store.GetInt("PropsSkill1"), 4);
  // A key that is only the beginning of a stored one does not match, and the next check shows that
  // a trailing space is not trimmed.
  EXPECT_FALSE(store.HasKey("PropsSkill"));
  EXPECT_FALSE(store.HasKey("Coin "));
}

// A key holds one type; a read with another type behaves as for an absent key, and a write of
// another type replaces the old value.
TYPED_TEST(PrefsStoreContract, ReadingAnotherTypeGivesTheDefault) {
  PrefsStore& store = *this->store_;
  store.SetInt("k", 12);
  EXPECT_EQ(store.GetString("k", "none"), "none");
  EXPECT_EQ(store.GetFloat("k", -1.0f), -1.0f);
  // The reads with the wrong type leave the stored value in place.
  EXPECT_TRUE(store.HasKey("k"));

  store.SetString("k", "12");
  // No conversion takes place, even where the text would parse as a number.
  EXPECT_EQ(store.GetInt("k", -1), -1);
  EXPECT_EQ(store.GetString("k"), "12");

  store.SetFloat("k", 12.0f);
  // The float 12 would convert to an integer without loss, yet the types still count as different.
  EXPECT_EQ(store.GetInt("k", -1), -1);
  EXPECT_EQ(store.GetString("k", "none"), "none");
  EXPECT_EQ(store.GetFloat("k"), 12.0f);

  store.SetInt("k", 5);
  EXPECT_EQ(store.GetInt("k"), 5);
  // The float written before is gone, not kept beside the integer: each key holds a single value.
  EXPECT_EQ(store.GetFloat("k", -1.0f), -1.0f);
}

TYPED_TEST(PrefsStoreContract, DeleteAllEmptiesTheStoreAndItStaysUsable) {
  PrefsStore& store = *this->store_;
  store.SetInt("Coin", 30);
  store.SetFloat("volume", 0.5f);
  store.SetString("CatName", "Tom");
  // One key of each type is stored first, so a store that cleared only some types would be caught.
  store.DeleteAll();
  for (const char* key : {"Coin", "volume", "CatName"}) EXPECT_FALSE(store.HasKey(key)) << key;
  EXPECT_EQ(store.GetInt("Coin", 1000), 1000);
  EXPECT_EQ(store.GetString("CatName", "Kitty"), "Kitty");

  // Writes again through the same store object, without reopening it.
  store.SetInt("Coin", 40);
  EXPECT_EQ(store.GetInt("Coin"), 40);
}

}  // namespace
}  // namespace sf
