/*
 * Checks that CellPart returns the piece of a cell text at a zero-based index between "#" signs,
 * and that CellKey returns the first piece.
 */
#include "game/level/cell_text.h"

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

namespace sweetfall {
namespace {

TEST(CellTextTest, PartsAreSplitOnHash) {
  struct Case {
    std::string_view cell;
    int index;
    // nullopt means there is no such part, unlike an empty part: "A##B" has an empty part 1.
    std::optional<std::string_view> part;
  };
  const Case cases[] = {
      {"@#@#0#@#", 0, "@"},
      {"@#@#0#@#", 1, "@"},
      {"@#@#0#@#", 2, "0"},
      {"@#@#0#@#", 3, "@"},
      {"S1", 0, "S1"},
      {"S1", 1, std::nullopt},
      {"CM#1", 1, "1"},
      {"CM#1", 2, std::nullopt},
      {"A##B", 1, ""},
      {"A##B", 2, "B"},
      {"", 0, ""},
      {"", 1, std::nullopt},
      {"A#1", -1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellPart(c.cell, c.index), c.part) << c.cell << " part " << c.index;
  }
  EXPECT_EQ(CellKey("J#@#0#@#"), "J");
}

}  // namespace
}  // namespace sweetfall
