#include "engine/render/sdl_error.h"

#include <string>

#include <SDL.h>

namespace sf {

PlatformError SdlError(std::string_view attempt) {
  return PlatformError(std::string(attempt) + ": " + SDL_GetError());
}

}  // namespace sf
