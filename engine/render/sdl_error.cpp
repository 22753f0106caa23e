/*
 * Builds, without throwing it, an exception from the caller's words and SDL's latest error.
 */
#include "engine/render/sdl_error.h"

#include <SDL.h>

#include <string>

namespace sf {

PlatformError SdlError(std::string_view attempt) {
  return PlatformError(std::string(attempt) + ": " + SDL_GetError());
}

}  // namespace sf
