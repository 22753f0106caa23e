// The leaderboard view: waiting for data and the built-in board, the player's row in its place,
// the default names, and leaderboard texts from outside that are malformed or huge.

#include "game/meta/phb_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/meta/level_map_manager.h"
#include "game/meta/phb_builtin.h"
#include "game/meta/phb_item.h"
#include "tests/game/meta/phb_fixture.h"

namespace sweetfall::testing {
namespace {

// Opens the leaderboard tab on various stored texts and reads its rows back as "rank name level",
// with a star on the player's row. A stored board is a list of entries divided by bars, each with
// an id, a name and a level divided by commas. The view places the player among them by level, or
// in an extra row when they rank below the rest. With no text stored it waits three seconds and
// then stores the built-in board itself, so these tests step time as well as set data.
TEST_F(PhbTest, WithNoDataTheWaitNoticeShowsThreeSecondsThenTheBuiltInBoardRefreshesUntilToday) {
  PhbUI& board = OpenBoard(1, "Kim", "");
  EXPECT_TRUE(run_.logLines().Contains("DDB \"\"")) << "the download is asked for";
  EXPECT_TRUE(run_.logLines().Contains("UpDB 1 \"Kim\" \"\"")) << "and the player's entry sent";
  EXPECT_TRUE(board.waitShown());
  EXPECT_TRUE(board.items().empty()) << "no rows before there is data";

  StepSeconds(2.9);
  EXPECT_TRUE(board.waitShown());
  EXPECT_EQ(user().DB_PhbWorldData(), "");
  StepSeconds(0.2);
  EXPECT_FALSE(board.waitShown());
  EXPECT_EQ(user().DB_PhbWorldData(), kPhbSnapshot);
  EXPECT_EQ(Row(0), "1 Milo 530");
  EXPECT_EQ(Row(49), "50 Ada 114");
  EXPECT_EQ(PlayItem(), "... Kim 1") << "below every row: the extra row, not tinted";
  EXPECT_EQ(board.contentHeight(), 6880.0f);

  // The host's data arrives later: the next refresh shows it, until today's flag ends the task.
  user().DB_PhbWorldData("h1,Host,900");
  StepSeconds(3.0);
  EXPECT_EQ(Row(0), "1 Host 900");
  EXPECT_EQ(Row(1), "-");
  EXPECT_TRUE(board.refreshing());
  user().DB_PHB_GetDownData(true);
  StepSeconds(3.0);
  EXPECT_FALSE(board.refreshing());
}

TEST_F(PhbTest, DataThatHasArrivedFillsAtOnceAndLeavingTheTabStopsTheRefresh) {
  PhbUI& board = OpenBoard(1, "Kim", "");
  // Leaves while the three-second wait is still running, so the wait has to be cancelled with the
  // tab.
  Tap(*map_, "UI/DownBts/Tab_1");
  EXPECT_FALSE(board.refreshing());
  // Four seconds go past the moment when an open view would have stored the built-in board.
  StepSeconds(4.0);
  EXPECT_EQ(user().DB_PhbWorldData(), "") << "the closed view wrote nothing";

  // With text in the profile before the tab opens there is nothing to wait for: neither the notice
  // nor the refresh task starts.
  user().DB_PhbWorldData("a,Ann,9");
  Tap(*map_, "UI/DownBts/Tab_2");
  EXPECT_FALSE(board.waitShown());
  EXPECT_FALSE(board.refreshing());
  EXPECT_EQ(Row(0), "1 Ann 9");
}

TEST_F(PhbTest, ADragScrollsTheListNotTheMapAndTheListStopsAtItsEnds) {
  OpenBoard(100, "Kim", std::string(kPhbSnapshot));
  StepSeconds(0.5);  // the page has turned
  const double mapAt = map_->map().scroller().value();
  const float firstRowAt = phb().items()[0]->node().worldPosition().y;
  // Moves the finger in four equal parts with one frame after each (0.02 s * 60 rounds to 1), so
  // the list sees a moving finger and not a single jump. From -200 to 100 that is 75 units a part.
  const auto drag = [this](float from, float to) {
    map_->Touch({sf::TouchPhase::Began, {}}, {0.0f, from});
    for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
      map_->Touch({sf::TouchPhase::Moved, {}}, {0.0f, from + (to - from) * share});
      StepSeconds(0.02);
    }
    map_->Touch({sf::TouchPhase::Ended, {}}, {0.0f, to});
  };
  drag(-200.0f, 100.0f);
  EXPECT_GT(phb().items()[0]->node().worldPosition().y - firstRowAt, 200.0f)
      << "the rows follow the finger up";
  // The drag goes to the scene as a whole, so an exact match shows that the map behind the list
  // took no part of it.
  EXPECT_EQ(map_->map().scroller().value(), mapAt);

  drag(100.0f, 400.0f);
  StepSeconds(3.0);
  // 2400 units down is far more than the two 300-unit drags up, so the list is pulled against its
  // top; the three seconds let it settle.
  drag(400.0f, -2000.0f);
  StepSeconds(3.0);
  EXPECT_NEAR(phb().items()[0]->node().worldPosition().y, firstRowAt, 1.0f)
      << "pulled down past the top, the list rests at its top";
}

TEST_F(PhbTest, TheMapsWidgetsStepAsideForTheBoardAndComeBackAsTheyWere) {
  user().DB_PassLevel(30);
  user().DB_PhbName("Kim");
  map_.emplace(app());
  map_->Start();
  const sf::Node& ui = *map_->root().Find("UI");
  // Lists the active children in sibling order, so comparing two lists catches a changed place as
  // well as a changed visibility.
  const auto names = [&ui] {
    std::vector<std::string> shown;
    for (const auto& child : ui.children()) {
      if (child->active()) shown.push_back(child->name());
    }
    return shown;
  };
  const std::vector<std::string> onTheMap = names();
  // One widget that shows and one that is hidden are needed here: the way back must not lose the
  // first or turn on the second.
  ASSERT_NE(std::ranges::find(onTheMap, "StarBox"), onTheMap.end());
  ASSERT_EQ(std::ranges::find(onTheMap, "KeyBox"), onTheMap.end()) << "no key event running";

  Tap(*map_, "UI/DownBts/Tab_2");
  for (const char* widget : {"StarBox", "LevelBox", "KeyBox", "PiggyIcon", "PlayBt"}) {
    // The widgets are moved below OffMapPage, where they are inactive through their parent. Their
    // own active flags can stay as they are, which lets a hidden KeyBox come back hidden.
    EXPECT_EQ(ui.FindChild(widget), nullptr) << widget;
    const sf::Node* waiting = ui.Find(std::string("OffMapPage/") + widget);
    ASSERT_NE(waiting, nullptr) << widget;
    EXPECT_FALSE(waiting->activeInHierarchy()) << widget;
  }
  EXPECT_TRUE(ui.FindChild("SignBt")->active()) << "the screen's own buttons stay";

  Tap(*map_, "UI/DownBts/Tab_1");
  EXPECT_EQ(names(), onTheMap) << "in their places and with their own looks";
}

// Only the rows worth checking are listed, by index from 0, so index 16 reads rank 17. A playItem
// of "-" means the extra row is hidden.
struct PlaceCase {
  const char* name;
  int level;
  std::vector<std::pair<std::size_t, std::string>> rows;
  std::string playItem;
  float contentHeight;
};

TEST_F(PhbTest, ThePlayerTakesTheRowOfTheFirstEntryBelowTheirLevelAndTheRestMoveDown) {
  // For level 400 the entries run Max 403, then Ruby 394. Ruby is the first below 400, so Kim
  // takes row 16 and rank 17, Ruby moves to rank 18, and Ada 114, last of the fifty, drops off. At
  // 115 only Ada is lower, so Kim takes the last row. At 100 no entry is lower: the fifty stay and
  // the extra row makes the content 130 units higher.
  const PlaceCase cases[] = {
      {"above everyone: rank 1, the last entry no longer fits",
       600,
       {{0, "1 Kim 600 *"}, {1, "2 Milo 530"}, {49, "50 Wren 122"}},
       "-",
       6750.0f},
      {"in the middle",
       400,
       {{15, "16 Max 403"}, {16, "17 Kim 400 *"}, {17, "18 Ruby 394"}, {49, "50 Wren 122"}},
       "-",
       6750.0f},
      {"an equal level stays behind the entry",
       403,
       {{15, "16 Max 403"}, {16, "17 Kim 403 *"}},
       "-",
       6750.0f},
      {"at the bottom", 115, {{48, "49 Wren 122"}, {49, "50 Kim 115 *"}}, "-", 6750.0f},
      {"below every entry", 100, {{0, "1 Milo 530"}, {49, "50 Ada 114"}}, "... Kim 100", 6880.0f},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhbUI& board = OpenBoard(c.level, "Kim", std::string(kPhbSnapshot));
    for (const auto& [row, text] : c.rows) EXPECT_EQ(Row(row), text) << "row " << row;
    EXPECT_EQ(PlayItem(), c.playItem);
    EXPECT_EQ(board.contentHeight(), c.contentHeight);
  }
}

TEST_F(PhbTest, TheEntryWithThePlayersIdIsThePlayersRowAndThePlayerShowsOnce) {
  const std::string id = PlayerId();
  // An empty id would leave its entry with two fields, which is skipped, and the cases below would
  // no longer test the player's own entry.
  ASSERT_FALSE(id.empty());
  const std::string board = "x,Ann,500|" + id + ",Stale,300|y,Bea,200";
  // 250 lies below the stale 300 and above Bea's 200, so the player's entry keeps its place and
  // only its name and level are replaced.
  OpenBoard(250, "Kim", board);
  EXPECT_EQ(Row(0), "1 Ann 500");
  EXPECT_EQ(Row(1), "2 Kim 250 *") << "the player's own entry, with today's name and level";
  EXPECT_EQ(Row(2), "3 Bea 200");
  EXPECT_EQ(Row(3), "-");

  // At 450 the first lower entry is the player's own stale 300. Kim goes in before it, and the
  // stale entry must then vanish instead of moving down to row 2.
  OpenBoard(450, "Kim", board);
  EXPECT_EQ(Row(1), "2 Kim 450 *");
  EXPECT_EQ(Row(2), "3 Bea 200") << "the stale entry of the player is left out";
  EXPECT_EQ(Row(3), "-");
}

TEST_F(PhbTest, TheDefaultNameGivesWayToTheRowsFirstNameExceptOnThePlayersRowsAndPastTheList) {
  OpenBoard(100, "Zest Nova", std::string(kPhbSnapshot));
  EXPECT_EQ(Row(6), "7 " + std::string(kPhbFirstNames[6]) + " 479");
  EXPECT_EQ(Row(41), "42 " + std::string(kPhbFirstNames[41]) + " 182");
  EXPECT_EQ(PlayItem(), "... Zest Nova 100") << "the extra row's index is past the list";
  // 480 just beats the 479 in row 6, so the player takes that row and the entry moves to row 7.
  // Its replacement name goes by the row and not by the entry, so it changes with the move.
  OpenBoard(480, "Zest Nova", std::string(kPhbSnapshot));
  EXPECT_EQ(Row(6), "7 Zest Nova 480 *") << "the player's own row keeps the name";
  EXPECT_EQ(Row(7), "8 " + std::string(kPhbFirstNames[7]) + " 479")
      << "the entry moved down takes the name of the row it lands on";
}

struct MalformedCase {
  const char* name;
  std::string text;
  std::vector<std::string> rows;  // from row 0; the next row must be hidden
  std::string playItem;
};

TEST_F(PhbTest, MalformedTextsShowWhatTheyCan) {
  std::string many;
  // All levels are equal, so the order of the text decides: P0 to P49 fill the fifty rows and the
  // rest are not shown.
  for (int i = 0; i < 10000; ++i)
    many += "i" + std::to_string(i) + ",P" + std::to_string(i) + ",900|";
  // Empty fields are dropped before the fields are counted, so "a11,joa,,530" still has its three.
  // In the case with "lots" Ann is left out, and Kim's 5 beats Bea's 3, so the player is in row 0
  // and the extra row is hidden. Text of nothing but separators gives no rows, which leaves the
  // player in the extra row alone.
  const MalformedCase cases[] = {
      {"an entry of two fields is skipped", "a,Ann|b,Bea,7", {"1 Bea 7"}, "... Kim 5"},
      {"an empty field is dropped", "a11,joa,,530", {"1 joa 530"}, "... Kim 5"},
      {"a level that is not a number", "a,Ann,lots|b,Bea,3", {"1 Kim 5 *", "2 Bea 3"}, "-"},
      {"nothing but separators", "|,||,,", {}, "... Kim 5"},
      {"a name with control characters and a broken byte",
       "a,A\tn\xFFn,9",
       {"1 Ann 9"},
       "... Kim 5"},
      {"a megabyte of name is cut to what a row shows",
       "a," + std::string(1 << 20, 'x') + ",9",
       {"1 " + std::string(PhbItem::kShownNameLength, 'x') + " 9"},
       "... Kim 5"},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenBoard(5, "Kim", c.text);
    for (std::size_t row = 0; row < c.rows.size(); ++row) EXPECT_EQ(Row(row), c.rows[row]);
    EXPECT_EQ(Row(c.rows.size()), "-");
    EXPECT_EQ(PlayItem(), c.playItem);
  }

  OpenBoard(5, "Kim", many);
  EXPECT_EQ(Row(0), "1 P0 900");
  EXPECT_EQ(Row(49), "50 P49 900");
  EXPECT_EQ(PlayItem(), "... Kim 5");
  EXPECT_TRUE(run_.logLines().Contains(
      "PhbUI: leaderboard entries left out for a missing field or a level that is no number: 1"));
}

}  // namespace
}  // namespace sweetfall::testing
