// The goal display's set-up, its counters and the goal count. The win, the loss, the refill
// supply, the advert offer and the pause menu are in the files named after them.

#include "game/play/game_ui.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/frame_loop.h"
#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/board/grid_generation.h"
#include "game/data/data_game_collect.h"
#include "game/level/level_manager.h"
#include "game/level/play_run_state.h"
#include "game/level/run_state.h"
#include "game/play/boosters.h"
#include "game/play/end_of_level_flow.h"
#include "game/play/game_star_top.h"
#include "game/play/hud_nodes.h"
#include "game/play/spine_row_anim.h"
#include "game/profile/user_data.h"
#include "game/scene/game_scene.h"
#include "game/ui/audio_manage.h"
#include "game/ui/my_resources.h"

namespace sweetfall {
namespace {

// Layout of the goal display, in content pixels of the 720 x 1280 screen (origin at its centre,
// y up): the top bar with the pause button, the score with the star bar and the level; the moves
// plate hanging from the bar's middle and the goal plate from its right end; the praise words
// over the board; the banners in the gap between the plates and the board (the board's top edge
// stays below y = 215 at every framing).
constexpr sf::Vec2 kTopBarAt{0.0f, 580.0f};
constexpr sf::Vec2 kPauseAt{-320.0f, 584.0f};
constexpr float kPauseScale = 0.55f;
constexpr sf::Vec2 kPauseTouch{140.0f, 140.0f};  // picture pixels, a little beyond the picture
constexpr float kScoreColumnX = -175.0f;
constexpr sf::Vec2 kScoreAt{kScoreColumnX, 612.0f};
constexpr sf::Vec2 kStarBarAt{kScoreColumnX, 576.0f};
constexpr sf::Vec2 kLevelAt{262.0f, 606.0f};
constexpr sf::Vec2 kMovesAt{0.0f, 520.0f};
constexpr float kMovesPlateScale = 0.8f;
constexpr sf::Vec2 kMovesCaptionAt{0.0f, 36.0f};
constexpr sf::Vec2 kMovesNumberAt{0.0f, -10.0f};
constexpr float kGoalPlateScale = 0.72f;
constexpr float kGoalIconScale = 0.7f;
constexpr sf::Vec2 kGoalCountAt{52.0f, -52.0f};
constexpr float kGoalBadgeScale = 1.25f;  // room for two digits
constexpr sf::Vec2 kPraiseAt{0.0f, -100.0f};
constexpr sf::Vec2 kBannerAt{0.0f, 330.0f};  // the five-moves banner, the win's title
// Goal icons fly to the goal plate at a fixed speed, so where it stands is part of the level's
// timing: it keeps its place, these world units in from the view's upper right corner.
constexpr float kGoalInFromSide = 1.2f;
constexpr float kGoalInFromTop = 1.6f;
constexpr float kSkipScale = 0.85f;
constexpr float kSkipBelowRow = -24.0f;  // clear of the board's frame
constexpr sf::Vec2 kSkipTouch{256.0f, 112.0f};
constexpr float kOfferBombScale = 0.6f;
constexpr sf::Vec2 kOfferBombAt{0.0f, 8.0f};
constexpr sf::Vec2 kOfferBadgeAt{38.0f, 34.0f};
constexpr sf::Vec2 kOfferTextAt{0.0f, -50.0f};
constexpr sf::Vec2 kOfferTouch{130.0f, 130.0f};

// Drawing orders: above the board and its effects, below the flying goal icons (200); the pause
// menu above everything.
constexpr int kBarOrder = 100;
constexpr int kPlateOrder = 101;
constexpr int kIconOrder = 102;
constexpr int kTextOrder = 104;  // its shadow at 103
constexpr int kPopUpOrder = 150;
constexpr int kPopUpTextOrder = 152;

// Text looks: light text with a dark shadow over pictures and the board; dark text on the
// cream plates.
constexpr sf::Color kDarkText{74, 28, 64, 255};
constexpr sf::Color kGoldText{255, 214, 64, 255};
constexpr sf::Color kDoneText{120, 230, 90, 255};
constexpr HudText kLevelLook{30};
constexpr HudText kScoreLook{34};
constexpr HudText kMovesCaptionLook{20, kDarkText, false};
constexpr HudText kMovesNumberLook{58, kDarkText, false};
constexpr HudText kGoalCountLook{34};
constexpr HudText kGoalCheckLook{60, kDoneText};
constexpr HudText kSkipLook{40};
constexpr HudText kOfferLook{24};
constexpr HudText kBannerLook{38, {255, 196, 84, 255}};
constexpr HudText kWinLook{60, kGoldText};

// The praise word: its colour, and a size that keeps the longest word on the screen.
struct PraiseLook {
  std::string_view word;
  sf::Color colour;
};
constexpr PraiseLook kPraiseLooks[] = {
    {"Good", {110, 215, 255, 255}},
    {"Great", {255, 206, 48, 255}},
    {"Perfect", {255, 118, 196, 255}},
    {"Unbelievable", {206, 150, 255, 255}},
};
constexpr int kPraiseLargestFont = 116;
constexpr int kPraiseFontLetters = 980;  // font size x letters that still fits the width

constexpr double kPraiseSeconds = 1.2;
constexpr double kPopSeconds = 0.2;
constexpr float kPraiseLeaveScale = 1.25f;
constexpr double kBannerPopSeconds = 0.25;
constexpr double kPulseSeconds = 0.3;  // each half of the goal icon's 0.6 s pulse
constexpr float kPulseFrom = 0.7f;
constexpr float kPulseTo = 1.2f;
constexpr const char* kCheckMark = "\u2713";
constexpr const char* kFiveMovesText = "Only 5 moves left!";

void SetText(const sf::NodeRef& node, std::string text) {
  if (node) SetHudText(*node, std::move(text));
}

sf::Task DestroyAfter(sf::Scheduler& scheduler, sf::NodeRef node, double seconds) {
  co_await scheduler.Seconds(seconds);
  if (node) node->Destroy();
}

HudText PraiseText(std::string_view word) {
  HudText look{kPraiseLargestFont};
  look.outline = true;
  const int letters = std::max(1, static_cast<int>(word.size()));
  look.fontSize = std::min(kPraiseLargestFont, kPraiseFontLetters / letters);
  for (const PraiseLook& known : kPraiseLooks) {
    if (known.word == word) look.colour = known.colour;
  }
  return look;
}

}  // namespace

GameUI::GameUI(GameScene& scene, PlayRunState& play)
    : scene_(scene),
      play_(play),
      units_(scene.gridGeneration().geometry()),
      defaultFlow_(std::make_unique<EndOfLevelFlow>()),
      flow_(defaultFlow_.get()) {
  sf::Node& root = scene.root().CreateChild("GameUI");
  root_ = root.Ref();
  BuildTopBar(root);
  BuildPopUps(root);
  BuildPauseMenu(root);
}

void GameUI::BuildTopBar(sf::Node& root) {
  AddHudPicture(root, units_, "TopBar", "top_bar", kTopBarAt, 1.0f, kBarOrder);
  sf::Node& pause = AddHudPicture(root, units_, "PauseButton", "button_pause", kPauseAt,
                                  kPauseScale, kPlateOrder);
  AddButton(pause, kPauseTouch, [this] {
    scene_.audio().Bt();
    ClickPaused();
  });

  levelText_ = AddHudLabel(root, units_, "LevelText", "", kLevelAt, kLevelLook, kTextOrder).Ref();
  scoreText_ = AddHudLabel(root, units_, "ScoreText", "", kScoreAt, kScoreLook, kTextOrder).Ref();
  starTop_ = std::make_unique<GameStarTop>(scene_, root);
  starTop_->node().SetPosition(units_.At(kStarBarAt.x, kStarBarAt.y));

  sf::Node& moves = AddHudPicture(root, units_, "Moves", "", kMovesAt, 1.0f, kPlateOrder);
  AddHudPicture(moves, units_, "Plate", "hud_moves", {}, kMovesPlateScale, kPlateOrder);
  AddHudLabel(moves, units_, "Caption", "Moves", kMovesCaptionAt, kMovesCaptionLook, kTextOrder);
  stepText_ =
      AddHudLabel(moves, units_, "StepText", "", kMovesNumberAt, kMovesNumberLook, kTextOrder)
          .Ref();

  // Placed by Init, at the board's framing.
  sf::Node& target = AddHudPicture(root, units_, "Target", "", {}, 1.0f, kPlateOrder);
  target_ = target.Ref();
  AddHudPicture(target, units_, "Plate", "hud_goal", {}, kGoalPlateScale, kPlateOrder);
  targetImg_ = AddHudPicture(target, units_, "Img", "", {}, kGoalIconScale, kIconOrder).Ref();
  sf::Node& count =
      AddHudLabel(target, units_, "Count", "", kGoalCountAt, kGoalCountLook, kTextOrder);
  AddHudPicture(count, units_, "Badge", "badge_count", {}, kGoalBadgeScale, kIconOrder);
  targetCount_ = count.Ref();
  sf::Node& check =
      AddHudLabel(target, units_, "Check", kCheckMark, kGoalCountAt, kGoalCheckLook, kTextOrder);
  check.SetActive(false);
  targetCheck_ = check.Ref();
}

void GameUI::BuildPopUps(sf::Node& root) {
  // The word itself is made by PlayGoods, in the size and colour of the word.
  sf::Node& praise = AddHudPicture(root, units_, "Praise", "", kPraiseAt, 1.0f, kPopUpOrder);
  praise.SetActive(false);
  praise_ = praise.Ref();

  sf::Node& winAnim =
      AddHudLabel(root, units_, "WinAnim", "Level complete!", kBannerAt, kWinLook, kPopUpTextOrder);
  winAnim.SetActive(false);
  winAnim_ = winAnim.Ref();

  sf::Node& skip =
      AddHudPicture(root, units_, "SkipButton", "button_wide_orange", {}, kSkipScale, kPopUpOrder);
  AddHudLabel(skip, units_, "Text", "Skip", {}, kSkipLook, kPopUpTextOrder);
  AddButton(skip, kSkipTouch, [this] { ClickSkip(); });
  skip.SetActive(false);
  skipButton_ = skip.Ref();

  sf::Node& ad = AddHudPicture(root, units_, "AdFreeC_Skill", "", {}, 1.0f, kPopUpOrder);
  AddHudPicture(ad, units_, "Bomb", "colour_bomb", kOfferBombAt, kOfferBombScale, kPopUpOrder);
  AddHudPicture(ad, units_, "Advert", "icon_advert", kOfferBadgeAt, 1.0f, kPopUpOrder);
  AddHudLabel(ad, units_, "Text", "Free", kOfferTextAt, kOfferLook, kPopUpTextOrder);
  AddButton(ad, kOfferTouch, [this] { ClickAdFreeC_Skill(); });
  ad.SetActive(false);
  adOffer_ = ad.Ref();
}

void GameUI::AddButton(sf::Node& node, sf::Vec2 touch, std::function<void()> action) {
  AddHudButton(scene_.buttons(), units_, node, touch, std::move(action));
  buttonNodes_.push_back(node.Ref());
}

GameUI::~GameUI() {
  for (const sf::NodeRef& node : buttonNodes_) {
    if (node) scene_.buttons().Remove(*node);
  }
}

void GameUI::SetEndOfLevelFlow(EndOfLevelFlow* flow) {
  flow_ = flow != nullptr ? flow : defaultFlow_.get();
}

LevelObject& GameUI::currentTarget() const { return scene_.levelManager().ObjTarget_Queue; }

sf::Node& GameUI::RootNode() const { return *root_; }

int GameUI::SelectedLevel() const { return scene_.user().DB_SelectLevel(); }

bool GameUI::IsGoalType(int type) const {
  return static_cast<int>(scene_.state().levelsType) == type;
}

void GameUI::Init() {
  // The board's framing is known now: the interface takes one picture pixel per content pixel
  // at it, and the skip button goes just below the bottom row, centred like the board.
  RootNode().SetScale({units_.GroupScale(), units_.GroupScale(), 1.0f});
  RootNode().SetPosition(units_.World(0.0f, 0.0f));
  const BoardGeometry& geometry = scene_.gridGeneration().geometry();
  const float top = geometry.viewHalfHeight;
  const float side = top * HudUnits::kContentWidth / HudUnits::kContentHeight;
  target_->SetWorldPosition(
      {side - kGoalInFromSide, geometry.viewCentreY + top - kGoalInFromTop, 0.0f});
  const Size board = scene_.levelManager().GribVisibleSize;
  const float belowBoard = geometry.GetPositionByRowCol(-1, 0, board).y;
  skipButton_->SetWorldPosition(sf::Vec3{0.0f, belowBoard, 0.0f} +
                                units_.World(0.0f, kSkipBelowRow));
  scene_.boosters().LayOut();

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
    targetImg_->sprite()->variant = GoalIconSkin();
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

void GameUI::AddScore(std::int64_t points) {
  scene_.state().dataManager.AddScore(points);
  RefreshScore();
}

void GameUI::RefreshScore() {
  const int score = scene_.state().dataManager.score;
  if (score == shownScore_) return;
  shownScore_ = score;
  scoreCount_.Kill();
  // The score counts up to its new value where anyone sees it and is just written where nobody
  // does.
  if (scene_.seen()) {
    scoreCount_ = scene_.tweens().Value(countedScore_, static_cast<float>(score),
                                        kScoreCountSeconds, [this](float shown) {
                                          countedScore_ = shown;
                                          SetText(scoreText_, std::to_string(std::lround(shown)));
                                        });
  } else {
    countedScore_ = static_cast<float>(score);
    SetText(scoreText_, std::to_string(score));
  }
  starTop_->Refresh(score);
}

void GameUI::PlayGoods(std::string_view word) {
  sf::Node& praise = *praise_;
  PlaySpineRow(scene_, praise, word);
  praise.DestroyChildren();
  AddHudLabel(praise, units_, "Word", std::string(word), {}, PraiseText(word), kPopUpTextOrder);
  praise.SetActive(true);
  praise.SetOpacity(1.0f);
  praise.SetScale({0.0f, 0.0f, 1.0f});
  sf::TweenRunner& tweens = scene_.tweens();
  tweens.KillTweensOf(praise);
  // Pops in, holds, then swells a little as it fades away.
  tweens.CreateSequence()
      .Append(tweens.Scale(praise_, 1.0f, kPopSeconds).SetEase(sf::Ease::OutBack))
      .AppendInterval(kPraiseSeconds)
      .Append(tweens.Scale(praise_, kPraiseLeaveScale, kPopSeconds))
      .Join(tweens.Fade(praise_, 0.0f, kPopSeconds))
      .AppendCallback([praise = praise_] {
        if (praise) praise->SetActive(false);
      });
}

std::string GameUI::GoalIconSkin() const {
  if (scene_.state().levelsType != LevelsType::_2) return {};
  // A goal key the table does not know keeps the plain icon.
  const auto* row =
      scene_.tables().Instance<DataGameCollect>().dDataObj().Find(currentTarget().key);
  return row != nullptr ? (*row)[DataGameCollectType::type] : std::string();
}

void GameUI::ShowFiveStepsBanner() {
  sf::Node& banner = AddHudPicture(RootNode(), units_, "ui_5bu", scene_.resources().ui_5bu(),
                                   kBannerAt, 1.0f, kPopUpOrder);
  sf::Node& back = AddHudPicture(banner, units_, "Back", "toast_bg", {}, 1.0f, kPopUpOrder);
  AddHudLabel(back, units_, "Text", kFiveMovesText, {}, kBannerLook, kPopUpTextOrder);
  banner.SetScale({0.0f, 0.0f, 1.0f});
  scene_.tweens().Scale(banner.Ref(), 1.0f, kBannerPopSeconds).SetEase(sf::Ease::OutBack);
  scene_.scheduler().Start(DestroyAfter(scene_.scheduler(), banner.Ref(), kBannerSeconds));
}

// --- Goal count ---

sf::Vec3 GameUI::GoalPanelPosition() const {
  return target_ ? target_->worldPosition() : sf::Vec3{};
}

sf::Vec3 GameUI::GetTargetPos() {
  --currentCountLs;
  return GoalPanelPosition();
}

void GameUI::RestoreGoal(int left, int countLs) {
  currentTarget().value = left;
  currentCountLs = countLs;
  RefreshTargetNumber();
  RefreshMoveStep();
}

void GameUI::RefreshTargetNumber_FlyEnd() {
  scene_.audio().PlayME("target_reach");
  LevelObject& goal = currentTarget();
  --goal.value;
  RefreshTargetNumber();
  if (sf::Node* icon = targetImg_.get()) {
    icon->SetScale({kGoalIconScale * kPulseFrom, kGoalIconScale * kPulseFrom, 1.0f});
    sf::TweenRunner& tweens = scene_.tweens();
    tweens.CreateSequence()
        .Append(tweens.Scale(targetImg_, kGoalIconScale * kPulseTo, kPulseSeconds))
        .Append(tweens.Scale(targetImg_, kGoalIconScale, kPulseSeconds));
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
