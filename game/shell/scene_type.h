#pragma once
// The two scenes the game moves between, and who loads them.

#include <string_view>

namespace sweetfall {

enum class SceneType {
  vqmap = 0,         // the level map
  norvikgamein = 1,  // the level being played
};

// The scene's name, as it is loaded by.
constexpr std::string_view SceneName(SceneType scene) {
  return scene == SceneType::vqmap ? "vqmap" : "norvikgamein";
}

// Loads a scene by its type. The window's scene director implements it: the old scene ends and
// the new one starts between two frames (never inside the frame that asks), so a scene may ask
// for its own replacement. Headless runs have none.
class SceneLoader {
 public:
  virtual void LoadScene(SceneType scene) = 0;

 protected:
  ~SceneLoader() = default;
};

}  // namespace sweetfall
