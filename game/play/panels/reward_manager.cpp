/*
 * Plays a reward plan as a set of timed tasks over one panel: coins fly to the top bar, item slots
 * pop up and the mask fades. Play restarts the panel, starts a task per step and closes the panel
 * when the last step ends. The tasks share start_ as their time zero, so the plan's times are
 * offsets from it. RewardShowPresenter opens the panel and supplies the balance from before the
 * grant, which it samples every frame.
 */
#include "game/play/panels/reward_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "game/play/boosters.h"
#include "game/scene/game_scene.h"
#include "game/shell/app.h"
#include "game/shell/top_ui_panel.h"
#include "game/ui/sprite_naming.h"

namespace sweetfall {
namespace {

constexpr float kCoinScale = 0.6f;
// Flying coins are drawn over the top bar, even while it is up over a shop.
constexpr int kFlyingCoinOrder = TopUIPanel::kAboveOrder + 1;
constexpr int kSlotsPerRow = 5;
constexpr float kSlotStepX = 130.0f;
constexpr float kSlotStepY = 160.0f;
constexpr float kSlotScale = 1.2f;

double Seconds(sf::Ticks ticks) { return sf::TicksToSeconds(ticks); }

// Slot `index` of `count` shown slots: rows of five, centred.
sf::Vec2 SlotAt(int index, int count) {
  // With 7 slots there are 2 rows. Slots 0 to 4 run from x -260 to 260 at y 80; slots 5 and 6 are
  // centred as a pair at x -65 and 65, y -80.
  const int row = index / kSlotsPerRow;
  // The last row may hold fewer than five, and its own length is what centres it.
  const int inRow = std::min(kSlotsPerRow, count - row * kSlotsPerRow);
  const float x =
      (static_cast<float>(index % kSlotsPerRow) - static_cast<float>(inRow - 1) / 2.0f) *
      kSlotStepX;
  const int rows = (count + kSlotsPerRow - 1) / kSlotsPerRow;
  const float y = (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * kSlotStepY;
  return {x, y};
}

}  // namespace

RewardManager::RewardManager(App& app)
    : MyUIBase(app), resources_(BuildSpriteLists(app.tables())) {}

// The tasks use this object's members, so none may resume after it is destroyed.
RewardManager::~RewardManager() { StopTasks(); }

void RewardManager::Build() {
  mask = AddDim().Ref();
  sf::Node& body = AddBody();
  for (int i = 0; i < kRewardItemSlotCount; ++i) {
    sf::Node& item = AddPicture(body, "Item_" + std::to_string(i), "panel_frame", {}, kSlotScale);
    rewardItems[i].node = item.Ref();
    // Picture and count stay empty here; ShowSlot fills them when the slot's turn comes.
    rewardItems[i].image = AddPicture(item, "Image", {}, {}).Ref();
    rewardItems[i].countText = AddLabel(item, "CountText", {}, {30.0f, -40.0f}, 32).Ref();
  }
  coins = body.CreateChild("Coins").Ref();
  sf::Node& icon = AddPicture(body, "CoinTemplate", "coin", {}, kCoinScale);
  icon.SetActive(false);
  coinTemplate = icon.Ref();
}

void RewardManager::Des() {
  StopTasks();
  MyUIBase::Des();
}

void RewardManager::Restart() {
  // The old tasks stop before their coins are destroyed and the clock is reset; otherwise steps of
  // an earlier plan would go on against the new start_, and its HideAt could close the new show
  // early.
  StopTasks();
  coins->DestroyChildren();
  start_ = manager().scheduler().Now();
  mask->SetActive(false);
  for (const RewardItem& item : rewardItems) item.node->SetActive(false);
  MyUIBase::Show({});
}

void RewardManager::Play(const RewardShowPlan& plan, int coinsBefore) {
  Restart();
  sf::Ticks end = 0;
  if (plan.coins) {
    // The bar shows the balance before the grant until the coins have landed.
    if (TopUIPanel* bar = TopUIPanel::instance(manager())) bar->HoldCoins(coinsBefore);
    for (const CoinIconFlight& flight : plan.coins->icons) {
      Start(FlyCoin(flight));
      // The end is the latest finish of any step, not a sum, because the steps overlap.
      end = std::max(end, flight.arriveAt);
    }
    Start(CountCoinsAt(plan.coins->countUpAt, kCoinCountUpTicks));
    end = std::max(end, plan.coins->countUpAt + kCoinCountUpTicks);
  }
  // The panel has a fixed number of slot nodes, so rewards beyond kRewardItemSlotCount are not
  // displayed.
  const int count = std::min(static_cast<int>(plan.slots.size()), kRewardItemSlotCount);
  for (int i = 0; i < count; ++i) {
    // Shown slots start in their hidden pose and pop up in turn.
    sf::Node& item = *rewardItems[i].node;
    item.SetActive(true);
    const sf::Vec2 at = SlotAt(i, count);
    item.SetPosition({at.x, at.y, 0.0f});
    item.SetScale({0.0f, 0.0f, 1.0f});
    Start(ShowSlot(i, plan.slots[i]));
    end = std::max(end, plan.slots[i].showAt + sf::SecondsToTicks(kItemShowSeconds));
  }
  if (plan.mask) {
    Start(FadeMask(plan.maskFadeOutAt));
    end = std::max(end, plan.maskFadeOutAt + kMaskFadeOutTicks);
  }
  // An empty plan leaves the end at 0, so the panel closes without a wait.
  Start(HideAt(end));
}

// --- Timed steps ---

sf::Task RewardManager::WaitUntil(sf::Ticks at) {
  sf::Scheduler& scheduler = manager().scheduler();
  // Waiting for the remainder keeps successive waits from drifting: for a step at 30 with 12 ticks
  // gone, 18 are left. A time already reached continues at once.
  const sf::Ticks left = start_ + at - scheduler.Now();
  if (left > 0) co_await scheduler.WaitTicks(left);
}

// The flight is taken by value because the coroutine outlives the call, while the plan is just a
// reference held by Play.
sf::Task RewardManager::FlyCoin(CoinIconFlight flight) {
  co_await WaitUntil(flight.createAt);
  app().audio().PlayME(kSoundCoinOut);
  sf::Node& icon = coins->AddChild(coinTemplate->Clone());
  icon.SetActive(true);
  icon.SetSortingOrder(kFlyingCoinOrder);
  // Held as a reference that can turn empty, since the coin may be destroyed during the waits
  // below; hence the test before each later use.
  const sf::NodeRef coin = icon.Ref();
  const sf::Vec3 from = icon.position();
  sf::TweenRunner& tweens = manager().tweens();
  tweens.Move(coin, {from.x + flight.scatterX, from.y + flight.scatterY, 0.0f},
              Seconds(kCoinScatterTicks));
  co_await WaitUntil(flight.sendAt);
  if (coin) {
    // The target is in world space, unlike the scatter above, because the bar is not a parent of
    // the coin. Its position is read at sending time, and the tween lasts exactly until arriveAt.
    tweens.Move(coin, CoinTarget(), Seconds(flight.arriveAt - flight.sendAt), sf::Space::World)
        .SetEase(sf::Ease::InQuad);
  }
  co_await WaitUntil(flight.arriveAt);
  if (coin) coin->Destroy();
  app().audio().PlayME(kSoundCoinReward);
}

sf::Vec3 RewardManager::CoinTarget() const {
  if (const TopUIPanel* bar = TopUIPanel::instance(manager())) return bar->GetCoinTargetPos();
  // No bar has been opened yet: where its coin would be.
  return {TopUIPanel::kBarAt.x + TopUIPanel::kCoinAt.x,
          TopUIPanel::kBarAt.y + TopUIPanel::kCoinAt.y, 0.0f};
}

sf::Task RewardManager::CountCoinsAt(sf::Ticks at, sf::Ticks duration) {
  co_await WaitUntil(at);
  // The bar is looked up after the wait, so one opened in the meantime is still found.
  if (TopUIPanel* bar = TopUIPanel::instance(manager())) bar->RefreshAnim(Seconds(duration));
}

sf::Task RewardManager::ShowSlot(int index, RewardSlot slot) {
  co_await WaitUntil(slot.showAt);
  const RewardItem& item = rewardItems[index];
  // Filled while the slot is still at scale 0, so neither an old picture nor an old count is seen.
  item.image->SetSprite(resources_.GetRewardSprite(slot.type));
  SetText(*item.countText, slot.countText);
  manager().tweens().Scale(item.node, kSlotScale, kItemShowSeconds).SetEase(sf::Ease::OutBack);
  app().audio().PlayME(kSoundItemReward);
}

sf::Task RewardManager::FadeMask(sf::Ticks fadeOutAt) {
  mask->SetActive(true);
  mask->SetOpacity(0.0f);
  manager().tweens().Fade(mask, kBgOpacity, Seconds(kMaskFadeInTicks));
  co_await WaitUntil(fadeOutAt);
  manager().tweens().Fade(mask, 0.0f, Seconds(kMaskFadeOutTicks));
  // The mask stays active until the fade has run its course; switching it off sooner would cut the
  // fade short.
  co_await WaitUntil(fadeOutAt + kMaskFadeOutTicks);
  mask->SetActive(false);
}

sf::Task RewardManager::HideAt(sf::Ticks at) {
  co_await WaitUntil(at);
  manager().CloseUI(*this);
}

void RewardManager::Start(sf::Task task) {
  // Finished handles are dropped on each start, so the list does not grow over a long show.
  std::erase_if(tasks_, [](const sf::TaskHandle& handle) { return !handle.IsRunning(); });
  tasks_.push_back(manager().scheduler().Start(std::move(task)));
}

void RewardManager::StopTasks() {
  for (sf::TaskHandle& handle : tasks_) handle.Stop();
  tasks_.clear();
}

// --- RewardShowPresenter ---

RewardShowPresenter::RewardShowPresenter(App& app) : app_(app) {
  tracking_ = app_.runScheduler().Start(TrackBalance().Named("TrackBalance"));
}

// The tracking loop has no end of its own and reads this object's members, so it must be stopped
// here.
RewardShowPresenter::~RewardShowPresenter() { tracking_.Stop(); }

sf::Task RewardShowPresenter::TrackBalance() {
  sf::Scheduler& scheduler = app_.runScheduler();
  while (true) {
    // Sampled once a frame, so coins granted later in the same frame are not yet included. With
    // 500 coins sampled and 100 then granted, a RewardShow in that frame still gets 500 and the
    // bar can count up from it.
    coinsBefore_ = app_.user().DB_Coin();
    co_await scheduler.EndOfFrame();
  }
}

void RewardShowPresenter::RewardShow(const RewardShowPlan& plan) {
  app_.ui().OpenUI<RewardManager>().Play(plan, coinsBefore_);
  // The rewards may include boosters, so a running level has its booster display refreshed as
  // well.
  if (GameScene* scene = app_.gameScene()) scene->boosters().RefreshPropsSkill();
}

void RewardShowPresenter::RefreshAnim(sf::Ticks duration) {
  if (TopUIPanel* bar = TopUIPanel::instance(app_.ui())) {
    bar->RefreshAnim(sf::TicksToSeconds(duration));
  }
}

}  // namespace sweetfall
