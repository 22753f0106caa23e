/*
 * Reads a fixed 24-byte header, accepts it only if both the signature and the first chunk's type
 * match, then takes the two sizes behind them.
 */
#include "engine/render/png_size.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace sf {
namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, chunk length, "IHDR", width, height.
constexpr std::size_t kHeaderBytes = 24;

std::uint32_t BigEndian(const unsigned char* bytes) {
  // Each byte is widened before its shift, since a plain int would overflow for a top byte of 0x80
  // or more. Bytes 0, 0, 1, 44 give 256 + 44 = 300.
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

}  // namespace

std::optional<PictureSize> ReadPngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, kHeaderBytes> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (std::memcmp(header.data(), kSignature.data(), kSignature.size()) != 0 ||
      std::memcmp(header.data() + 12, "IHDR", 4) != 0) {
    return std::nullopt;
  }
  // Signature (8), chunk length (4) and type (4) put the width at byte 16 and the height at 20.
  const std::uint32_t width = BigEndian(header.data() + 16);
  const std::uint32_t height = BigEndian(header.data() + 20);
  // PNG allows up to 2^31 - 1; anything that large is no sprite, and int must hold it.
  constexpr std::uint32_t kLargest = 1u << 16;
  if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace sf
