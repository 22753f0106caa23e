/*
 * Writes a real 32 x 8 PNG, checks the size read from its header, then checks that damaged copies
 * of its bytes and an absent file give no size.
 */
#include "engine/render/png_size.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/engine/render/render_fixture.h"
#include "tests/support/temp_folder.h"

namespace sf::testing {
namespace {

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PngSizeTest, TheHeaderGivesTheSizeAndAnythingElseGivesNothing) {
  TempFolder folder;
  const std::filesystem::path real = folder.path() / "bar.png";
  WriteSprite(real, 32, 8, kGreen, kGreen, 0);
  const std::string png = Bytes(real);
  std::string zeroWidth = png;
  // The width is the big-endian number in bytes 16 to 19, after the 8-byte signature and the
  // chunk's length and type; only it is zeroed here.
  zeroWidth.replace(16, 4, std::string(4, '\0'));

  EXPECT_EQ(ReadPngSize(real).value().width, 32);
  EXPECT_EQ(ReadPngSize(real).value().height, 8);
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The cut at 20 bytes falls after the width and before the height.
  for (const Case& c :
       {Case{"cut inside the header", png.substr(0, 20)},
        Case{"not a PNG", "BM" + std::string(40, 'x')}, Case{"no width", zeroWidth}}) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ReadPngSize(folder.Write("case.png", c.bytes)).has_value());
  }
  EXPECT_FALSE(ReadPngSize(folder.path() / "missing.png").has_value());
}

}  // namespace
}  // namespace sf::testing
