#pragma once
// Registers the map side's panels with the window manager, all on the layer _nor: the level
// start, the shops and offers, the boxes, the sign-in, settings, rating and the quit question.
// Call once per run, before the first of them is opened.

namespace sweetfall {

class MyUiManager;

void RegisterMetaPanels(MyUiManager& ui);

}  // namespace sweetfall
