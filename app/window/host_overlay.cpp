/*
 * Builds the advert card and the toast once, hidden, then shows them by switching nodes on and
 * rewriting their texts. Each update moves the host on before copying its advert state into the
 * card, so the card shows this frame's state. The toast hangs beside the card and runs on its own
 * countdown.
 */
#include "app/window/host_overlay.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/profile/bridge.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall::app {
namespace {

constexpr float kCardDimOpacity = 0.85f;
constexpr sf::Color kDark{40, 24, 48, 255};
constexpr sf::Vec2 kSkipLabelSize{420.0f, 110.0f};

}  // namespace

HostOverlay::HostOverlay(DesktopHost& host, norvikcandysdk& bridge) : host_(host), bridge_(bridge) {
  card_ = &root_.CreateChild("AdvertCard");
  AddScreenDim(*card_, "Dim", kCardDimOpacity);
  card_->CreateChild("Card").SetSprite("advert_card");
  // The card's picture fills its upper half; the texts sit on the plain lower half.
  title_ = &AddLabel(*card_, "Title", {}, {0.0f, -140.0f}, 48, kDark);
  countdown_ = &AddLabel(*card_, "Countdown", {}, {0.0f, -270.0f}, 72, kDark);
  // An interstitial's big "Skip" is tapped as often as its close button, so it closes the card
  // too; a rewarded advert's countdown is only a number.
  countdown_->SetSize(kSkipLabelSize);
  buttons_.Add(*countdown_, [this] {
    if (host_.advert() && host_.advert()->kind == AdvertCard::Kind::Interstitial) {
      host_.CloseAdvert();
    }
  });
  close_ = &AddButton(buttons_, *card_, "Close", "button_close", {240.0f, 390.0f}, {110.0f, 110.0f},
                      [this] { host_.CloseAdvert(); });
  card_->SetActive(false);

  toast_ = &AddPicture(root_, "Toast", "toast_bg", {0.0f, -420.0f});
  toastText_ = &AddLabel(*toast_, "Text", {}, {0.0f, 4.0f}, 34);
  toast_->SetActive(false);

  bridge_.SetToast([this](std::string_view text) { ShowToast(text); });
}

// The installed callback holds this overlay's address, so the bridge must drop it before the
// overlay is gone.
HostOverlay::~HostOverlay() { bridge_.SetToast({}); }

// A second toast replaces the first one's text and restarts the full time.
void HostOverlay::ShowToast(std::string_view text) {
  toastText_->label()->text = std::string(text);
  toast_->SetActive(true);
  toastLeft_ = sf::SecondsToTicks(kToastSeconds);
}

void HostOverlay::Update(sf::Ticks elapsed) {
  host_.Update(elapsed);
  RefreshCard();
  if (toastLeft_ > 0) {
    // Clamped at zero so the test below catches the end: with 16,667 ticks a frame, a toast of
    // 2,000,000 hides on the 120th update.
    toastLeft_ = std::max<sf::Ticks>(0, toastLeft_ - elapsed);
    if (toastLeft_ == 0) toast_->SetActive(false);
  }
}

void HostOverlay::RefreshCard() {
  const std::optional<AdvertCard>& card = host_.advert();
  card_->SetActive(card.has_value());
  if (!card) return;
  const int seconds = card->SecondsLeft();
  if (card->kind == AdvertCard::Kind::Rewarded) {
    title_->label()->text = "Your reward in";
    countdown_->label()->text = std::to_string(seconds);
    close_->SetActive(true);
  } else {
    title_->label()->text = "Advert";
    countdown_->label()->text = seconds > 0 ? fmt::format("Skip in {}", seconds) : "Skip";
    // An interstitial's close button stays hidden until the countdown reaches zero.
    close_->SetActive(seconds == 0);
  }
}

bool HostOverlay::TakeTouch(const sf::TouchEvent& touch, sf::Vec2 point) {
  if (!card_->active()) return false;
  buttons_.Touch(root_, touch, point);
  // If the tap ended the advert, this hides the card at once, and a later touch in the same frame
  // passes through.
  RefreshCard();
  return true;
}

}  // namespace sweetfall::app
