// The strict reader: walks the one record shape described in nrbf.h and refuses everything
// else at the first byte that does not fit.

#include <algorithm>
#include <cstdint>
#include <vector>

#include <fmt/core.h>

#include "engine/core/data_error.h"
#include "engine/nrbf/byte_cursor.h"
#include "engine/nrbf/format.h"
#include "engine/nrbf/nrbf.h"

namespace sf::nrbf {
namespace {

// The second test needs at least 15 characters, 13 for the class name plus a dot and one character
// of namespace. "A.MyData+DTData" passes, since index 15 - 13 - 1 = 1 holds the dot.
// ".MyData+DTData" (14) is refused, and so is "XMyData+DTData", which only ends with the right
// name.
bool IsRootClassName(std::string_view name) {
  if (name == kClassName) return true;
  // "<Ns>.MyData+DTData" with a non-empty namespace.
  return name.size() > kClassName.size() + 1 && name.ends_with(kClassName) &&
         name[name.size() - kClassName.size() - 1] == '.';
}

// Walks the records once, front to back, with one cursor that every method advances. Each method
// starts where the previous one stopped, so their order is the file format itself. root_id_ and
// library_ids_ carry what early records declared to the checks on later ones. An instance is good
// for a single Read.
class StreamReader {
 public:
  StreamReader(std::span<const std::byte> bytes, std::string_view source) : in_(bytes, source) {}

  std::string Read() {
    ReadHeader();
    ReadLibrariesAndClass();
    // The payload is held back until MessageEnd has been seen, so a stream cut off after the
    // string throws instead of returning text.
    std::string payload = ReadValue();
    ReadMessageEnd();
    return payload;
  }

 private:
  // Reads a record type byte; at the end of the file the error says what was expected instead.
  std::uint8_t ReadRecordType(std::string_view expected) {
    // Checked here so that a truncated file is reported with the record that should have come
    // next; ReadByte knows only the field name it is given.
    if (in_.AtEnd()) {
      in_.Fail(in_.offset(), fmt::format("expected {}, found the end of the file", expected));
    }
    return in_.ReadByte("record type");
  }

  [[noreturn]] void FailRecordType(std::size_t at, std::string_view expected,
                                   std::uint8_t found) const {
    in_.Fail(at, fmt::format("expected {}, found {}", expected, DescribeRecordType(found)));
  }

  void ReadHeader() {
    constexpr std::string_view kExpected = "SerializedStreamHeader (0)";
    const std::uint8_t type = ReadRecordType(kExpected);
    // The type byte is the first byte of the stream, hence the fixed offset 0.
    if (type != ToByte(RecordType::SerializedStreamHeader)) FailRecordType(0, kExpected, type);

    // Throughout the reader the offset is saved before a field is read, because the cursor has
    // already moved on when the value is judged. With a 1-byte type and 4-byte integers, a wrong
    // MajorVersion is reported at byte 9 and a wrong MinorVersion at byte 13.
    std::size_t at = in_.offset();
    root_id_ = in_.ReadInt32("RootId");
    if (root_id_ <= 0) {
      in_.Fail(at, fmt::format("expected a positive RootId, found {}", root_id_));
    }
    // The value is dropped, but the read must stay: it moves the cursor on to MajorVersion and
    // fails if the bytes run out.
    in_.ReadInt32("HeaderId");
    at = in_.offset();
    if (const std::int32_t major = in_.ReadInt32("MajorVersion"); major != kMajorVersion) {
      in_.Fail(at, fmt::format("expected MajorVersion {}, found {}", kMajorVersion, major));
    }
    at = in_.offset();
    if (const std::int32_t minor = in_.ReadInt32("MinorVersion"); minor != kMinorVersion) {
      in_.Fail(at, fmt::format("expected MinorVersion {}, found {}", kMinorVersion, minor));
    }
  }

  // Loops over library records until the class record ends the run. The loop itself does not
  // insist on a library: a class with none before it is refused in ReadClass, when its LibraryId
  // matches nothing in library_ids_.
  void ReadLibrariesAndClass() {
    constexpr std::string_view kExpected = "BinaryLibrary (12) or ClassWithMembersAndTypes (5)";
    for (;;) {
      const std::size_t at = in_.offset();
      const std::uint8_t type = ReadRecordType(kExpected);
      if (type == ToByte(RecordType::BinaryLibrary)) {
        ReadLibrary(at);
      } else if (type == ToByte(RecordType::ClassWithMembersAndTypes)) {
        ReadClass();
        return;
      } else {
        FailRecordType(at, kExpected, type);
      }
    }
  }

  void ReadLibrary(std::size_t record_at) {
    // Tested before anything of the record is read, so the 17th library is refused at its type
    // byte and library_ids_ never grows past kMaxLibraries.
    if (library_ids_.size() == kMaxLibraries) {
      in_.Fail(record_at,
               fmt::format("expected at most {} BinaryLibrary records, found more", kMaxLibraries));
    }
    const std::size_t at = in_.offset();
    const std::int32_t id = in_.ReadInt32("LibraryId");
    if (id <= 0) in_.Fail(at, fmt::format("expected a positive LibraryId, found {}", id));
    if (IsKnownLibrary(id)) {
      in_.Fail(at, fmt::format("expected a LibraryId not used before, found {} again", id));
    }
    library_ids_.push_back(id);
    // Read for its checks and to step over it; the name itself is discarded.
    in_.ReadString("LibraryName");
  }

  bool IsKnownLibrary(std::int32_t id) const {
    return std::ranges::find(library_ids_, id) != library_ids_.end();
  }

  // The fields must be read in exactly this order, since nothing in the record labels them.
  // ReadHeader has to have set root_id_, and the libraries have to be collected, before this runs.
  void ReadClass() {
    std::size_t at = in_.offset();
    if (const std::int32_t id = in_.ReadInt32("ObjectId of the class"); id != root_id_) {
      in_.Fail(at, fmt::format("expected the class's ObjectId to equal RootId {}, found {}",
                               root_id_, id));
    }
    at = in_.offset();
    if (const std::string name = in_.ReadString("class name"); !IsRootClassName(name)) {
      in_.Fail(at, fmt::format("expected class name \"{}\" (optionally \"<Namespace>.{}\"), "
                               "found {}",
                               kClassName, kClassName, QuoteForMessage(name)));
    }
    at = in_.offset();
    // With exactly one member, the name, the type byte and later the value each occur once, so
    // none of them needs a loop.
    if (const std::int32_t count = in_.ReadInt32("MemberCount"); count != 1) {
      in_.Fail(at, fmt::format("expected MemberCount 1, found {}", count));
    }
    at = in_.offset();
    if (const std::string member = in_.ReadString("member name"); member != kMemberName) {
      in_.Fail(at, fmt::format("expected member name \"{}\", found {}", kMemberName,
                               QuoteForMessage(member)));
    }
    at = in_.offset();
    if (const std::uint8_t type = in_.ReadByte("member type"); type != kBinaryTypeString) {
      in_.Fail(at,
               fmt::format("expected member type String ({}), found {}", kBinaryTypeString, type));
    }
    at = in_.offset();
    if (const std::int32_t library = in_.ReadInt32("LibraryId of the class");
        !IsKnownLibrary(library)) {
      in_.Fail(at, fmt::format("expected the LibraryId of a BinaryLibrary read before, found {}",
                               library));
    }
  }

  // Null and reference records are known record types that could stand where a value belongs, so
  // they get messages of their own before the general mismatch. On return the cursor stands just
  // behind the string, where ReadMessageEnd expects its type byte.
  std::string ReadValue() {
    constexpr std::string_view kExpected = "BinaryObjectString (6) holding data1";
    const std::size_t record_at = in_.offset();
    const std::uint8_t type = ReadRecordType(kExpected);
    if (type == ToByte(RecordType::ObjectNull)) {
      in_.Fail(record_at, fmt::format("expected {}, found ObjectNull (10): a null data1 is "
                                      "not accepted",
                                      kExpected));
    }
    if (type == ToByte(RecordType::MemberReference)) {
      in_.Fail(record_at, fmt::format("expected {}, found MemberReference (9): data1 must be "
                                      "written in place",
                                      kExpected));
    }
    if (type != ToByte(RecordType::BinaryObjectString)) {
      FailRecordType(record_at, kExpected, type);
    }
    const std::size_t at = in_.offset();
    const std::int32_t id = in_.ReadInt32("ObjectId of the string");
    if (id <= 0) in_.Fail(at, fmt::format("expected a positive ObjectId, found {}", id));
    // Compared with the class's id only, the one other object in this stream.
    if (id == root_id_) {
      in_.Fail(at, fmt::format("expected an ObjectId not used before, found {} (the class's)", id));
    }
    return in_.ReadString("data1");
  }

  void ReadMessageEnd() {
    constexpr std::string_view kExpected = "MessageEnd (11)";
    const std::size_t at = in_.offset();
    const std::uint8_t type = ReadRecordType(kExpected);
    if (type != ToByte(RecordType::MessageEnd)) FailRecordType(at, kExpected, type);
  }

  ByteCursor in_;
  std::int32_t root_id_ = 0;
  std::vector<std::int32_t> library_ids_;
};

}  // namespace

std::string ReadPayload(std::span<const std::byte> bytes, std::string_view source) {
  if (bytes.size() > kMaxContainerBytes) {
    // The reported offset is the limit itself, the position of the first byte too many. The check
    // comes before the StreamReader is built, so an oversized input is not parsed at all.
    throw DataError(std::string(source),
                    fmt::format("expected a file of at most {} bytes, found {} bytes",
                                kMaxContainerBytes, bytes.size()),
                    kMaxContainerBytes);
  }
  return StreamReader(bytes, source).Read();
}

}  // namespace sf::nrbf
