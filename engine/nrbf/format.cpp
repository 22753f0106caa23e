/*
 * Words what was found in a file for error messages: a record type byte becomes a name with its
 * number, and text becomes a bounded, escaped quotation. Both functions depend only on their
 * argument and accept any value.
 */
#include "engine/nrbf/format.h"

#include <array>
#include <cstddef>

#include <fmt/core.h>

namespace sf::nrbf {
namespace {

// Record type names of the format (MS-NRBF 2.1.2.1); empty where no record type exists.
constexpr std::array<std::string_view, 23> kRecordTypeNames = {
    "SerializedStreamHeader",
    "ClassWithId",
    "SystemClassWithMembers",
    "ClassWithMembers",
    "SystemClassWithMembersAndTypes",
    "ClassWithMembersAndTypes",
    "BinaryObjectString",
    "BinaryArray",
    "MemberPrimitiveTyped",
    "MemberReference",
    "ObjectNull",
    "MessageEnd",
    "BinaryLibrary",
    "ObjectNullMultiple256",
    "ObjectNullMultiple",
    "ArraySinglePrimitive",
    "ArraySingleObject",
    "ArraySingleString",
    "",
    "",
    "",
    "MethodCall",
    "MethodReturn",
};

// Counts bytes of the input, not of the result: a control byte grows to four characters such as
// \x0A.
constexpr std::size_t kQuotedBytes = 48;

}  // namespace

std::string DescribeRecordType(std::uint8_t type) {
  // The size test must come before the indexing. Types 18 to 20 have empty names and so are worded
  // as unknown.
  if (type < kRecordTypeNames.size() && !kRecordTypeNames[type].empty()) {
    return fmt::format("{} ({})", kRecordTypeNames[type], type);
  }
  return fmt::format("unknown record type {}", type);
}

std::string QuoteForMessage(std::string_view text) {
  std::size_t end = text.size();
  if (end > kQuotedBytes) {
    // With a two-byte character at bytes 47 and 48, text[48] is a continuation byte, so `end`
    // drops to 47 and the whole character is left out.
    end = kQuotedBytes;
    // Back up over continuation bytes so a multi-byte character is never split.
    while (end > 0 && (static_cast<std::uint8_t>(text[end]) & 0xC0u) == 0x80u) --end;
  }
  std::string quoted = "\"";
  for (const char c : text.substr(0, end)) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      quoted += fmt::format("\\x{:02X}", byte);
    } else {
      quoted += c;
    }
  }
  quoted += end < text.size() ? "\"..." : "\"";
  return quoted;
}

}  // namespace sf::nrbf
