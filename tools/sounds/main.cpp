// sweetfall-sounds TABLE OUT_DIR: makes every clip the audio table TABLE names and writes it as
// OUT_DIR/<clip name>.wav.

#include <fmt/format.h>

#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/sounds/generator.h"

namespace {

// Binary mode hands the bytes on unchanged where text mode would translate line ends. An empty
// file gives an empty string.
std::string ReadText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Exits with 2 for a wrong argument count, 1 when a step throws a std::exception, whose message
// goes to stderr, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: sweetfall-sounds TABLE OUT_DIR\n");
    return 2;
  }
  try {
    namespace sounds = sweetfall::sounds;
    const std::string table = argv[1];
    // The table is read before any synthesis, so an unreadable one ends the run before a clip is
    // made.
    const auto clips = sounds::ReadClipNames(ReadText(table), table);
    const auto written = sounds::WriteClips(sounds::AllRecipes(), clips, argv[2], table);
    double seconds = 0.0;
    for (const auto& clip : written) seconds += clip.seconds;
    fmt::print("sweetfall-sounds: {} clips, {:.1f} s of sound, in {}\n", written.size(), seconds,
               argv[2]);
  } catch (const std::exception& e) {
    fmt::print(stderr, "sweetfall-sounds: {}\n", e.what());
    return 1;
  }
  return 0;
}
