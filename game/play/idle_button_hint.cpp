#include "game/play/idle_button_hint.h"

#include <utility>

#include "engine/core/frame_loop.h"
#include "engine/scene/node.h"
#include "engine/tween/sequence_handle.h"
#include "engine/tween/tween_runner.h"

namespace sweetfall {

HandBtClickGuide::HandBtClickGuide(sf::FrameLoop& frames, sf::TweenRunner& tweens, sf::Node& button,
                                   std::string handSprite)
    : frames_(frames), tweens_(tweens), button_(button.Ref()) {
  sf::Node& group = button.CreateChild("HandBtClickGuide");
  canvasGroup_ = group.Ref();
  sf::Node& hand = group.CreateChild("hand");
  hand.SetSprite(std::move(handSprite));
  hand_ = hand.Ref();
  frameEntry_ = frames_.AddPerFrame([this] { Update(); });
  OnEnable();
}

HandBtClickGuide::~HandBtClickGuide() {
  frames_.RemovePerFrame(frameEntry_);
  fade_.Kill();
  if (sf::Node* group = canvasGroup_.get()) group->Destroy();
}

void HandBtClickGuide::OnEnable() { Reset(); }

void HandBtClickGuide::OnPress() { Reset(); }

void HandBtClickGuide::Reset() {
  fade_.Kill();
  if (sf::Node* group = canvasGroup_.get()) group->SetOpacity(0.0f);
  f_ = 0;
  o_ = false;
  lastFrameTime_ = frames_.scheduler().Now();
}

void HandBtClickGuide::Update() {
  const sf::Ticks now = frames_.scheduler().Now();
  const sf::Ticks frameTime = now - lastFrameTime_;
  lastFrameTime_ = now;
  const sf::Node* button = button_.get();
  if (o_ || button == nullptr || !button->activeInHierarchy()) return;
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
  pulse.SetLoops(-1).SetLink(canvasGroup_);
  fade_ = pulse;
}

}  // namespace sweetfall
