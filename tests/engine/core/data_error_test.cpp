/*
 * Checks the message DataError builds from its source, optional byte offset and detail, and that
 * each part can be read back.
 */
#include "engine/core/data_error.h"

#include <gtest/gtest.h>

namespace sf {
namespace {

TEST(DataErrorTest, MessageNamesTheSourceAndTheOffsetWhenKnown) {
  const DataError at_offset("qmb2021GameData/Audio", "string length runs past the end", 37);
  EXPECT_STREQ(at_offset.what(),
               "qmb2021GameData/Audio: at byte 37: string length runs past the end");
  EXPECT_EQ(at_offset.source(), "qmb2021GameData/Audio");
  EXPECT_EQ(at_offset.detail(), "string length runs past the end");
  EXPECT_EQ(at_offset.offset(), 37u);

  const DataError without("level 12", "missing field \"moves\"");
  EXPECT_STREQ(without.what(), "level 12: missing field \"moves\"");
  EXPECT_FALSE(without.offset().has_value());

  // Offset 0 counts as known and is printed, unlike an offset that was not given.
  const DataError at_start("file", "empty", 0);
  EXPECT_STREQ(at_start.what(), "file: at byte 0: empty");
}

}  // namespace
}  // namespace sf
