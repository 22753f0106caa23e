#pragma once
// The pieces of a board as text, top row first, cells separated by spaces: the piece table key,
// a special after a "+" ("A+H", "B+X"), colour bombs by their key alone, "." for no piece. Tests
// compare boards in this form and sweetfall-sim prints it.

#include <string>
#include <vector>

namespace sweetfall {

class GameScene;

std::vector<std::string> BoardRows(GameScene& scene);

}  // namespace sweetfall
