/*
 * Feeds damaged containers to ReadPayload and checks that each is refused with a DataError giving
 * the source name, the byte offset and what was expected there. A table of cases, built by
 * patching the valid hello container, drives one parameterized test. Separate tests cut the
 * container at every length, probe the size limit from both sides and pin the full wording of one
 * message. The patches rely on the offsets in container_bytes.h, which describe the unpatched
 * container: an edit that changes the length shifts every field behind it, and the expected offset
 * has to follow.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/data_error.h"
#include "engine/nrbf/nrbf.h"
#include "tests/engine/nrbf/container_bytes.h"

namespace sf::nrbf {
namespace {

using namespace std::string_literals;
using testing::AsBytes;
using testing::HelloContainer;
using testing::Splice;
namespace hello = testing::hello;

// Encodes a value as four bytes, lowest first, whatever the byte order of the machine: 2 becomes
// 02 00 00 00. Going through the unsigned type keeps the shifts plain for negative values, so -1
// becomes FF FF FF FF.
std::string Int32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((bits >> shift) & 0xFF);
  return bytes;
}

// The hello container with the Int32 field at `at` set to `value`.
std::string WithInt32(std::size_t at, std::int32_t value) {
  // Four bytes replace four, so all other offsets stay valid.
  return Splice(HelloContainer(), at, 4, Int32(value));
}

// The hello container with the string field (length prefix and text) at `at` replaced.
std::string WithString(std::size_t at, std::size_t old_length, std::string_view prefixed) {
  // The 1 stands for the old length prefix, which is a single byte in the hello container, and
  // old_length counts the text alone. The replacement must bring its own prefix: for the class
  // name, 14 bytes go out and "\x0DMyData+DTDatx" puts 14 back. A text of another length moves the
  // fields after it.
  return Splice(HelloContainer(), at, 1 + old_length, prefixed);
}

// A BinaryLibrary record named "Lib". Built by appending: GCC 12 warns falsely (-Wrestrict)
// on an operator+ chain here.
std::string Library(std::int32_t id) {
  // The record takes 9 bytes: type, four bytes of id, length prefix and three letters. The case
  // with too many libraries computes its expected offset from this size.
  std::string record = "\x0C";
  record += Int32(id);
  record += "\x03Lib";
  return record;
}

struct MalformedCase {
  std::string name;
  std::string container;
  // Index in the patched container at which the error must be reported. It is compared exactly,
  // not as an upper bound.
  std::size_t offset;
  std::string fragment;  // part of the error's detail
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a parameter, so a
// failure shows the case name instead of a dump of the raw container.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

// Each case breaks one thing in an otherwise valid container, so the expected error is the first
// one the reader can meet. Replacements that contain a zero byte use the s suffix, because a plain
// literal would end at the zero when turned into a string_view. Some literals are split in two
// because a hex escape swallows every hex digit after it: "\x05data2" would not start with the
// byte 5.
std::vector<MalformedCase> MalformedCases() {
  std::string many_libraries;
  // Runs over ids 2 to 18, which makes 17 records, one more than the limit of 16. The ids all
  // differ, so the check for duplicate ids cannot fire first.
  for (std::int32_t id = 2; id < 2 + static_cast<std::int32_t>(kMaxLibraries) + 1; ++id) {
    many_libraries += Library(id);
  }
  // Offset of the first record over the limit: 17 + 16 * 9 = 161. The new records take the place
  // of the original library record, so they start where it did.
  const std::size_t seventeenth = hello::kLibraryRecord + kMaxLibraries * Library(2).size();
  // Offsets follow the edits. Removing the 13-byte library record moves the class's LibraryId from
  // 60 to 47, and a duplicate library inserted at 30 has its id at 31. Errors inside a length
  // prefix point at the bad byte: 85 00 encodes 5 with a needless second byte, so the error is at
  // 70, not 69. A length that is well formed but too large is reported at the start of its prefix:
  // 127 is refused at 69, with only the five letters and MessageEnd behind it.
  return {
      {"empty file", "", 0, "expected SerializedStreamHeader (0), found the end of the file"},
      {"wrong header record", Splice(HelloContainer(), 0, 1, "\x01"), 0,
       "expected SerializedStreamHeader (0), found ClassWithId (1)"},
      {"root id 0", WithInt32(hello::kRootId, 0), hello::kRootId,
       "expected a positive RootId, found 0"},
      {"negative root id", WithInt32(hello::kRootId, -1), hello::kRootId,
       "expected a positive RootId, found -1"},
      {"major version 2", WithInt32(hello::kMajorVersion, 2), hello::kMajorVersion,
       "expected MajorVersion 1, found 2"},
      {"version 1.1", WithInt32(hello::kMinorVersion, 1), hello::kMinorVersion,
       "expected MinorVersion 0, found 1"},
      {"second header", Splice(HelloContainer(), hello::kLibraryRecord, 1, "\x00"s),
       hello::kLibraryRecord,
       "expected BinaryLibrary (12) or ClassWithMembersAndTypes (5), found "
       "SerializedStreamHeader (0)"},
      {"unknown record type before the class",
       Splice(HelloContainer(), hello::kLibraryRecord, 1, "\x63"), hello::kLibraryRecord,
       "found unknown record type 99"},
      {"library id 0", WithInt32(hello::kLibraryId, 0), hello::kLibraryId,
       "expected a positive LibraryId, found 0"},
      {"duplicate library id", Splice(HelloContainer(), hello::kClassRecord, 0, Library(2)),
       hello::kClassRecord + 1, "expected a LibraryId not used before, found 2 again"},
      {"too many libraries", Splice(HelloContainer(), hello::kLibraryRecord, 13, many_libraries),
       seventeenth, "expected at most 16 BinaryLibrary records"},
      {"class id differs from root id", WithInt32(hello::kClassId, 4), hello::kClassId,
       "expected the class's ObjectId to equal RootId 1, found 4"},
      {"wrong class name", WithString(hello::kClassName, 13, "\x0DMyData+DTDatx"),
       hello::kClassName, "found \"MyData+DTDatx\""},
      {"class name without the nesting",
       WithString(hello::kClassName, 13,
                  "\x06"
                  "DTData"),
       hello::kClassName, "expected class name \"MyData+DTData\""},
      {"suffix glued to another name", WithString(hello::kClassName, 13, "\x0EXMyData+DTData"),
       hello::kClassName, "found \"XMyData+DTData\""},
      {"empty namespace", WithString(hello::kClassName, 13, "\x0E.MyData+DTData"),
       hello::kClassName, "found \".MyData+DTData\""},
      {"long wrong class name, cut in the message",
       WithString(hello::kClassName, 13, "\x3C" + std::string(60, 'A')), hello::kClassName,
       "found \"" + std::string(48, 'A') + "\"..."},
      {"control characters escaped in the message",
       WithString(hello::kMemberName, 5,
                  "\x05"
                  "da\nt\""),
       hello::kMemberName, "found \"da\\x0At\\\"\""},
      {"two members", WithInt32(hello::kMemberCount, 2), hello::kMemberCount,
       "expected MemberCount 1, found 2"},
      {"huge member count", WithInt32(hello::kMemberCount, 0x7FFFFFFF), hello::kMemberCount,
       "expected MemberCount 1, found 2147483647"},
      {"wrong member name",
       WithString(hello::kMemberName, 5,
                  "\x05"
                  "data2"),
       hello::kMemberName, "expected member name \"data1\", found \"data2\""},
      {"member of type Object", Splice(HelloContainer(), hello::kMemberType, 1, "\x02"),
       hello::kMemberType, "expected member type String (1), found 2"},
      {"unknown library id", WithInt32(hello::kClassLibraryId, 7), hello::kClassLibraryId,
       "expected the LibraryId of a BinaryLibrary read before, found 7"},
      {"class before any library", Splice(HelloContainer(), hello::kLibraryRecord, 13, ""),
       hello::kClassLibraryId - 13, "found 2"},
      {"null data1", Splice(HelloContainer(), hello::kStringRecord, 11, "\x0A"),
       hello::kStringRecord, "found ObjectNull (10)"},
      {"member reference", Splice(HelloContainer(), hello::kStringRecord, 11, "\x09"s + Int32(3)),
       hello::kStringRecord, "found MemberReference (9)"},
      {"unknown record type as the value",
       Splice(HelloContainer(), hello::kStringRecord, 1, "\xC8"), hello::kStringRecord,
       "expected BinaryObjectString (6) holding data1, found unknown "
       "record type 200"},
      {"another record type as the value",
       Splice(HelloContainer(), hello::kStringRecord, 1, "\x10"), hello::kStringRecord,
       "found ArraySingleObject (16)"},
      {"string id 0", WithInt32(hello::kStringId, 0), hello::kStringId,
       "expected a positive ObjectId, found 0"},
      {"string id reused from the class", WithInt32(hello::kStringId, 1), hello::kStringId,
       "expected an ObjectId not used before, found 1"},
      {"non-minimal length", Splice(HelloContainer(), hello::kStringLength, 1, "\x85\x00"s),
       hello::kStringLength + 1, "expected a minimal length of data1"},
      {"non-minimal empty length", Splice(HelloContainer(), hello::kStringLength, 6, "\x80\x00"s),
       hello::kStringLength + 1, "found a redundant final byte 0x00"},
      {"fifth length byte above 7",
       Splice(HelloContainer(), hello::kStringLength, 1, "\xFF\xFF\xFF\xFF\x08"),
       hello::kStringLength + 4, "at most 0x07, found 0x08"},
      {"length beyond the remaining bytes",
       Splice(HelloContainer(), hello::kStringLength, 1, "\x7F"), hello::kStringLength,
       "expected 127 bytes of data1, found only 6 bytes"},
      {"largest length with few bytes left",
       Splice(HelloContainer(), hello::kStringLength, 1, "\xFF\xFF\xFF\xFF\x07"),
       hello::kStringLength, "expected 2147483647 bytes of data1"},
      {"length beyond the remaining bytes in the library name",
       Splice(HelloContainer(), hello::kLibraryName, 1, "\xC8\x01"), hello::kLibraryName,
       "expected 200 bytes of LibraryName"},
      {"overlong UTF-8 in the payload",
       Splice(HelloContainer(), hello::kStringText + 2, 1, "\xC0\xAC"), hello::kStringText + 2,
       "expected valid UTF-8 in data1, found an overlong encoding"},
      {"surrogate in the payload",
       Splice(HelloContainer(), hello::kStringText + 1, 3, "\xED\xA0\x80"), hello::kStringText + 1,
       "a UTF-16 surrogate"},
      {"code point above U+10FFFF in the payload",
       Splice(HelloContainer(), hello::kStringText, 4, "\xF4\x90\x80\x80"), hello::kStringText,
       "above U+10FFFF"},
      {"invalid UTF-8 in the library name",
       Splice(HelloContainer(), hello::kLibraryName + 3, 1, "\xFF"), hello::kLibraryName + 3,
       "expected valid UTF-8 in LibraryName"},
      {"invalid UTF-8 in the class name",
       Splice(HelloContainer(), hello::kClassName + 1, 1, "\x80"), hello::kClassName + 1,
       "expected valid UTF-8 in class name"},
      {"missing MessageEnd", HelloContainer().substr(0, hello::kMessageEnd), hello::kMessageEnd,
       "expected MessageEnd (11), found the end of the file"},
      {"second value instead of MessageEnd",
       Splice(HelloContainer(), hello::kMessageEnd, 1, "\x06"), hello::kMessageEnd,
       "expected MessageEnd (11), found BinaryObjectString (6)"},
  };
}

// The instantiated cases run in a suite called Containers/NrbfMalformed. The plain tests below,
// which use the bare name, therefore form a suite of their own and do not clash with this fixture
// class.
class NrbfMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(NrbfMalformed, IsRefusedAtTheOffendingByte) {
  const MalformedCase& c = GetParam();
  try {
    const std::string payload = ReadPayload(AsBytes(c.container), "qmbBroken.data");
    // Reached only if the read succeeds. FAIL records the failure and returns, so the handler
    // below is not involved. An exception of another type is not caught here and fails the test as
    // well.
    FAIL() << "read " << payload.size() << " bytes of payload";
  } catch (const DataError& error) {
    EXPECT_EQ(error.source(), "qmbBroken.data");
    // The offset is optional, so an error that carries none fails this comparison too.
    EXPECT_EQ(error.offset(), c.offset) << error.what();
    // Only a part of the detail is compared, which lets a case pin the wording that matters to it
    // and leave out the rest.
    EXPECT_NE(error.detail().find(c.fragment), std::string::npos) << error.what();
  }
}

// Test names may hold only letters, digits and underscores, so every other character becomes an
// underscore: "root id 0" turns into root_id_0. The results must stay unique, so two case names
// may not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Containers, NrbfMalformed, ::testing::ValuesIn(MalformedCases()),
                         [](const auto& param_info) {
                           std::string name;
                           for (const char c : param_info.param.name) {
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char can hold.
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

TEST(NrbfMalformed, EveryTruncationIsADataErrorAtOrBeforeTheCut) {
  const std::string container = HelloContainer();
  // Stops one short of the full size, since the complete container of 76 bytes is valid. Length 0
  // is the empty file.
  for (std::size_t length = 0; length < container.size(); ++length) {
    SCOPED_TRACE(length);
    // A copy of exactly `length` bytes, so a read past the cut is caught by the sanitizers.
    const std::vector<std::byte> cut(
        AsBytes(container).begin(),
        AsBytes(container).begin() + static_cast<std::ptrdiff_t>(length));
    try {
      ReadPayload(cut, "cut.data");
      // Records the failure without leaving the loop, so the remaining lengths are still tried.
      ADD_FAILURE() << "a truncated container was read";
    } catch (const DataError& error) {
      // Must be an ASSERT, because the next line dereferences the optional.
      ASSERT_TRUE(error.offset().has_value());
      // The error may lie before the cut. With 72 bytes, the text of data1 is incomplete and the
      // error points at its length prefix, at 69. With 75 bytes, MessageEnd is missing and the
      // error is at the cut itself.
      EXPECT_LE(*error.offset(), length) << error.what();
    }
  }
}

TEST(NrbfMalformed, OversizeFileIsRefusedBeforeReading) {
  std::string container = HelloContainer();
  container.resize(kMaxContainerBytes + 1);  // a valid container followed by padding
  try {
    ReadPayload(AsBytes(container), "huge.data");
    FAIL() << "an oversize file was read";
  } catch (const DataError& error) {
    // The reported offset is the limit itself, the index of the first byte that is too many.
    EXPECT_EQ(error.offset(), kMaxContainerBytes);
    EXPECT_NE(error.detail().find("at most 67108864 bytes, found 67108865"), std::string::npos)
        << error.what();
  }
  // Drops one padding byte to land exactly on the limit, which is still allowed. The payload reads
  // normally because bytes after MessageEnd are ignored, so the refusal above can only come from
  // the size.
  container.resize(kMaxContainerBytes);
  EXPECT_EQ(ReadPayload(AsBytes(container), "just-fits.data"), "hello");
}

TEST(NrbfMalformed, MessageNamesFileOffsetAndExpectation) {
  try {
    // The container is a temporary that lives until the end of this statement, long enough for the
    // span made from it.
    ReadPayload(AsBytes(WithInt32(hello::kMinorVersion, 1)), "qmbLevel_7.data");
    FAIL();
  } catch (const DataError& error) {
    // Compares the whole message, unlike the table above: source name, byte offset, then the
    // detail.
    EXPECT_STREQ(error.what(), "qmbLevel_7.data: at byte 13: expected MinorVersion 0, found 1");
  }
}

}  // namespace
}  // namespace sf::nrbf
