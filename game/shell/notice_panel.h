#pragma once
// A short message to the player that something went wrong on the game's side (a level that
// cannot be played, progress that cannot be saved): a title, a few lines of text and an "OK"
// button that closes it. The window manager registers it itself, so every scene can tell the
// player. Notices asked for while one is shown wait their turn and follow when it closes.
//
// Nodes under the body: "Title/TitleText", "Line_0".."Line_<n>", "OkBt".
//
// Lifetime: a panel of the window manager (layer _nor). Main thread only.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/my_ui_base.h"

namespace sweetfall {

struct Notice {
  std::string title;
  std::vector<std::string> lines;
};

class NoticePanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "NoticePanel";

  explicit NoticePanel(App& app);

  // `args`: the title, then the lines (texts). Shows them now, or after the notices already
  // waiting when one is shown.
  void Show(const UiArgs& args) override;
  void Close() override;

  const Notice& shown() const { return shown_; }

 protected:
  void Build() override;

 private:
  void Fill();

  Notice shown_;
  std::deque<Notice> waiting_;
  sf::NodeRef title_;
  sf::NodeRef lines_;
};

// Opens the notice panel with `notice` (see Show).
void ShowNotice(App& app, Notice notice);

}  // namespace sweetfall
