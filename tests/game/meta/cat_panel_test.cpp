// The cat companion on the map: the notice before level 21, the cat's level curve, feeding,
// petting, the task rows and their rewards, the wardrobe, the first-visit introductions and the
// day's tasks across midnight and with the clock set back.

#include "game/meta/cat_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/input/text_event.h"
#include "game/meta/cat_level.h"
#include "game/meta/cat_warn_panel.h"
#include "game/meta/map_scene.h"
#include "game/profile/user_data.h"
#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

// The three numbers are the level, the points gained within it and the points it needs. Level n
// needs 20 * n, so it starts at 10 * n * (n - 1): level 3 at 60, level 50 at 24500. 24499 is
// therefore 979 points into level 49, which starts at 23520. At the cap the points within the
// level stay 0, and negative totals count as 0.
TEST(CatLevelTest, TheLevelCurveItsThresholdsAndTheCapAtFifty) {
  struct Case {
    int points;
    CatLevel level;
  };
  const std::vector<Case> cases = {
      {0, {1, 0, 20}},         {19, {1, 19, 20}},      {20, {2, 0, 40}},
      {59, {2, 39, 40}},       {60, {3, 0, 60}},       {119, {3, 59, 60}},
      {24499, {49, 979, 980}}, {24500, {50, 0, 1000}}, {1'000'000, {50, 0, 1000}},
      {-40, {1, 0, 20}},  // a damaged profile
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    EXPECT_EQ(CatLevel::Of(c.points), c.level);
  }
}

class CatPanelTest : public MetaTest {
 protected:
  // The fixed task list decides the rows: "9" is Task_0, "8" is Task_1 and "1" is Task_2. Tests
  // that address rows by number depend on this order.
  CatPanelTest() {
    ShipLevels(30);
    user().DB_PassLevel(UserData::CatOpenLevel());
    user().DB_ToDayCatTask({"9", "8", "1", "5", "6"});
  }

  // The frames let the opening finish before a test taps anything.
  CatPanel& Open() {
    CatPanel& panel = app().ui().OpenUI<CatPanel>();
    StepRunFrames(30);
    return panel;
  }
  // The panel is looked up on every call, so tests may close and reopen it without holding an old
  // reference. It must be open, since the result of the cast is used unchecked.
  CatPanel& panel() { return *dynamic_cast<CatPanel*>(app().ui().GetUI(CatPanel::kName)); }
  // This hides the fixture's Tap for scenes, which is why the map test calls MetaTest::Tap by its
  // full name.
  void Tap(std::string_view path) { TapPanel(CatPanel::kName, path); }
  std::string Text(std::string_view path) { return PanelText(CatPanel::kName, path); }
  bool Active(std::string_view path) { return panel().node().Find(path)->activeInHierarchy(); }
  std::string_view Playing() { return panel().mySkin->player().CurrentAnimation(0); }
  std::string Worn(std::string_view point) {
    const sf::Node* node = panel().mySkin->root().Find(point);
    return node != nullptr && node->sprite() != nullptr ? node->sprite()->key : "<none>";
  }
};

TEST_F(CatPanelTest, TheMapsCatButtonOpensTheNoticeBeforeLevelTwentyOneAndThePanelFromIt) {
  MapScene map(app());
  map.Start();
  // This undoes the constructor's CatOpenLevel so that both sides of the limit, 20 and 21, are
  // tried on the same map.
  user().DB_PassLevel(20);
  MetaTest::Tap(map, "UI/CatBt");
  EXPECT_TRUE(Shown(CatWarnPanel::kName));
  EXPECT_FALSE(Shown(CatPanel::kName));
  TapPanel(CatWarnPanel::kName, "Rect/OkBt");
  map.frames().StepFrames(30);
  EXPECT_FALSE(Shown(CatWarnPanel::kName));

  user().DB_PassLevel(21);
  MetaTest::Tap(map, "UI/CatBt");
  EXPECT_TRUE(Shown(CatPanel::kName));
  EXPECT_EQ(Text("Rect/Title/NameText"), "Kitty");
  EXPECT_EQ(Playing(), "daiji");
}

// Each piece of food is worth 10 points. 50 points are 30 into level 2, which starts at 20; three
// pieces make 80, which is 20 into level 3, which starts at 60.
TEST_F(CatPanelTest, FeedingTurnsAllFoodIntoGrowthPlaysTheMealAndUnlocksItems) {
  user().DB_CatLevelValue(50);
  user().DB_CatFoodCount(3);
  Open();
  EXPECT_EQ(Text("Rect/panel1/LevelText"), "Lv 2");
  EXPECT_EQ(Text("Rect/panel1/LevelBar/Text"), "30/40");
  EXPECT_TRUE(panel().skinItems[1][0]->locked()) << "the first clothes come at level 3";

  // The profile, the texts and the lock change with the tap; only the bar and the meal need
  // frames.
  Tap("Rect/panel1/FeedBt");
  EXPECT_EQ(user().DB_CatLevelValue(), 80);
  EXPECT_EQ(user().DB_CatFoodCount(), 0);
  EXPECT_EQ(Text("Rect/panel1/Food/FoodText"), "0");
  EXPECT_EQ(Text("Rect/panel1/LevelText"), "Lv 3");
  EXPECT_EQ(Text("Rect/panel1/LevelBar/Text"), "20/60");
  EXPECT_EQ(Playing(), "weishi");
  EXPECT_FALSE(panel().skinItems[1][0]->locked());
  StepRunFrames(20);  // past 0.3 s: the bar has moved to the new level's share
  EXPECT_NEAR(panel().node().Find("Rect/panel1/LevelBar/Fill")->scale().x, 20.0f / 60.0f, 1e-4);
  StepRunFrames(90);
  EXPECT_EQ(Playing(), "daiji") << "the idle loop follows the meal";

  Tap("Rect/panel1/FeedBt");  // nothing left to eat
  // Without food the tap changes no points and starts no meal, so the idle loop keeps playing.
  EXPECT_EQ(user().DB_CatLevelValue(), 80);
  EXPECT_EQ(Playing(), "daiji");

  // A damaged profile's food beyond what growth can count tops the cat out instead of wrapping.
  user().DB_CatFoodCount(std::numeric_limits<int>::max());
  // At 10 points a piece this amount does not fit in an int, so the total stops at the largest int
  // and the level at 50.
  Tap("Rect/panel1/FeedBt");
  EXPECT_EQ(user().DB_CatLevelValue(), std::numeric_limits<int>::max());
  EXPECT_EQ(Text("Rect/panel1/LevelText"), "Lv 50");
}

TEST_F(CatPanelTest, AFinishedTaskPaysTwoFoodOnceAndTheRowShowsItTaken) {
  user().DB_CatTaskValue("9", 3, false, true);  // "Win 3 levels": done
  user().DB_CatTaskValue("1", 12, false, true);
  user().DB_CatFoodCount(1);
  Open();
  // The visit is recorded as soon as the introduction shows, before it is closed.
  Tap("Rect/panel1/TaskBt");  // the first visit: the introduction
  EXPECT_TRUE(Active("Rect/TaskIntro"));
  EXPECT_TRUE(user().DB_CatClickTaskOne());
  // Closing the introduction leads on to the task page without another tap on the button.
  Tap("Rect/TaskIntro/Face/TaskIntroBt");
  EXPECT_FALSE(Active("Rect/TaskIntro"));
  ASSERT_TRUE(Active("Rect/TaskPage"));

  const std::string won = "Rect/TaskPage/Tasks/Task_0/";
  EXPECT_EQ(Text(won + "Content"), "Win 3 levels");
  EXPECT_EQ(Text(won + "Progress/Text"), "3/3");
  EXPECT_TRUE(Active(won + "GetBt"));
  EXPECT_EQ(Text("Rect/TaskPage/Tasks/Task_2/Progress/Text"), "12/60");
  EXPECT_TRUE(Active("Rect/TaskPage/Tasks/Task_2/NoBt"));

  Tap(won + "GetBt");
  // The reward of 2 comes on top of the 1 piece already held.
  EXPECT_EQ(user().DB_CatFoodCount(), 3);
  EXPECT_TRUE(user().DB_CatTaskGet("9"));
  EXPECT_FALSE(Active(won + "GetBt"));
  EXPECT_TRUE(Active(won + "yesObj"));
  EXPECT_EQ(Text("Rect/panel1/Food/FoodText"), "3");
  // Click is called directly because the button is hidden by now; the row itself has to refuse a
  // second payment.
  panel().taskItems[0]->Click();  // a second take of the same row
  EXPECT_EQ(user().DB_CatFoodCount(), 3);

  Tap("Rect/TaskPage/TaskBackBt");
  Tap("Rect/panel1/TaskBt");  // no introduction the second time
  EXPECT_FALSE(Active("Rect/TaskIntro"));
  EXPECT_TRUE(Active("Rect/TaskPage"));
  EXPECT_TRUE(Active(won + "yesObj")) << "taken stays taken";
}

// The petting task "8" has a target of 5. The sixth pass still plays its animation but leaves the
// value at 5.
TEST_F(CatPanelTest, PettingPlaysThePartsAnimationAndCountsOnlyUpToThePettingTasksTarget) {
  Open();
  struct Pet {
    std::string_view area;
    std::string_view animation;
  };
  const std::vector<Pet> pets = {{"PetHead", "erbu"},     {"PetTail", "weibu"},
                                 {"PetChest", "xiongbu"}, {"PetHead", "erbu"},
                                 {"PetTail", "weibu"},    {"PetChest", "xiongbu"}};
  for (std::size_t i = 0; i < pets.size(); ++i) {
    SCOPED_TRACE(i);
    Tap("Rect/Cat/" + std::string(pets[i].area));
    EXPECT_EQ(Playing(), pets[i].animation);
    // The queue holds exactly one entry after every tap, so a new petting replaces what was
    // waiting instead of adding another idle loop behind it.
    EXPECT_EQ(panel().mySkin->player().QueuedCount(0), 1u) << "the idle loop follows";
    EXPECT_EQ(user().DB_CatTaskValue("8"), std::min<int>(static_cast<int>(i) + 1, 5));
  }
  EXPECT_EQ(user().DB_CatTaskValue("1"), 0) << "petting counts for nothing else";
  StepRunFrames(60);
  EXPECT_EQ(Playing(), "daiji");

  // The animation moves the parts: the head leans into the hand, the tail swishes.
  const sf::Node& head = *panel().mySkin->root().Find("Head");
  const sf::Node& tail = *panel().mySkin->root().Find("Tail");
  Tap("Rect/Cat/PetHead");
  // The rotation is read at a set frame within the movement, and its size is compared because the
  // part may turn either way. Changing the animation's timing can therefore break these bounds.
  StepRunFrames(20);
  EXPECT_GT(std::abs(head.rotation()), 5.0f);
  Tap("Rect/Cat/PetTail");
  StepRunFrames(7);
  EXPECT_GT(std::abs(tail.rotation()), 15.0f);
}

TEST_F(CatPanelTest, TheWardrobeUnlocksWithTheCatsLevelAndTakingOffTheHatSurvivesAReopen) {
  // With the first visit marked as done, the button opens the wardrobe without the introduction.
  user().DB_CatClickSkinOne(true);
  Open();
  const std::string partyHat = "Rect/panel2/Items_0/Skin_0_1/Bg";
  Tap("Rect/panel1/SkinBt");
  StepRunFrames(40);  // the pages have changed places
  EXPECT_FALSE(panel().isPanel1);
  EXPECT_FALSE(Active("Rect/panel1"));
  EXPECT_FLOAT_EQ(panel().panel2->position().y, CatPanel::kPageShownY);
  EXPECT_TRUE(Active("Rect/panel2/Items_0/Skin_0_1/Lock"));
  // The tap on a locked item reaches the profile as no change: slot 0 stays at 0.
  Tap(partyHat);  // locked at level 1
  EXPECT_EQ(user().DB_CatSkin(0), 0);

  // Each level below the cap needs at most 980 points, so 1000 for every level is more than enough
  // for the last one.
  user().DB_CatLevelValue(CatLevel::kMaxLevel * 1000);
  // The points were written straight to the profile, not fed through the panel, so the panel is
  // opened again to show the new locks.
  app().ui().CloseUI(CatPanel::kName);
  StepRunFrames(30);
  Open();
  Tap("Rect/panel1/SkinBt");
  EXPECT_FALSE(Active("Rect/panel2/Items_0/Skin_0_1/Lock"));
  Tap(partyHat);
  EXPECT_EQ(user().DB_CatSkin(0), 1);
  EXPECT_EQ(Worn("Head/maoZi"), "cat_hat_1");
  EXPECT_EQ(panel().node().Find(partyHat)->sprite()->key, "cat_slot_worn");
  Tap("Rect/panel2/Tab_1");  // clothes: a jumper dresses the body, the collar and the legs
  EXPECT_TRUE(Active("Rect/panel2/Items_1"));
  EXPECT_FALSE(Active("Rect/panel2/Items_0"));
  // The tab and the slot are different numbers: this item lies under Items_1 but is stored in
  // DB_CatSkin(2).
  Tap("Rect/panel2/Items_1/Skin_2_2/Bg");
  EXPECT_EQ(user().DB_CatSkin(2), 2);
  EXPECT_EQ(Worn("Body/yiFu"), "cat_coat_2");
  EXPECT_EQ(Worn("yiling"), "cat_collar_2");
  EXPECT_EQ(Worn("zuoTui2Leg/zuoTui2"), "cat_sleeve_2");
  // This is the plain nose, checked first so that the change made by the bowler below is visible.
  EXPECT_EQ(Worn("Head/bizi"), "cat_nose");
  Tap("Rect/panel2/Tab_0");
  Tap("Rect/panel2/Items_0/Skin_0_2/Bg");  // the clown's bowler comes with the red nose
  EXPECT_EQ(Worn("Head/bizi"), "cat_nose_2");
  // Taking the hat off stores 0 in its slot and must also bring back the plain nose, which is
  // checked after the reopening.
  Tap("Rect/panel2/Items_0/Skin_0_2/Bg");  // tapping the worn hat takes it off
  EXPECT_EQ(user().DB_CatSkin(0), 0);

  app().ui().CloseUI(CatPanel::kName);
  StepRunFrames(30);
  // The new panel dresses the cat from the stored slots alone, so the coat must come back while
  // the hat stays off.
  Open();
  EXPECT_EQ(Worn("Head/maoZi"), "");
  EXPECT_EQ(Worn("Head/bizi"), "cat_nose");
  EXPECT_EQ(Worn("Body/yiFu"), "cat_coat_2");
  EXPECT_EQ(panel().mySkin->player().skin(), MySkin::kCustomSkin);
}

TEST_F(CatPanelTest, TheWardrobesIntroductionComesOnceAndClosingItOpensTheWardrobe) {
  Open();
  Tap("Rect/panel1/SkinBt");
  EXPECT_TRUE(Active("Rect/SkinIntro"));
  EXPECT_TRUE(panel().isPanel1) << "the pages wait for the introduction";
  Tap("Rect/SkinIntro/Face/SkinIntroBt");
  EXPECT_FALSE(Active("Rect/SkinIntro"));
  EXPECT_FALSE(panel().isPanel1);
  StepRunFrames(40);
  Tap("Rect/panel2/SkinBackBt");  // and back, without the introduction
  EXPECT_FALSE(Active("Rect/SkinIntro"));
  // The pages need these frames to change places; only then is the wardrobe page inactive.
  StepRunFrames(40);
  EXPECT_TRUE(Active("Rect/panel1"));
  EXPECT_FALSE(Active("Rect/panel2"));
}

// The same letter has two effects, decided by the focus of the name field: food while it has none,
// text while it has it.
TEST_F(CatPanelTest, TheNamePageTakesTypingAndTheDeveloperKeyOnlyFeedsWithoutIt) {
  Open();
  const auto type = [this](sf::TextEvent::Kind kind, std::string text = {}) {
    app().ui().TakeText({kind, std::move(text)});
  };
  type(sf::TextEvent::Kind::Typed, "F");  // the developer key
  EXPECT_EQ(user().DB_CatFoodCount(), CatPanel::kDeveloperFood);
  EXPECT_EQ(Text("Rect/panel1/Food/FoodText"), "2");

  Tap("Rect/Title");
  ASSERT_TRUE(Active("Rect/NamePage"));
  ASSERT_TRUE(panel().nameField->focused());
  EXPECT_EQ(panel().nameField->text(), "Kitty");
  // Five backspaces remove the five letters of "Kitty"; the later loop does the same for "Moffi".
  for (int i = 0; i < 5; ++i) type(sf::TextEvent::Kind::Backspace);
  type(sf::TextEvent::Kind::Typed, "Mo");
  type(sf::TextEvent::Kind::Typed, "f");  // a letter of the name, not the developer key
  type(sf::TextEvent::Kind::Typed, "fi");
  type(sf::TextEvent::Kind::Enter);  // enter is "Done"
  EXPECT_EQ(user().DB_CatName(), "Moffi");
  // Two "f" inputs went into the name, and the food is still the amount from the first key press.
  EXPECT_EQ(user().DB_CatFoodCount(), CatPanel::kDeveloperFood);
  EXPECT_EQ(Text("Rect/Title/NameText"), "Moffi");
  EXPECT_FALSE(Active("Rect/NamePage"));

  Tap("Rect/Title");  // emptied and done: the cat keeps its name
  for (int i = 0; i < 5; ++i) type(sf::TextEvent::Kind::Backspace);
  Tap("Rect/NamePage/Face/NameDoneBt");
  EXPECT_EQ(user().DB_CatName(), "Moffi");
  Tap("Rect/Title");  // typed, then left with the back button: nothing is stored
  type(sf::TextEvent::Kind::Typed, "x");
  Tap("Rect/NamePage/Face/NameBackBt");
  EXPECT_EQ(user().DB_CatName(), "Moffi");
  // The field must lose its focus on leaving, or later keys would still be taken as text.
  EXPECT_FALSE(panel().nameField->focused());
}

TEST_F(CatPanelTest, TheDaysTasksAreDrawnAgainAfterMidnightAndNotForADayAlreadyPlayed) {
  run_.clock().SetLocal({.year = 2026, .month = 5, .day = 10, .hour = 23, .minute = 50});
  sf::Random random(4);
  user().Init(random);
  const std::vector<std::string> firstDay = user().DB_ToDayCatTask();
  // Every task gets some progress, so that a task drawn on both days shows whether its value was
  // cleared.
  for (const std::string& id : firstDay) user().DB_CatTaskValue(id, 1, false, true);

  constexpr std::int64_t kTwentyMinutes = 20 * 60;
  // 23:50 plus 20 minutes is 00:10 of the next day.
  run_.clock().AdvanceSeconds(kTwentyMinutes);  // past midnight: the next start draws new tasks
  // A second UserData over the same stored preferences stands for a new start of the game. user()
  // sees the tasks it draws because both work on that store.
  UserData nextDay(run_.prefs(), run_.clock(), app().log());
  nextDay.Init(random);
  const std::vector<std::string> secondDay = user().DB_ToDayCatTask();
  Open();
  for (std::size_t i = 0; i < secondDay.size(); ++i) {
    EXPECT_EQ(panel().taskItems[i]->key, secondDay[i]);
    EXPECT_EQ(user().DB_CatTaskValue(secondDay[i]), 0);
  }
  user().DB_CatTaskValue(secondDay[0], 2, false, true);

  // The clock is back at 23:50 of the first day. The date now differs from the last one played but
  // is not later, so a test for a mere difference would draw again and lose the progress of 2.
  run_.clock().AdvanceSeconds(-kTwentyMinutes);  // set back into the day already played
  UserData setBack(run_.prefs(), run_.clock(), app().log());
  setBack.Init(random);
  EXPECT_EQ(user().DB_ToDayCatTask(), secondDay) << "a played day draws nothing again";
  EXPECT_EQ(user().DB_CatTaskValue(secondDay[0]), 2);
}

}  // namespace
}  // namespace sweetfall::testing
