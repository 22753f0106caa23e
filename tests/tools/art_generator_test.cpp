// Runs the sprite generator into a temporary folder and checks what the game relies on: every
// listed sprite is a readable PNG of its listed size that shows something, every picture the
// content tables name exists, every animation key the board shows resolves to a picture,
// collectible pictures cover their blocks, the border pieces meet without seams, the interface
// pictures have the sizes the panels are laid out for, stretched pictures survive stretching
// and the map's background stacks without a seam.

#include <cairo.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/data_game_collect.h"
#include "game/data/data_game_down.h"
#include "game/data/data_game_obj.h"
#include "game/data/data_game_top.h"
#include "game/data/data_spine.h"
#include "game/data/table_text.h"
#include "tools/art/aliases.h"
#include "tools/art/catalogue.h"
#include "tools/art/generator.h"
#include "tools/art/logo.h"

namespace sweetfall::art {
namespace {

namespace fs = std::filesystem;

class Png {
 public:
  explicit Png(const fs::path& file)
      : surface_(cairo_image_surface_create_from_png(file.c_str())) {}
  ~Png() { cairo_surface_destroy(surface_); }
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;

  bool ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface_); }
  int height() const { return cairo_image_surface_get_height(surface_); }
  // Premultiplied ARGB.
  std::uint32_t Pixel(int x, int y) const {
    const unsigned char* row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    return pixel;
  }
  int Alpha(int x, int y) const { return static_cast<int>(Pixel(x, y) >> 24); }

 private:
  cairo_surface_t* surface_;
};

int ChannelGap(std::uint32_t a, std::uint32_t b) {
  int gap = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    gap = std::max(gap, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                 static_cast<int>((b >> shift) & 0xFF)));
  }
  return gap;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Calls `row` with the pieces of every row of content table `name`.
template <class Column, class Row>
void ForEachRow(std::string_view name, std::size_t columns, Row row) {
  const fs::path file =
      fs::path(SWEETFALL_SOURCE_DIR) / "content" / "tables" / (std::string(name) + ".txt");
  ASSERT_TRUE(fs::exists(file)) << file;
  const std::string text = ReadFile(file);
  TableTextReader reader(text, columns, name);
  while (reader.Next()) {
    const auto pieces = reader.pieces();
    row([&](Column column) { return std::string(pieces[static_cast<std::size_t>(column)]); });
  }
}

class ArtGeneratorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() / ("sweetfall-art-test-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    for (const SpriteInfo& info : WriteSprites(AllSprites(), AllAliases(), dir_))
      sizes_[info.name] = info;
  }
  static void TearDownTestSuite() {
    fs::remove_all(dir_);
    ReleaseFontCaches();
  }

  static fs::path dir_;
  static std::map<std::string, SpriteInfo> sizes_;
};

fs::path ArtGeneratorTest::dir_;
std::map<std::string, SpriteInfo> ArtGeneratorTest::sizes_;

TEST_F(ArtGeneratorTest, ManifestListsEveryPngWithItsSize) {
  const auto manifest = nlohmann::json::parse(ReadFile(dir_ / kManifestName));
  EXPECT_EQ(manifest.at("pixels_per_cell"), kCellPixels);
  std::set<std::string> listed;
  for (const auto& entry : manifest.at("sprites")) {
    const std::string name = entry.at("name");
    SCOPED_TRACE(name);
    EXPECT_TRUE(listed.insert(name).second) << "listed twice";
    const Png png(dir_ / (name + ".png"));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), entry.at("width"));
    EXPECT_EQ(png.height(), entry.at("height"));
    int opaque = 0;
    for (int y = 0; y < png.height(); ++y) {
      for (int x = 0; x < png.width(); ++x) opaque += png.Alpha(x, y) > 128 ? 1 : 0;
    }
    EXPECT_GT(opaque, png.width() * png.height() / 50) << "draws almost nothing";
  }
  EXPECT_EQ(listed.size(), sizes_.size());
}

TEST_F(ArtGeneratorTest, EveryPictureTheTablesNameExists) {
  std::set<std::string> missing;
  const auto need = [&](const std::string& name) {
    if (!name.empty() && !sizes_.contains(name)) missing.insert(name);
  };
  ForEachRow<DataGameObjType>("DataGameObj", DataGameObjTraits::kColumns.size(), [&](auto column) {
    need(column(DataGameObjType::s_ResName));
    need(column(DataGameObjType::s_ResName2));
  });
  ForEachRow<DataGameTopType>("DataGameTop", DataGameTopTraits::kColumns.size(),
                              [&](auto column) { need(column(DataGameTopType::s_ResName)); });
  ForEachRow<DataGameDownType>("DataGameDown", DataGameDownTraits::kColumns.size(),
                               [&](auto column) { need(column(DataGameDownType::s_ResName)); });
  EXPECT_TRUE(missing.empty()) << "no picture for: " << ::testing::PrintToString(missing);
}

// Named animations are shown by "<data>/<animation>" keys, and a few pictures are asked for by
// names of their own; the manifest's aliases must lead each of them to a sprite.
TEST_F(ArtGeneratorTest, EveryKeyTheBoardShowsResolvesToASprite) {
  const auto manifest = nlohmann::json::parse(ReadFile(dir_ / kManifestName));
  const auto& aliases = manifest.at("aliases");
  std::set<std::string> unresolved;
  const auto need = [&](const std::string& key) {
    if (sizes_.contains(key)) return;
    if (!aliases.contains(key) || !sizes_.contains(aliases.at(key).get<std::string>())) {
      unresolved.insert(key);
    }
  };
  ForEachRow<DataGameTopType>("DataGameTop", DataGameTopTraits::kColumns.size(), [&](auto column) {
    const std::string anim = column(DataGameTopType::s_Anim);
    if (anim.empty()) return;
    need(anim + "/animation");
    // A layered blocker "B<n>" shows the crack into its layer, "b<n + 1>".
    const std::string key = column(DataGameTopType::key);
    if (key.size() > 1 && key[0] == 'B')
      need(anim + "/b" + std::to_string(std::stoi(key.substr(1)) + 1));
  });
  ForEachRow<DataSpineType>("DataSpine", DataSpineTraits::kColumns.size(), [&](auto column) {
    const std::string key = column(DataSpineType::Key);
    if (key == "vqwin02" || key == "MagicBall") {
      need(column(DataSpineType::SpineAnimName) + "/" + column(DataSpineType::Anim));
    }
  });
  for (int count = 1; count <= 3; ++count) {
    need("magic_ball/st" + std::to_string(count));
    need("magic_ball/up" + std::to_string(count));
  }
  for (int cells = 1; cells <= kMaxCurtainCells; ++cells) {
    const std::string length = (cells < 10 ? "0" : "") + std::to_string(cells);
    need("Fx_ChuangLian/" + length);
    need("Fx_ChuangLian/" + length + "_static");
    const std::string curtain = aliases.value("Fx_ChuangLian/" + length + "_static", "");
    if (sizes_.contains(curtain)) {
      SCOPED_TRACE(curtain);
      // Centred on the head, hanging `cells` cells down.
      EXPECT_EQ(sizes_[curtain].height, (2 * cells - 1) * kCellPixels);
      const Png png(dir_ / (curtain + ".png"));
      if (cells > 1) {
        EXPECT_EQ(png.Alpha(kCellPixels / 2, (cells - 1) * kCellPixels - kCellPixels / 8), 0)
            << "above the head";
      }
      EXPECT_GT(png.Alpha(kCellPixels / 2, png.height() - 1), 128) << "at the foot";
    }
  }
  for (const char* key : {"h_Wave", "props_lock", "props_add"}) need(key);
  EXPECT_TRUE(unresolved.empty()) << "no picture for: " << ::testing::PrintToString(unresolved);
}

TEST(ArtAliasesTest, ABrokenAliasIsRefusedBeforeAnythingIsDrawn) {
  const SpriteList sprites = {CellSprite("a", [](cairo_t*, Box) {})};
  const AliasList cases[] = {
      {{"b", "missing"}},
      {{"a", "a"}},
      {{"b", "a"}, {"b", "a"}},
  };
  const fs::path dir =
      fs::temp_directory_path() / ("sweetfall-alias-test-" + std::to_string(::getpid()));
  for (const AliasList& aliases : cases) {
    SCOPED_TRACE(aliases.front().key + " -> " + aliases.front().sprite);
    EXPECT_THROW(WriteSprites(sprites, aliases, dir), std::logic_error);
    EXPECT_FALSE(fs::exists(dir));
  }
}

TEST_F(ArtGeneratorTest, CollectiblePictureCoversItsBlock) {
  ForEachRow<DataGameCollectType>(
      "DataGameCollect", DataGameCollectTraits::kColumns.size(), [&](auto column) {
        const int cells = std::stoi(column(DataGameCollectType::i_Num));
        const bool upright = column(DataGameCollectType::i_Direction) == "1";
        // Blocks as the board lays them out: columns x rows.
        std::pair<int, int> block{1, 1};
        if (cells == 2) block = upright ? std::pair{1, 2} : std::pair{2, 1};
        if (cells == 4) block = {2, 2};
        if (cells == 6) block = upright ? std::pair{2, 3} : std::pair{3, 2};
        if (cells == 9) block = {3, 3};
        const std::string name = "collect_" + column(DataGameCollectType::type);
        SCOPED_TRACE(column(DataGameCollectType::key) + " -> " + name);
        ASSERT_TRUE(sizes_.contains(name));
        EXPECT_EQ(sizes_[name].width, block.first * kCellPixels);
        EXPECT_EQ(sizes_[name].height, block.second * kCellPixels);
      });
}

// A corner piece carries the frame half a cell along both of its edges; where it ends, the
// straight piece of that edge starts and must continue it pixel for pixel.
TEST_F(ArtGeneratorTest, BorderCornersContinueIntoStraightPieces) {
  struct Join {
    const char* corner;  // edge type of the corner piece
    int lineDirection;   // direction of the straight piece in the corner's Left form
    // In the Left form: the corner pixel at step k across the band, and the line pixel there.
    int cornerX, cornerY, cornerStepX, cornerStepY;
    int lineX, lineY, lineStepX, lineStepY;
  };
  constexpr int kC = kCellPixels / 2;  // corner point inside a corner piece
  constexpr int kL = kCellPixels / 4;  // edge line inside a straight piece
  const std::vector<Join> joins = {
      // Outside corner (floor to the lower right): the top edge runs right, the left edge down.
      {"outside", 1, 2 * kC - 1, kC, 0, 1, kL, kL, 0, 1},
      {"outside", 0, kC, 2 * kC - 1, 1, 0, kL, kL, 1, 0},
      // Interior corner (empty cell to the upper left): its edges run left and up.
      {"interior", 1, 0, kC, 0, 1, kL, kL, 0, 1},
      {"interior", 0, kC, 0, 1, 0, kL, kL, 1, 0},
  };
  // Direction d is the Left form turned d quarters clockwise: (x, y) -> (n - 1 - y, x).
  const auto turn = [](int n, int quarters, int& x, int& y) {
    for (int i = 0; i < quarters; ++i) {
      const int oldX = x;
      x = n - 1 - y;
      y = oldX;
    }
  };
  for (const Join& join : joins) {
    for (int direction = 0; direction < 4; ++direction) {
      const std::string cornerName =
          std::string("edge_") + join.corner + "_" + std::to_string(direction);
      const std::string lineName =
          "edge_line_" + std::to_string((join.lineDirection + direction) % 4);
      SCOPED_TRACE(cornerName + " into " + lineName);
      const Png corner(dir_ / (cornerName + ".png"));
      const Png line(dir_ / (lineName + ".png"));
      ASSERT_TRUE(corner.ok() && line.ok());
      int worst = 0;
      for (int k = -kL + 2; k < kL - 2; ++k) {
        int cx = join.cornerX + k * join.cornerStepX;
        int cy = join.cornerY + k * join.cornerStepY;
        int lx = join.lineX + k * join.lineStepX;
        int ly = join.lineY + k * join.lineStepY;
        turn(corner.width(), direction, cx, cy);
        turn(line.width(), direction, lx, ly);
        worst = std::max(worst, ChannelGap(corner.Pixel(cx, cy), line.Pixel(lx, ly)));
      }
      EXPECT_LE(worst, 3);
    }
  }
}

// Panels and scenes are laid out around these pictures at their picture size.
TEST_F(ArtGeneratorTest, InterfacePicturesHaveTheSizesTheShellLaysOut) {
  std::vector<std::tuple<std::string, int, int>> expected = {
      {"panel_large", 600, 800},
      {"panel_medium", 600, 560},
      {"panel_small", 560, 400},
      {"panel_ribbon", 520, 120},
      {"ui_dim", 16, 16},
      {"button_big_green", 340, 120},
      {"button_big_orange", 340, 120},
      {"button_big_blue", 340, 120},
      {"button_close", 128, 128},
      {"star_mark_empty", 160, 160},
      {"star_mark_full", 160, 160},
      {"coin", 96, 96},
      {"icon_life", 96, 96},
      {"icon_advert", 64, 64},
      {"star_box", 200, 200},
      {"loading_bar_back", 520, 44},
      {"loading_bar_fill", 520, 44},
      {"home_bg", 720, 1280},
      {"logo", 600, 280},
      {"map_bg", 720, 1280},
      {"level_button_open", 140, 140},
      {"level_button_locked", 140, 140},
      {"level_button_current", 140, 140},
      {"toast_bg", 480, 90},
      {"advert_card", 600, 900},
      {"top_bar", 720, 120},
  };
  for (int i = 0; i < 3; ++i) expected.emplace_back("loading_bg_" + std::to_string(i), 720, 1280);
  for (const auto& [name, width, height] : expected) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(sizes_.contains(name));
    EXPECT_EQ(sizes_[name].width, width);
    EXPECT_EQ(sizes_[name].height, height);
  }
}

// The dimmer is tinted and stretched over the screen, the loading bar's fill is scaled across
// to the progress: neither may carry detail that stretching would distort.
TEST_F(ArtGeneratorTest, StretchedPicturesLookTheSameWhenStretched) {
  const Png dim(dir_ / "ui_dim.png");
  ASSERT_TRUE(dim.ok());
  for (int y = 0; y < dim.height(); ++y) {
    for (int x = 0; x < dim.width(); ++x) ASSERT_EQ(dim.Pixel(x, y), 0xFFFFFFFFu) << x << ", " << y;
  }
  const Png fill(dir_ / "loading_bar_fill.png");
  ASSERT_TRUE(fill.ok());
  const int middle = fill.width() / 2;
  int worst = 0;
  for (int x = fill.height(); x < fill.width() - fill.height(); ++x) {
    for (int y = 0; y < fill.height(); ++y)
      worst = std::max(worst, ChannelGap(fill.Pixel(x, y), fill.Pixel(middle, y)));
  }
  EXPECT_LE(worst, 1) << "the fill changes along its length";
}

// The map stacks its background up the whole scroll height: the bottom row must run on into
// the top row no more abruptly than any two neighbouring rows inside the picture do.
TEST_F(ArtGeneratorTest, MapBackgroundStacksWithoutASeam) {
  const Png map(dir_ / "map_bg.png");
  ASSERT_TRUE(map.ok());
  const auto change = [&](int upper, int lower) {
    long total = 0;
    for (int x = 0; x < map.width(); ++x)
      total += ChannelGap(map.Pixel(x, upper), map.Pixel(x, lower));
    return total;
  };
  long inside = 0;
  for (int y = 0; y + 1 < map.height(); ++y) inside = std::max(inside, change(y, y + 1));
  EXPECT_LE(change(map.height() - 1, 0), inside);
}

}  // namespace
}  // namespace sweetfall::art
