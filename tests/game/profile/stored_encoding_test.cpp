/*
 * Pins down how profile values become preference keys, integers and text, and what is read back
 * when a stored entry is malformed. Tests write through the helpers or straight to an in-memory
 * store, then compare the raw entry with the value read. Malformed entries fall back to false or
 * zero, and sums and wide values stop at a limit instead of wrapping.
 */
#include "game/profile/stored_encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/prefs/memory_prefs_store.h"

namespace sweetfall {
namespace {

TEST(StoredEncoding, KeysAppendTheIndexOrDayTagDirectly) {
  EXPECT_EQ(IndexedKey("LevelStar", 12), "LevelStar12");
  EXPECT_EQ(IndexedKey("PropsSkill", 0), "PropsSkill0");
  EXPECT_EQ(IndexedKey("CatSkin", -1), "CatSkin-1");
  EXPECT_EQ(DailyKey("qmbSignOk", "20240611"), "qmbSignOk20240611");
}

TEST(StoredEncoding, FlagIsTrueOnlyForExactlyOne) {
  sf::MemoryPrefsStore store;
  EXPECT_FALSE(ReadFlag(store, "f"));
  // 2, -1 and 11 are non-zero, so treating the stored integer as a plain truth value would fail
  // here.
  for (const int stored : {0, 2, -1, 11}) {
    store.SetInt("f", stored);
    EXPECT_FALSE(ReadFlag(store, "f")) << stored;
  }
  store.SetString("f", "1");
  EXPECT_FALSE(ReadFlag(store, "f"));

  WriteFlag(store, "f", true);
  EXPECT_EQ(store.GetInt("f"), 1);
  EXPECT_TRUE(ReadFlag(store, "f"));
  WriteFlag(store, "f", false);
  // The fallback of -1 tells a stored 0 from a removed key: writing false must leave a real entry.
  EXPECT_EQ(store.GetInt("f", -1), 0);
}

TEST(StoredEncoding, Time64IsDecimalTextAndAnythingElseReadsAsZero) {
  sf::MemoryPrefsStore store;
  EXPECT_EQ(ReadTime64(store, "t"), 0);
  for (const std::int64_t value :
       {std::int64_t{0}, std::int64_t{-1}, std::int64_t{63'851'155'200},
        std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
    WriteTime64(store, "t", value);
    EXPECT_EQ(store.GetString("t"), std::to_string(value));
    EXPECT_EQ(ReadTime64(store, "t"), value);
  }
  // The whole text has to be a number: a trailing letter, a space on either side or a plus sign
  // spoils it, and the last one is too large for 64 bits.
  for (const char* text : {"", "abc", "12x", " 12", "12 ", "+5", "1.5", "99999999999999999999"}) {
    store.SetString("t", text);
    EXPECT_EQ(ReadTime64(store, "t"), 0) << '"' << text << '"';
  }
  store.SetInt("t", 5);  // an integer where text belongs reads as the default "0"
  EXPECT_EQ(ReadTime64(store, "t"), 0);
}

TEST(StoredEncoding, AddToCountStaysWithinZeroAndTheIntegerRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    int stored;
    int delta;
    int expected;
  };
  // The floor applies to the sum, not to the stored value beforehand: -4 + 1 is -3 and becomes 0,
  // while -4 + 6 gives 2.
  const Case cases[] = {
      {2, -3, 0},      {2, 3, 5},           {0, -1, 0},
      {5, -5, 0},      {-4, 1, 0},          {-4, 6, 2},
      {kMax, 1, kMax}, {kMax - 1, 1, kMax}, {0, std::numeric_limits<int>::min(), 0}};
  for (const Case& c : cases) {
    sf::MemoryPrefsStore store;
    store.SetInt("n", c.stored);
    EXPECT_EQ(AddToCountAtLeastZero(store, "n", c.delta), c.expected)
        << c.stored << " + " << c.delta;
    EXPECT_EQ(store.GetInt("n"), c.expected);
  }
  sf::MemoryPrefsStore empty;
  EXPECT_EQ(AddToCountAtLeastZero(empty, "n", 3), 3);
}

TEST(StoredEncoding, WideValuesSaturateAtTheIntegerLimits) {
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  constexpr std::int64_t kMin = std::numeric_limits<int>::min();
  for (const std::int64_t value : {std::int64_t{0}, std::int64_t{-7}, kMax, kMin}) {
    EXPECT_EQ(SaturatedCount(value), value);
  }
  // kMax and kMin are 64-bit here, so stepping one past them does not overflow in the test itself.
  EXPECT_EQ(SaturatedCount(kMax + 1), kMax);
  EXPECT_EQ(SaturatedCount(std::numeric_limits<std::int64_t>::max()), kMax);
  EXPECT_EQ(SaturatedCount(kMin - 1), kMin);
  EXPECT_EQ(SaturatedCount(std::numeric_limits<std::int64_t>::min()), kMin);
}

}  // namespace
}  // namespace sweetfall
