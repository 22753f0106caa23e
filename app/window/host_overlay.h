#pragma once
// What the desktop host shows over the game: the advert card (a rewarded advert counting down to
// its reward, or an interstitial the player skips once its delay has passed) and the bridge's
// short toasts ("ADS is loading..."). It is drawn above every panel, and while the card is up it
// takes every touch.
//
// Update runs once per frame: it moves the host on (delivering the callbacks that are due) and
// brings the card's nodes up to the host's state.
//
// Lifetime: the host and the bridge must outlive the overlay; it installs the bridge's toast and
// removes it when destroyed. Main thread only.

#include <string>
#include <string_view>

#include "app/host/desktop_host.h"
#include "engine/core/game_time.h"
#include "engine/input/button_set.h"
#include "engine/input/touch_event.h"
#include "engine/scene/node.h"

namespace sweetfall {
class norvikcandysdk;
}  // namespace sweetfall

namespace sweetfall::app {

class HostOverlay {
 public:
  static constexpr double kToastSeconds = 2.0;

  HostOverlay(DesktopHost& host, norvikcandysdk& bridge);
  ~HostOverlay();
  HostOverlay(const HostOverlay&) = delete;
  HostOverlay& operator=(const HostOverlay&) = delete;

  void Update(sf::Ticks elapsed);
  // Laid out in content pixels, drawn with the interface camera.
  sf::Node& root() { return root_; }
  const sf::ButtonSet& buttons() const { return buttons_; }
  // Returns true when the overlay takes the touch (`point` in interface units).
  bool TakeTouch(const sf::TouchEvent& touch, sf::Vec2 point);

  void ShowToast(std::string_view text);

 private:
  void RefreshCard();

  DesktopHost& host_;
  norvikcandysdk& bridge_;
  sf::Node root_{"HostOverlay"};
  sf::Node* card_;
  sf::Node* title_;
  sf::Node* countdown_;
  sf::Node* close_;
  sf::Node* toast_;
  sf::Node* toastText_;
  sf::Ticks toastLeft_ = 0;
  sf::ButtonSet buttons_;
};

}  // namespace sweetfall::app
