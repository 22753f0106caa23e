// Drawing a full 9 x 9 board with the shipped art on SDL's dummy video driver and software
// renderer (no display needed): 81 floor tiles, 81 candies, the board's edge lines and the
// interface labels, presented each frame. A second case changes the score label every frame, so
// one string is rasterised per frame, as while the score counts up.
//
// Build the art first (target game_art). Run by hand: build/<dir>/bin/render_bench

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/render/node_renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/text_renderer.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"

namespace {

constexpr int kCells = 9;
// Gives the camera size in DrawFrame: 640 / 63 is about 10.16 world units, with one board cell to
// a unit.
constexpr float kPixelsPerCellOnScreen = 63.0f;
constexpr const char* kCandies[] = {"candy_red", "candy_green", "candy_blue", "candy_yellow",
                                    "candy_purple"};

class BoardScene {
 public:
  BoardScene() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    sf::WindowOptions options;
    options.hidden = true;
    options.renderDriver = "software";
    window_ = std::make_unique<sf::Window>(options);
    atlas_ = std::make_unique<sf::SpriteAtlas>(
        window_->renderer(), std::filesystem::path(SWEETFALL_DATA_DIR) / "art", log_);
    text_ = std::make_unique<sf::TextRenderer>(window_->renderer(), sf::TextRenderer::kDefaultFont,
                                               log_);
    renderer_ = std::make_unique<sf::NodeRenderer>(*window_, *atlas_, *text_);
    Build();
  }

  // One frame, as the window's loop draws it.
  void DrawFrame() {
    window_->BeginFrame();
    renderer_->Draw(root_, {{0.0f, 0.0f}, 640.0f / kPixelsPerCellOnScreen}, 1.0f / 128.0f);
    renderer_->EndFrame();
    window_->Present();
  }

  sf::Node& score() { return *score_; }

 private:
  // The key serves as both the node's name and its sprite, so nodes with the same picture share a
  // name.
  sf::Node& Add(const std::string& key, float x, float y, int order) {
    sf::Node& node = root_.CreateChild(key);
    node.SetSprite(key);
    node.SetPosition({x, y, 0.0f});
    node.SetSortingOrder(order);
    return node;
  }

  void Build() {
    // Centres the board on the origin: for nine cells this is -4, and cell centres run from -4 to
    // 4.
    const float first = -(kCells - 1) / 2.0f;
    for (int row = 0; row < kCells; ++row) {
      for (int column = 0; column < kCells; ++column) {
        const float x = first + static_cast<float>(column);
        const float y = first + static_cast<float>(row);
        // Floor and candy share a position and differ only in sorting order: -60 for the floor and
        // 0 for the candy, with edge lines at -50 and labels at 100.
        Add((row + column) % 2 == 0 ? "floor_light" : "floor_dark", x, y, -60);
        // The index moves by 3 along a row and by 2 (7 mod 5) from row to row, so direct
        // neighbours always differ and all five candies appear: row 0 starts 0, 3, 1, 4, 2.
        Add(kCandies[(row * 7 + column * 3) % 5], x, y, 0);
      }
    }
    for (int i = 0; i < kCells; ++i) {
      const float along = first + static_cast<float>(i);
      // The outer border of the first cells, -4 - 0.5 = -4.5; the opposite border is its negation,
      // 4.5.
      const float out = first - 0.5f;
      Add("edge_line_0", along, -out, -50);
      Add("edge_line_1", -out, along, -50);
      Add("edge_line_2", along, out, -50);
      Add("edge_line_3", out, along, -50);
    }
    // The return type is spelled out to keep the reference. A deduced one would be a Node by
    // value, while score_ must point at the node in the tree.
    const auto label = [this](const char* name, std::string text, float x, float y) -> sf::Node& {
      sf::Node& node = root_.CreateChild(name);
      node.SetLabel({std::move(text), 40, sf::Color{255, 255, 255, 255}});
      node.SetPosition({x, y, 0.0f});
      node.SetSortingOrder(100);
      return node;
    };
    label("level", "Lv.10", -4.0f, 9.0f);
    label("moves", "30", -4.0f, 7.5f);
    score_ = &label("score", "0", 0.0f, 9.0f);
  }

  // Declaration order matters: members are destroyed in reverse, so the node renderer goes before
  // the text renderer, atlas and window it was built on, and the log outlives them all.
  sf::Log log_;
  std::unique_ptr<sf::Window> window_;
  std::unique_ptr<sf::SpriteAtlas> atlas_;
  std::unique_ptr<sf::TextRenderer> text_;
  std::unique_ptr<sf::NodeRenderer> renderer_;
  sf::Node root_{"board"};
  sf::Node* score_ = nullptr;
};

// Called before a BoardScene is made, since its constructor opens the atlas in that folder.
// SkipWithError does not leave the benchmark function, so the caller must return on false.
bool ArtIsBuilt(benchmark::State& state) {
  if (std::filesystem::exists(std::filesystem::path(SWEETFALL_DATA_DIR) / "art" / "manifest.json"))
    return true;
  state.SkipWithError("no art in " SWEETFALL_DATA_DIR "/art: build the game_art target first");
  return false;
}

void BM_DrawBoard(benchmark::State& state) {
  if (!ArtIsBuilt(state)) return;
  BoardScene scene;
  scene.DrawFrame();  // the first frame rasterises the labels
  for (auto _ : state) scene.DrawFrame();
}
BENCHMARK(BM_DrawBoard)->Unit(benchmark::kMillisecond);

void BM_DrawBoardWhileTheScoreCounts(benchmark::State& state) {
  if (!ArtIsBuilt(state)) return;
  BoardScene scene;
  int score = 0;
  for (auto _ : state) {
    // The increment happens inside the call, so the first timed frame shows 10, not the 0 set by
    // Build.
    scene.score().SetLabel({std::to_string(score += 10), 40, sf::Color{255, 255, 255, 255}});
    scene.DrawFrame();
  }
}
BENCHMARK(BM_DrawBoardWhileTheScoreCounts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
