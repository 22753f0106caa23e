// The start screen's play button, tapped twice in a row.

#include "game/meta/start_screen.h"

#include <gtest/gtest.h>

#include "tests/game/meta/meta_fixture.h"

namespace sweetfall::testing {
namespace {

using StartScreenTest = MetaTest;

TEST_F(StartScreenTest, AQuickSecondTapDoesNotChangeWhereTheRunGoes) {
  StartScreen screen(app());
  screen.Start();
  EXPECT_EQ(app().audio().currentMg(), "bg_music_level");

  Tap(screen, "PlayBt");
  Tap(screen, "PlayBt");
  EXPECT_EQ(app().transition().currentSceneType, SceneType::norvikgamein)
      << "the first press of the day goes to the level, and the second is ignored";
  EXPECT_TRUE(user().DB_InitInGame());
}

}  // namespace
}  // namespace sweetfall::testing
