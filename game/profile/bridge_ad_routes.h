#pragma once
// Where the success of a rewarded advert goes. Each advert is shown under a placement key; once it
// has been watched, the panel that asked for it gets the reward, but only if that panel is still
// open. A panel registers a receiver for its route when it opens and keeps the Registration while
// it stays open; closing the panel drops the Registration, and a success that arrives after that
// grants nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace sweetfall {

// Placement keys of rewarded adverts.
inline constexpr std::string_view kPlacementFreeReward = "FreeReward";  // + the slot index
inline constexpr std::string_view kPlacementSignDayVideo = "SignDayVideo";
inline constexpr std::string_view kPlacementStarBox = "StarBox";
inline constexpr std::string_view kPlacementKeyBox = "KeyBox";
inline constexpr std::string_view kPlacementLevelBox = "LevelBox";
inline constexpr std::string_view kPlacementPLay = "PLay";
inline constexpr std::string_view kPlacementLoseBuyStep = "LoseBuyStep";
inline constexpr std::string_view kPlacementFreeLive = "FreeLive";
inline constexpr std::string_view kPlacementWinAd = "WinAd";
inline constexpr std::string_view kPlacementAdFreeC_Skill = "AdFreeC_Skill";

// Placements of interstitial adverts (they are not passed to the host).
inline constexpr std::string_view kInterstitialWin = "Win";
inline constexpr std::string_view kInterstitialLose = "Lose";
inline constexpr std::string_view kInterstitialClose = "close";

enum class AdvertRoute {
  FreeReward,     // the free-reward panel's Reward(key)
  SignDayVideo,   // the sign-in panel's advert claim
  StarBox,        // FreeReward() of the star box panel
  KeyBox,         // FreeReward() of the key box panel
  LevelBox,       // FreeReward() of the level box panel
  PLay,           // AdEnterGame() of the level-start panel
  LoseBuyStep,    // Reward() of the extra-moves offer
  FreeLive,       // fills the lives; needs no panel, so nothing registers for it
  WinAd,          // Reward() of the win panel
  AdFreeC_Skill,  // the running level's colour-bomb reward
};
inline constexpr std::size_t kAdvertRouteCount = 10;

// The route of a placement key: any key containing "FreeReward", else exactly one of the other
// keys; nothing for any other key.
std::optional<AdvertRoute> RouteOfPlacement(std::string_view key);

class AdvertReceivers {
  struct Slots;

 public:
  // Called with the placement key the advert was shown under.
  using Receiver = std::function<void(std::string_view key)>;

  // Keeps a receiver registered for as long as it lives. Move-only; it may outlive the
  // AdvertReceivers it came from (it then does nothing).
  class Registration {
   public:
    Registration() = default;
    Registration(Registration&& other) noexcept;
    Registration& operator=(Registration&& other) noexcept;
    ~Registration();

   private:
    friend class AdvertReceivers;
    Registration(std::weak_ptr<Slots> slots, AdvertRoute route, std::uint64_t id);
    void Release();

    std::weak_ptr<Slots> slots_;
    AdvertRoute route_ = AdvertRoute::FreeReward;
    std::uint64_t id_ = 0;
  };

  AdvertReceivers();

  // Registers `receiver` for `route`, replacing any earlier one (whose Registration then does
  // nothing).
  [[nodiscard]] Registration Register(AdvertRoute route, Receiver receiver);
  // Calls the receiver of `route` with `key`; false when none is registered. The receiver may
  // drop its own Registration while it runs.
  bool Deliver(AdvertRoute route, std::string_view key);

 private:
  std::shared_ptr<Slots> slots_;
};

}  // namespace sweetfall
