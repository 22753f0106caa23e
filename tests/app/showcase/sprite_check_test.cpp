// Every picture the game can ask for exists and shows something: every key of the tables the
// board, the goal display and the panels draw from (every piece stage, blocker, collectible,
// special in every colour, goal and reward icon), and every key drawn on any frame while every
// screen is shown and a board of everything is hit all over (animation skins, effects).

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/common/data_root.h"
#include "engine/audio/recording_audio.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/resources/resources.h"
#include "game/shell/app.h"
#include "game/ui/sprite_naming.h"
#include "tests/app/showcase/showcase_fixture.h"

namespace sweetfall::app::testing {
namespace {

// The keys of the picture lists the scene's resources hold, built from the shipped tables.
std::vector<std::string> TableKeys() {
  const std::filesystem::path dataRoot = ResolveDataRoot(std::nullopt);
  sf::Log log;
  sf::MemoryPrefsStore prefs;
  sf::SettableWallClock clock;
  sf::Resources sounds(dataRoot);
  sf::RecordingAudio audio(sounds);
  App app(dataRoot, App::Platform{log, prefs, audio, clock}, 1);
  const SpriteLists lists = BuildSpriteLists(app.tables());
  std::vector<std::string> keys;
  for (const SpriteLists::Names* names :
       {&lists.floorSprites, &lists.downSprites, &lists.collectSprites, &lists.interiorEdge,
        &lists.lineEdge, &lists.outSidelEdge, &lists.objSprites, &lists.topSprites,
        &lists.targetSprites, &lists.skillSprites_H, &lists.skillSprites_V, &lists.skillSprites_X,
        &lists.skillSprites_L, &lists.skillSprites_T, &lists.skillSprites_FxHVDi,
        &lists.skillSprites_FxHVDiLight, &lists.skillSprites_FxHHImg, &lists.rewardProps}) {
    keys.insert(keys.end(), names->begin(), names->end());
  }
  for (const std::string* single :
       {&lists.skillSprites_C, &lists.C_ChangeAnimObj, &lists.ui_5bu, &lists.h_Wave}) {
    keys.push_back(*single);
  }
  return keys;
}

// Whether the sprite's picture has a pixel that is not fully transparent.
bool ShowsSomething(const std::string& sprite) {
  SDL_Surface* loaded = IMG_Load((Art().folder() / (sprite + ".png")).c_str());
  if (loaded == nullptr) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return false;
  bool shows = false;
  for (int y = 0; y < rgba->h && !shows; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w && !shows; ++x) shows = row[x * 4 + 3] != 0;
  }
  SDL_FreeSurface(rgba);
  return shows;
}

TEST(SpriteCheckTest, EveryKeyOfTheTablesHasAPictureThatShows) {
  std::set<std::string> missing;
  for (const std::string& key : TableKeys()) {
    const std::string sprite = Art().Resolve(sf::Sprite{key, 0.0f, {}});
    if (sprite.empty() || !ShowsSomething(sprite)) missing.insert(key);
  }
  EXPECT_TRUE(missing.empty()) << "no picture: " << ::testing::PrintToString(missing);
}

TEST(SpriteCheckTest, EveryKeyDrawnOnAnyScreenHasAPictureThatShows) {
  ASSERT_FALSE(Record().keysDrawn.empty());
  std::set<std::string> missing;
  std::map<std::string, bool> shows;
  for (const auto& [key, sprite] : Record().keysDrawn) {
    if (sprite.empty()) {
      missing.insert(key);
      continue;
    }
    if (!shows.contains(sprite)) shows[sprite] = ShowsSomething(sprite);
    if (!shows[sprite]) missing.insert(key + " (" + sprite + " is empty)");
  }
  EXPECT_TRUE(missing.empty()) << "no picture: " << ::testing::PrintToString(missing);
}

}  // namespace
}  // namespace sweetfall::app::testing
