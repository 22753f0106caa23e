// What the player is told when something goes wrong on the game's side: notices queue behind
// the one shown, and the profile's troubles are each told once.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/app.h"
#include "game/shell/my_ui_manager.h"
#include "game/shell/notice_panel.h"
#include "game/shell/profile_notices.h"
#include "tests/support/test_app.h"

namespace sweetfall {
namespace {

// Gives null both when the panel does not exist and when it exists but is not open, so tests can
// treat either as nothing shown. Call it again after a Close, since the answer may have changed.
const NoticePanel* ShownNotice(App& app) {
  const NoticePanel* panel = app.ui().GetUI<NoticePanel>();
  return panel != nullptr && panel->isOpenIng ? panel : nullptr;
}

TEST(NoticesTest, ADamagedProfileIsToldWithWhereItWasKeptAndSavingTroubleOnceBehindIt) {
  testing::TestApp run;
  App& app = run.app();
  // The notice splits this path in two: the file name stands on a line of its own and the folder
  // follows on another as "in /home/player/saves".
  ProfileNotices notices(app, std::filesystem::path("/home/player/saves/profile.db.damaged-7"));
  const NoticePanel* shown = ShownNotice(app);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->shown().title, "New profile");
  const std::vector<std::string>& lines = shown->shown().lines;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "profile.db.damaged-7"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "in /home/player/saves"), lines.end());

  // True stands for trouble with saving. It is passed twice while the first notice is still up,
  // and must queue only one notice behind it.
  notices.Update(false);
  notices.Update(true);
  notices.Update(true);
  // Closing brings the waiting notice up at once; no frame is stepped before the next check.
  app.ui().GetUI<NoticePanel>()->Close();
  shown = ShownNotice(app);
  ASSERT_NE(shown, nullptr) << "the saving notice waited for the first to close";
  EXPECT_EQ(shown->shown().title, "Not saved");
  app.ui().GetUI<NoticePanel>()->Close();
  for (int frame = 0; frame < 60; ++frame) app.StepRunFrame();  // the closing animation
  EXPECT_EQ(ShownNotice(app), nullptr) << "told once";
}

// Neither trouble is present here: no path to a damaged profile, and an update that passes false.
// Nothing may open.
TEST(NoticesTest, ASoundProfileIsNotMentioned) {
  testing::TestApp run;
  ProfileNotices notices(run.app(), std::nullopt);
  notices.Update(false);
  EXPECT_EQ(ShownNotice(run.app()), nullptr);
}

}  // namespace
}  // namespace sweetfall
