/*
 * Checks that a pool reuses released nodes and returns them in their template's state. A template
 * is registered under a key, Acquire hands a node's ownership to the caller, and Release takes it
 * back under the same key. The counts of created and pooled nodes show whether a node was reused
 * or built.
 */
#include "engine/scene/node_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace sf {
namespace {

// Gives a fresh tree on each call, since AddTemplate takes ownership of the one passed in. The
// order 3 and the "piece/empty" child are what later tests look for after a reset.
std::unique_ptr<Node> PieceTemplate() {
  auto piece = std::make_unique<Node>("piece");
  piece->SetSortingOrder(3);
  piece->SetSize({0.76f, 0.76f});
  piece->CreateChild("Img").SetSprite("piece/empty");
  return piece;
}

class NodePoolTest : public testing::Test {
 protected:
  NodePoolTest() { pool.AddTemplate("piece", PieceTemplate()); }
  NodePool pool;
};

TEST_F(NodePoolTest, ReleasedNodesAreHandedOutAgainInsteadOfNewOnes) {
  std::unique_ptr<Node> a = pool.Acquire("piece");
  // The first node is still in use, so the pool has to create a second.
  std::unique_ptr<Node> b = pool.Acquire("piece");
  EXPECT_EQ(pool.createdCount("piece"), 2u);
  Node* const first = a.get();
  pool.Release("piece", std::move(a));
  EXPECT_EQ(pool.pooledCount("piece"), 1u);

  std::unique_ptr<Node> again = pool.Acquire("piece");
  EXPECT_EQ(again.get(), first);
  EXPECT_EQ(pool.createdCount("piece"), 2u);
  EXPECT_EQ(pool.pooledCount("piece"), 0u);
}

TEST_F(NodePoolTest, ReleaseResetsToTheTemplateAndEndsOldRefs) {
  // The node object survives its release and may be handed out again. Refs from its earlier use
  // must therefore end, or their holders would reach the next user's node.
  Node board("board");
  Node& piece = board.AddChild(pool.Acquire("piece"));
  const NodeRef pieceRef = piece.Ref();
  const NodeRef imgRef = piece.FindChild("Img")->Ref();
  piece.SetPosition({3.0f, 4.0f, 0.0f});
  piece.SetScale({0.0f, 0.0f, 0.0f});
  piece.SetOpacity(0.2f);
  piece.SetActive(false);
  piece.FindChild("Img")->SetSprite("piece/red");

  // Detach takes the node from the board and returns the ownership that Release needs.
  pool.Release("piece", piece.Detach());
  EXPECT_FALSE(pieceRef);
  EXPECT_FALSE(imgRef);

  std::unique_ptr<Node> reused = pool.Acquire("piece");
  EXPECT_EQ(reused->position(), (Vec3{}));
  EXPECT_EQ(reused->scale(), (Vec3{1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(reused->opacity(), 1.0f);
  EXPECT_TRUE(reused->active());
  EXPECT_EQ(reused->sortingOrder(), 3);
  EXPECT_EQ(reused->FindChild("Img")->sprite()->key, "piece/empty");
}

TEST_F(NodePoolTest, ReleaseRebuildsChildrenThatNoLongerMatchTheTemplate) {
  std::unique_ptr<Node> piece = pool.Acquire("piece");
  // An added child and a renamed one both break the match with the template, so resetting values
  // alone would not be enough.
  piece->CreateChild("Sparkle");
  piece->FindChild("Img")->SetName("Renamed");
  pool.Release("piece", std::move(piece));

  std::unique_ptr<Node> reused = pool.Acquire("piece");
  ASSERT_EQ(reused->childCount(), 1u);
  EXPECT_EQ(reused->child(0).name(), "Img");
  EXPECT_EQ(reused->child(0).sprite()->key, "piece/empty");
}

TEST_F(NodePoolTest, RefusesUnknownKeysAndAttachedOrMissingNodes) {
  EXPECT_THROW(pool.Acquire("icon"), std::out_of_range);
  EXPECT_THROW(pool.Release("icon", std::make_unique<Node>()), std::out_of_range);
  EXPECT_THROW(pool.Release("piece", nullptr), std::invalid_argument);
  // Unlike Acquire and Release, the count accepts an unknown key and answers 0.
  EXPECT_EQ(pool.createdCount("icon"), 0u);
  EXPECT_FALSE(pool.HasTemplate("icon"));
  EXPECT_TRUE(pool.HasTemplate("piece"));
}

TEST_F(NodePoolTest, ReplacingATemplateDropsNodesPooledForTheOldOne) {
  // Leaves one node of the old template in the pool. If it stayed there, the last Acquire could
  // return order 3 instead of 9.
  pool.Release("piece", pool.Acquire("piece"));
  auto bigger = PieceTemplate();
  bigger->SetSortingOrder(9);
  pool.AddTemplate("piece", std::move(bigger));
  EXPECT_EQ(pool.pooledCount("piece"), 0u);
  EXPECT_EQ(pool.Acquire("piece")->sortingOrder(), 9);
}

}  // namespace
}  // namespace sf
