#pragma once
// A named animation of a board blocker, held as state on its node. Blockers have no animation
// data to time their animations with, so what plays is recorded rather than run: the node's
// sprite names the data and the animation ("toffee/b4"), the way an animation player shows the
// animation it plays, and the follow-on that would take over at the end waits in queued().
// Only the names bind the game; the logic never waits on these animations.
//
// The node belongs to the node tree; when it is gone the state is still kept.

#include <string>
#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"

namespace sweetfall {

class NamedAnim {
 public:
  NamedAnim(sf::NodeRef node, std::string data) : node_(std::move(node)), data_(std::move(data)) {}

  // Replaces what plays and drops the follow-on.
  void Play(std::string animation, bool loop) {
    current_ = std::move(animation);
    loop_ = loop;
    queued_.clear();
    if (sf::Node* node = node_.get()) node->SetSprite(data_ + "/" + current_);
  }
  // The animation to take over when the current one ends.
  void Queue(std::string animation, bool loop) {
    queued_ = std::move(animation);
    queuedLoop_ = loop;
  }

  const std::string& data() const { return data_; }
  const std::string& current() const { return current_; }
  bool loop() const { return loop_; }
  const std::string& queued() const { return queued_; }
  bool queuedLoop() const { return queuedLoop_; }
  const sf::NodeRef& node() const { return node_; }

 private:
  sf::NodeRef node_;
  std::string data_;
  std::string current_;
  bool loop_ = false;
  std::string queued_;
  bool queuedLoop_ = false;
};

}  // namespace sweetfall
