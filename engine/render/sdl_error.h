#pragma once
// Shared by the SDL code of this folder: a PlatformError that carries SDL's own explanation.

#include <string_view>

#include "engine/render/platform_error.h"

namespace sf {

// A PlatformError reading "<attempt>: <SDL_GetError()>".
PlatformError SdlError(std::string_view attempt);

}  // namespace sf
