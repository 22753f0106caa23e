/*
 * Offers three gift slots for watching adverts and runs the wait between two gifts. Show registers
 * for the advert's result and starts the countdown task, which reads the stored time and switches
 * the slots between free and waiting. Click only asks for the advert; the gift is given in Reward,
 * which stores the next index and time and starts the countdown again. The task and Click share
 * clickable_, which decides whether a tap may start an advert.
 */
#include "game/meta/free_reward_panel.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/local_date_time.h"
#include "engine/core/scheduler.h"
#include "game/meta/reward_icons.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kRibbonAt{0.0f, 355.0f};
constexpr sf::Vec2 kCloseAt{262.0f, 340.0f};
constexpr sf::Vec2 kCloseSize{110.0f, 110.0f};
constexpr sf::Vec2 kFreeMarkAt{0.0f, 250.0f};
constexpr float kSlotStep = 150.0f;
constexpr float kSlotY = 20.0f;
constexpr RewardIconsLayout kSlotRewards{{0.0f, 100.0f}, 1, 130.0f, 0.6f};
constexpr sf::Vec2 kSlotTextAt{0.0f, -150.0f};
constexpr sf::Vec2 kSlotButtonAt{0.0f, -250.0f};
constexpr sf::Vec2 kSlotButtonSize{110.0f, 110.0f};
constexpr std::string_view kShopRowPrefix = "FreeReward";
constexpr std::string_view kFreeSound = "gummyflarebutton";
constexpr std::string_view kTimeErrorPrefix = "UserData.DB_FreeRewardTime";
constexpr std::string_view kTimeErrorGap = "      ";
constexpr std::string_view kNotADateTime = "is not a date-time of the form yyyy-MM-dd HH:mm:ss";

}  // namespace

FreeRewardPanel::FreeRewardPanel(App& app) : MyUIBase(app) {}

// The countdown's coroutine works on this panel's members, so it must not run on after the panel
// is gone.
FreeRewardPanel::~FreeRewardPanel() { countdown_.Stop(); }

void FreeRewardPanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_large");
  sf::Node& ribbon = AddPicture(body, "Title", "panel_ribbon", kRibbonAt);
  AddLabel(ribbon, "TitleText", "Free Gifts", {0.0f, 6.0f}, 56);
  AddButton(body, "CloseBt", "button_close", kCloseAt, kCloseSize, [this] { Close(); });
  freeMark =
      AddLabel(body, "FreeMark", "Watch a video for a gift!", kFreeMarkAt, 36, kBodyTextColour)
          .Ref();
  for (int i = 0; i < kSlots; ++i) {
    sf::Node& slot = body.CreateChild("Slot_" + std::to_string(i));
    // Slots 0, 1 and 2 stand at x = -150, 0 and 150.
    slot.SetPosition({static_cast<float>(i - 1) * kSlotStep, kSlotY, 0.0f});
    sf::Node& rewards = slot.CreateChild("Rewards");
    ShowRewardIcons(rewards,
                    app().pay().GetRewardList(std::string(kShopRowPrefix) + std::to_string(i)),
                    kSlotRewards);
    Slot& parts = slots[static_cast<std::size_t>(i)];
    // Both texts share one place; ShowFree and ShowCooldown switch on one and switch off the
    // other.
    parts.freeText = AddLabel(slot, "FreeText", "Free", kSlotTextAt, 36, kBodyTextColour).Ref();
    parts.timeText = AddLabel(slot, "TimeText", {}, kSlotTextAt, 36, kBodyTextColour).Ref();
    sf::Node& button = AddButton(slot, "Bt", "button_play", kSlotButtonAt, kSlotButtonSize,
                                 [this, i] { Click(i); });
    AddPicture(button, "Advert", "icon_advert", {0.0f, -70.0f}, 0.6f);
    parts.button = button.Ref();
  }
}

void FreeRewardPanel::Show(const UiArgs& args) {
  // A Show on a panel that is already open neither registers for the advert again nor restarts the
  // countdown.
  if (!isOpenIng) {
    advert_ = app().pay().adverts().Register(AdvertRoute::FreeReward,
                                             [this](std::string_view key) { Reward(key); });
    StartCountdown();
  }
  MyUIBase::Show(args);
}

void FreeRewardPanel::Hide() {
  countdown_.Stop();
  // Assigning an empty registration gives up the advert, so a hidden panel no longer waits for a
  // reward.
  advert_ = {};
  MyUIBase::Hide();
}

void FreeRewardPanel::StartCountdown() {
  // Stops the previous run first, so that two countdowns never write the same labels.
  countdown_.Stop();
  countdown_ = manager().scheduler().Start(CountdownIE().Named("FreeRewardPanel::CountdownIE"));
}

sf::Task FreeRewardPanel::CountdownIE() {
  sf::Scheduler& scheduler = manager().scheduler();
  while (true) {
    // Read afresh on each pass, so a time changed or cleared meanwhile takes effect at the next
    // step.
    const std::string stored = app().user().DB_QmbFreeRewardTime();
    if (stored.empty()) {
      ShowFree();
      clickable_ = true;
      co_return;
    }
    const std::optional<sf::LocalDateTime> next = sf::LocalDateTime::FromText(stored);
    if (!next) {
      clickable_ = true;
      app().log().Error(std::string(kTimeErrorPrefix) + std::string(kNotADateTime) +
                        std::string(kTimeErrorGap) + stored);
      // Ending the task here logs the error once per start instead of on every 0.1 s step.
      co_return;
    }
    const sf::LocalDateTime now = app().clock().NowLocal();
    // SecondsSince1970 counts whole seconds, so the current milliseconds are taken off separately.
    // With 60 seconds between the two times and the clock at 250 ms, 59750 ms are left; that cuts
    // to 59 and is shown as "60s".
    const std::int64_t leftMilliseconds =
        (next->SecondsSince1970() - now.SecondsSince1970()) * 1000 - now.millisecond;
    // Whole seconds, cut toward zero as the count shows them.
    const auto seconds = static_cast<int>(leftMilliseconds / 1000);
    if (seconds + 1 < 0) {
      ShowFree();
      clickable_ = true;
      co_return;
    }
    ShowCooldown(seconds + 1);
    clickable_ = false;
    co_await scheduler.Seconds(kCountdownStepSeconds);
  }
}

// The advert hint and the free texts appear on all slots, but only the slot whose turn it is gets
// a button.
void FreeRewardPanel::ShowFree() {
  freeMark->SetActive(true);
  const int index = app().user().DB_QmbFreeRewardIndex();
  for (int i = 0; i < kSlots; ++i) {
    const Slot& slot = slots[static_cast<std::size_t>(i)];
    slot.button->SetActive(i == index);
    slot.freeText->SetActive(true);
    slot.timeText->SetActive(false);
  }
}

void FreeRewardPanel::ShowCooldown(int seconds) {
  freeMark->SetActive(false);
  const int index = app().user().DB_QmbFreeRewardIndex();
  for (int i = 0; i < kSlots; ++i) {
    const Slot& slot = slots[static_cast<std::size_t>(i)];
    // The button stays visible during the wait; clickable_ is what keeps a tap from starting an
    // advert.
    slot.button->SetActive(i == index);
    slot.freeText->SetActive(false);
    slot.timeText->SetActive(true);
    SetLabelText(slot.timeText, std::to_string(seconds) + "s");
  }
}

void FreeRewardPanel::Click(int index) {
  app().audio().Bt();
  // Checked after the button sound, so a tap during the wait is heard but does nothing more.
  if (!clickable_) return;
  app().audio().PlayME(kFreeSound);
  app().pay().ShowVideoAd(std::string(kPlacementFreeReward) + std::to_string(index));
}

void FreeRewardPanel::Reward(std::string_view key) {
  // Granted first: if the key has no shop row this throws, and neither the index nor the waiting
  // time has changed.
  app().pay().SendReward_ShopKey(key, true);
  UserData& user = app().user();
  user.DB_QmbFreeRewardIndex(user.DB_QmbFreeRewardIndex() + 1);
  const sf::LocalDateTime next = sf::LocalDateTime::FromSecondsSince1970(
      app().clock().NowLocal().SecondsSince1970() + kCooldownSeconds);
  // Index and time are both stored before the restart, because the countdown reads them to draw
  // the slots.
  user.DB_QmbFreeRewardTime(next.ToText());
  // The earlier countdown ended when the slots became free, so a new one is needed to show the
  // wait.
  StartCountdown();
}

}  // namespace sweetfall
