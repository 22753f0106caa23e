#pragma once
// Registers every panel of the game with the window manager: the level's end and the map side.
// The window, the gallery and the layout checks all register through here, so a panel added to
// either list is opened by each of them.

namespace sweetfall {
class MyUiManager;
}  // namespace sweetfall

namespace sweetfall::app {

void RegisterGamePanels(MyUiManager& ui);

}  // namespace sweetfall::app
