// sweetfall-gallery: draws every screen of the game (app/showcase) to PNG files without a window,
// for a designer to look through: OUT/<shot>.png, and with --colour-blind also
// OUT/<shot>.deuteranopia.png and OUT/<shot>.protanopia.png. A shot that could not be made is
// reported on stderr and makes the exit status 1.

#include <SDL.h>
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <optional>

#include "app/common/data_root.h"
#include "app/gallery/colour_blindness.h"
#include "app/showcase/showcase.h"
#include "engine/core/log.h"
#include "engine/render/node_renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/text_renderer.h"
#include "engine/render/window.h"

namespace {

namespace fs = std::filesystem;
using sweetfall::app::ColourBlindness;

int Run(const std::optional<fs::path>& data, const fs::path& out, bool colourBlind) {
  const fs::path dataRoot = sweetfall::app::ResolveDataRoot(data);
  fs::create_directories(out);
  // Drawn in memory: SDL's dummy video driver with the software renderer needs no display.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  sf::WindowOptions options;
  options.hidden = true;
  options.resizable = false;
  options.renderDriver = "software";
  sf::Window window(options);
  sf::Log log;
  sf::StderrLogSink logToStderr;
  log.AddSink(logToStderr);
  sf::SpriteAtlas atlas(window.renderer(), dataRoot / "art", log);
  sf::TextRenderer text(window.renderer(), sf::TextRenderer::kDefaultFont, log);
  sf::NodeRenderer renderer(window, atlas, text);

  int failed = 0;
  int written = 0;
  const sweetfall::app::Showcase showcase({dataRoot, atlas.pixelsPerCell()});
  showcase.Run([&](const sweetfall::app::Shot& shot) {
    if (!shot.error.empty()) {
      fmt::print(stderr, "sweetfall-gallery: {}: {}\n", shot.name, shot.error);
      ++failed;
      return;
    }
    window.BeginFrame();
    for (const sweetfall::app::ShotLayer& layer : shot.layers) {
      renderer.Draw(*layer.root, layer.camera, layer.unitsPerSpritePixel);
    }
    renderer.EndFrame();
    const sf::PixelImage picture = window.ReadPixels();
    picture.SavePng(out / (shot.name + ".png"));
    ++written;
    if (!colourBlind) return;
    for (const ColourBlindness kind :
         {ColourBlindness::Deuteranopia, ColourBlindness::Protanopia}) {
      SimulateColourBlindness(picture, kind)
          .SavePng(out / fmt::format("{}.{}.png", shot.name, NameOf(kind)));
    }
  });
  fmt::print("{} pictures of the game in {}\n", written, out.string());
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("Draws every screen and panel of Sweetfall to PNG files");
  std::optional<fs::path> data;
  fs::path out;
  bool colourBlind = false;
  cli.add_option("--data", data, "The data folder (default: the one beside the binary)");
  cli.add_option("out", out, "The folder for the pictures")->required();
  cli.add_flag("--colour-blind", colourBlind,
               "Also draw each picture as seen with deuteranopia and with protanopia");
  CLI11_PARSE(cli, argc, argv);
  try {
    return Run(data, out, colourBlind);
  } catch (const std::exception& error) {
    fmt::print(stderr, "sweetfall-gallery: {}\n", error.what());
    return 1;
  }
}
