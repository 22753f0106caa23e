#pragma once
// A level the player entered that cannot be set up (its file is missing, malformed or refused by
// the level check) is the game's fault, not the player's: the error goes to the log, the life
// taken to enter it is given back, and a notice on screen says so. The caller then shows the map.

namespace sf {
class DataError;
}  // namespace sf

namespace sweetfall {

class App;

void LevelStartFailed(App& app, int level, const sf::DataError& error);

}  // namespace sweetfall
