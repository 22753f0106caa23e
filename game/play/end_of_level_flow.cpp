/*
 * Answers the extra-moves offer by declining it at once.
 */
#include "game/play/end_of_level_flow.h"

#include "game/play/game_ui.h"

namespace sweetfall {

void EndOfLevelFlow::ShowLoseBuyStepPanel(GameUI& ui) { ui.DeclineExtraMoves(); }

}  // namespace sweetfall
