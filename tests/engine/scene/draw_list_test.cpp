/*
 * Checks the order and inherited values of the draw list, and that touch picking agrees with that
 * order. The tests build small node trees, flatten them with CollectDrawList or query them with
 * TopmostHit, and compare the outcome with the expected nodes. Sorting order decides first, and
 * tree order settles ties.
 */
#include "engine/scene/draw_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sf {
namespace {

// Puts a space after every name, the last one included, so the expected strings end in a space.
std::string Names(const std::vector<DrawItem>& items) {
  std::string names;
  for (const DrawItem& item : items) names += item.node->name() + " ";
  return names;
}

// The name doubles as the sprite key. The parent owns the node, so the returned reference is valid
// only as long as the tree keeps it.
Node& Sprite(Node& parent, const char* name, int order = 0) {
  Node& node = parent.CreateChild(name);
  node.SetSprite(name);
  node.SetSortingOrder(order);
  return node;
}

TEST(DrawList, OrdersBySortingOrderThenTreeOrder) {
  Node root("root");
  Node& board = root.CreateChild("board");  // a group: not drawn itself
  Sprite(board, "floor", -1);
  Node& piece = Sprite(board, "piece", 0);
  Sprite(piece, "glow", 0);
  Sprite(board, "blocker", 2);
  Sprite(root, "panel", 0);
  Sprite(root, "mask", 2);

  std::vector<DrawItem> items;
  CollectDrawList(root, items);
  // Among the nodes of order 0, a parent comes before its child and the whole board subtree before
  // its sibling panel. The tie at 2 puts "blocker" before "mask" for the same reason.
  EXPECT_EQ(Names(items), "floor piece glow panel blocker mask ");
}

TEST(DrawList, SkipsInactiveSubtreesAndMultipliesOpacityDownTheTree) {
  Node root("root");
  root.SetOpacity(0.5f);
  Node& group = root.CreateChild("group");
  group.SetOpacity(0.5f);
  group.SetPosition({2.0f, 0.0f, 1.0f});
  Node& icon = Sprite(group, "icon");
  icon.SetOpacity(0.8f);
  icon.SetPosition({1.0f, 0.0f, 0.5f});
  Node& hidden = root.CreateChild("hidden");
  hidden.SetActive(false);
  Sprite(hidden, "inside");

  std::vector<DrawItem> items{DrawItem{}};  // stale contents are replaced
  CollectDrawList(root, items);
  ASSERT_EQ(Names(items), "icon ");
  // The root's 0.5, the group's 0.5 and the icon's 0.8 multiply to 0.2; positions add up to x = 2
  // + 1 and z = 1 + 0.5.
  EXPECT_FLOAT_EQ(items[0].opacity, 0.2f);
  EXPECT_FLOAT_EQ(items[0].world.tx, 3.0f);
  EXPECT_FLOAT_EQ(items[0].worldZ, 1.5f);
}

TEST(DrawList, ASubtreeTakesTheTransformAndOpacityOfItsAncestors) {
  Node root("root");
  root.SetOpacity(0.5f);
  root.SetPosition({10.0f, 0.0f, 0.0f});
  Node& panel = root.CreateChild("panel");
  Sprite(panel, "button");

  std::vector<DrawItem> items;
  // Collection starts at the panel, yet the root's opacity and position above it still have to
  // count.
  CollectDrawList(panel, items);
  ASSERT_EQ(Names(items), "button ");
  EXPECT_FLOAT_EQ(items[0].opacity, 0.5f);
  EXPECT_FLOAT_EQ(items[0].world.tx, 10.0f);
}

TEST(TopmostHit, PicksTheNodeDrawnOnTop) {
  Node root("root");
  Node& back = Sprite(root, "back", 1);
  back.SetSize({4.0f, 4.0f});
  Node& front = Sprite(root, "front", 1);  // same order, later in the tree
  front.SetSize({2.0f, 2.0f});
  Node& under = Sprite(root, "under", 0);  // later in the tree but a lower order
  under.SetSize({4.0f, 4.0f});
  Node& zone = root.CreateChild("zone");  // invisible touch area, inactive
  zone.SetSize({10.0f, 10.0f});
  zone.SetSortingOrder(5);
  zone.SetActive(false);

  EXPECT_EQ(TopmostHit(root, {0.5f, 0.5f}), &front);
  // (1.5, 1.5) is outside "front", which reaches 1 unit from its centre, but inside both "back"
  // and "under"; the higher order wins.
  EXPECT_EQ(TopmostHit(root, {1.5f, 1.5f}), &back);
  EXPECT_EQ(TopmostHit(root, {3.0f, 3.0f}), nullptr);
  // The zone has no sprite, so its size and active state alone make it touchable.
  zone.SetActive(true);
  EXPECT_EQ(TopmostHit(root, {3.0f, 3.0f}), &zone);
}

}  // namespace
}  // namespace sf
