#pragma once
// Drawing orders of the board's layers (larger draws on top; pieces draw at -10 and above) and
// the pictures of the board that are not chosen by a number (MyResources has those).

#include <string_view>

namespace sweetfall::board_look {

inline constexpr int kFloorOrder = -60;
inline constexpr int kGoalLineOrder = -59;  // just in front of the floor
inline constexpr int kEdgeOrder = -55;
inline constexpr int kCollectOrder = -40;
inline constexpr int kDownOrder = -30;
inline constexpr int kPortalOrder = 5;  // over the edges of the pieces, under the blockers
inline constexpr int kTopOrder = 10;
inline constexpr int kCurtainOrder = 12;
inline constexpr int kEffectOrder = 30;

inline constexpr std::string_view kPortalEntrance = "portal_entry";
inline constexpr std::string_view kPortalExit = "portal_exit";
inline constexpr std::string_view kPortalEffect = "fx_glow";

}  // namespace sweetfall::board_look
