/*
 * Counts a button's idle time frame by frame and, once enough has passed, pulses a hand over it.
 * The Count task calls Update after each frame, which adds that frame's time until StartPulse
 * takes over. OnEnable and OnPress both go through Reset, which ends the pulse and starts the
 * count again.
 */
#include "game/play/idle_button_hint.h"

#include <utility>

#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/tween/sequence_handle.h"
#include "engine/tween/tween_runner.h"

namespace sweetfall {

HandBtClickGuide::HandBtClickGuide(sf::Scheduler& scheduler, sf::TweenRunner& tweens,
                                   sf::Node& button, std::string handSprite, sf::Vec2 handAt)
    : scheduler_(scheduler), tweens_(tweens), button_(button.Ref()) {
  sf::Node& group = button.CreateChild("HandBtClickGuide");
  canvasGroup_ = group.Ref();
  sf::Node& hand = group.CreateChild("hand");
  hand.SetSprite(std::move(handSprite));
  hand.SetPosition({handAt.x, handAt.y, 0.0f});
  hand_ = hand.Ref();
  OnEnable();
  wasActive_ = button.activeInHierarchy();
  counting_ = scheduler_.Start(Count().Named("HandBtClickGuide::Count"));
}

HandBtClickGuide::~HandBtClickGuide() {
  counting_.Stop();
  fade_.Kill();
  if (sf::Node* group = canvasGroup_.get()) group->Destroy();
}

void HandBtClickGuide::OnEnable() { Reset(); }

void HandBtClickGuide::OnPress() { Reset(); }

void HandBtClickGuide::Reset() {
  fade_.Kill();
  // Set after the kill, so a running fade cannot overwrite the 0.
  if (sf::Node* group = canvasGroup_.get()) group->SetOpacity(0.0f);
  f_ = 0;
  o_ = false;
  lastFrameTime_ = scheduler_.Now();
}

sf::Task HandBtClickGuide::Count() {
  while (true) {
    co_await scheduler_.NextFrame();
    Update();
  }
}

void HandBtClickGuide::Update() {
  const sf::Node* button = button_.get();
  const bool active = button != nullptr && button->activeInHierarchy();
  const sf::Ticks now = scheduler_.Now();
  // Taken before OnEnable below, whose Reset moves lastFrameTime_ to now and would make this frame
  // count as 0.
  const sf::Ticks frameTime = now - lastFrameTime_;
  // The button became active during the frame that just ended: that frame counts.
  if (active && !wasActive_) OnEnable();
  wasActive_ = active;
  // Moves on while the button is inactive too, so hidden time is never added in one lump.
  lastFrameTime_ = now;
  if (o_ || !active) return;
  f_ += frameTime;
  if (f_ >= sf::SecondsToTicks(kIdleSeconds)) {
    o_ = true;
    f_ = 0;
    StartPulse();
  }
}

void HandBtClickGuide::StartPulse() {
  fade_.Kill();
  if (sf::Node* hand = hand_.get()) hand->SetActive(true);
  // One sequence looping forever: each pulse starts exactly where the last one ended.
  sf::SequenceHandle pulse = tweens_.CreateSequence();
  pulse.Append(tweens_.Fade(canvasGroup_, 1.0f, kFadeSeconds))
      .Append(tweens_.Fade(canvasGroup_, 0.0f, kFadeSeconds).SetEase(sf::Ease::InQuart));
  // The loop has no end of its own; Reset or the destructor kills it through fade_.
  pulse.SetLoops(-1).SetLink(canvasGroup_);
  fade_ = pulse;
}

}  // namespace sweetfall
