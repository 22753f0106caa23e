#pragma once
// Whole-file reads and writes for the data tool. Every failure throws an exception whose
// message starts with the file's name and says what went wrong.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace sweetfall::data_tool {

// All bytes of `path`. A file longer than `max_bytes` is refused (sf::DataError) without being
// read further, so no input can make the tool allocate more than that.
std::string ReadFileBytes(const std::filesystem::path& path, std::size_t max_bytes);

// Replaces `path` with `bytes`, creating missing parent folders. The bytes go to a temporary
// file beside `path` that is renamed over it only once complete, so a failed write leaves
// either the old file or none, never a partial one.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Writes `bytes` to standard output and flushes it.
void WriteToStdout(std::string_view bytes);

}  // namespace sweetfall::data_tool
