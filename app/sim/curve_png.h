#pragma once
// The balance curve as a picture: per level the target band (shaded), the strong bot's win rate
// (dots, red when outside the band) and the second bot's (grey), over levels [first, last].

#include <filesystem>
#include <vector>

#include "app/sim/balance_report.h"

namespace sweetfall::sim {

// Throws std::runtime_error when the file cannot be written.
void DrawCurvePng(const std::vector<Json>& levels, int first, int last,
                  const std::filesystem::path& file);

}  // namespace sweetfall::sim
