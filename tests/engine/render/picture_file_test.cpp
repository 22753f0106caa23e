#include "engine/render/picture_file.h"

#include <gtest/gtest.h>

#include "tests/engine/render/render_fixture.h"
#include "tests/support/temp_folder.h"

namespace sf::testing {
namespace {

// Whether a picture is opaque decides whether it may be drawn without blending, so one pixel
// short of full alpha anywhere must count; the placeholder of an unreadable file is opaque.
TEST(PictureFileTest, APictureIsOpaqueOnlyWhenEveryPixelHasFullAlpha) {
  TempFolder folder;
  WriteSprite(folder.path() / "solid.png", 16, 16, kRed, kBlue, 8);
  WriteSprite(folder.path() / "last_column.png", 16, 16, kRed, Color{0, 0, 255, 254}, 15);
  WriteSprite(folder.path() / "clear.png", 16, 16, Color{0, 0, 0, 0}, kRed, 4);
  struct Case {
    const char* file;
    bool opaque;
  };
  for (const Case& c : {Case{"solid.png", true}, Case{"last_column.png", false},
                        Case{"clear.png", false}, Case{"no_such_file.png", true}}) {
    SCOPED_TRACE(c.file);
    const LoadedPicture loaded = LoadPicture(folder.path() / c.file, {16, 16});
    ASSERT_NE(loaded.surface, nullptr);
    EXPECT_EQ(loaded.opaque, c.opaque);
  }
}

}  // namespace
}  // namespace sf::testing
