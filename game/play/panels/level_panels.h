#pragma once
// The panel templates of a level's end, registered with the window manager once per run: the
// win panel (qmbWinPanel), the booster-unlock announcement (UnlockPanel), the extra-moves offer
// (LoseBuyStepPanel), the lose panel (LosePanel) and the quit-level panel (ExitPanel) on the
// `_nor` layer, and the reward display (RewardManager) on `_Multiple`, above them.

namespace sweetfall {

class MyUiManager;

void RegisterLevelPanels(MyUiManager& ui);

}  // namespace sweetfall
