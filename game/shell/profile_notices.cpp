/*
 * Raises two notices about the profile: one from the constructor, one from the first failing
 * Update.
 */
#include "game/shell/profile_notices.h"

#include "game/shell/notice_panel.h"

namespace sweetfall {

ProfileNotices::ProfileNotices(App& app, const std::optional<std::filesystem::path>& damagedKeptAs)
    : app_(app) {
  if (!damagedKeptAs) return;
  // File name and folder go on separate lines: "saves/old.dat" reads "old.dat", then "in saves".
  ShowNotice(app_,
             {.title = "New profile",
              .lines = {"Your saved progress could not be", "read, so a new profile was started.",
                        "The old file was kept as", damagedKeptAs->filename().string(),
                        "in " + damagedKeptAs->parent_path().string()}});
}

void ProfileNotices::Update(bool savingFails) {
  // The flag is never cleared, so writes that recover and fail again raise no second notice.
  if (toldUnsaved_ || !savingFails) return;
  toldUnsaved_ = true;
  ShowNotice(app_, {.title = "Not saved",
                    .lines = {"Your progress cannot be saved", "right now (is the disk full?).",
                              "Play on: the game keeps", "trying to save it."}});
}

}  // namespace sweetfall
