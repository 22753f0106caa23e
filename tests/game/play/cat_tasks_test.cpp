// The cat's daily tasks fed by real play: a shipped level played by a bot with a fixed seed,
// with the real specials manager, and the board watched twice a frame from outside the game so
// the test counts for itself what left the board.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/match/pool_manager.h"
#include "game/profile/user_data.h"
#include "game/scene/cat_task_manager.h"
#include "game/scene/game_scene.h"
#include "tests/support/board_fixture.h"
#include "tests/support/move_player.h"
#include "tests/support/shipped_levels.h"

namespace sweetfall {
namespace {

using testing::BoardFixture;
using testing::MoveEnd;
using testing::SwapChoice;

// Counts the pieces that leave the board, by key, from snapshots of the grid: a piece counts
// when a later snapshot no longer holds it, holds it under another key, or holds it higher up
// than a fall or a swap could have moved it (the pool handed it out again in between).
class RemovalCounter {
 public:
  explicit RemovalCounter(GameScene& scene) : scene_(scene) {
    Snapshot();
    scene.frames().AddAdvance([this](sf::Ticks) { Snapshot(); });
    scene.frames().AddEndFrame([this] { Snapshot(); });
  }

  int Removed(const std::string& key) const {
    const auto found = removed_.find(key);
    return found == removed_.end() ? 0 : found->second;
  }
  int SpecialsRemoved() const { return specialsRemoved_; }

 private:
  struct Seen {
    std::string key;
    SkillType skill;
    int row;
  };

  void Snapshot() {
    std::map<const Obj*, Seen> now;
    const ObjGeneration& generation = scene_.objGeneration();
    for (int row = 0; row < generation.objArray().rows(); ++row) {
      for (int col = 0; col < generation.objArray().columns(); ++col) {
        if (const Obj* piece = generation.GetObj(row, col)) {
          now[piece] = {piece->data.key, piece->data.skillType, row};
        }
      }
    }
    for (const auto& [piece, before] : seen_) {
      const auto after = now.find(piece);
      if (after != now.end() && after->second.key == before.key &&
          after->second.row <= before.row + 1) {
        continue;
      }
      ++removed_[before.key];
      if (before.skill != SkillType::None) ++specialsRemoved_;
    }
    seen_ = std::move(now);
  }

  GameScene& scene_;
  std::map<const Obj*, Seen> seen_;
  std::map<std::string, int> removed_;
  int specialsRemoved_ = 0;
};

// Today's tasks: red, yellow and blue candies, and both special-candy tasks; green (task 4) is
// not among them.
const std::vector<std::string> kTodayTasks{"1", "2", "5", "10", "3"};

TEST(CatTasksInPlay, ABotsLevelAdvancesTheColourAndSpecialTasksByWhatLeftTheBoard) {
  constexpr std::uint64_t kSeed = 7;
  constexpr int kMoves = 25;
  BoardFixture board(testing::ShippedLevel(1), kSeed, 1, testing::Specials::Real,
                     [](UserData& user) { user.DB_ToDayCatTask(kTodayTasks); });
  RemovalCounter counter(board.scene());
  sf::Random bot(kSeed);

  ASSERT_EQ(testing::StartLevel(board), MoveEnd::Still);
  for (int move = 0; move < kMoves; ++move) {
    // A pair of specials combines without either of them firing on its own, so the bot plays
    // none; it prefers swaps that use or make a special, so that specials fire.
    std::vector<SwapChoice> swaps, strong;
    for (const SwapChoice& swap : testing::LegalSwaps(board)) {
      if (swap.specialPair) continue;
      swaps.push_back(swap);
      if (swap.strong) strong.push_back(swap);
    }
    ASSERT_FALSE(swaps.empty());
    if (!strong.empty()) swaps = strong;
    const SwapChoice& swap = swaps.at(static_cast<std::size_t>(
        bot.Range(0, static_cast<int>(swaps.size()))));
    testing::PlaySwap(board, swap.from, swap.to);
    ASSERT_EQ(testing::FinishMove(board), MoveEnd::Still) << "move " << move;
    board.scene().objGeneration().poolManager().EndClear();
  }

  UserData& user = board.scene().user();
  EXPECT_GT(counter.Removed("A"), 0);
  EXPECT_EQ(user.DB_CatTaskValue("1"), counter.Removed("A"));
  EXPECT_EQ(user.DB_CatTaskValue("2"), counter.Removed("B"));
  EXPECT_EQ(user.DB_CatTaskValue("3"), counter.Removed("C"));
  EXPECT_GT(counter.Removed("D"), 0);
  EXPECT_EQ(user.DB_CatTaskValue("4"), 0) << "green is not among today's tasks";
  EXPECT_GT(counter.SpecialsRemoved(), 0);
  EXPECT_EQ(user.DB_CatTaskValue("5"), counter.SpecialsRemoved());
  EXPECT_EQ(user.DB_CatTaskValue("10"), counter.SpecialsRemoved());
}

TEST(CatTasksInPlay, ATaskIdOfADamagedProfileIsLeftOutAndTheRestStillCount) {
  BoardFixture board(testing::ShippedLevel(1), 1, 1, testing::Specials::Real,
                     [](UserData& user) { user.DB_ToDayCatTask({"1", "x", "99", "9"}); });
  CatTaskManager& tasks = board.scene().catTasks();
  EXPECT_EQ(tasks.TasksOfType("1"), std::vector<std::string>{"1"});
  EXPECT_EQ(tasks.TasksOfType("9"), std::vector<std::string>{"9"});
  EXPECT_TRUE(board.app().logLines().Contains("today's cat task \"x\" has no row in DataCatTask"));

  tasks.RemoveObj("A");
  tasks.RemoveObj("A_B");  // a caramel candy is not a plain red one
  tasks.WinLevel();
  UserData& user = board.scene().user();
  EXPECT_EQ(user.DB_CatTaskValue("1"), 0) << "progress waits for the end of the frame";
  board.scene().frames().Step();
  EXPECT_EQ(user.DB_CatTaskValue("1"), 1);
  EXPECT_EQ(user.DB_CatTaskValue("9"), 1);
  EXPECT_EQ(user.DB_CatTaskValue("x"), 0);
}

}  // namespace
}  // namespace sweetfall
