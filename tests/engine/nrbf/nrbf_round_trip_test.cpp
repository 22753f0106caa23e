/*
 * Checks that WritePayload and ReadPayload agree with each other and with a container written out
 * by hand. The fixed container pins the layout byte for byte, and payloads of chosen lengths then
 * go through the writer and back, with the encoded length prefix checked on the way. Further tests
 * cover valid containers that the writer itself would not produce and input that the writer must
 * refuse.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/nrbf/nrbf.h"
#include "tests/engine/nrbf/container_bytes.h"

namespace sf::nrbf {
namespace {

using namespace std::string_literals;
using testing::AsBytes;
using testing::HelloContainer;
using testing::Splice;
namespace hello = testing::hello;

TEST(NrbfFormat, HelloContainerReadsAndWritesByteForByte) {
  const std::string container = HelloContainer();
  // An ASSERT, since the offsets used to patch this container mean nothing if its size is off.
  ASSERT_EQ(container.size(), hello::kSize);
  EXPECT_EQ(ReadPayload(AsBytes(container), "hello.data"), "hello");
  EXPECT_EQ(WritePayload("hello", "DataLib"), container);
}

TEST(NrbfFormat, DefaultWriterDiffersOnlyInTheLibraryName) {
  const std::string library =
      std::string(1, static_cast<char>(kLibraryName.size())) + std::string(kLibraryName);
  // The 8 bytes removed are the old length prefix and the seven letters of "DataLib".
  const std::string expected = Splice(HelloContainer(), hello::kLibraryName, 8, library);
  EXPECT_EQ(WritePayload("hello"), expected);
}

struct RoundTripCase {
  const char* name;
  std::string payload;
  // Seven bits per byte, lowest first, with the high bit set while more bytes follow. So 127 fits
  // in 7F, 128 needs 80 01 and 16384 needs 80 80 01. The count is of bytes: the multi-byte payload
  // has 10 characters but the prefix 0F, or 15.
  std::string length_prefix;  // as the writer must encode the payload's length
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class NrbfRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(NrbfRoundTrip, WrittenPayloadReadsBackUnchanged) {
  const RoundTripCase& c = GetParam();
  const std::string container = WritePayload(c.payload);
  EXPECT_EQ(ReadPayload(AsBytes(container), "round-trip.data"), c.payload);

  // The string record ends the container just before MessageEnd: prefix, payload, 0x0B.
  const std::size_t prefix_at = container.size() - 1 - c.payload.size() - c.length_prefix.size();
  // Reading back alone would not notice a wrong but readable encoding, so the prefix is compared
  // directly.
  EXPECT_EQ(container.substr(prefix_at, c.length_prefix.size()), c.length_prefix);
  EXPECT_EQ(container.back(), '\x0B');
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, NrbfRoundTrip,
    ::testing::Values(
        RoundTripCase{"Empty", "", std::string(1, '\0')},
        RoundTripCase{"Ascii", "Key|Name|Value\nrow|a|b", "\x16"},
        RoundTripCase{"CarriageReturnsKept", "a|b\r\nc|d\r\n", "\x0A"},
        RoundTripCase{"MultiByteUtf8", "h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9F\x8D\xAC", "\x0F"},
        RoundTripCase{"Length127", std::string(127, 'a'), "\x7F"},
        RoundTripCase{"Length128", std::string(128, 'b'), "\x80\x01"},
        RoundTripCase{"Length16383", std::string(16383, 'c'), "\xFF\x7F"},
        RoundTripCase{"Length16384", std::string(16384, 'd'), std::string("\x80\x80\x01")}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(NrbfFormat, AcceptsVariantsARealWriterMayProduce) {
  const struct {
    const char* name;
    std::string container;
  } variants[] = {
      {"namespaced class name",
       Splice(HelloContainer(), hello::kClassName, 14, "\x10Ns.MyData+DTData")},
      {"deeper namespace",
       Splice(HelloContainer(), hello::kClassName, 14, "\x17Game.Data.MyData+DTData")},
      {"ids other than 1, 2, 3",
       [] {
         std::string c = HelloContainer();
         // Sets only the lowest byte of each id, as the other three are already zero. The root id
         // and the class id must change together, and so must both library ids, or the reader
         // refuses the container.
         c[hello::kRootId] = c[hello::kClassId] = '\x2A';
         c[hello::kLibraryId] = c[hello::kClassLibraryId] = '\x07';
         c[hello::kStringId] = '\x09';
         return c;
       }()},
      {"string id equal to the library id (separate id spaces)",
       Splice(HelloContainer(), hello::kStringId, 1, "\x02")},
      {"two libraries, the class naming the second",
       Splice(Splice(HelloContainer(), hello::kClassRecord, 0,
                     std::string("\x0C\x05\x00\x00\x00\x03Lib", 9)),
              hello::kClassLibraryId + 9, 1, "\x05")},
      {"trailing bytes after MessageEnd", HelloContainer() + "\x00\xFF garbage"s},
      {"HeaderId not -1", Splice(HelloContainer(), 5, 4, std::string(4, '\0'))},
  };
  for (const auto& variant : variants) {
    SCOPED_TRACE(variant.name);
    // Variants that insert bytes patch later fields at shifted offsets: the second library adds 9
    // bytes, so the class's LibraryId is found at 69.
    EXPECT_EQ(ReadPayload(AsBytes(variant.container), "variant.data"), "hello");
  }
}

TEST(NrbfFormat, WriterRefusesWhatCouldNotBeReadBack) {
  EXPECT_THROW(WritePayload("caf\xC3"), std::invalid_argument);
  EXPECT_THROW(WritePayload("ok", "lib\xED\xA0\x80"), std::invalid_argument);
  // The payload alone is under the limit, but the 10 bytes left over cannot hold the records
  // around it; the header by itself takes 17.
  EXPECT_THROW(WritePayload(std::string(kMaxContainerBytes - 10, 'x')), std::length_error);
}

}  // namespace
}  // namespace sf::nrbf
