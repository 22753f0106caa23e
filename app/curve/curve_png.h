#pragma once
// The balance curve as a picture: per level the target band (shaded), the strong bot's win rate
// (dots, red when outside the band) and the second bot's (grey), over levels [first, last].

#include <filesystem>
#include <vector>

#include "app/sim/balance_report_file.h"

namespace sweetfall::curve {

using sim::Json;

// Throws std::runtime_error when the file cannot be written, and Json::exception when a level
// line lacks its band, win rates or bots.
void DrawCurvePng(const std::vector<Json>& levels, int first, int last,
                  const std::filesystem::path& file);

}  // namespace sweetfall::curve
