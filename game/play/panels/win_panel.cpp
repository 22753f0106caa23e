/*
 * Takes the player from a finished level to whatever comes next: Show resets the panel, Continue
 * pays and Close picks the route. The continue button and the advert callback both end in
 * Continue, where paid_ lets just the first through. When the exit leads to the map, Continue
 * closes at once and leaves the amount in the level-end record; otherwise it grants the coins and
 * starts the flights, and the last coin decides between Close and the star box. The timed steps
 * are kept in tasks_, so StopTasks can end them together.
 */
#include "game/play/panels/win_panel.h"

#include <algorithm>
#include <string>

#include "game/play/game_ui.h"
#include "game/play/panels/level_routes.h"
#include "game/play/panels/unlock_panel.h"
#include "game/profile/rewards.h"
#include "game/scene/game_scene.h"
#include "game/shell/app.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kTitleAt{0.0f, 380.0f};
constexpr float kStarY = 220.0f;
constexpr float kStarSideX = 170.0f;
constexpr float kStarSideDrop = 25.0f;
constexpr float kStarScale = 0.8f;
constexpr sf::Vec2 kScoreAt{0.0f, 90.0f};
constexpr sf::Vec2 kTopCoinAt{0.0f, 470.0f};
constexpr sf::Vec2 kStarBoxAt{0.0f, -110.0f};
constexpr sf::Vec2 kStarBoxSize{200.0f, 200.0f};
constexpr sf::Vec2 kHandAt{110.0f, -190.0f};
constexpr sf::Vec2 kCloseAt{262.0f, 370.0f};
constexpr sf::Vec2 kCloseSize{110.0f, 110.0f};
constexpr sf::Vec2 kContinueAt{0.0f, -200.0f};
constexpr sf::Vec2 kContinueSize{340.0f, 120.0f};
constexpr sf::Vec2 kAdvertAt{0.0f, -330.0f};
constexpr sf::Vec2 kAdvertSize{256.0f, 112.0f};
constexpr sf::Vec2 kButtonCoinAt{-110.0f, 0.0f};
// The advert button is offered only after this level.
constexpr int kAdvertAfterPassLevel = 10;

// The side marks sit lower than the middle one: i = 0 gives (-170, 195), i = 1 gives (0, 220) and
// i = 2 gives (170, 195).
sf::Vec2 StarMarkAt(int i) {
  const float x = static_cast<float>(i - 1) * kStarSideX;
  return {x, i == 1 ? kStarY : kStarY - kStarSideDrop};
}

std::string Plus(int amount) { return "+" + std::to_string(amount); }

}  // namespace

qmbWinPanel::qmbWinPanel(App& app) : MyUIBase(app) {}

// The timed steps are member coroutines that use this object, so they must not outlive it.
qmbWinPanel::~qmbWinPanel() { StopTasks(); }

void qmbWinPanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_large");
  sf::Node& title = AddPicture(body, "Title", "panel_ribbon", kTitleAt);
  AddLabel(title, "Text", "Level complete!", {0.0f, 6.0f}, 48);

  for (int i = 0; i < kStarMarks; ++i) {
    sf::Node& mark =
        AddPicture(body, "Star_" + std::to_string(i), "star_mark_empty", StarMarkAt(i), kStarScale);
    stars[i] = AddPicture(mark, "Full", "star_mark_full", {}).Ref();
  }
  scoreText = AddLabel(body, "ScoreText", {}, kScoreAt, 44, kBodyTextColour).Ref();

  sf::Node& topCoin = AddPicture(body, "TopCoin", "", kTopCoinAt);
  topCoinObj = topCoin.Ref();
  coinTargetObj = AddPicture(topCoin, "Coin", "coin", {-70.0f, 0.0f}, kCoinIconScale).Ref();
  coinText = AddLabel(topCoin, "CoinText", {}, {30.0f, 0.0f}, 44).Ref();

  sf::Node& box =
      AddButton(body, "StarBox", "star_box", kStarBoxAt, kStarBoxSize, [this] { ClickStarBox(); });
  boxObj = box.Ref();
  boxCountText = AddLabel(box, "CountText", {}, {0.0f, -125.0f}, 36, kBodyTextColour).Ref();
  hand = AddPicture(body, "Hand", "hand_pointer", kHandAt).Ref();
  closeBtObj = AddButton(body, "CloseBt", "button_close", kCloseAt, kCloseSize, [this] {
                 StarClose();
               }).Ref();

  for (int i = 0; i < kStarMarks; ++i) {
    flyStars[i] =
        AddPicture(body, "FlyStar_" + std::to_string(i), "star_full", StarMarkAt(i)).Ref();
  }

  sf::Node& continueButton = AddButton(
      body, "Bt", "button_big_green", kContinueAt, kContinueSize, [this] { Click(); }, "+0", 52);
  btObj = continueButton.Ref();
  addCoinText = continueButton.FindChild("Text")->Ref();
  AddPicture(continueButton, "Coin", "coin", kButtonCoinAt, kCoinIconScale);
  continueHint_ = std::make_unique<HandBtClickGuide>(
      manager().scheduler(), manager().tweens(), continueButton,
      std::string(HandBtClickGuide::kHandSprite), HandBtClickGuide::HandAtRightEnd(kContinueSize));

  sf::Node& advert = AddButton(
      body, "AdBt", "button_wide_blue", kAdvertAt, kAdvertSize, [this] { ClickAds(); }, "+0", 40);
  btAdObj = advert.Ref();
  addaddCoinText = advert.FindChild("Text")->Ref();
  AddButtonIcon(advert, "Advert", "icon_advert", kAdvertIconWidth);

  // The button's coin is placed relative to the button but the template relative to the body, so
  // the two offsets are added: (0 - 110, -200 + 0) = (-110, -200), right over the button's coin.
  const sf::Vec2 coinStart{kContinueAt.x + kButtonCoinAt.x, kContinueAt.y + kButtonCoinAt.y};
  sf::Node& coinIcon = AddPicture(body, "CoinTemplate", "coin", coinStart, kCoinIconScale);
  coinIcon.SetActive(false);
  coinTemplate = coinIcon.Ref();
}

void qmbWinPanel::Show(const UiArgs& args) {
  if (!isOpenIng) {
    // Has to come before WatchScene and ShowStarMarks are started below, since it stops every task
    // in the list.
    StopTasks();
    paid_ = false;
    starCount = std::clamp(IntArg(args, 0), 0, kStarMarks);
    const PaySettings& settings = app().pay().settings();
    SetText(*addCoinText, Plus(settings.wingoldcount));
    SetText(*addaddCoinText, Plus(settings.winadgoldcount));
    // A count still running would overwrite shownCoins_ and the text on its next update. The
    // balance read after it is the one before this level's pay, and CountCoins later counts up
    // from there.
    countUp_.Kill();
    shownCoins_ = app().user().DB_Coin();
    SetText(*coinText, std::to_string(shownCoins_));

    if (GameScene* scene = app().gameScene()) {
      scene->gameUI().HideWinAnim();
      Start(WatchScene(scene->root().Ref()));
    }
    app().audio().PlayME("cheer");
    btObj->SetActive(true);
    for (const sf::NodeRef& node : {topCoinObj, boxObj, closeBtObj, hand}) node->SetActive(false);
    for (int i = 0; i < kStarMarks; ++i) {
      stars[i]->SetActive(false);
      flyStars[i]->SetActive(false);
    }
    RefreshStarBox();
    Start(ShowStarMarks(starCount));
    SetText(*scoreText, std::to_string(app().state().dataManager.score));
    // The comparison is strict: a passed level of 10 still hides the button, 11 is the first that
    // can show it.
    btAdObj->SetActive(app().user().DB_PassLevel() > kAdvertAfterPassLevel &&
                       app().pay().PD_CanShowVideoAd());
    // The callback captures this object, so the registration is held in advert_ and given up in
    // Des.
    advert_ =
        app().pay().adverts().Register(AdvertRoute::WinAd, [this](std::string_view) { Reward(); });
  }
  MyUIBase::Show(args);
}

void qmbWinPanel::Des() {
  StopTasks();
  advert_ = {};
  MyUIBase::Des();
}

// --- Buttons ---

void qmbWinPanel::Click() {
  app().audio().Bt();
  continueHint_->OnPress();
  Continue(app().pay().settings().wingoldcount);
}

void qmbWinPanel::ClickAds() {
  app().audio().Bt();
  app().pay().ShowVideoAd(kPlacementWinAd);
}

// The amount is read from the settings again, so the button's text and the payment agree even if
// the setting has changed since Show.
void qmbWinPanel::Reward() {
  const int amount = app().pay().settings().winadgoldcount;
  SetText(*addaddCoinText, Plus(amount));
  Continue(amount);
}

void qmbWinPanel::StarClose() {
  app().audio().Bt();
  Close();
}

void qmbWinPanel::ClickStarBox() {
  // The box becomes visible as soon as the stars start flying, but taps do nothing until
  // CoinFlightEnded has turned the hand on.
  if (!hand->active()) return;
  app().audio().Bt();
  if (!manager().HasTemplate(kStarBoxPanel)) {
    app().log().Debug("StarBoxPanel: no star box panel yet, closing the win panel instead");
    Close();
    return;
  }
  // The star box panel opens the level-start panel when it closes in the game scene.
  Des();
  manager().OpenUI(kStarBoxPanel);
}

// --- Paying and closing ---

void qmbWinPanel::Continue(int amount) {
  // The first payment wins: if the continue button is pressed and an advert reports back
  // afterwards, its coins are not added on top.
  if (paid_) return;
  paid_ = true;
  GameEndData& record = app().state().play.gameEndData;
  if (ExitsToMap(app())) {
    // The map pays the coins, the stars and the key.
    Close();
    // `record` refers to the app's state, not to a member of the panel, so it can still be written
    // after Close has run. Its star and key stay untouched on this path.
    record.coin = amount;
    return;
  }

  UserData& user = app().user();
  boxObj->SetActive(true);
  topCoinObj->SetActive(true);
  btObj->SetActive(false);
  btAdObj->SetActive(false);
  // The whole amount enters the balance here, before any icon moves; the coin flights are display
  // only. The stars are different: FlyStar adds each one as it lands.
  GrantReward(user, static_cast<std::int32_t>(RewardType::Reward00), amount);
  // 39 coins give 3 icons, 40 give 4 and 55 give 5. Each flight is told the total so that it can
  // tell whether it is the last.
  const int icons = CoinIconCount(amount);
  for (int i = 0; i < icons; ++i) Start(FlyCoin(i, icons));
  for (int i = 0; i < starCount; ++i) Start(FlyStar(i));

  // The key has to be added before the record is cleared below; outside the key event it is
  // cleared without being added. Clearing the stars does not disturb the flights, which were
  // started from starCount.
  if (user.QmbIsInKeyBoxActiveIng()) user.DB_QmbKeyBoxCount(user.DB_QmbKeyBoxCount() + record.key);
  record.key = 0;
  record.coin = 0;
  record.star = 0;
}

void qmbWinPanel::Close() {
  if (!isOpenIng) return;
  UserData& user = app().user();
  for (const PropsSkillType booster :
       {PropsSkillType::PropsSkill_0, PropsSkillType::PropsSkill_1, PropsSkillType::PropsSkill_2}) {
    // Announces one booster per call, the lowest that is due. UnlockPanel sets the flag tested
    // here, so a later Close passes over that booster. The return leaves the route to
    // UnlockPanel::LastClose, which goes to the map or the level-start panel and does not chain to
    // the next level.
    if (user.DB_PassLevel() >= UserData::GetPropsOpenLevel(booster) &&
        !user.DB_PropsSkill_OpenState_UI(booster)) {
      app().audio().PlayME("ui_sign7");
      manager().OpenUI<UnlockPanel>({static_cast<int>(booster)});
      return;
    }
  }
  // Tested before the level number, so with the map exit even the early levels are not chained.
  if (ExitsToMap(app())) {
    LeaveForMap(app());
  } else if (user.DB_SelectLevel() <= kChainedLevelsUpTo) {
    ChainNextLevel(app());
  } else {
    OpenPlayPanel(app());
  }
}

// --- Tasks ---

void qmbWinPanel::Start(sf::Task task) {
  // Drops the handles of finished steps, so the list does not grow with each coin and star.
  std::erase_if(tasks_, [](const sf::TaskHandle& handle) { return !handle.IsRunning(); });
  tasks_.push_back(manager().scheduler().Start(std::move(task)));
}

void qmbWinPanel::StopTasks() {
  for (sf::TaskHandle& handle : tasks_) handle.Stop();
  tasks_.clear();
}

}  // namespace sweetfall
