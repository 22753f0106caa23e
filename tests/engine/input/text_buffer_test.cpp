// The text of an entry field: typing up to the limit in characters, backspace by whole
// characters, and what never gets in (control characters, malformed UTF-8).

#include "engine/input/text_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sf {
namespace {

TextEvent Typed(std::string text) { return {TextEvent::Kind::Typed, std::move(text)}; }
const TextEvent kBackspace{TextEvent::Kind::Backspace, {}};

struct Case {
  const char* name;
  // Applied in order to one buffer, and the text and length are checked only after the last one.
  std::vector<TextEvent> events;
  std::string text;
  // In characters, not bytes. The multi-byte case types 9 bytes that make 3 characters, so with a
  // limit of 5 only two letters of "abcd" still fit.
  std::size_t length;
};

TEST(TextBufferTest, TypingAndBackspaceWithinTheLimit) {
  const Case cases[] = {
      {"plain typing", {Typed("Jo"), Typed("ey")}, "Joey", 4},
      {"a chunk past the limit keeps what fits", {Typed("Alexandrina")}, "Alexa", 5},
      {"typing at the limit changes nothing", {Typed("Alexa"), Typed("n")}, "Alexa", 5},
      {"the limit counts characters, not bytes",
       {Typed("\xC3\xA9\xE6\x9C\xA8\xF0\x9F\x8D\xAC"), Typed("abcd")},
       "\xC3\xA9\xE6\x9C\xA8\xF0\x9F\x8D\xAC"
       "ab",
       5},
      {"backspace takes a whole character", {Typed("a\xF0\x9F\x8D\xAC"), kBackspace}, "a", 1},
      {"backspace on nothing", {kBackspace, Typed("x"), kBackspace, kBackspace}, "", 0},
      {"room made by backspace is used again",
       {Typed("Alexa"), kBackspace, Typed("is")},
       "Alexi",
       5},
      {"control characters are dropped",
       {Typed("a\tb\nc\x7F"
              "d")},
       "abcd",
       4},
      {"malformed bytes are dropped, the rest kept",
       {Typed("a\xC3"), Typed("\xFF"
                              "b\xED\xA0\x80"
                              "c\xC0\x80")},
       "abc",
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new buffer, so nothing typed in one case uses up room in the next.
    TextBuffer buffer(5);
    for (const TextEvent& event : c.events) buffer.Apply(event);
    EXPECT_EQ(buffer.text(), c.text);
    EXPECT_EQ(buffer.length(), c.length);
  }
}

TEST(TextBufferTest, SaysWhetherAnEventChangedTheTextAndSetFiltersLikeTyping) {
  TextBuffer buffer(3);
  EXPECT_TRUE(buffer.Apply(Typed("ab")));
  // An event that brings no text counts as no change, and so does typed text that is filtered away
  // completely, like the newline in the next check.
  EXPECT_FALSE(buffer.Apply({TextEvent::Kind::Enter, {}}));
  EXPECT_FALSE(buffer.Apply(Typed("\n")));
  EXPECT_TRUE(buffer.Apply(kBackspace));
  // Replaces the "a" left by the backspace. The tab and the stray 0xFF are dropped before the
  // limit of 3 is counted, so x, y and z fill the buffer and w is cut off.
  buffer.Set("x\ty\xFFzw");
  EXPECT_EQ(buffer.text(), "xyz");
  EXPECT_FALSE(buffer.Apply(Typed("q"))) << "full";
}

}  // namespace
}  // namespace sf
