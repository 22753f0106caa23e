/*
 * Shows a sprite node and hands its removal to a scheduler task, so the caller need not track it.
 */
#include "game/board/board_effects.h"

#include <utility>

#include "engine/core/scheduler.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"

namespace sweetfall {
namespace {

// The reference is held by value because the task outlives the call that started it; the scheduler
// must outlive the task.
sf::Task DestroyAfter(sf::Scheduler& scheduler, sf::NodeRef node, double seconds) {
  co_await scheduler.Seconds(seconds);
  // The node may already be gone, for instance with its parent; then nothing happens.
  if (sf::Node* alive = node.get()) alive->Destroy();
}

}  // namespace

sf::NodeRef PlayBoardEffect(sf::Scheduler& scheduler, sf::Node& parent, std::string name,
                            std::string sprite, sf::Vec3 position, int order, double seconds) {
  sf::Node& effect = parent.CreateChild(std::move(name));
  effect.SetSprite(std::move(sprite));
  effect.SetPosition(position);
  effect.SetSortingOrder(order);
  sf::NodeRef ref = effect.Ref();
  DestroyLater(scheduler, ref, seconds);
  return ref;
}

void DestroyLater(sf::Scheduler& scheduler, sf::NodeRef node, double seconds) {
  scheduler.Start(DestroyAfter(scheduler, std::move(node), seconds));
}

}  // namespace sweetfall
