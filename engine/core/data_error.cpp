/*
 * Builds the what() text from source, optional byte offset and detail, and keeps the parts
 * separately.
 */
#include "engine/core/data_error.h"

#include <fmt/core.h>

namespace sf {
namespace {

std::string Describe(const std::string& source, const std::string& detail,
                     std::optional<std::size_t> offset) {
  if (offset) return fmt::format("{}: at byte {}: {}", source, *offset, detail);
  return fmt::format("{}: {}", source, detail);
}

}  // namespace

// The base class is initialised first, so Describe reads both strings before they are moved into
// the members.
DataError::DataError(std::string source, std::string detail, std::optional<std::size_t> offset)
    : std::runtime_error(Describe(source, detail, offset)),
      source_(std::move(source)),
      detail_(std::move(detail)),
      offset_(offset) {}

}  // namespace sf
