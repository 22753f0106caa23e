// The down layer: blockers built from the level, hits that wear them down or leave them, the
// spreading jam "D" and its reveal, which counts toward goal type 1.

#include "game/board/down_generation.h"

#include <gtest/gtest.h>

#include "engine/core/data_error.h"
#include "engine/scene/node.h"
#include "game/board/grid_generation.h"
#include "tests/support/board_fixture.h"

namespace sweetfall {
namespace {

using testing::BoardFixture;
using testing::LevelSource;

LevelSource Board(LevelSource::Rows down, int goalType = 1) {
  LevelSource level;
  level.type = goalType;
  // Reads the size of `down` before it is moved away on the next line. Each row gets three floor
  // tiles, so the down rows are expected to have three cells.
  level.floor.assign(down.size(), "F F F");
  level.down = std::move(down);
  return level;
}

// Gives "." for an empty cell, so that a removed blocker can be compared like any other key.
std::string KeyAt(BoardFixture& board, Cell cell) {
  const DownObj* down = board.scene().downGeneration().GetDown(cell.row, cell.column);
  return down == nullptr ? "." : down->down.Key;
}

// The cell must hold a blocker, since the pointer is used without a null test. An empty result
// means that the blocker shows no picture.
std::string SpriteAt(BoardFixture& board, Cell cell) {
  const DownObj* down = board.scene().downGeneration().GetDown(cell.row, cell.column);
  return down->node && down->node->sprite() ? down->node->sprite()->key : "";
}

TEST(DownGenerationTest, LayerIsBuiltWithImagesAndTypes) {
  BoardFixture board(Board({"D ICE2 N"}));
  const DownGeneration& layer = board.scene().downGeneration();
  ASSERT_NE(layer.GetDown(0, 1), nullptr);
  EXPECT_EQ(layer.GetDown(0, 1)->down.Type, 2);
  EXPECT_FALSE(layer.GetDown(0, 1)->down.isAffectShow);
  EXPECT_TRUE(layer.GetDown(0, 0)->down.isAffectShow) << "jam written in the level starts shown";
  EXPECT_EQ(SpriteAt(board, {0, 0}), "jam");
  EXPECT_EQ(SpriteAt(board, {0, 1}), "ice_2");
  EXPECT_EQ(layer.GetDown(0, 2), nullptr);
}

TEST(DownGenerationTest, DownKeyMissingFromTheTableStopsTheBuild) {
  // A key that the table lacks throws from the fixture's constructor, so no board is ever made.
  EXPECT_THROW(BoardFixture(Board({"N X N"})), sf::DataError);
}

TEST(DownGenerationTest, IceWearsDownAlongItsChainWithSoundAndEffect) {
  BoardFixture board(Board({"N ICE3 N"}));
  DownGeneration& layer = board.scene().downGeneration();
  board.app().TakeSounds();
  // Each row is the state after one hit: ICE3 becomes ICE2, then ICE1, then the cell is empty. The
  // call returns true only for the hit that removes the blocker.
  const struct {
    bool gone;
    std::string key, sprite, sound;
  } hits[] = {{false, "ICE2", "ice_2", "obj_ice_crack"},
              {false, "ICE1", "ice_1", "obj_ice_crack"},
              {true, ".", "", "obj_ice_break"}};
  for (const auto& hit : hits) {
    EXPECT_EQ(layer.DesDownObj(0, 1), hit.gone);
    EXPECT_EQ(KeyAt(board, {0, 1}), hit.key);
    // After the last hit the cell has no blocker, and SpriteAt would dereference null.
    if (!hit.gone) {
      EXPECT_EQ(SpriteAt(board, {0, 1}), hit.sprite);
    }
    // Taking the sounds also empties the list, so each round proves that its hit played exactly
    // one sound.
    EXPECT_EQ(board.app().TakeSounds(), (std::vector<std::string>{hit.sound}));
  }
  const sf::Node* downs = board.scene().gridGeneration().boardNode().FindChild("Downs");
  // The effect hangs on the layer's node rather than on the blocker, so it can outlive the blocker
  // it belongs to.
  const sf::Node* effect = downs->FindChild("Removal");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->sprite()->key, "ice_break/animation");
  board.Step(49);
  EXPECT_EQ(downs->FindChild("Removal"), nullptr) << "the removal animation plays for 0.8 s";
  // False has two meanings: the blocker survived the hit, or there was none. Callers can't tell
  // them apart from the result.
  EXPECT_FALSE(layer.DesDownObj(0, 1)) << "nothing left to hit";
}

TEST(DownGenerationTest, JamSurvivesEveryHitAndIsRevealedOnce) {
  BoardFixture board(Board({"D N N"}));
  DownGeneration& layer = board.scene().downGeneration();
  // The last argument decides whether the jam is revealed at once. With false it is placed in the
  // cell without a picture.
  layer.Affect(0, 1, "D", false);
  EXPECT_EQ(KeyAt(board, {0, 1}), "D");
  EXPECT_EQ(SpriteAt(board, {0, 1}), "") << "spread jam is hidden";
  for (int hit = 0; hit < 3; ++hit) {
    // The first hit on the spread jam reveals it and the next two change nothing. The result is
    // false each time, because jam is never removed by a hit.
    EXPECT_FALSE(layer.DesDownObj(0, 1));
    // This jam was written in the level and so already shown. Hitting it must not add to the goal.
    EXPECT_FALSE(layer.DesDownObj(0, 0));
  }
  EXPECT_EQ(KeyAt(board, {0, 1}), "D");
  EXPECT_EQ(SpriteAt(board, {0, 1}), "jam");
  EXPECT_EQ(board.goals().advancesWithoutIcon, 1) << "only the spread cell counts, once";
  EXPECT_TRUE(board.goals().icons.empty());
}

TEST(DownGenerationTest, SpreadReplacesOtherKindsAndRevealsOnRequest) {
  BoardFixture board(Board({"ICE1 D N"}));
  DownGeneration& layer = board.scene().downGeneration();
  layer.Affect(0, 0, "D", false);  // replaces the ice, hidden
  EXPECT_EQ(KeyAt(board, {0, 0}), "D");
  EXPECT_FALSE(layer.GetDown(0, 0)->down.isAffectShow);
  layer.Affect(0, 0, "D", true);  // the same key: only revealed
  EXPECT_TRUE(layer.GetDown(0, 0)->down.isAffectShow);
  // Nothing is left to reveal here, so this call must not count.
  layer.Affect(0, 1, "D", true);  // already shown from the start
  layer.Affect(0, 2, "D", true);  // a new cell, revealed at once
  // The two are (0, 0), revealed by the second call on it, and (0, 2), placed and revealed in one
  // call.
  EXPECT_EQ(board.goals().advancesWithoutIcon, 2);
  const sf::Node* downs = board.scene().gridGeneration().boardNode().FindChild("Downs");
  std::size_t pictures = 0;
  // rfind with position 0 tests for the prefix alone, and the bool adds 0 or 1. The ice's picture
  // would make four if it had stayed behind.
  for (const auto& child : downs->children()) pictures += child->name().rfind("Down_", 0) == 0;
  EXPECT_EQ(pictures, 3u) << "the replaced ice took its picture with it";
}

TEST(DownGenerationTest, RevealCountsOnlyInGoalTypeOne) {
  // The jam is revealed in goal type 2 too. Only the step towards the goal is left out.
  BoardFixture board(Board({"N N N"}, 2));
  board.scene().downGeneration().Affect(0, 0, "D", true);
  EXPECT_TRUE(board.scene().downGeneration().GetDown(0, 0)->down.isAffectShow);
  EXPECT_EQ(board.goals().advancesWithoutIcon, 0);
}

TEST(DownGenerationTest, NothingSpreadsIntoCellsWithoutAFloorTile) {
  LevelSource level = Board({"N N N"});
  // Replaces the full floor row: "N" is a solid hole and "E" a gap. Neither has a tile, so both
  // refuse the jam.
  level.floor = {"F N E"};
  BoardFixture board(level);
  DownGeneration& layer = board.scene().downGeneration();
  layer.Affect(0, 1, "D", true);
  layer.Affect(0, 2, "D", true);
  EXPECT_EQ(layer.GetDown(0, 1), nullptr);
  EXPECT_EQ(layer.GetDown(0, 2), nullptr);
  EXPECT_EQ(board.goals().advancesWithoutIcon, 0);
}

}  // namespace
}  // namespace sweetfall
