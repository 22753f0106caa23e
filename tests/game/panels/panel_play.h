#pragma once
// A level played with the game's own end-of-level panels, for the panel tests: a LevelPlay run
// (tests/game/play) whose attempts hand over to PanelEndOfLevelFlow, with the level panels
// registered and stand-ins for the panels other parts of the game provide ("PlayPanel",
// "BuyGoldPanel", and "StarBoxPanel" on request) that write down what they were opened with.
//
//   PanelPlay run;
//   run.AtLevel(5, 5);
//   run.StartAttempt();
//   run.Win(2);                       // the goal met with no move left; the win panel opens
//   run.Tap("qmbWinPanel", "Rect/Bt");
//
// Taps go to the window manager's buttons at the node's place in content pixels. Frames step
// the game scene while one runs (which steps the run frame too), the run frame alone otherwise.

#include <string>
#include <string_view>
#include <vector>

#include "game/play/panels/panel_end_of_level_flow.h"
#include "tests/game/play/level_play.h"

namespace sweetfall {
class MyUIBase;
class UserData;
}  // namespace sweetfall

namespace sweetfall::testing {

class PanelPlay {
 public:
  // `level` is played as every level number the test uses.
  explicit PanelPlay(const LevelSource& level, std::uint64_t seed = 1);
  PanelPlay();  // SwapLevel() with 20 moves

  LevelPlay& play() { return play_; }
  App& app() { return play_.app().app(); }
  UserData& user();
  DataManager& data();
  PanelEndOfLevelFlow& flow() { return flow_; }

  // A stand-in for panel `name` (writes "name(args[0])" to opened()).
  void RegisterStub(std::string_view name);
  // "PlayPanel(13)", "BuyGoldPanel()", ... in opening order.
  const std::vector<std::string>& opened() const { return opened_; }

  // The profile stands at level `level` (the one to play next) with `passLevel` reached; the
  // level file is written as that number.
  void AtLevel(int level, int passLevel);
  // Every in-level booster has been announced already.
  void BoostersAnnounced();

  // A new game scene of the level, handing over to the panels.
  void StartAttempt();
  // Opens play, then meets the goal with no move left and `stars` earned; returns once the win
  // panel is shown.
  void Win(int stars);
  // Opens play with one move left, makes it, and returns once the extra-moves offer is shown.
  void RunOutOfMoves();

  void Step(int frames = 1);
  bool StepUntil(const std::function<bool()>& done, double maxSeconds = 30.0);
  void StepSeconds(double seconds);

  // The panel `name`, or null.
  MyUIBase* Panel(std::string_view name);
  bool Shown(std::string_view name);
  // The node at `path` below panel `name`; fails the test when there is none.
  sf::Node& NodeOf(std::string_view name, std::string_view path);
  // A finger down and up on the node at `path` below panel `name`.
  void Tap(std::string_view name, std::string_view path);
  // Whether that node is active with all its ancestors.
  bool Visible(std::string_view name, std::string_view path);
  // The text of the label at `path`.
  std::string Text(std::string_view name, std::string_view path);

 private:
  LevelSource level_;
  LevelPlay play_;
  PanelEndOfLevelFlow flow_;
  std::vector<std::string> opened_;
};

}  // namespace sweetfall::testing
