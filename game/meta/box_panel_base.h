#pragma once
// What the three reward-box panels share (box_panels.h has the star, key and level boxes): the
// progress view of a box that is not full, the open view of a full one, the opening that draws
// and reveals three rewards (box_rewards.h) and grants them, the claim offered after a first
// opening when an advert can be shown, and the advert's second opening.
//
// One showing: progress view, or open view -> reveal -> (claim -> advert -> second reveal) ->
// closed. While rewards are being revealed the panel cannot close. Closing counts the map's top
// bar up to the new balance over one second and refreshes the map's boxes; when the map asked
// for it (RunState::isOpenPlayUI) the level-start panel opens, and so does the star box's
// closing in the game scene (it was opened from the win panel), for the next level.
//
// Nodes under the body: "Title" ("TitleText"), "Box" (the box picture, with its glow "BoxFx"),
// "Progress" ("Fill" with its "Bar", "ProgressText"), "Open" ("OpenBt"), "ClaimBt", "FreeAdsBt",
// "CloseBt", "Poss" ("Pos_0".."Pos_2"), and a revealed reward as "Reward_<i>" under "Rewards"
// with its "Icon", "Count" and "Name".
//
// Lifetime: a panel of the window manager (layer _nor); its tasks run on the manager's
// scheduler and stop when it hides. Main thread only.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/node_ref.h"
#include "game/meta/box_rewards.h"
#include "game/profile/bridge_ad_routes.h"
#include "game/shell/my_ui_base.h"

namespace sweetfall {

class BoxPanelBase : public MyUIBase {
 public:
  static constexpr double kFirstRevealSeconds = 0.1;
  static constexpr double kRevealEverySeconds = 0.7;
  static constexpr double kSettleSeconds = 1.5;
  static constexpr float kRiseAbove = 150.0f;
  static constexpr double kClaimShrinkSeconds = 0.3;
  static constexpr double kCoinCountUpSeconds = 1.0;

  void Show(const UiArgs& args) override;
  void Hide() override;
  void Close() override;

  void ClickOpenBox();
  void ClickClaim();
  // The button sound and the rewarded advert of this box.
  void ClickOpenBox_Free();
  // The advert was watched: three more rewards, the counter untouched, then the panel closes.
  void FreeReward();

  int openCount = 0;
  bool isOpenRewardIng = false;

 protected:
  BoxPanelBase(App& app, std::string_view title, std::string_view boxSprite,
               std::string_view placement, AdvertRoute route);
  void Build() override;

  // The subclass's progress or open view, once the base view is set up.
  virtual void ShowProgress() = 0;
  // The box's three rewards from its table.
  virtual std::array<BoxReward, 3> DrawRewards() = 0;
  // Empties the box after an opening.
  virtual void ResetCounter() = 0;
  // What follows the closing besides the map's refresh; nothing by default.
  virtual void AfterClose() {}

  void ShowOpenView();
  // The progress view: the fill and its text.
  void ShowFill(int count, int target, std::string text);

 private:
  sf::Task RevealIE(bool closeAfter);
  void ShowReward(std::size_t index, const BoxReward& reward);
  void ClearRewards();

  std::string title_, boxSprite_, placement_;
  AdvertRoute route_;
  AdvertReceivers::Registration advert_;
  sf::TaskHandle reveal_;
  sf::NodeRef box_, boxFx_, progress_, bar_, progressText_, open_, openBt_, claimBt_, freeAdsBt_,
      closeBt_, rewards_;
  std::array<sf::NodeRef, 3> poss;
};

}  // namespace sweetfall
