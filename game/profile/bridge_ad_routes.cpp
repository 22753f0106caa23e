/*
 * Turns a placement key into a route and keeps at most one receiver per route in a shared table.
 * Registering stamps the route's slot with a fresh id; the returned Registration holds that id and
 * a weak pointer to the table, and clears the slot when dropped. Delivering calls what the slot
 * holds at that moment.
 */
#include "game/profile/bridge_ad_routes.h"

#include <utility>

namespace sweetfall {

struct AdvertReceivers::Slots {
  struct Slot {
    std::uint64_t id = 0;  // 0: nothing registered
    Receiver receiver;
  };
  std::array<Slot, kAdvertRouteCount> slots;
  std::uint64_t nextId = 1;

  // The route is the array index, with no bounds check: a new enumerator needs kAdvertRouteCount
  // raised with it.
  Slot& of(AdvertRoute route) { return slots[static_cast<std::size_t>(route)]; }
};

std::optional<AdvertRoute> RouteOfPlacement(std::string_view key) {
  // Matched by substring because the key carries a slot index: "FreeReward2" lands here, while
  // "StarBox2" has no route.
  if (key.find(kPlacementFreeReward) != std::string_view::npos) return AdvertRoute::FreeReward;
  static constexpr std::pair<std::string_view, AdvertRoute> kExact[] = {
      {kPlacementSignDayVideo, AdvertRoute::SignDayVideo},
      {kPlacementStarBox, AdvertRoute::StarBox},
      {kPlacementKeyBox, AdvertRoute::KeyBox},
      {kPlacementLevelBox, AdvertRoute::LevelBox},
      {kPlacementPLay, AdvertRoute::PLay},
      {kPlacementLoseBuyStep, AdvertRoute::LoseBuyStep},
      {kPlacementFreeLive, AdvertRoute::FreeLive},
      {kPlacementWinAd, AdvertRoute::WinAd},
      {kPlacementAdFreeC_Skill, AdvertRoute::AdFreeC_Skill},
  };
  for (const auto& [placement, route] : kExact) {
    if (key == placement) return route;
  }
  return std::nullopt;
}

AdvertReceivers::Registration::Registration(std::weak_ptr<Slots> slots, AdvertRoute route,
                                            std::uint64_t id)
    : slots_(std::move(slots)), route_(route), id_(id) {}

// The source's id becomes 0, so its destructor cannot clear the slot this object now owns.
AdvertReceivers::Registration::Registration(Registration&& other) noexcept
    : slots_(std::move(other.slots_)), route_(other.route_), id_(std::exchange(other.id_, 0)) {}

AdvertReceivers::Registration& AdvertReceivers::Registration::operator=(
    Registration&& other) noexcept {
  if (this != &other) {
    Release();
    slots_ = std::move(other.slots_);
    route_ = other.route_;
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

AdvertReceivers::Registration::~Registration() { Release(); }

void AdvertReceivers::Registration::Release() {
  const std::shared_ptr<Slots> slots = slots_.lock();
  // The id tells a replaced registration from the current one: with ids 1 and 2 given out for one
  // route, dropping 1 leaves the slot of 2 alone.
  if (slots && id_ != 0 && slots->of(route_).id == id_) slots->of(route_) = {};
  id_ = 0;
}

AdvertReceivers::AdvertReceivers() : slots_(std::make_shared<Slots>()) {}

AdvertReceivers::Registration AdvertReceivers::Register(AdvertRoute route, Receiver receiver) {
  const std::uint64_t id = slots_->nextId++;
  slots_->of(route) = {id, std::move(receiver)};
  return Registration(slots_, route, id);
}

bool AdvertReceivers::Deliver(AdvertRoute route, std::string_view key) {
  const auto& slot = slots_->of(route);
  if (slot.id == 0 || !slot.receiver) return false;
  // Clearing the slot would destroy the stored function while it is still running.
  const Receiver receiver = slot.receiver;  // the call may unregister the slot
  receiver(key);
  return true;
}

}  // namespace sweetfall
