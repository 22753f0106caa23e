// sweetfall-art OUT_DIR: draws every sprite of the game into OUT_DIR as <name>.png and writes
// OUT_DIR/manifest.json (with the sprite aliases).

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <exception>

#include "tools/art/aliases.h"
#include "tools/art/catalogue.h"
#include "tools/art/generator.h"
#include "tools/art/logo.h"

int main(int argc, char** argv) {
  CLI::App app{"Draws Sweetfall's sprites as PNG files with a manifest."};
  std::string outDir;
  app.add_option("out_dir", outDir, "folder to write the sprites into")->required();
  CLI11_PARSE(app, argc, argv);
  try {
    const auto written = sweetfall::art::WriteSprites(sweetfall::art::AllSprites(),
                                                      sweetfall::art::AllAliases(), outDir);
    sweetfall::art::ReleaseFontCaches();
    fmt::print("sweetfall-art: {} sprites in {}\n", written.size(), outDir);
  } catch (const std::exception& e) {
    fmt::print(stderr, "sweetfall-art: {}\n", e.what());
    return 1;
  }
  return 0;
}
