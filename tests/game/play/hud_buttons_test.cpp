// The level's own buttons (pause and its menu, the boosters, skip, the advert offer), tapped as
// the window taps them: each touch goes to the scene's buttons first and reaches the board only
// when no button holds it. And their layout: on screen and off the board at every framing.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/input/touch_event.h"
#include "engine/scene/node.h"
#include "game/board/board_geometry.h"
#include "game/board/grid_generation.h"
#include "game/level/run_state.h"
#include "game/match/obj_board.h"
#include "game/play/boosters.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/profile/user_data.h"
#include "game/scene/game_scene.h"
#include "game/ui/audio_manage.h"
#include "tests/game/play/level_play.h"
#include "tests/game/play/play_levels.h"
#include "tests/game/skills/skill_board.h"

namespace sweetfall::testing {
namespace {

constexpr std::int64_t kFinger = 7;
constexpr PropsSkillType kHammer = PropsSkillType::PropsSkill_0;
constexpr PropsSkillType kBrush = PropsSkillType::PropsSkill_1;

int MovesLeft(LevelPlay& play) { return play.scene().state().dataManager.moveStep(); }

// One touch step at `screen`, routed as the level view routes it. True when a button holds it.
bool Send(LevelPlay& play, sf::TouchPhase phase, sf::Vec2 screen) {
  const sf::TouchEvent touch{phase, screen, kFinger};
  const sf::Vec2 world = play.View().ScreenToWorld(screen);
  GameScene& scene = play.scene();
  const bool held = scene.buttons().Touch(scene.root(), touch, world);
  if (!held) scene.gameManager().Touch(touch, world);
  play.Step();
  return held;
}

sf::Vec2 ScreenOf(LevelPlay& play, const sf::Node& node) {
  const sf::Vec3 world = node.worldPosition();
  return play.View().WorldToScreen({world.x, world.y});
}

// A tap on the middle of `node`; true when a button held both steps.
bool Tap(LevelPlay& play, const sf::Node& node) {
  const sf::Vec2 screen = ScreenOf(play, node);
  const bool began = Send(play, sf::TouchPhase::Began, screen);
  return Send(play, sf::TouchPhase::Ended, screen) && began;
}

// The drag that lines up A's on kSwapBoard, routed like a tap; true when a button held any step.
bool DragLiningUp(LevelPlay& play) {
  const sf::Vec2 start = play.ScreenOf({1, 2});
  const sf::Vec2 end{start.x + 60.0f, start.y};
  bool held = Send(play, sf::TouchPhase::Began, start);
  held = Send(play, sf::TouchPhase::Moved, end) || held;
  return Send(play, sf::TouchPhase::Ended, end) || held;
}

const sf::Node& Hud(LevelPlay& play, const std::string& path) {
  const sf::Node* node = play.scene().root().Find("GameUI/" + path);
  if (node == nullptr) throw std::runtime_error("no node GameUI/" + path);
  return *node;
}

void OpenLevel(LevelPlay& play) {
  play.StartAttempt();
  ASSERT_TRUE(play.Open());
}

TEST(HudButtons, PauseOpensTheMenuOverTheBoardAndContinueClosesIt) {
  LevelPlay play(SwapLevel());
  OpenLevel(play);
  ASSERT_TRUE(Tap(play, Hud(play, "PauseButton")));
  EXPECT_TRUE(play.ui().isPaused);
  EXPECT_TRUE(Hud(play, "PauseMenu").active());

  // The veil over the board takes a touch on the board beside the menu's buttons (the third row
  // shows between its switches and its continue button): no piece is picked up.
  const sf::Vec2 beside = play.ScreenOf({2, 1});
  EXPECT_TRUE(Send(play, sf::TouchPhase::Began, beside));
  EXPECT_EQ(play.controller().selectObj, nullptr);
  EXPECT_TRUE(Send(play, sf::TouchPhase::Ended, beside));
  EXPECT_TRUE(play.ui().isPaused);
  // The pause button lies under the veil too.
  EXPECT_TRUE(Tap(play, Hud(play, "PauseButton")));
  EXPECT_TRUE(play.ui().isPaused);

  ASSERT_TRUE(Tap(play, Hud(play, "PauseMenu/Continue")));
  EXPECT_FALSE(play.ui().isPaused);
  EXPECT_FALSE(Hud(play, "PauseMenu").active());
  EXPECT_FALSE(DragLiningUp(play));
  EXPECT_EQ(MovesLeft(play), 19);
}

TEST(HudButtons, TheMenuSwitchesFlipMusicAndSoundAndShowTheirOffMarks) {
  struct Case {
    const char* button;
    std::function<bool(AudioManage&)> on;
  };
  const Case cases[] = {{"Music", [](AudioManage& audio) { return audio.orMusic(); }},
                        {"Sound", [](AudioManage& audio) { return audio.orMusicEffect(); }}};
  LevelPlay play(SwapLevel());
  OpenLevel(play);
  ASSERT_TRUE(Tap(play, Hud(play, "PauseButton")));
  AudioManage& audio = play.scene().audio();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const std::string path = std::string("PauseMenu/") + c.button;
    const sf::Node& offMark = Hud(play, path + "/" + c.button + "Off");
    ASSERT_TRUE(c.on(audio));
    EXPECT_FALSE(offMark.active());
    for (const bool expectOn : {false, true}) {
      ASSERT_TRUE(Tap(play, Hud(play, path)));
      EXPECT_EQ(c.on(audio), expectOn);
      EXPECT_EQ(offMark.active(), !expectOn);
    }
  }
  EXPECT_TRUE(play.ui().isPaused) << "the switches leave the menu open";
}

TEST(HudButtons, QuitAsksForTheQuitPanelAndClosesTheMenu) {
  LevelPlay play(SwapLevel());
  OpenLevel(play);
  ASSERT_TRUE(Tap(play, Hud(play, "PauseButton")));
  ASSERT_TRUE(Tap(play, Hud(play, "PauseMenu/Quit")));
  EXPECT_EQ(play.flow().Count("ExitPanel"), 1);
  EXPECT_FALSE(play.ui().isPaused);
}

TEST(HudButtons, ABoosterButtonArmsItsBoosterUnlessTheMenuCoversIt) {
  LevelPlay play(SwapLevel(), 1, 30);
  UserData& user = play.app().app().user();
  user.DB_PassLevel(30);
  for (const PropsSkillType type : {kHammer, kBrush}) user.DB_PropsSkill(type, true, 2);
  OpenLevel(play);
  Boosters& boosters = play.scene().boosters();
  PropsSkill& hammer = boosters.button(kHammer);
  PropsSkill& brush = boosters.button(kBrush);

  ASSERT_TRUE(Tap(play, hammer.node()));
  EXPECT_TRUE(hammer.highlighted());
  EXPECT_EQ(boosters.lastPropsSkill, &hammer);
  ASSERT_TRUE(Tap(play, brush.node()));
  EXPECT_FALSE(hammer.highlighted());
  EXPECT_TRUE(brush.highlighted());
  ASSERT_TRUE(Tap(play, brush.node()));
  EXPECT_FALSE(boosters.propsSkillReadyIng);

  ASSERT_TRUE(Tap(play, Hud(play, "PauseButton")));
  EXPECT_TRUE(Tap(play, hammer.node())) << "held by the veil";
  EXPECT_FALSE(boosters.propsSkillReadyIng);
}

TEST(HudButtons, SkipDuringTheMoveBonusPaysTheMovesLeftAtOnce) {
  LevelPlay play(SwapLevel());
  OpenLevel(play);
  play.scene().state().dataManager.SetMoveStep(5);
  play.ui().TargetEnd();
  EXPECT_FALSE(Tap(play, Hud(play, "SkipButton"))) << "not offered before the bonus";
  ASSERT_TRUE(play.StepUntil([&] { return play.ui().skipShown(); }));
  ASSERT_TRUE(Tap(play, Hud(play, "SkipButton")));
  EXPECT_TRUE(play.ui().winUi);
  EXPECT_EQ(MovesLeft(play), 0);
  EXPECT_FALSE(Hud(play, "SkipButton").active());
}

TEST(HudButtons, TheAdvertOfferAsksForItsAdvertWhereItRests) {
  LevelPlay play(SwapLevel());
  OpenLevel(play);
  play.ui().ShowAdFreeC_SkillObj({0.0f, 0.0f, 0.0f});
  play.Step(10);
  EXPECT_FALSE(Tap(play, Hud(play, "AdFreeC_Skill"))) << "popping up over the board";
  play.Step(50);  // it grows, settles and moves to its place in 0.85 s
  ASSERT_TRUE(Tap(play, Hud(play, "AdFreeC_Skill")));
  EXPECT_EQ(play.flow().Count("RewardVideo(AdFreeC_Skill)"), 1);
}

// --- Layout ---

struct Box {
  float left, bottom, right, top;
  bool Inside(const Box& outer) const {
    return left >= outer.left && right <= outer.right && bottom >= outer.bottom && top <= outer.top;
  }
  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
};

// The world rectangle of a node's touch rectangle (the interface is never turned).
Box TouchBox(const sf::Node& node) {
  const sf::Vec2 half{node.size().x / 2.0f, node.size().y / 2.0f};
  const sf::Vec2 low = node.LocalToWorld({-half.x, -half.y});
  const sf::Vec2 high = node.LocalToWorld(half);
  return {low.x, low.y, high.x, high.y};
}

TEST(HudLayout, ButtonsStayOnScreenOffTheBoardAndApartAtEveryFraming) {
  for (const int side : {5, 7, 9}) {
    SCOPED_TRACE(::testing::Message() << side << " x " << side);
    LevelPlay play(PieceLevel(Pattern(side, side), {}, kCandyColours));
    play.StartAttempt();  // the set-up lays the interface out at once
    GameScene& scene = play.scene();
    const BoardGeometry& geometry = scene.gridGeneration().geometry();
    const float halfHeight = geometry.viewHalfHeight;
    const float halfWidth = halfHeight * 720.0f / 1280.0f;
    const float middle = geometry.viewCentreY;
    const Box view{-halfWidth, middle - halfHeight, halfWidth, middle + halfHeight};
    const sf::Vec3 low = CellPosition(scene, 0, 0);
    const sf::Vec3 high = CellPosition(scene, side - 1, side - 1);
    const float halfCell = geometry.gridSize / 2.0f;
    const Box board{low.x - halfCell, low.y - halfCell, high.x + halfCell, high.y + halfCell};

    std::vector<const sf::Node*> buttons = {&Hud(play, "PauseButton")};
    for (const PropsSkillType type : {kHammer, kBrush, PropsSkillType::PropsSkill_2}) {
      buttons.push_back(&scene.boosters().button(type).node());
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      SCOPED_TRACE(buttons[i]->name());
      const Box box = TouchBox(*buttons[i]);
      EXPECT_TRUE(box.Inside(view));
      EXPECT_FALSE(box.Overlaps(board));
      for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(box.Overlaps(TouchBox(*buttons[j])));
    }
    // The goal plate, where goal icons land, sits above the board.
    EXPECT_GT(Hud(play, "Target").worldPosition().y, board.top);
  }
}

}  // namespace
}  // namespace sweetfall::testing
