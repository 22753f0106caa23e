#pragma once
// Registers the map side's panels with the window manager: PlayPanel, BuyLovePanelUI,
// ExitGamePanel and BuyGoldPanel, all on the layer _nor. Call once per run, before the first of
// them is opened.

namespace sweetfall {

class MyUiManager;

void RegisterMetaPanels(MyUiManager& ui);

}  // namespace sweetfall
