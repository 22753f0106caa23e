// The specials placed when a level opens: loss help, advert start, pre-level boosters and the
// win-streak gift, their order, and what each consumes.

#include "game/play/level_start_gifts.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/level/play_run_state.h"
#include "game/level/run_state.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/profile/user_data.h"
#include "tests/game/match/piece_level.h"
#include "tests/game/play/boosters_board.h"
#include "tests/game/skills/skill_board.h"

namespace sweetfall {
namespace {

using testing::BoosterProfile;
using testing::BoostersBoard;
using testing::Pattern;
using testing::PieceLevel;

using Props = std::vector<PlayPropsSkillType>;
constexpr PlayPropsSkillType kPlayL = PlayPropsSkillType::PlayPropsSkill_0;
constexpr PlayPropsSkillType kPlayLine = PlayPropsSkillType::PlayPropsSkill_1;
constexpr PlayPropsSkillType kPlayC = PlayPropsSkillType::PlayPropsSkill_2;

// What is owed to the level.
struct Owed {
  // The defaults owe nothing, so a case names just the gifts it is about.
  bool isLose = false;
  // Matters only together with isLose: from 2 on, the loss help adds a T special to its line
  // special.
  int isLoseCount = 0;
  // Low enough for the loss help, which stops at kLossHelpBelowLevel.
  int passLevel = 30;
  bool adPlay = false;
  Props props = {};
  // The streak length chooses the specials, but they are placed only when playCrown is set too.
  int crown = 0;
  bool playCrown = false;
};

// The specials expected on the board.
struct Placed {
  int h = 0;     // row line specials
  int line = 0;  // line specials of either direction (drawn at random), beyond h and v
  int v = 0;     // column line specials
  int l = 0;
  int t = 0;
  int c = 0;
};

// Counts the specials on the board by type, skipping empty cells and plain pieces. A type that is
// not on the board has no entry.
std::map<SkillType, int> Specials(BoostersBoard& board) {
  std::map<SkillType, int> count;
  const auto& grid = board.scene().objGeneration().objArray();
  for (int row = 0; row < grid.rows(); ++row) {
    for (int col = 0; col < grid.columns(); ++col) {
      const Obj* piece = grid.at(row, col);
      if (piece != nullptr && piece->data.skillType != SkillType::None) {
        ++count[piece->data.skillType];
      }
    }
  }
  return count;
}

void ExpectPlaced(BoostersBoard& board, const Placed& placed) {
  // Not const, because operator[] adds a zero entry for a type that was not found.
  std::map<SkillType, int> on = Specials(board);
  // A randomly drawn line special may be either H or V, so each direction has only a lower bound
  // and their sum is exact. With h, v and line all 1, the board may hold two H and one V or one H
  // and two V, but three in total.
  EXPECT_GE(on[SkillType::H_SKILL], placed.h);
  EXPECT_GE(on[SkillType::V_SKILL], placed.v);
  EXPECT_EQ(on[SkillType::H_SKILL] + on[SkillType::V_SKILL], placed.h + placed.v + placed.line);
  EXPECT_EQ(on[SkillType::L_SKILL], placed.l);
  EXPECT_EQ(on[SkillType::T_SKILL], placed.t);
  EXPECT_EQ(on[SkillType::C_SKILL], placed.c);
  EXPECT_EQ(on[SkillType::X_SKILL], 0);
}

// Opens the level `rows` with `owed` and places the gifts.
std::unique_ptr<BoostersBoard> Open(const std::vector<std::string>& rows, const Owed& owed) {
  BoosterProfile profile;
  // The profile goes into the board's constructor, so the passed level has to be set before the
  // board is made.
  profile.passLevel = owed.passLevel;
  auto board = std::make_unique<BoostersBoard>(PieceLevel(rows), profile);
  PlayRunState& play = board->play();
  play.isLose = owed.isLose;
  play.isLoseCount = owed.isLoseCount;
  play.playCrown = owed.playCrown;
  DataManager& level = board->scene().state().dataManager;
  level.adPlay = owed.adPlay;
  level.playUsePropsList = owed.props;
  board->scene().user().DB_QmbCrownNumber(owed.crown);
  // Places the gifts directly, without playing the level's opening, so everything owed must be
  // written before this call.
  board->boosters().SendProp();
  return board;
}

TEST(LevelStartGifts, EachGiftPlacesItsSpecialsAndIsConsumed) {
  struct Case {
    const char* name;
    Owed owed;
    Placed placed;
  };
  // In the last case the two L specials have different sources, one from the pre-level booster and
  // one from the crown streak of 2. Its seven specials in all need seven candies on the 5 x 5
  // board.
  const Case cases[] = {
      {"loss help", {.isLose = true, .isLoseCount = 1}, {.line = 1}},
      {"loss help after two losses", {.isLose = true, .isLoseCount = 2}, {.line = 1, .t = 1}},
      {"no loss help from level 800",
       {.isLose = true, .isLoseCount = 2, .passLevel = kLossHelpBelowLevel},
       {}},
      {"advert start", {.adPlay = true}, {.h = 1}},
      {"pre-level boosters", {.props = {kPlayL, kPlayLine, kPlayC}}, {.line = 1, .l = 1, .c = 1}},
      {"the same pre-level booster twice", {.props = {kPlayC, kPlayC}}, {.c = 2}},
      {"crown streak 1", {.crown = 1, .playCrown = true}, {.v = 1}},
      {"crown streak 2", {.crown = 2, .playCrown = true}, {.v = 1, .l = 1}},
      {"crown streak 3", {.crown = 3, .playCrown = true}, {.v = 1, .l = 1, .c = 1}},
      {"crown streak 6", {.crown = 6, .playCrown = true}, {.v = 1, .l = 1, .c = 1}},
      {"crown streak not due", {.crown = 3, .playCrown = false}, {}},
      {"no crown streak", {.crown = 0, .playCrown = true}, {}},
      {"everything at once",
       {.isLose = true,
        .isLoseCount = 2,
        .adPlay = true,
        .props = {kPlayL, kPlayC},
        .crown = 2,
        .playCrown = true},
       {.h = 1, .line = 1, .v = 1, .l = 2, .t = 1, .c = 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto board = Open(Pattern(5, 5), c.owed);
    ExpectPlaced(*board, c.placed);

    const PlayRunState& play = board->play();
    // At kLossHelpBelowLevel the help is withheld rather than used up, so isLose and the loss
    // count must both stay as they were.
    const bool helped = c.owed.isLose && c.owed.passLevel < kLossHelpBelowLevel;
    EXPECT_EQ(play.isLose, c.owed.isLose && !helped);
    // The count returns to 0 only when the help for repeated losses was given: 2 becomes 0, while
    // a first loss keeps its 1.
    EXPECT_EQ(play.isLoseCount, helped && c.owed.isLoseCount > 1 ? 0 : c.owed.isLoseCount);
    EXPECT_FALSE(board->scene().state().dataManager.adPlay);
    EXPECT_TRUE(board->scene().state().dataManager.playUsePropsList.empty());
    // With a streak of 0 there is nothing to place and the flag stays set; otherwise it is
    // cleared.
    EXPECT_EQ(play.playCrown, c.owed.playCrown && c.owed.crown == 0);
  }
}

TEST(LevelStartGifts, ComeInTheirOrder) {
  // Boards with one or two candies among cherries (which no gift turns): the first gifts take
  // the candies, the later ones find none.
  const std::vector<std::string> oneCandy = {"J J J", "J A J", "J J J"};
  // Two candies, because the help after two losses takes both, one for the line special and one
  // for the T.
  const std::vector<std::string> twoCandies = {"J J J", "J A J", "J J B"};
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Owed owed;
    Placed placed;
  };
  // A wrong order changes the counts. If the advert start came first on the two-candy board, its H
  // and the loss help's line special would make two line specials instead of one, and no candy
  // would be left for the T. Among the pre-level boosters the list order decides, so C before L
  // leaves only a C.
  const Case cases[] = {
      {"loss help before the advert start",
       twoCandies,
       {.isLose = true, .isLoseCount = 2, .adPlay = true},
       {.line = 1, .t = 1}},
      {"advert start before the pre-level boosters",
       oneCandy,
       {.adPlay = true, .props = {kPlayC}},
       {.h = 1}},
      {"pre-level boosters in their order", oneCandy, {.props = {kPlayC, kPlayL}}, {.c = 1}},
      {"pre-level boosters before the crown",
       oneCandy,
       {.props = {kPlayL}, .crown = 1, .playCrown = true},
       {.l = 1}},
      {"no candy at all",
       {"J J", "J J"},
       {.isLose = true,
        .isLoseCount = 2,
        .adPlay = true,
        .props = {kPlayL},
        .crown = 3,
        .playCrown = true},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto board = Open(c.rows, c.owed);
    ExpectPlaced(*board, c.placed);
    // Everything is consumed, placed or not.
    EXPECT_FALSE(board->play().isLose);
    // No case here pairs playCrown with a streak of 0, the one combination that would leave it
    // set.
    EXPECT_FALSE(board->play().playCrown);
    EXPECT_FALSE(board->scene().state().dataManager.adPlay);
    EXPECT_TRUE(board->scene().state().dataManager.playUsePropsList.empty());
  }
}

TEST(LevelStartGifts, LineSpecialsAreRowsOrColumnsWithEqualChance) {
  // A fixed seed keeps the draws the same on each run.
  sf::Random random(7);
  std::map<SkillType, int> drawn;
  for (int i = 0; i < 2000; ++i) ++drawn[RandomLineSkill(random)];
  // Checked before the reads below, since operator[] would add a missing direction and hide that
  // it was never drawn.
  EXPECT_EQ(drawn.size(), 2u);
  // For 2000 fair draws the standard deviation is about 22, so a margin of 100 is more than four
  // of them.
  EXPECT_NEAR(drawn[SkillType::H_SKILL], 1000, 100);
  EXPECT_NEAR(drawn[SkillType::V_SKILL], 1000, 100);
}

}  // namespace
}  // namespace sweetfall
