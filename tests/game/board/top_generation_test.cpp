// The top layer: blockers built from the level, their looks, direct and neighbour hits with the
// once-per-tag rule, curtains retracting from the bottom, and what a destroyed blocker frees.

#include "game/board/top_generation.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/data_error.h"
#include "engine/scene/node.h"
#include "game/board/grid_generation.h"
#include "game/match/obj.h"
#include "tests/support/board_fixture.h"

namespace sweetfall {
namespace {

using testing::BoardFixture;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::LevelSource;

// A level of candies written by key ("A", "B", ...), top row first, with a top layer.
LevelSource Board(const std::vector<std::string>& candies, LevelSource::Rows top) {
  LevelSource level;
  level.top = std::move(top);
  level.floor.clear();
  for (const std::string& row : candies) {
    std::vector<std::string> floor;
    std::vector<std::string> obj;
    for (const char key : row) {
      floor.push_back("F");
      obj.push_back(fmt::format("{}#0#@#@", key));
    }
    level.floor.push_back(fmt::format("{}", fmt::join(floor, " ")));
    level.obj.push_back(fmt::format("{}", fmt::join(obj, " ")));
  }
  return level;
}

const TopObj* TopAt(BoardFixture& board, Cell cell) {
  return board.scene().topGeneration().GetTop(cell.row, cell.column);
}

std::string KeyAt(BoardFixture& board, Cell cell) {
  const TopObj* top = TopAt(board, cell);
  return top == nullptr ? "." : top->top.Key;
}

// What the blocker shows: its image's sprite if the image is on, and its animation.
struct Look {
  std::string image;      // "" while hidden
  std::string animation;  // "<data>/<animation>", "" without one
};

Look LookAt(BoardFixture& board, Cell cell) {
  const TopObj* top = TopAt(board, cell);
  Look look;
  if (top->img && top->img->active() && top->img->sprite()) look.image = top->img->sprite()->key;
  if (top->currentAnim)
    look.animation = top->currentAnim->data() + "/" + top->currentAnim->current();
  return look;
}

TEST(TopGenerationTest, StartLooksFollowTheKeyAndThePieceUnderIt) {
  BoardFixture board(Board({"AJAJ", "AAAA"}, {"A1 A1 A2 B4", "CL1 L2 N N"}));
  const struct {
    Cell cell;
    std::string image, animation;
  } cases[] = {
      {{1, 0}, "glass_dome_1", ""},          // "A1" over a candy: its image
      {{1, 1}, "", "glass_dome/animation"},  // "A1" over "J": the animation
      {{1, 2}, "", "glass_dome/animation"},  // other "A" keys: the animation
      {{1, 3}, "toffee_4", ""},              // keys without "A": the image
      {{0, 1}, "licorice_lock_2", ""},
      {{0, 0}, "", ""},  // a curtain head shows its curtain only
  };
  for (const auto& c : cases) {
    const Look look = LookAt(board, c.cell);
    EXPECT_EQ(look.image, c.image) << c.cell.row << ", " << c.cell.column;
    EXPECT_EQ(look.animation, c.animation) << c.cell.row << ", " << c.cell.column;
  }
  const TopObj* head = TopAt(board, {0, 0});
  ASSERT_TRUE(head->curtain);
  EXPECT_EQ(head->curtain->anim->data(), "Fx_ChuangLian");
  EXPECT_EQ(head->curtain->anim->current(), "01_static");
}

TEST(TopGenerationTest, BlockersAreBuiltOnlyOnFloorTiles) {
  LevelSource level = Board({"AA"}, {"B B"});
  level.floor = {"F N"};
  BoardFixture board(level);
  EXPECT_EQ(KeyAt(board, {0, 0}), "B");
  EXPECT_EQ(KeyAt(board, {0, 1}), ".");
}

TEST(TopGenerationTest, TopKeyMissingFromTheTableStopsTheBuild) {
  EXPECT_THROW(BoardFixture(Board({"AB"}, {"N Q9"})), sf::DataError);
}

TEST(TopGenerationTest, LayeredBlockerWearsDownOncePerTagAndBreaks) {
  BoardFixture board(Board({"ABC"}, {"N B4 N"}));
  TopGeneration& tops = board.scene().topGeneration();
  board.app().TakeSounds();
  const struct {
    std::string tag;
    bool clearFirst;
    std::string key, animation;
  } hits[] = {
      {"1", false, "B3", "toffee/b4"},
      {"1", false, "B3", "toffee/b4"},  // the same event again: no effect
      {"1", true, "B2", "toffee/b3"},   // a new move forgets the tags
      {"2", false, "B1", "toffee/b2"},
  };
  for (const auto& hit : hits) {
    if (hit.clearFirst) tops.Clear();
    tops.DesTopObj(0, 1, hit.tag);
    EXPECT_EQ(KeyAt(board, {0, 1}), hit.key) << "tag " << hit.tag;
    EXPECT_EQ(LookAt(board, {0, 1}).animation, hit.animation) << "tag " << hit.tag;
    EXPECT_EQ(LookAt(board, {0, 1}).image, "") << "tag " << hit.tag;
  }
  EXPECT_EQ(board.app().TakeSounds(),
            (std::vector<std::string>{"obj_toffee_crack", "obj_toffee_crack", "obj_toffee_crack"}));

  tops.DesTopObj(0, 1, "3");
  EXPECT_EQ(KeyAt(board, {0, 1}), ".");
  EXPECT_EQ(board.app().TakeSounds(), (std::vector<std::string>{"obj_toffee_break"}));
  const sf::Node* layer = board.scene().gridGeneration().boardNode().FindChild("Tops");
  const sf::Node* breaking = layer->FindChild("Break");
  ASSERT_NE(breaking, nullptr);
  EXPECT_EQ(breaking->sprite()->key, "toffee/break");
  EXPECT_EQ(breaking->position(), board.scene().gridGeneration().GetPositionByRowCol(0, 1));
  board.Step(61);
  EXPECT_EQ(layer->FindChild("Break"), nullptr) << "the break animation plays for 1 s";
  EXPECT_EQ(board.At({0, 1})->data.objState(), ObjState::None);
}

TEST(TopGenerationTest, ChangedLooks) {
  BoardFixture board(Board({"AB", "CD"}, {"A3 A2", "L2 N"}));
  TopGeneration& tops = board.scene().topGeneration();
  tops.DesTopObj(1, 0, "");  // "A3" -> "A2": the animation goes on, the image stays hidden
  EXPECT_EQ(LookAt(board, {1, 0}).animation, "glass_dome/animation");
  EXPECT_EQ(LookAt(board, {1, 0}).image, "");
  tops.DesTopObj(1, 1, "");  // "A2" -> "A1" over a candy: the image instead
  EXPECT_EQ(LookAt(board, {1, 1}).animation, "");
  EXPECT_EQ(LookAt(board, {1, 1}).image, "glass_dome_1");
  tops.DesTopObj(0, 0, "");  // no s_Anim: the image of the new key's type
  EXPECT_EQ(LookAt(board, {0, 0}).image, "licorice_lock_1");
}

TEST(TopGenerationTest, NeighbourMarksSurroundGroundHitBlockers) {
  // "A1" is hit by neighbouring removals, "L1" is not.
  BoardFixture board(Board({"ABC", "DEA", "BCD"}, {"N N N", "A1 N L1", "N N N"}));
  const TopGeneration& tops = board.scene().topGeneration();
  std::vector<Cell> marked;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (tops.top_Data(row, column)) marked.push_back({row, column});
    }
  }
  EXPECT_THAT(marked, ElementsAre(Cell{0, 0}, Cell{1, 1}, Cell{2, 0}));
  EXPECT_THAT(tops.IsTopGround(1, 1), ElementsAre(Cell{1, 0}));
  EXPECT_THAT(tops.IsTopGround(0, 2), IsEmpty()) << "next to L1 only";
  EXPECT_THAT(tops.IsTopGround(1, 0), IsEmpty()) << "a covered cell is not marked";
}

TEST(TopGenerationTest, NeighbourHitsLandOncePerEvent) {
  // "A2" between two cells of one removal event loses one level.
  BoardFixture board(Board({"ABC"}, {"N A2 N"}));
  TopGeneration& tops = board.scene().topGeneration();
  tops.DesTopObj_2(tops.IsTopGround(0, 0), "4");
  tops.DesTopObj_2(tops.IsTopGround(0, 2), "4");
  EXPECT_EQ(KeyAt(board, {0, 1}), "A1");
  tops.DesTopObj_2(tops.IsTopGround(0, 2), "5");
  EXPECT_EQ(KeyAt(board, {0, 1}), ".");
  EXPECT_FALSE(tops.top_Data(0, 0)) << "the marks go with the blocker";
}

// A curtain of three over column 0 (head at the top) with candies that never line up.
LevelSource CurtainBoard() { return Board({"AB", "CD", "EA"}, {"CL1 N", "CL2 N", "CL2 N"}); }

TEST(TopGenerationTest, CurtainRetractsFromTheBottomOneCellPerEvent) {
  BoardFixture board(CurtainBoard());
  TopGeneration& tops = board.scene().topGeneration();
  const TopObj* head = TopAt(board, {2, 0});
  ASSERT_TRUE(head->curtain);
  EXPECT_THAT(head->curtain->downTop, ElementsAre(Cell{1, 0}, Cell{0, 0}));
  EXPECT_EQ(head->curtain->length, 3);
  EXPECT_EQ(head->curtain->anim->current(), "03_static");

  const struct {
    Cell removedAt;
    std::string tag;
    Cell freed;
    std::string played, queued;
  } hits[] = {{{0, 1}, "1", {0, 0}, "03", "02_static"}, {{2, 1}, "2", {1, 0}, "02", "01_static"}};
  for (const auto& hit : hits) {
    // Every curtain cell answers for the curtain, wherever the removal is.
    tops.DesTopObj_2(tops.IsTopGround(hit.removedAt.row, hit.removedAt.column), hit.tag);
    EXPECT_EQ(KeyAt(board, hit.freed), ".") << "tag " << hit.tag;
    EXPECT_EQ(head->curtain->anim->current(), hit.played);
    EXPECT_EQ(head->curtain->anim->queued(), hit.queued);
    EXPECT_EQ(board.At(hit.freed)->data.objState(), ObjState::None);
  }
  EXPECT_EQ(head->curtain->length, 1);

  const sf::NodeRef headNode = head->node;
  const NamedAnim* lastLook = &*head->curtain->anim;
  EXPECT_EQ(lastLook->data(), "Fx_ChuangLian");
  tops.DesTopObj_2(tops.IsTopGround(2, 1), "3");
  EXPECT_EQ(KeyAt(board, {2, 0}), ".") << "the head leaves its cell at once";
  ASSERT_TRUE(headNode);
  EXPECT_EQ(headNode->FindChild("Curtain")->sprite()->key, "Fx_ChuangLian/01");
  board.Step(61);
  EXPECT_FALSE(headNode) << "the head is removed 1 s later";
}

TEST(TopGenerationTest, CurtainReachedTwiceInOneEventRetractsOnce) {
  BoardFixture board(CurtainBoard());
  TopGeneration& tops = board.scene().topGeneration();
  tops.DesTopObj_2(tops.IsTopGround(0, 1), "7");
  tops.DesTopObj_2(tops.IsTopGround(1, 1), "7");
  EXPECT_EQ(TopAt(board, {2, 0})->curtain->length, 2);
  EXPECT_EQ(KeyAt(board, {1, 0}), "CL2");
}

TEST(TopGenerationTest, FreedPieceIsTestedForMatchesAtOnce) {
  // The dome keeps its candy out of the line until it breaks.
  BoardFixture board(Board({"AAAB"}, {"A1 N N N"}));
  board.scene().topGeneration().DesTopObj(0, 0, "");
  EXPECT_EQ(board.ObjRows(), (BoardFixture::Rows{". . . B"}));
}

TEST(TopGenerationTest, DestroyedBlockerOverJCollectsItOnlyInGoalTypeThree) {
  LevelSource cherries = Board({"AJB"}, {"N B N"});
  cherries.type = 3;
  cherries.targets = {{{"cherry", 0}}};
  BoardFixture board(cherries);
  board.app().TakeSounds();
  board.scene().topGeneration().DesTopObj(0, 1, "");
  EXPECT_EQ(board.At({0, 1}), nullptr);
  EXPECT_THAT(board.app().TakeSounds(), Contains("obj_cherry_out"));
  ASSERT_EQ(board.goals().icons.size(), 1u);
  EXPECT_EQ(board.goals().icons[0].goalType, LevelsType::_3);

  BoardFixture other(Board({"AJB"}, {"N B N"}));
  other.scene().topGeneration().DesTopObj(0, 1, "");
  ASSERT_NE(other.At({0, 1}), nullptr);
  EXPECT_EQ(other.At({0, 1})->data.key, "J");
  EXPECT_EQ(other.At({0, 1})->data.objState(), ObjState::None);
  EXPECT_TRUE(other.goals().icons.empty());
}

TEST(TopGenerationTest, HitOnAnEmptyCellDoesNothing) {
  BoardFixture board(Board({"AB"}, {"N B"}));
  board.app().TakeSounds();
  board.scene().topGeneration().DesTopObj(0, 0, "1");
  EXPECT_EQ(KeyAt(board, {0, 1}), "B");
  EXPECT_TRUE(board.app().TakeSounds().empty());
}

}  // namespace
}  // namespace sweetfall
