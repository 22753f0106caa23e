/*
 * Tests how animation data is loaded and shared, and how an item starts the animation its table
 * row asks for. The base fixture writes one small animation file to a temporary folder and loads
 * it through a real AnimSpine; the derived one adds the table and builds items on new child nodes.
 * The tests then read the state back from the item's player and node. Time moves only when a test
 * advances the runner.
 */
#include "game/ui/anim_spine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/data_error.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "game/data/data_spine.h"
#include "game/ui/spine_anim_item.h"
#include "tests/support/temp_folder.h"

namespace sweetfall {
namespace {

// The numbers are lengths in seconds, which the timed tests below count on.
constexpr std::string_view kCatJson = R"({"animations": {"daiji": 1.0, "walk": 0.5}})";

// Still has no animation, BadLayer has a layer that is not a number, and NoData names data for
// which no file is written.
constexpr std::string_view kSpineTable =
    "Animations by object name\n"
    "Key|SpineAnimName|Anim|Loop|Layer\n"
    "Cat|cat|daiji|1|5\n"
    "Once|cat|daiji|0|\n"
    "Still|cat|||7\n"
    "BadLayer|cat|daiji|1|top\n"
    "NoData|dog|daiji|1|5";

class AnimSpineTest : public ::testing::Test {
 protected:
  // The body runs after the members below are built, so the file need only be there by the first
  // request.
  AnimSpineTest() { assets_.Write("Spine/cat.json", kCatJson); }

  // The order matters: resources_ takes the folder's path and spine_ takes resources_.
  sf::testing::TempFolder assets_;
  sf::Resources resources_{assets_.path()};
  AnimSpine spine_{resources_};
  sf::AnimationRunner runner_;
  sf::Node root_{"root"};
};

TEST_F(AnimSpineTest, DataIsReadOnceAndSharedByName) {
  const auto first = spine_.Data("cat");
  EXPECT_EQ(first->name(), "cat");
  // With the file gone, the two attachments can only succeed from the data already held.
  std::filesystem::remove(assets_.path() / "Spine" / "cat.json");
  sf::Node& board = root_.CreateChild("board");
  sf::Node& panel = root_.CreateChild("panel");
  const auto onBoard = spine_.Attach(runner_, board, "cat");
  const auto onPanel = spine_.Attach(runner_, panel, "cat");
  EXPECT_EQ(&onBoard->data(), first.get());
  EXPECT_EQ(&onPanel->data(), first.get());
  EXPECT_EQ(runner_.PlayerOf(board), onBoard);
}

// A failed load caches nothing: once the data is mended, the next request reads it.
TEST_F(AnimSpineTest, MissingOrBrokenDataIsAnErrorAndNotCached) {
  EXPECT_THROW(spine_.Data("dog"), sf::DataError);
  assets_.Write("Spine/bird.json", R"({"animations": {"fly": -1}})");
  EXPECT_THROW(spine_.Data("bird"), sf::DataError);
  assets_.Write("Spine/bird.json", R"({"animations": {"fly": 1}})");
  EXPECT_TRUE(spine_.Data("bird")->HasAnimation("fly"));
}

// Only a suffix at the very end is cut, so a bare "(Clone)" leaves an empty key.
TEST(SpineAnimItemRowKeyTest, DropsOneTrailingCloneSuffix) {
  EXPECT_EQ(SpineAnimItem::RowKey("Cat"), "Cat");
  EXPECT_EQ(SpineAnimItem::RowKey("Cat(Clone)"), "Cat");
  EXPECT_EQ(SpineAnimItem::RowKey("(Clone)Cat"), "(Clone)Cat");
  EXPECT_EQ(SpineAnimItem::RowKey("(Clone)"), "");
}

class SpineAnimItemTest : public AnimSpineTest {
 protected:
  // The new node's name selects the table row, so a test picks its case by the name it passes.
  SpineAnimItem Make(const std::string& name, SpineAnimItem::Settings settings = {}) {
    return SpineAnimItem(root_.CreateChild(name), std::move(settings), table_, spine_, runner_);
  }
  // Ends the frame the animations were started in (they move from the next one), then plays on.
  void PlayFor(double seconds) {
    runner_.Advance(0);
    runner_.Advance(sf::SecondsToTicks(seconds));
  }

  sf::Log log_;
  DataSpine table_{kSpineTable, "qmbDataSpine.data", log_};
};

// A copy named "...(Clone)" starts exactly as its original does.
TEST_F(SpineAnimItemTest, CopyFindsTheRowOfItsOriginal) {
  for (const std::string name : {"Cat", "Cat(Clone)"}) {
    SCOPED_TRACE(name);
    const SpineAnimItem item = Make(name);
    EXPECT_EQ(item.player()->data().name(), "cat");
    EXPECT_EQ(item.player()->CurrentAnimation(0), "daiji");
    EXPECT_EQ(item.player()->node()->sortingOrder(), 5);
  }
}

TEST_F(SpineAnimItemTest, LoopsExactlyWhenLoopIsOne) {
  const SpineAnimItem looping = Make("Cat");
  const SpineAnimItem once = Make("Once");
  // The animation lasts 1.0 s, so at 1.5 s the single play is over and the looping one is in its
  // second pass.
  PlayFor(1.5);
  EXPECT_FALSE(looping.player()->IsComplete(0));
  EXPECT_TRUE(once.player()->IsComplete(0));
  // An empty Layer leaves the drawing order alone.
  EXPECT_EQ(once.player()->node()->sortingOrder(), 0);
}

TEST_F(SpineAnimItemTest, BoardAnimationQueuesItsFollowOnToLoop) {
  const SpineAnimItem item = Make("Once", {.isUi = false, .dijiStr = "walk"});
  EXPECT_EQ(item.player()->QueuedCount(0), 1u);
  // 1.2 s is 0.2 s past the end of the first animation, so the queued one has taken over.
  PlayFor(1.2);
  EXPECT_EQ(item.player()->CurrentAnimation(0), "walk");
  // Another 2.0 s is four lengths of the 0.5 s follow-on; one that did not loop would be complete.
  PlayFor(2.0);
  EXPECT_EQ(item.player()->CurrentAnimation(0), "walk");
  EXPECT_FALSE(item.player()->IsComplete(0));
}

// An interface animation plays its first animation but takes neither the drawing order nor the
// follow-on.
TEST_F(SpineAnimItemTest, InterfaceAnimationSkipsLayerAndFollowOn) {
  // The Cat row has layer 5 and "walk" exists in the data, so the zeros below come from isUi
  // alone.
  const SpineAnimItem item = Make("Cat", {.isUi = true, .dijiStr = "walk"});
  EXPECT_EQ(item.player()->CurrentAnimation(0), "daiji");
  EXPECT_EQ(item.player()->QueuedCount(0), 0u);
  EXPECT_EQ(item.player()->node()->sortingOrder(), 0);
}

TEST_F(SpineAnimItemTest, EmptyAnimStartsNothingButTheLayerStillApplies) {
  const SpineAnimItem item = Make("Still");
  EXPECT_EQ(item.player()->CurrentAnimation(0), "");
  EXPECT_EQ(item.player()->node()->sortingOrder(), 7);
}

TEST_F(SpineAnimItemTest, BadRowsAreDataErrors) {
  for (const std::string name : {"Unknown", "BadLayer", "NoData"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(Make(name), sf::DataError);
  }
  // The row is good here; the follow-on "fly" is not in the cat data.
  EXPECT_THROW(Make("Cat", {.isUi = false, .dijiStr = "fly"}), sf::DataError);
}

}  // namespace
}  // namespace sweetfall
