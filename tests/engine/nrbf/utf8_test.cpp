/*
 * Checks FindUtf8Fault at the edges of what UTF-8 allows: the first and last sequences of several
 * ranges must yield no fault, and sequences just outside them must yield the offset and wording of
 * the first one. ReadPayload's messages about bad text contain the same kind of wording.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/nrbf/utf8.h"

namespace sf::nrbf {
namespace {

TEST(Utf8, AcceptsEveryWellFormedBoundary) {
  const char* const valid[] = {
      "",
      "plain ASCII |\r\n\t",
      "\xC2\x80",          // U+0080, smallest two-byte
      "\xDF\xBF",          // U+07FF
      "\xE0\xA0\x80",      // U+0800, smallest three-byte
      "\xED\x9F\xBF",      // U+D7FF, just below the surrogates
      "\xEE\x80\x80",      // U+E000, just above them
      "\xEF\xBF\xBF",      // U+FFFF
      "\xF0\x90\x80\x80",  // U+10000, smallest four-byte
      "\xF4\x8F\xBF\xBF",  // U+10FFFF, the largest code point
  };
  for (const char* text : valid) {
    SCOPED_TRACE(::testing::PrintToString(std::string(text)));
    EXPECT_FALSE(FindUtf8Fault(text).has_value());
  }
  // Kept out of the table because its entries are C strings and would end at the zero. The
  // explicit length of 12 carries the text past it.
  EXPECT_FALSE(FindUtf8Fault(std::string("nul \0 inside", 12)).has_value());
}

// The offset is where the bad sequence starts, not where it goes wrong: F0 9F 8D 41 fails at its
// fourth byte but is reported at 0. Valid sequences before it are skipped, so C3 A9 C3 gives 2.
TEST(Utf8, ReportsTheFirstBadSequence) {
  const struct {
    std::string text;
    std::size_t offset;
    std::string description;
  } faults[] = {
      {"a\x80", 1, "a continuation byte 0x80 with no lead byte"},
      {"\xC0\x80", 0, "an overlong encoding (lead byte 0xC0)"},
      {"\xC1\xBF", 0, "an overlong encoding (lead byte 0xC1)"},
      {"\xE0\x9F\xBF", 0, "an overlong encoding (0xE0 0x9F)"},
      {"\xF0\x8F\xBF\xBF", 0, "an overlong encoding (0xF0 0x8F)"},
      {"ok\xED\xA0\x80", 2, "a UTF-16 surrogate (0xED 0xA0)"},
      {"\xED\xBF\xBF", 0, "a UTF-16 surrogate (0xED 0xBF)"},
      {"\xF4\x90\x80\x80", 0, "a code point above U+10FFFF (0xF4 0x90)"},
      {"\xF5\x80\x80\x80", 0, "a code point above U+10FFFF (lead byte 0xF5)"},
      {"\xFF", 0, "byte 0xFF, which never occurs in UTF-8"},
      {"ab\xE2\x82", 2, "a sequence cut short by the end of the text"},
      {"\xE2\x28\xA1", 0, "a sequence cut short by byte 0x28"},
      {"\xF0\x9F\x8D\x41", 0, "a sequence cut short by byte 0x41"},
      {"\xC3\xA9\xC3", 2, "a sequence cut short by the end of the text"},
  };
  for (const auto& fault : faults) {
    SCOPED_TRACE(::testing::PrintToString(fault.text));
    const auto found = FindUtf8Fault(fault.text);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->offset, fault.offset);
    EXPECT_EQ(found->description, fault.description);
  }
}

}  // namespace
}  // namespace sf::nrbf
