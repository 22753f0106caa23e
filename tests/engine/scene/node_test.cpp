/*
 * Checks scene nodes without a window or a renderer: finding, moving and destroying them in a
 * tree, composing transforms from parent to child, hit testing, what a node shows, and copies and
 * refs. Several tests start from a fresh Tree and take NodeRefs before a change, to see which of
 * them the change empties. The world transform cases are a table run through one parameterised
 * test.
 */
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace sf {
namespace {

// In float the cosine of 90 degrees comes out near 0, not at it, so rotated results cannot be
// compared exactly.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

// root
//   board
//     piece
//       Img
//   panel
struct Tree {
  // Members are initialised in this order, so a parent exists before a child is created under it.
  // The references do not own their nodes: once a test destroys one, its reference here must not
  // be used.
  Node root{"root"};
  Node& board = root.CreateChild("board");
  Node& piece = board.CreateChild("piece");
  Node& img = piece.CreateChild("Img");
  Node& panel = root.CreateChild("panel");
};

TEST(NodeHierarchy, FindsChildrenByNameAndPath) {
  Tree t;
  EXPECT_EQ(t.root.FindChild("board"), &t.board);
  EXPECT_EQ(t.root.FindChild("piece"), nullptr);  // not a direct child
  EXPECT_EQ(t.root.Find("board/piece/Img"), &t.img);
  EXPECT_EQ(t.root.Find("panel"), &t.panel);
  EXPECT_EQ(t.root.Find("board/nothing/Img"), nullptr);
  // A trailing slash is not ignored: the path finds nothing although board/piece exists.
  EXPECT_EQ(t.root.Find("board/piece/"), nullptr);
  EXPECT_EQ(t.img.parent(), &t.piece);
}

TEST(NodeHierarchy, DestroyingANodeDestroysItsSubtreeAndEmptiesRefs) {
  Tree t;
  // Taken before the Destroy, since t.piece and t.img dangle after it and only the refs can still
  // be asked.
  const NodeRef piece = t.piece.Ref();
  const NodeRef img = t.img.Ref();
  const NodeRef panel = t.panel.Ref();
  t.piece.Destroy();
  EXPECT_FALSE(piece);
  EXPECT_FALSE(img);
  EXPECT_TRUE(panel);
  EXPECT_EQ(t.board.childCount(), 0u);
}

TEST(NodeHierarchy, DetachedNodeCanBeReattachedElsewhere) {
  Tree t;
  const NodeRef img = t.img.Ref();
  // The caller now owns the whole subtree, and it would be deleted with this pointer if AddChild
  // did not take it over.
  std::unique_ptr<Node> piece = t.piece.Detach();
  EXPECT_EQ(piece->parent(), nullptr);
  EXPECT_EQ(t.board.childCount(), 0u);
  Node& again = t.panel.AddChild(std::move(piece));
  // The ref from before the move gives the node found at the new path, so the subtree was carried
  // over and not copied.
  EXPECT_EQ(t.root.Find("panel/piece/Img"), img.get());
  EXPECT_EQ(again.parent(), &t.panel);
  // The root has no parent to be taken from, so both calls throw.
  EXPECT_THROW(t.root.Detach(), std::logic_error);
  EXPECT_THROW(t.root.Destroy(), std::logic_error);
}

TEST(NodeHierarchy, SetParentRefusesCyclesAndCanKeepTheWorldPosition) {
  Tree t;
  t.board.SetPosition({1.0f, 2.0f, 0.0f});
  t.piece.SetPosition({0.5f, 0.0f, 0.0f});
  t.panel.SetPosition({-3.0f, 0.0f, 0.0f});
  t.panel.SetScale({2.0f, 2.0f, 1.0f});
  // img lies below board, so this would make board its own ancestor.
  EXPECT_THROW(t.board.SetParent(t.img), std::invalid_argument);
  EXPECT_THROW(t.board.SetParent(t.board), std::invalid_argument);

  // Before the move the piece is at (1 + 0.5, 2 + 0) = (1.5, 2) in the world and must stay there;
  // the panel's offset and scale go into the local position instead.
  t.piece.SetParent(t.panel, /*keepWorldPosition=*/true);
  EXPECT_EQ(t.piece.parent(), &t.panel);
  EXPECT_NEAR(t.piece.worldPosition().x, 1.5f, kTolerance);
  EXPECT_NEAR(t.piece.worldPosition().y, 2.0f, kTolerance);
  EXPECT_NEAR(t.piece.position().x, 2.25f, kTolerance);  // (1.5 - -3) / 2
}

TEST(NodeHierarchy, SiblingIndexMovesWithinTheParent) {
  Node root;
  for (const char* name : {"a", "b", "c", "d"}) root.CreateChild(name);
  // The index is the place after the move: a b c d becomes b c a d, then d b c a, and then, with
  // 99 cut down to the last place, d c a b.
  root.child(0).SetSiblingIndex(2);   // a to the third place
  root.child(3).SetSiblingIndex(0);   // d to the front
  root.child(1).SetSiblingIndex(99);  // b to the end
  std::string order;
  for (const auto& c : root.children()) order += c->name();
  EXPECT_EQ(order, "dcab");
  EXPECT_EQ(root.FindChild("a")->siblingIndex(), 2u);
}

struct WorldCase {
  const char* name;
  Vec3 parentPosition;
  float parentRotation;
  Vec3 parentScale;
  Vec3 childPosition;
  float childRotation;
  Vec2 expectedWorld;
  float expectedWorldRotation;
};

class NodeWorldTransform : public testing::TestWithParam<WorldCase> {};

TEST_P(NodeWorldTransform, ComposesDownTheTreeAndConvertsBack) {
  const WorldCase& c = GetParam();
  Node root;
  Node& parent = root.CreateChild("parent");
  parent.SetPosition(c.parentPosition);
  parent.SetRotation(c.parentRotation);
  parent.SetScale(c.parentScale);
  Node& child = parent.CreateChild("child");
  child.SetPosition(c.childPosition);
  child.SetRotation(c.childRotation);

  const Vec3 world = child.worldPosition();
  ExpectNear({world.x, world.y}, c.expectedWorld);
  // The plain sum fits because every case has a parent scale of 1 in z.
  EXPECT_NEAR(world.z, c.parentPosition.z + c.childPosition.z, kTolerance);
  EXPECT_NEAR(child.WorldTransform().RotationDegrees(), c.expectedWorldRotation, 1e-3f);

  // A point one unit right of the child, into the world and back.
  const Vec2 out = child.LocalToWorld({1.0f, 0.0f});
  // The result is empty when the transform has no inverse. No case scales by 0, so it can be
  // dereferenced here.
  ExpectNear(*child.WorldToLocal(out), {1.0f, 0.0f});

  // Moving the child to a world point lands it there.
  child.SetWorldPosition({4.0f, -1.0f, 0.5f});
  const Vec3 moved = child.worldPosition();
  ExpectNear({moved.x, moved.y}, {4.0f, -1.0f});
  EXPECT_NEAR(moved.z, 0.5f, kTolerance);
}

// A child's position is scaled, then rotated, then moved by its parent. In "RotatedAndScaled" (2,
// 2) halves to (1, 1), turns by 180 degrees to (-1, -1) and moves by (-1, -1) to (-2, -2), and the
// angles add up to 180 - 30 = 150. In "MirroredParent" the child's x axis points left, which reads
// as 180 degrees.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeWorldTransform,
    testing::Values(
        WorldCase{"Translated", {1, 2, 0.5f}, 0, {1, 1, 1}, {3, 4, 1}, 0, {4, 6}, 0},
        WorldCase{"Rotated", {1, 0, 0}, 90, {1, 1, 1}, {2, 0, 0}, 10, {1, 2}, 100},
        WorldCase{"Scaled", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, 0, {2, 3}, 0},
        WorldCase{
            "RotatedAndScaled", {-1, -1, 0}, 180, {0.5f, 0.5f, 1}, {2, 2, 0}, -30, {-2, -2}, 150},
        WorldCase{"MirroredParent", {0, 0, 0}, 0, {-1, 1, 1}, {2, 1, 0}, 0, {-2, 1}, 180}),
    [](const testing::TestParamInfo<WorldCase>& param) { return std::string(param.param.name); });

TEST(NodeWorldTransform, AParentScaledToNothingHasNoInverse) {
  Node root;
  Node& child = root.CreateChild("child");
  child.SetPosition({1.0f, 1.0f, 0.0f});
  // One flattened axis is enough: with y scaled to 0 every local height lands on the same world y,
  // so no single local point can be worked out.
  root.SetScale({1.0f, 0.0f, 0.0f});
  EXPECT_FALSE(child.WorldToLocal({0.0f, 0.0f}));
  child.SetWorldPosition({5.0f, 5.0f, 0.0f});
  EXPECT_EQ(child.position(), (Vec3{1.0f, 1.0f, 0.0f}));  // left where it was
}

struct HitCase {
  Vec2 point;
  bool hit;
};

TEST(NodeHitTest, FollowsRotationAndScaleOfTheNodeAndItsParents) {
  // A 2 x 1 rectangle, scaled by 2 in x (so 4 x 1), rotated by 90 degrees (so 1 wide, 4 tall),
  // under a parent at (10, 0).
  Node root;
  root.SetPosition({10.0f, 0.0f, 0.0f});
  Node& button = root.CreateChild("button");
  button.SetSize({2.0f, 1.0f});
  button.SetScale({2.0f, 1.0f, 1.0f});
  button.SetRotation(90.0f);

  // Points are in world space. The rectangle is centred on the node, so it spans 9.5 to 10.5 in x
  // and -2 to 2 in y, and its edge counts as inside.
  const HitCase cases[] = {
      {{10.0f, 0.0f}, true},   // centre
      {{10.0f, 1.9f}, true},   // near the top end
      {{10.0f, 2.0f}, true},   // on the edge
      {{10.0f, 2.1f}, false},  // beyond the top end
      {{10.4f, -1.5f}, true},  // inside the narrow width
      {{10.6f, 0.0f}, false},  // outside the narrow width
      {{12.0f, 0.0f}, false},  // where the unrotated rectangle would have been
  };
  for (const HitCase& c : cases) {
    EXPECT_EQ(button.HitTest(c.point), c.hit) << c.point.x << ", " << c.point.y;
  }
}

TEST(NodeHitTest, InactiveEmptyOrCollapsedNodesTakeNoTouches) {
  Node root;
  Node& button = root.CreateChild("button");
  EXPECT_FALSE(button.HitTest({0.0f, 0.0f}));  // no rectangle
  button.SetSize({1.0f, 1.0f});
  EXPECT_TRUE(button.HitTest({0.0f, 0.0f}));
  root.SetActive(false);
  // The root's switch reaches the button through the hierarchy and leaves the button's own flag as
  // it was.
  EXPECT_FALSE(button.activeInHierarchy());
  EXPECT_TRUE(button.active());
  EXPECT_FALSE(button.HitTest({0.0f, 0.0f}));
  root.SetActive(true);
  button.SetScale({0.0f, 1.0f, 1.0f});
  // With no width left, even a touch at the button's own centre misses.
  EXPECT_FALSE(button.HitTest({0.0f, 0.0f}));
}

TEST(NodeLook, OpacityStaysWithinRange) {
  Node node;
  node.SetOpacity(1.4f);
  // An exact comparison works because a value out of range becomes the bound itself.
  EXPECT_EQ(node.opacity(), 1.0f);
  node.SetOpacity(-0.2f);
  EXPECT_EQ(node.opacity(), 0.0f);
}

TEST(NodeLook, ShowsASpriteOrALabelNotBoth) {
  Node node;
  node.SetSprite("piece/red");
  ASSERT_NE(node.sprite(), nullptr);
  EXPECT_EQ(node.sprite()->key, "piece/red");
  // The label takes the sprite's place without a ClearVisual in between, and sprite() is null from
  // then on.
  node.SetLabel({"Great!", 32, Color{255, 0, 0, 255}});
  EXPECT_EQ(node.sprite(), nullptr);
  ASSERT_NE(node.label(), nullptr);
  EXPECT_EQ(node.label()->fontSize, 32);
  node.ClearVisual();
  EXPECT_EQ(node.label(), nullptr);
}

TEST(NodeCopies, CloneIsADeepIndependentCopyWithItsOwnRefs) {
  Tree t;
  t.piece.SetSprite("piece/red");
  t.piece.SetTint(Color{10, 20, 30, 40});
  t.img.SetSortingOrder(7);
  const NodeRef original = t.piece.Ref();

  // The copy has no parent and belongs to the caller until it is added to a tree.
  std::unique_ptr<Node> copy = t.piece.Clone();
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_EQ(copy->name(), "piece");
  EXPECT_EQ(copy->sprite()->key, "piece/red");
  EXPECT_EQ(copy->tint(), (Color{10, 20, 30, 40}));
  ASSERT_NE(copy->FindChild("Img"), nullptr);
  EXPECT_EQ(copy->FindChild("Img")->sortingOrder(), 7);
  EXPECT_NE(copy->FindChild("Img"), &t.img);

  EXPECT_FALSE(copy->Ref() == original);
  // Deleting the copy must not empty refs to the original, as it would if the two shared their ref
  // state.
  copy.reset();
  EXPECT_TRUE(original);
}

TEST(NodeRefs, InvalidateEndsOldRefsOfTheSubtreeButNotNewOnes) {
  Tree t;
  const NodeRef piece = t.piece.Ref();
  const NodeRef img = t.img.Ref();
  EXPECT_TRUE(piece == t.piece.Ref());
  // The nodes live on; only the refs taken so far end, for the piece and for what is below it.
  t.piece.InvalidateRefs();
  EXPECT_FALSE(piece);
  EXPECT_FALSE(img);
  const NodeRef fresh = t.piece.Ref();
  EXPECT_EQ(fresh.get(), &t.piece);
  // Both were taken from the same living node, yet an ended ref does not equal a new one.
  EXPECT_FALSE(fresh == piece);
  EXPECT_FALSE(NodeRef());
}

}  // namespace
}  // namespace sf
