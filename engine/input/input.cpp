/*
 * Resets touches and the back key, keeping the view as it is.
 */
#include "engine/input/input.h"

namespace sf {

void Input::BeginFrame() {
  touches_.clear();
  backPressed_ = false;
}

}  // namespace sf
