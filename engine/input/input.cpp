/*
 * Clears one frame's input; the view and a quit request carry over.
 */
#include "engine/input/input.h"

namespace sf {

void Input::BeginFrame() {
  touches_.clear();
  typing_.clear();
  wheel_ = 0.0f;
  backPressed_ = false;
  focus_ = Focus::Unchanged;
}

}  // namespace sf
