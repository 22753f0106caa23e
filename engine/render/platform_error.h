#pragma once
// The error of a platform service that cannot be had: no display to open a window on, a
// renderer or font that cannot be created. The message says what was attempted and what the
// platform answered; the game prints it and exits instead of running without a screen.

#include <stdexcept>
#include <string>

namespace sf {

class PlatformError : public std::runtime_error {
 public:
  explicit PlatformError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace sf
