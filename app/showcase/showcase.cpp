#include "app/showcase/showcase.h"

#include <fmt/core.h>

#include <array>
#include <exception>
#include <memory>
#include <regex>
#include <utility>

#include "app/common/one_level_folder.h"
#include "app/host/desktop_host.h"
#include "app/host/desktop_prices.h"
#include "app/window/game_panels.h"
#include "app/window/host_overlay.h"
#include "app/window/level_view.h"
#include "app/window/pixel_scene_view.h"
#include "engine/audio/recording_audio.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/resources/resources.h"
#include "game/data/data_shop.h"
#include "game/data/my_data.h"
#include "game/level/run_state.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/meta/cat_panel.h"
#include "game/meta/level_scene_ui.h"
#include "game/meta/map_scene.h"
#include "game/meta/start_screen.h"
#include "game/play/booster_effects.h"
#include "game/play/boosters.h"
#include "game/play/game_ui.h"
#include "game/scene/game_scene.h"
#include "game/shell/app.h"

namespace sweetfall::app {
namespace {

namespace fs = std::filesystem;

// A fixed moment, so every run sees the same day, lives and offers.
const sf::LocalDateTime kMoment{2026, 1, 1, 12, 0, 0};
// A player some way into the game: the map shows passed levels and adverts may play.
constexpr int kShownPassLevel = 12;
// A player further on, whose map shows every offer's icon (the piggy bank from level 35).
constexpr int kOffersPassLevel = 40;
constexpr double kOpeningSeconds = 0.8;
constexpr double kSettleSeconds = 5.0;
constexpr double kPanelSeconds = 1.0;
constexpr double kEffectSeconds = 1.4;
// The level number the board of everything is played as.
constexpr int kBoardLevel = 1;

// The services of one run, over the data folder it is made for.
struct RunContext {
  RunContext(const fs::path& dataRoot, std::uint64_t seed)
      : clock(kMoment),
        audioResources(dataRoot),
        audio(audioResources),
        host(log),
        app(dataRoot, App::Platform{log, prefs, audio, clock, &host}, seed),
        overlay(host, app.bridge()) {
    RegisterGamePanels(app.ui());
    host.SetPriceList(DesktopPriceList(app.tables().Instance<DataShop>()));
    app.user().DB_PassLevel(kShownPassLevel);
  }

  sf::Log log;
  sf::MemoryPrefsStore prefs;
  sf::SettableWallClock clock;
  sf::Resources audioResources;
  sf::RecordingAudio audio;
  DesktopHost host;
  App app;
  HostOverlay overlay;
};

// Steps one scene on screen with the run's interface and the host's overlay over it.
class Stage {
 public:
  Stage(RunContext& run, ShownScene& scene, const Showcase::Visitor& everyFrame)
      : run_(run), scene_(scene), everyFrame_(everyFrame) {}

  Shot Take(std::string name) const {
    const sf::Camera2D pixels = sf::Camera2D::Pixels(MyUiManager::kContentSize);
    return {std::move(name),
            {{&scene_.root(), scene_.camera(), scene_.unitsPerSpritePixel(), &scene_.buttons()},
             {&run_.app.ui().root(), pixels, 1.0f, &run_.app.ui().buttons()},
             {&run_.overlay.root(), pixels, 1.0f, &run_.overlay.buttons()}},
            {}};
  }

  void Step(double seconds) {
    const sf::Ticks frame = sf::TimeAtFrame(1) - sf::TimeAtFrame(0);
    for (sf::Ticks left = sf::SecondsToTicks(seconds); left > 0; left -= frame) {
      run_.overlay.Update(frame);
      scene_.frames().Step();
      if (everyFrame_) everyFrame_(Take("frame"));
    }
  }

 private:
  RunContext& run_;
  ShownScene& scene_;
  const Showcase::Visitor& everyFrame_;
};

// The levels shown: every hand-made one at the start of the game and every hundredth after it,
// which between them have every board size, blocker and goal.
constexpr int kLevelsShownInFull = 30;
constexpr int kLevelStepAfter = 100;

bool Shown(int level) { return level <= kLevelsShownInFull || level % kLevelStepAfter == 0; }

// Hides every panel still shown, so the next screen starts without one.
void CloseShownPanels(App& app) {
  for (const std::string& panel : app.ui().TemplateNames()) {
    if (app.ui().IsShown(panel)) app.ui().CloseUI(panel);
  }
}

std::vector<int> LevelNumbers(const fs::path& dataRoot) {
  const std::regex levelFile("qmbLevel_([0-9]+)\\.data");
  std::vector<int> numbers;
  for (const auto& entry : fs::directory_iterator(dataRoot / MyData::kLevelFolder)) {
    std::smatch match;
    const std::string name = entry.path().filename().string();
    if (std::regex_match(name, match, levelFile) && Shown(std::stoi(match[1]))) {
      numbers.push_back(std::stoi(match[1]));
    }
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// Runs `make` and hands its shots over; a failure becomes a shot with the error.
template <class Make>
void Guarded(const std::string& name, const Showcase::Visitor& settled, Make make) {
  try {
    make();
  } catch (const std::exception& error) {
    settled({name, {}, error.what()});
  }
}

template <class Scene>
void ShowPixelScene(RunContext& run, const std::string& name, const Showcase::Visitor& settled,
                    const Showcase::Visitor& everyFrame) {
  Guarded(name, settled, [&] {
    PixelSceneView<Scene> view(run.app);
    Stage stage(run, view, everyFrame);
    stage.Step(kSettleSeconds);
    settled(stage.Take(name));
  });
}

// The map with a hot sale running and coins in the piggy bank; the player is back at
// kShownPassLevel with no offer afterwards.
void ShowMapWithOffers(RunContext& run, const Showcase::Visitor& settled,
                       const Showcase::Visitor& everyFrame) {
  UserData& user = run.app.user();
  user.DB_PassLevel(kOffersPassLevel);
  user.DB_JingZhuCoinCount(2400);
  user.StartHot1();
  ShowPixelScene<MapScene>(run, "map_offers", settled, everyFrame);
  user.ClearHot();
  user.DB_JingZhuCoinCount(0);
  user.DB_PassLevel(kShownPassLevel);
}

// The map's other bottom tabs: the rewards page (0) and the leaderboard (2).
void ShowMapTabs(RunContext& run, const Showcase::Visitor& settled,
                 const Showcase::Visitor& everyFrame) {
  for (const auto& [tab, name] : {std::pair{0, "map_rewards"}, std::pair{2, "map_ranking"}}) {
    Guarded(name, settled, [&] {
      PixelSceneView<MapScene> view(run.app);
      Stage stage(run, view, everyFrame);
      stage.Step(kSettleSeconds);
      view.scene().screen().DownBtClick(tab);
      stage.Step(kSettleSeconds);
      settled(stage.Take(name));
    });
  }
}

// The cat panel's pages past its first: each first-time introduction, the tasks, the wardrobe
// and the naming page.
void ShowCatPages(RunContext& run, Stage& stage, const Showcase::Visitor& settled) {
  const std::string prefix = "panel_" + std::string(CatPanel::kName);
  Guarded(prefix + "_pages", settled, [&] {
    CatPanel& cat = run.app.ui().OpenUI<CatPanel>();
    const auto shoot = [&](void (CatPanel::*click)(), const std::string& page) {
      (cat.*click)();
      stage.Step(kPanelSeconds);
      settled(stage.Take(prefix + "_" + page));
    };
    shoot(&CatPanel::ClickTask, "task_introduction");
    shoot(&CatPanel::ClickTask1Back, "tasks");
    cat.ClickTaskBack();
    shoot(&CatPanel::ClickSkin, "wardrobe_introduction");
    shoot(&CatPanel::ClickSkin1Back, "wardrobe");
    cat.ClickSkin();
    shoot(&CatPanel::ClickName, "name");
    cat.ClickNameBack();
    run.app.ui().CloseUI<CatPanel>();
    stage.Step(kPanelSeconds);
  });
}

void ShowLevels(RunContext& run, const ShowcaseOptions& options, const Showcase::Visitor& settled,
                const Showcase::Visitor& everyFrame) {
  for (const int level : LevelNumbers(options.dataRoot)) {
    const std::string name = fmt::format("level_{}", level);
    Guarded(name, settled, [&] {
      run.app.state().SetLevel(level);
      LevelView view(run.app, options.seed, options.pixelsPerCell);
      Stage stage(run, view, everyFrame);
      stage.Step(kOpeningSeconds);
      settled(stage.Take(name + "_opening"));
      stage.Step(kSettleSeconds - kOpeningSeconds);
      settled(stage.Take(name));
      CloseShownPanels(run.app);
    });
  }
}

void ShowPanels(RunContext& run, const ShowcaseOptions& options, const Showcase::Visitor& settled,
                const Showcase::Visitor& everyFrame) {
  run.app.state().SetLevel(1);
  LevelView view(run.app, options.seed, options.pixelsPerCell);
  Stage stage(run, view, everyFrame);
  stage.Step(kSettleSeconds);
  view.scene().gameUI().ClickPaused();
  stage.Step(kPanelSeconds);
  settled(stage.Take("level_1_paused"));
  view.scene().gameUI().ClickPaused();
  stage.Step(kPanelSeconds);
  for (const std::string& panel : run.app.ui().TemplateNames()) {
    const std::string name = "panel_" + panel;
    Guarded(name, settled, [&] {
      run.app.ui().OpenUI(panel);
      stage.Step(kPanelSeconds);
      settled(stage.Take(name));
      run.app.ui().CloseUI(panel);
      stage.Step(kPanelSeconds);
    });
  }
  ShowCatPages(run, stage, settled);

  run.host.ShowAdVideo();
  stage.Step(kPanelSeconds);
  settled(stage.Take("advert_rewarded"));
  stage.Step(kSettleSeconds);
  run.host.ShowIns();
  stage.Step(kSettleSeconds);
  settled(stage.Take("advert_interstitial"));
  run.host.CloseAdvert();
  stage.Step(kPanelSeconds);
}

// The pieces on the board, bottom row first.
std::vector<Obj*> Pieces(GameScene& scene) {
  std::vector<Obj*> pieces;
  const Grid<Obj*>& board = scene.objGeneration().objArray();
  for (int row = 0; row < board.rows(); ++row) {
    for (int col = 0; col < board.columns(); ++col) {
      if (Obj* piece = board.at(row, col)) pieces.push_back(piece);
    }
  }
  return pieces;
}

// Turns candies of the lowest rows into one special of each kind.
void PlaceSpecials(GameScene& scene) {
  constexpr std::array kSpecials = {SkillType::H_SKILL, SkillType::V_SKILL, SkillType::X_SKILL,
                                    SkillType::L_SKILL, SkillType::T_SKILL, SkillType::C_SKILL};
  std::size_t next = 0;
  for (Obj* piece : Pieces(scene)) {
    if (next == kSpecials.size()) return;
    if (piece->data.type > kLastCandyType || piece->data.skillType != SkillType::None) continue;
    piece->ChangeToSkill(kSpecials[next++], false);
  }
}

// Hits everything on the board once and plays the effects that the board's own play seldom
// shows, one after another.
void Exercise(GameScene& scene, Stage& stage) {
  BoosterEffects& effects = scene.boosters().effects();
  const Grid<Obj*>& board = scene.objGeneration().objArray();
  for (int row = 0; row < board.rows(); ++row) {
    for (int col = 0; col < board.columns(); ++col) {
      if (Obj* piece = board.at(row, col)) {
        effects.Skill_PointRemove(*piece);
        stage.Step(kEffectSeconds);
      }
    }
  }
  if (const std::vector<Obj*> pieces = Pieces(scene); pieces.size() >= 2) {
    effects.Skill_LittleHV_PropsSkillUse(*pieces[0]);
    stage.Step(kEffectSeconds);
  }
  if (const std::vector<Obj*> pieces = Pieces(scene); pieces.size() >= 2) {
    effects.PropsSwitch(*pieces[0], *pieces[1]);
    stage.Step(kEffectSeconds);
  }
  scene.objGeneration().RangeChangeSkill(SkillType::H_SKILL);
  scene.objGeneration().WinRangeChangeSkill(SkillType::V_SKILL);
  scene.gameUI().ShowFiveStepsBanner();
  scene.gameUI().ShowAdFreeC_SkillObj({});
  stage.Step(kEffectSeconds);
}

void ShowBoardOfEverything(const ShowcaseOptions& options, const Showcase::Visitor& settled,
                           const Showcase::Visitor& everyFrame) {
  const std::string name = "board_everything";
  Guarded(name, settled, [&] {
    const OneLevelFolder folder(options.dataRoot, BoardOfEverything(), kBoardLevel);
    RunContext run(folder.root(), options.seed);
    run.app.state().SetLevel(kBoardLevel);
    LevelView view(run.app, options.seed, options.pixelsPerCell);
    Stage stage(run, view, everyFrame);
    stage.Step(kSettleSeconds);
    PlaceSpecials(view.scene());
    stage.Step(kPanelSeconds);
    settled(stage.Take(name));
    Exercise(view.scene(), stage);
    settled(stage.Take(name + "_played"));
  });
}

}  // namespace

void Showcase::Run(const Visitor& settled, const Visitor& everyFrame) const {
  RunContext run(options_.dataRoot, options_.seed);
  ShowPixelScene<StartScreen>(run, "start_screen", settled, everyFrame);
  ShowPixelScene<MapScene>(run, "map", settled, everyFrame);
  ShowMapWithOffers(run, settled, everyFrame);
  ShowMapTabs(run, settled, everyFrame);
  ShowLevels(run, options_, settled, everyFrame);
  Guarded("panels", settled, [&] { ShowPanels(run, options_, settled, everyFrame); });
  ShowBoardOfEverything(options_, settled, everyFrame);
}

}  // namespace sweetfall::app
