// The goal display's set-up, its counters and the goal count. The win, the loss, the refill
// supply, the advert offer and the pause menu are in the files named after them.

#include "game/play/game_ui.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/frame_loop.h"
#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/board/grid_generation.h"
#include "game/level/level_manager.h"
#include "game/play/end_of_level_flow.h"
#include "game/play/game_scene.h"
#include "game/play/game_star_top.h"
#include "game/play/play_run_state.h"
#include "game/play/spine_row_anim.h"
#include "game/profile/user_data.h"
#include "game/run_state.h"
#include "game/ui/audio_manage.h"
#include "game/ui/my_resources.h"

namespace sweetfall {
namespace {

// The interface is laid out in world units around the board camera's centre; the view shows
// `halfHeight` units above and below it and 9/16 of that to each side.
constexpr float kWidthPerHeight = 720.0f / 1280.0f;
constexpr float kContentPixelsHigh = 1280.0f;
constexpr int kInterfaceOrder = 100;
constexpr int kCountFontSize = 36;
constexpr float kBannerPixelsX = 440.0f;  // the five-moves banner, on the goal display
constexpr double kPraiseSeconds = 1.2;
constexpr double kPopSeconds = 0.2;
constexpr double kPulseSeconds = 0.3;   // each half of the goal icon's 0.6 s pulse
constexpr float kPulseFrom = 0.7f;
constexpr float kPulseTo = 1.2f;
constexpr const char* kCheckMark = "\u2713";

sf::Node& Labelled(sf::Node& parent, std::string name, sf::Vec3 position, int fontSize) {
  sf::Node& node = parent.CreateChild(std::move(name));
  node.SetLabel({"", fontSize, sf::Color{}});
  node.SetPosition(position);
  node.SetSortingOrder(kInterfaceOrder + 1);
  return node;
}

sf::Node& Pictured(sf::Node& parent, std::string name, std::string sprite, sf::Vec3 position) {
  sf::Node& node = parent.CreateChild(std::move(name));
  node.SetSprite(std::move(sprite));
  node.SetPosition(position);
  node.SetSortingOrder(kInterfaceOrder);
  return node;
}

void SetText(const sf::NodeRef& node, std::string text) {
  if (node && node->label() != nullptr) node->label()->text = std::move(text);
}

sf::Task DestroyAfter(sf::Scheduler& scheduler, sf::NodeRef node, double seconds) {
  co_await scheduler.Seconds(seconds);
  if (node) node->Destroy();
}

}  // namespace

GameUI::GameUI(GameScene& scene, PlayRunState& play)
    : scene_(scene),
      play_(play),
      defaultFlow_(std::make_unique<EndOfLevelFlow>()),
      flow_(defaultFlow_.get()) {
  sf::Node& root = scene.root().CreateChild("GameUI");
  root_ = root.Ref();
  levelText_ = Labelled(root, "LevelText", {}, kCountFontSize).Ref();
  sf::Node& moves = Pictured(root, "Moves", "hud_moves", {});
  stepText_ = Labelled(moves, "StepText", {}, kCountFontSize).Ref();
  scoreText_ = Labelled(root, "ScoreText", {}, kCountFontSize).Ref();
  starTop_ = std::make_unique<GameStarTop>(scene, root);

  sf::Node& target = Pictured(root, "Target", "hud_goal", {});
  target_ = target.Ref();
  targetImg_ = Pictured(target, "Img", "", {}).Ref();
  targetCount_ = Labelled(target, "Count", {0.0f, -0.6f, 0.0f}, kCountFontSize).Ref();
  sf::Node& check = Labelled(target, "Check", {0.0f, -0.6f, 0.0f}, kCountFontSize);
  check.label()->text = kCheckMark;
  check.SetActive(false);
  targetCheck_ = check.Ref();

  sf::Node& praise = root.CreateChild("Praise");
  praise.SetActive(false);
  praise_ = praise.Ref();
  sf::Node& winAnim = Pictured(root, "WinAnim", "fx_star", {});
  winAnim.SetActive(false);
  winAnim_ = winAnim.Ref();
  sf::Node& skip = Pictured(root, "SkipButton", "button_wide_orange", {});
  Labelled(skip, "Text", {}, kCountFontSize).label()->text = "Skip";
  skip.SetActive(false);
  skipButton_ = skip.Ref();
  sf::Node& ad = root.CreateChild("AdFreeC_Skill");
  ad.SetActive(false);
  adOffer_ = ad.Ref();

  sf::Node& menu = Pictured(root, "PauseMenu", "panel_frame", {});
  menu.SetActive(false);
  pauseMenu_ = menu.Ref();
  Pictured(menu, "Music", "button_music_on", {-0.8f, 0.0f, 0.0f});
  Pictured(menu, "Sound", "button_sound_on", {0.8f, 0.0f, 0.0f});
  musicOff_ = Pictured(menu, "MusicOff", "button_music_off", {-0.8f, 0.0f, 0.0f}).Ref();
  soundOff_ = Pictured(menu, "SoundOff", "button_sound_off", {0.8f, 0.0f, 0.0f}).Ref();
}

GameUI::~GameUI() = default;

void GameUI::SetEndOfLevelFlow(EndOfLevelFlow* flow) {
  flow_ = flow != nullptr ? flow : defaultFlow_.get();
}

LevelObject& GameUI::currentTarget() const { return scene_.levelManager().ObjTarget_Queue; }

sf::Node& GameUI::RootNode() const { return *root_; }

sf::Vec2 GameUI::ViewHalfSize() const {
  const float halfHeight = scene_.gridGeneration().geometry().viewHalfHeight;
  return {halfHeight * kWidthPerHeight, halfHeight};
}

int GameUI::SelectedLevel() const { return scene_.user().DB_SelectLevel(); }

bool GameUI::IsGoalType(int type) const {
  return static_cast<int>(scene_.state().levelsType) == type;
}

void GameUI::Init() {
  // Layout: the counters along the top of the view, the star bar under the score.
  const auto [side, top] = ViewHalfSize();
  levelText_->SetPosition({-side + 1.0f, top - 0.5f, 0.0f});
  stepText_->parent()->SetPosition({-side + 1.2f, top - 1.6f, 0.0f});
  target_->SetPosition({side - 1.2f, top - 1.6f, 0.0f});
  scoreText_->SetPosition({0.0f, top - 1.1f, 0.0f});
  RootNode().FindChild("GameStarTop")->SetPosition({0.0f, top - 1.9f, 0.0f});
  const Size board = scene_.levelManager().GribVisibleSize;
  skipButton_->SetPosition(
      scene_.gridGeneration().geometry().GetPositionByRowCol(-1, board.width / 2, board));

  SetText(levelText_, fmt::format("Lv.{}", SelectedLevel()));
  play_.gameEndState = GameEndState::No;
  play_.gameEndData = {};
  ResetLossCounts();
  flow().EnterGame();

  const LevelObject& goal = currentTarget();
  currentCountLs = goal.value;
  const int type = static_cast<int>(scene_.state().levelsType);
  if (type >= 1 && type <= 8) {
    targetImg_->SetSprite(scene_.resources().GetTargetSprite(scene_.state().levelsType));
  }
  RefreshTargetNumber();

  RefreshMoveStep();
  const LevelManager& level = scene_.levelManager();
  starTop_->Init(level.levelMasteryScore1, level.levelMasteryScore2, level.levelMasteryScore3,
                 fmt::format("qmbLevel_{}.data", scene_.state().level()));
  shownScore_ = scene_.state().dataManager.score;
  countedScore_ = static_cast<float>(shownScore_);
  SetText(scoreText_, std::to_string(shownScore_));

  ShowToggleMarks();
  adAnim_ = PlaySpineRow(scene_, *adOffer_, "adsskill");
  if (!perFrameAdded_) {
    scene_.frames().AddPerFrame([this] { RefreshScore(); });
    perFrameAdded_ = true;
  }
}

void GameUI::ResetLossCounts() {
  const int level = SelectedLevel();
  for (std::map<int, int>* counts : {&play_.level_LoseCount, &play_.level_Lose5Count}) {
    if (counts->contains(level)) continue;
    counts->clear();
    (*counts)[level] = 0;
  }
}

// --- Counters ---

void GameUI::RefreshMoveStep() {
  SetText(stepText_, std::to_string(scene_.state().dataManager.moveStep()));
}

void GameUI::AddScore(int points) {
  scene_.state().dataManager.score += points;
  RefreshScore();
}

void GameUI::RefreshScore() {
  const int score = scene_.state().dataManager.score;
  if (score == shownScore_) return;
  shownScore_ = score;
  scoreCount_.Kill();
  scoreCount_ = scene_.tweens().Value(countedScore_, static_cast<float>(score), kScoreCountSeconds,
                                      [this](float shown) {
                                        countedScore_ = shown;
                                        SetText(scoreText_, std::to_string(std::lround(shown)));
                                      });
  starTop_->Refresh(score);
}

void GameUI::PlayGoods(std::string_view word) {
  sf::Node& praise = *praise_;
  PlaySpineRow(scene_, praise, word);
  praise.SetActive(true);
  praise.SetScale({0.0f, 0.0f, 1.0f});
  sf::TweenRunner& tweens = scene_.tweens();
  tweens.KillTweensOf(praise);
  tweens.CreateSequence()
      .Append(tweens.Scale(praise_, 1.0f, kPopSeconds).SetEase(sf::Ease::OutBack))
      .AppendInterval(kPraiseSeconds)
      .Append(tweens.Scale(praise_, 0.0f, kPopSeconds))
      .AppendCallback([praise = praise_] {
        if (praise) praise->SetActive(false);
      });
}

void GameUI::ShowFiveStepsBanner() {
  const float unitsPerPixel = 2.0f * ViewHalfSize().y / kContentPixelsHigh;
  sf::Node& banner = Pictured(*target_, "ui_5bu", scene_.resources().ui_5bu(),
                              {kBannerPixelsX * unitsPerPixel, 0.0f, 0.0f});
  scene_.scheduler().Start(DestroyAfter(scene_.scheduler(), banner.Ref(), kBannerSeconds));
}

// --- Goal count ---

sf::Vec3 GameUI::GetTargetPos() {
  --currentCountLs;
  return target_ ? target_->worldPosition() : sf::Vec3{};
}

void GameUI::RefreshTargetNumber_FlyEnd() {
  scene_.audio().PlayME("target_reach");
  LevelObject& goal = currentTarget();
  --goal.value;
  RefreshTargetNumber();
  if (sf::Node* icon = targetImg_.get()) {
    icon->SetScale({kPulseFrom, kPulseFrom, 1.0f});
    sf::TweenRunner& tweens = scene_.tweens();
    tweens.CreateSequence()
        .Append(tweens.Scale(targetImg_, kPulseTo, kPulseSeconds))
        .Append(tweens.Scale(targetImg_, 1.0f, kPulseSeconds));
  }
  if (goal.value <= 0) {
    isWin = true;
    Win();
  } else if (IsGoalType(4)) {
    scene_.scheduler().Start(V());
  }
}

void GameUI::RefreshTargetNumber() {
  const int value = currentTarget().value;
  SetText(targetCount_, std::to_string(value));
  targetCount_->SetActive(value > 0);
  targetCheck_->SetActive(value <= 0);
}

void GameUI::TargetEnd() {
  isWin = true;
  Win();
}

}  // namespace sweetfall
