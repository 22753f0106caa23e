/*
 * Builds a reward box's window as a node tree and moves between its views by switching those nodes
 * on and off. A tap on the open button or a watched advert starts RevealIE as a scheduler task; it
 * draws, shows and grants the rewards, then either offers the claim button or closes.
 * isOpenRewardIng marks that task as running and holds off Close and further openings. Subclasses
 * choose the view, draw the rewards and reset the counter.
 */
#include "game/meta/box_panel_base.h"

#include <algorithm>
#include <string>

#include "engine/core/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "game/meta/level_scene_ui.h"
#include "game/meta/play_panel.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"
#include "game/shell/top_ui_panel.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kRibbonAt{0.0f, 255.0f};
constexpr sf::Vec2 kBoxAt{0.0f, 70.0f};
constexpr float kBoxScale = 1.1f;
constexpr sf::Vec2 kProgressAt{0.0f, -110.0f};
constexpr float kBarScale = 0.8f;
constexpr sf::Vec2 kButtonAt{0.0f, -200.0f};
constexpr sf::Vec2 kButtonSize{256.0f, 112.0f};
constexpr sf::Vec2 kCloseAt{262.0f, 240.0f};
constexpr sf::Vec2 kCloseSize{110.0f, 110.0f};
constexpr float kPossY = -80.0f;
constexpr float kPossStep = 170.0f;
constexpr float kRevealScale = 0.6f;
constexpr float kSettledScale = 0.59f;
// Shakes of the box as it opens, degrees and seconds a swing.
constexpr float kOpenShakeDegrees = 10.0f;
constexpr double kOpenShakeSeconds = 0.1;

}  // namespace

BoxPanelBase::BoxPanelBase(App& app, std::string_view title, std::string_view boxSprite,
                           std::string_view placement, AdvertRoute route)
    : MyUIBase(app), title_(title), boxSprite_(boxSprite), placement_(placement), route_(route) {}

void BoxPanelBase::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_medium");
  sf::Node& ribbon = AddPicture(body, "Title", "panel_ribbon", kRibbonAt);
  AddLabel(ribbon, "TitleText", title_, {0.0f, 6.0f}, 50);
  sf::Node& box = AddPicture(body, "Box", boxSprite_, kBoxAt, kBoxScale);
  box_ = box.Ref();
  boxFx_ = AddPicture(box, "BoxFx", "map_highlight", {}).Ref();
  boxFx_->SetSiblingIndex(0);

  sf::Node& progress = body.CreateChild("Progress");
  progress.SetPosition({kProgressAt.x, kProgressAt.y, 0.0f});
  progress_ = progress.Ref();
  sf::Node& fill = AddPicture(progress, "Fill", "loading_bar_back", {}, kBarScale);
  bar_ = AddPicture(fill, "Bar", "loading_bar_fill", {}).Ref();
  progressText_ = AddLabel(progress, "ProgressText", {}, {0.0f, -60.0f}, 30, kBodyTextColour).Ref();

  sf::Node& open = body.CreateChild("Open");
  open_ = open.Ref();
  openBt_ = AddButton(
                open, "OpenBt", "button_wide_green", kButtonAt, kButtonSize,
                [this] { ClickOpenBox(); }, "Open")
                .Ref();
  claimBt_ = AddButton(
                 body, "ClaimBt", "button_wide_green", kButtonAt, kButtonSize,
                 [this] { ClickClaim(); }, "Claim")
                 .Ref();
  sf::Node& freeAds = AddButton(
      body, "FreeAdsBt", "button_wide_blue", kButtonAt, kButtonSize,
      [this] { ClickOpenBox_Free(); }, "Again");
  AddPicture(freeAds, "Advert", "icon_advert", {-82.0f, 0.0f});
  freeAdsBt_ = freeAds.Ref();
  closeBt_ =
      AddButton(body, "CloseBt", "button_close", kCloseAt, kCloseSize, [this] { Close(); }).Ref();
  sf::Node& places = body.CreateChild("Poss");
  for (std::size_t i = 0; i < poss.size(); ++i) {
    poss[i] = places.CreateChild("Pos_" + std::to_string(i)).Ref();
    // The index becomes a float before 1 is taken off, since an unsigned 0 - 1 would wrap. The
    // places get x = -170, 0 and 170.
    poss[i]->SetPosition({(static_cast<float>(i) - 1.0f) * kPossStep, kPossY, 0.0f});
  }
  rewards_ = body.CreateChild("Rewards").Ref();
}

void BoxPanelBase::Show(const UiArgs& args) {
  if (!isOpenIng) {
    openCount = 0;
    ClearRewards();
    freeAdsBt_->SetActive(false);
    claimBt_->SetActive(false);
    closeBt_->SetActive(true);
    boxFx_->SetActive(false);
    progress_->SetActive(true);
    open_->SetActive(false);
    advert_ = app().pay().adverts().Register(route_, [this](std::string_view) { FreeReward(); });
  }
  if (TopUIPanel* bar = TopUIPanel::instance(manager())) bar->ClearTop_defsortingOrder();
  MyUIBase::Show(args);
  ShowProgress();
}

void BoxPanelBase::Hide() {
  reveal_.Stop();
  // A stopped task never reaches its own line that clears the flag; left set, it would keep Close
  // and the open button blocked at the next showing.
  isOpenRewardIng = false;
  advert_ = {};
  MyUIBase::Hide();
}

void BoxPanelBase::ShowFill(int count, int target, std::string text) {
  progress_->SetActive(true);
  open_->SetActive(false);
  // A count of 5 with a target of 20 gives 0.25, and a count past the target stays at 1. A target
  // of 0 or less counts as full, which avoids a division by zero.
  const float share =
      target > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(target), 0.0f, 1.0f)
                 : 1.0f;
  bar_->SetScale({share, 1.0f, 1.0f});
  SetLabelText(progressText_, std::move(text));
}

void BoxPanelBase::ShowOpenView() {
  progress_->SetActive(false);
  open_->SetActive(true);
  openBt_->SetActive(true);
  claimBt_->SetActive(false);
  freeAdsBt_->SetActive(false);
  closeBt_->SetActive(false);
  boxFx_->SetActive(false);
}

void BoxPanelBase::ClickOpenBox() {
  app().audio().Bt();
  if (isOpenRewardIng) return;
  openBt_->SetActive(false);
  claimBt_->SetActive(false);
  freeAdsBt_->SetActive(false);
  app().audio().PlayME("ui_unlocking");
  reveal_ = manager().scheduler().Start(RevealIE(false).Named("BoxPanelBase::RevealIE"));
  // Done here and not in RevealIE, because the advert's opening runs that task too.
  ResetCounter();
}

// By the constants, the rewards appear about 0.8, 1.5 and 2.2 seconds after the start, the grant
// follows the third at once, and the last wait ends at about 3.7. The advert's opening passes
// closeAfter as true, so it ends in Close without another claim.
sf::Task BoxPanelBase::RevealIE(bool closeAfter) {
  isOpenRewardIng = true;
  ClearRewards();
  const std::array<BoxReward, 3> drawn = DrawRewards();
  sf::Scheduler& waits = manager().scheduler();
  sf::TweenRunner& tweens = manager().tweens();
  co_await waits.Seconds(kFirstRevealSeconds);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    box_->SetRotation(-kOpenShakeDegrees);
    // Four swings of 0.1 seconds end well within the 0.7 second wait. An even number of yoyo
    // swings finishes back at -10 degrees, hence the reset to 0. The callback holds its own
    // reference and tests it, as the node may be gone by then.
    tweens.Rotate(box_, kOpenShakeDegrees, kOpenShakeSeconds)
        .SetLoops(4, sf::LoopType::Yoyo)
        .OnComplete([box = box_] {
          if (box) box->SetRotation(0.0f);
        });
    co_await waits.Seconds(kRevealEverySeconds);
    ShowReward(i, drawn[i]);
  }
  RewardControl list;
  for (const BoxReward& reward : drawn) list.Add(reward.reward, reward.number);
  app().pay().Reward(list, false);
  boxFx_->SetActive(true);
  co_await waits.Seconds(kSettleSeconds);
  // Has to be cleared before Close below, which returns at once while it is set.
  isOpenRewardIng = false;
  // openCount is still 0 in the first opening, because it is raised after this test.
  const bool offerClaim = openCount == 0 && !closeAfter && app().pay().PD_CanShowVideoAd();
  ++openCount;
  if (offerClaim) {
    claimBt_->SetActive(true);
  } else {
    Close();
  }
}

void BoxPanelBase::ShowReward(std::size_t index, const BoxReward& reward) {
  app().audio().PlayME("ui_sign7");
  // Box, Poss and Rewards hang under the same body, so their local positions are comparable: a
  // reward starts at (0, 220), 150 above the box, and glides down to its place at y = -80.
  const sf::Vec3 from = box_->position();
  sf::Node& shown = rewards_->CreateChild("Reward_" + std::to_string(index));
  shown.SetPosition({from.x, from.y + kRiseAbove, 0.0f});
  shown.SetScale({kRevealScale, kRevealScale, 1.0f});
  AddPicture(shown, "Icon", "reward_" + std::to_string(reward.reward), {});
  AddLabel(shown, "Count", "x" + std::to_string(reward.number), {0.0f, -85.0f}, 56,
           kBodyTextColour);
  AddLabel(shown, "Name", reward.name, {0.0f, 85.0f}, 46, kBodyTextColour);
  sf::TweenRunner& tweens = manager().tweens();
  tweens.Move(shown.Ref(), poss[index]->position(), kSettleSeconds);
  tweens.Scale(shown.Ref(), kSettledScale, kSettleSeconds);
}

void BoxPanelBase::ClearRewards() { rewards_->DestroyChildren(); }

// RevealIE has already granted the rewards, so this just clears them from view and puts the advert
// button in place of the claim button.
void BoxPanelBase::ClickClaim() {
  app().audio().Bt();
  claimBt_->SetActive(false);
  freeAdsBt_->SetActive(true);
  closeBt_->SetActive(true);
  box_->SetScale({kBoxScale, kBoxScale, 1.0f});
  manager().tweens().Scale(box_, 0.0f, kClaimShrinkSeconds).OnComplete([box = box_] {
    if (box) box->SetScale({kBoxScale, kBoxScale, 1.0f});
  });
  ClearRewards();
  boxFx_->SetActive(false);
}

void BoxPanelBase::ClickOpenBox_Free() {
  app().audio().Bt();
  // Nothing is granted here: the receiver registered in Show calls FreeReward.
  app().pay().ShowVideoAd(placement_);
}

void BoxPanelBase::FreeReward() {
  // A call that comes when the panel is closed or still revealing is ignored.
  if (!isOpenIng || isOpenRewardIng) return;
  closeBt_->SetActive(false);
  freeAdsBt_->SetActive(false);
  app().audio().PlayME("ui_unlocking");
  reveal_ = manager().scheduler().Start(RevealIE(true).Named("BoxPanelBase::RevealIE"));
}

void BoxPanelBase::Close() {
  if (isOpenRewardIng) return;
  ClearRewards();
  MyUIBase::Close();
  RunState& state = app().state();
  if (TopUIPanel* bar = TopUIPanel::instance(manager())) bar->RefreshAnim(kCoinCountUpSeconds);
  if (LevelSceneUI* screen = state.levelSceneUI; screen != nullptr) screen->RefreshBox();
  // Has to run before the test below, since the star box sets isOpenPlayUI in it.
  AfterClose();
  if (state.isOpenPlayUI) {
    state.isOpenPlayUI = false;
    manager().OpenUI<PlayPanel>();
  }
}

}  // namespace sweetfall
