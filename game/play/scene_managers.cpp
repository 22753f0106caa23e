// The scene's construction: it creates every manager of the level, so it sits above them all.
#include "game/scene/game_scene.h"

#include "engine/anim/animation_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/board/down_generation.h"
#include "game/data/data_cat_task.h"
#include "game/board/grid_generation.h"
#include "game/board/top_generation.h"
#include "game/level/level_manager.h"
#include "game/match/drop_manager.h"
#include "game/match/obj_generation.h"
#include "game/match/remove_manager.h"
#include "game/play/boosters.h"
#include "game/play/fly_generation.h"
#include "game/play/game_manager.h"
#include "game/play/game_ui.h"
#include "game/scene/cat_task_manager.h"
#include "game/shell/app.h"
#include "game/skills/skill_manager.h"
#include "game/ui/my_resources.h"
#include "game/ui/sprite_naming.h"

namespace sweetfall {
namespace {

// Gives the hint's source a sequence of its own from the level's seed.
constexpr std::uint64_t kHintSeedMix = 0x9e3779b97f4a7c15ULL;

}  // namespace

// The initialisers create the services, the body creates the managers and then links them.
// FrameLoop is built on *scheduler_, so scheduler_ must be declared before frames_ in the class.
// The hint source is derived from the same seed but is separate: hints repeat for a given seed,
// and drawing one does not shift the numbers of random_.
GameScene::GameScene(App& app, std::uint64_t seed)
    : app_(app),
      random_(std::make_unique<sf::Random>(seed)),
      hintRandom_(std::make_unique<sf::Random>(seed ^ kHintSeedMix)),
      root_(std::make_unique<sf::Node>("GameScene")),
      tweens_(std::make_unique<sf::TweenRunner>()),
      animations_(std::make_unique<sf::AnimationRunner>()),
      resources_(std::make_unique<MyResources>(BuildSpriteLists(app.tables()))),
      scheduler_(std::make_unique<sf::Scheduler>()),
      frames_(std::make_unique<sf::FrameLoop>(*scheduler_)) {
  // These entries capture this and use the members at every frame, which is why the destructor
  // drops frames_ before anything else.
  frames_->AddPerFrame([this] { app_.StepRunFrame(); });
  frames_->AddAdvance([this](sf::Ticks delta) {
    tweens_->Advance(delta);
    animations_->Advance(delta);
  });
  frames_->AddEndFrame([this] {
    tweens_->EndFrame();
    animations_->EndFrame();
  });

  levelManager_ = std::make_unique<LevelManager>(app.tables(), app.data(), app.user(), app.state(),
                                                 *random_, app.log(), app.sharedLevels());
  gameManager_ = std::make_unique<GameManager>(*this);
  gridGeneration_ = std::make_unique<GridGeneration>(*this);
  topGeneration_ = std::make_unique<TopGeneration>(*this);
  downGeneration_ = std::make_unique<DownGeneration>(*this);
  objGeneration_ = std::make_unique<ObjGeneration>(*this);
  removeManager_ = std::make_unique<RemoveManager>(*this);
  dropManager_ = std::make_unique<DropManager>(*this);
  skillManager_ = std::make_unique<SkillManager>(*this);
  gameUI_ = std::make_unique<GameUI>(*this, app.state().play);
  // Takes the GameUI by reference, so gameUI_ has to exist by now.
  flyGeneration_ = std::make_unique<FlyGeneration>(*this, *gameUI_);
  // The boosters place their row below the board when the level is laid out (Boosters::LayOut).
  boosters_ = std::make_unique<Boosters>(*this, root_->CreateChild("BoosterRow"));
  catTasks_ = std::make_unique<CatTaskManager>(app.tables().Instance<DataCatTask>(), app.user(),
                                               app.log());
  frames_->AddEndFrame([this] { catTasks_->Flush(); });

  // Links that could not be passed at construction, because GameManager, for one, is made before
  // the UI, the skills and the boosters. The pointers do not own; the unique_ptr members do.
  objGeneration_->SetSkillHandoff(skillManager_.get());
  gameManager_->SetGameUI(gameUI_.get());
  gameManager_->SetSpecials(skillManager_.get());
  gameManager_->SetBoosters(boosters_.get());
  dropManager_->SetLevelFlow(gameManager_.get());
  goalSink_ = flyGeneration_.get();
  boardPieces_ = objGeneration_.get();
  skillRemoval_ = skillManager_.get();
  // Registered last, so whoever reaches the scene through the app finds it fully linked.
  app.SetGameScene(this);
}

GameScene::~GameScene() {
  // If a newer scene has registered itself before this one is destroyed, its registration must
  // stay.
  if (app_.gameScene() == this) app_.SetGameScene(nullptr);
  // Tasks and frame entries first: none may run into a manager that is already gone.
  frames_.reset();
  // The frame loop refers to the scheduler and therefore goes before it.
  scheduler_.reset();
}

void GameScene::SetSeen(bool seen) {
  seen_ = seen;
  // Tween writes are deferred exactly while the scene is not seen.
  tweens_->SetDeferWrites(!seen);
}

// The level comes first, then the grid and the layers on it. The top layer is set up in two steps,
// and InitNext must wait until objGeneration_ has been initialised.
void GameScene::BuildBoard() {
  levelManager_->Init();
  gridGeneration_->Init();
  topGeneration_->Init();
  downGeneration_->Init();
  objGeneration_->Init();
  topGeneration_->InitNext();
}

}  // namespace sweetfall
