/*
 * Turns a failed level load into an error log entry, a notice and, when a life was spent on
 * entering, a refund of that life.
 */
#include "game/meta/level_start_failure.h"

#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "game/profile/user_data.h"
#include "game/shell/app.h"
#include "game/shell/notice_panel.h"

namespace sweetfall {

void LevelStartFailed(App& app, int level, const sf::DataError& error) {
  app.log().Error(fmt::format("level {} cannot be played: {}", level, error.what()));
  std::vector<std::string> lines{fmt::format("Level {} could not be loaded.", level)};
  PlayRunState& play = app.state().play;
  // The flag is cleared along with the refund, so a second failure reported for the same entry
  // gives nothing back, and the notice mentions a life only when one was returned.
  if (play.lifeTakenAtStart) {
    play.lifeTakenAtStart = false;
    app.user().AddLoveCount(1);
    app.log().Debug(fmt::format("level {}: the life taken to enter it is given back", level));
    lines.emplace_back("Your life has been given back.");
  }
  ShowNotice(app, {.title = "Sorry", .lines = std::move(lines)});
}

}  // namespace sweetfall
