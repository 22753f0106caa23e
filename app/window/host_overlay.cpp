#include "app/window/host_overlay.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/profile/bridge.h"
#include "game/shell/my_ui_manager.h"

namespace sweetfall::app {
namespace {

constexpr float kDimPixels = 16.0f;
constexpr sf::Color kDark{40, 24, 48, 255};

sf::Node& Label(sf::Node& parent, std::string name, sf::Vec2 at, int fontSize, sf::Color colour) {
  sf::Node& label = parent.CreateChild(std::move(name));
  label.SetLabel({"", fontSize, colour});
  label.SetPosition({at.x, at.y, 0.0f});
  return label;
}

}  // namespace

HostOverlay::HostOverlay(DesktopHost& host, norvikcandysdk& bridge)
    : host_(host), bridge_(bridge) {
  card_ = &root_.CreateChild("AdvertCard");
  sf::Node& dim = card_->CreateChild("Dim");
  dim.SetSprite("ui_dim");
  dim.SetTint(sf::Color{0, 0, 0, 255});
  dim.SetOpacity(0.85f);
  const sf::Vec2 screen = MyUiManager::kContentSize;
  dim.SetScale({screen.x * 1.1f / kDimPixels, screen.y * 1.1f / kDimPixels, 1.0f});
  dim.SetSize({kDimPixels, kDimPixels});
  card_->CreateChild("Card").SetSprite("advert_card");
  // The card's picture fills its upper half; the texts sit on the plain lower half.
  title_ = &Label(*card_, "Title", {0.0f, -140.0f}, 48, kDark);
  countdown_ = &Label(*card_, "Countdown", {0.0f, -270.0f}, 72, kDark);
  close_ = &card_->CreateChild("Close");
  close_->SetSprite("button_close");
  close_->SetPosition({240.0f, 390.0f, 0.0f});
  close_->SetSize({110.0f, 110.0f});
  buttons_.Add(*close_, [this] { host_.CloseAdvert(); });
  card_->SetActive(false);

  toast_ = &root_.CreateChild("Toast");
  toast_->SetSprite("toast_bg");
  toast_->SetPosition({0.0f, -420.0f, 0.0f});
  toastText_ = &Label(*toast_, "Text", {0.0f, 4.0f}, 34, sf::Color{});
  toast_->SetActive(false);

  bridge_.SetToast([this](std::string_view text) { ShowToast(text); });
}

HostOverlay::~HostOverlay() { bridge_.SetToast({}); }

void HostOverlay::ShowToast(std::string_view text) {
  toastText_->label()->text = std::string(text);
  toast_->SetActive(true);
  toastLeft_ = sf::SecondsToTicks(kToastSeconds);
}

void HostOverlay::Update(sf::Ticks elapsed) {
  host_.Update(elapsed);
  RefreshCard();
  if (toastLeft_ > 0) {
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
    close_->SetActive(seconds == 0);
  }
}

bool HostOverlay::TakeTouch(const sf::TouchEvent& touch, sf::Vec2 point) {
  if (!card_->active()) return false;
  buttons_.Touch(root_, touch, point);
  RefreshCard();
  return true;
}

}  // namespace sweetfall::app
