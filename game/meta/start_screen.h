#pragma once
// The start screen shown when the app opens: the background, the logo and a big play button
// that decides where the run begins (home::click: the level on the first press of the day, the
// map on later ones). A tap while a transition is already running does nothing, so a quick
// second tap cannot send the player somewhere else.
//
// Nodes under root(): "Bg", "Logo", "PlayBt".
//
// Driving: see InterfaceScene. Lifetime: one per showing of the start screen; the App must
// outlive it. Main thread only.

#include "game/meta/interface_scene.h"
#include "game/shell/home.h"

namespace sweetfall {

class StartScreen : public InterfaceScene {
 public:
  explicit StartScreen(App& app);

  // Plays the map's music and lays the screen out. Call once, before the first frame.
  void Start();

  // The play button: the click sound, then home::click.
  void ClickPlay();

 private:
  home home_;
};

}  // namespace sweetfall
