/*
 * Fills the level-start panel from the profile and turns the player's choices into a level start.
 * Show loads the level, the stars and the boosters into the nodes made by Build and registers for
 * the advert's answer. The life and the watched advert both lead to EnterGame, which sets the
 * level, starts the transition, takes the chosen boosters and closes the panel. A running
 * transition blocks both ways in, so the boosters are taken once per start.
 */
#include "game/meta/play_panel.h"

#include <string>

#include "game/meta/buy_love_panel.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kRibbonAt{0.0f, 255.0f};
constexpr sf::Vec2 kCloseAt{262.0f, 240.0f};
constexpr sf::Vec2 kCloseSize{110.0f, 110.0f};
constexpr float kStarY = 140.0f;
constexpr float kStarSideX = 130.0f;
constexpr float kStarSideDrop = 20.0f;
constexpr float kStarScale = 0.6f;
constexpr float kPropsY = 10.0f;
constexpr float kPropStep = 150.0f;
constexpr sf::Vec2 kPlayAt{0.0f, -110.0f};
constexpr sf::Vec2 kPlaySize{340.0f, 120.0f};
constexpr sf::Vec2 kAdAt{0.0f, -225.0f};
constexpr sf::Vec2 kAdSize{256.0f, 112.0f};

}  // namespace

PlayPanel::PlayPanel(App& app) : MyUIBase(app), shopFlow_(app) {}

PlayPanel::~PlayPanel() = default;

void PlayPanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_medium");
  sf::Node& ribbon = AddPicture(body, "Title", "panel_ribbon", kRibbonAt);
  levelText = AddLabel(ribbon, "LevelText", {}, {0.0f, 6.0f}, 56).Ref();
  AddButton(body, "CloseBt", "button_close", kCloseAt, kCloseSize, [this] { ClickBack(); });

  // The outer stars hang 20 lower than the middle one, at (-130, 120), (0, 140) and (130, 120).
  // Each full mark is a child of its empty star, so switching the mark off leaves the empty
  // picture in view.
  for (int i = 0; i < 3; ++i) {
    const float x = static_cast<float>(i - 1) * kStarSideX;
    const float y = i == 1 ? kStarY : kStarY - kStarSideDrop;
    sf::Node& star =
        AddPicture(body, "Star_" + std::to_string(i), "star_mark_empty", {x, y}, kStarScale);
    stars[i] = AddPicture(star, "Full", "star_mark_full", {}).Ref();
  }

  sf::Node& props = body.CreateChild("Props");
  props.SetPosition({0.0f, kPropsY, 0.0f});
  const PlayPropsItem::Parts parts{props, manager().buttons(), manager().tweens()};
  // The loop index is both the booster type and its place in the row: x is -150, 0 and 150. The
  // callback reads flow_ at the tap, so a flow installed after Build is used as well.
  for (int i = 0; i < 3; ++i) {
    playPropsItems[i] = std::make_unique<PlayPropsItem>(
        app(), static_cast<PlayPropsSkillType>(i), parts,
        sf::Vec2{static_cast<float>(i - 1) * kPropStep, 0.0f},
        [this](RewardType reward) { flow_->ShowBuyPropsPanel(reward); });
  }

  sf::Node& play = AddButton(
      body, "PlayBt", "button_big_green", kPlayAt, kPlaySize, [this] { ClickPlay(); }, "Play", 56);
  AddPicture(play, "Life", "icon_life", {-115.0f, 0.0f}, 0.75f);
  playHint_ = std::make_unique<HandBtClickGuide>(manager().scheduler(), manager().tweens(), play,
                                                 std::string(HandBtClickGuide::kHandSprite),
                                                 HandBtClickGuide::HandAtRightEnd(kPlaySize));
  sf::Node& advert = AddButton(
      body, "AdBt", "button_wide_blue", kAdAt, kAdSize, [this] { ClickPlay_Ads(); }, "Free", 40);
  AddButtonIcon(advert, "Advert", "icon_advert", kAdvertIconWidth);
  adBt = advert.Ref();
}

void PlayPanel::Show(const UiArgs& args) {
  // Set up only while the panel is closed: running this again on an open panel would unselect the
  // boosters already chosen.
  if (!isOpenIng) {
    UserData& user = app().user();
    selectLevel = user.DB_SelectLevel();
    SetLabelText(levelText, "Level " + std::to_string(selectLevel));
    adBt->SetActive(selectLevel > kAdvertFromLevel && app().pay().PD_CanShowVideoAd());
    // An older level shows its stored stars: with 2 stored, marks 0 and 1 are on and mark 2 is
    // off.
    const int best = selectLevel == user.DB_PassLevel() ? 3 : user.DB_LevelStar(selectLevel);
    for (int i = 0; i < 3; ++i) stars[i]->SetActive(i < best);
    ShowPlayProps();
    advert_ = app().pay().adverts().Register(AdvertRoute::PLay,
                                             [this](std::string_view) { AdEnterGame(); });
  }
  MyUIBase::Show(args);
}

void PlayPanel::ShowPlayProps() {
  UserData& user = app().user();
  // The gift needs an exact match of the level. A profile already past it with the boosters still
  // locked gets no gift; Init then opens them through PlayPropsItem::locked().
  const bool firstUnlock = !user.DB_PlayPropsSkill_OpenState() &&
                           user.DB_PassLevel() == UserData::GetPlayPropsOpenLevel();
  // Stored at once, so a panel closed during the unlock never gives the gift twice.
  if (firstUnlock) user.DB_PlayPropsSkill_OpenState(true);
  for (const auto& item : playPropsItems) {
    if (firstUnlock) {
      // Added before UnLock, whose animation reads the count again midway, so the badge then
      // includes the gift.
      user.DB_PlayPropsSkill(item->playPropsSkillType, true, 1);
      item->UnLock();
    } else {
      item->Init(true);
    }
  }
}

// A booster bought in the shop over the panel shows its new count; the choices stay.
void PlayPanel::ResetUI() {
  for (const auto& item : playPropsItems) item->Init(false);
}

void PlayPanel::Hide() {
  advert_ = {};
  MyUIBase::Hide();
}

// A transition counts as running for as long as its canvas object exists.
bool PlayPanel::Leaving() const { return app().transition().canvasObject() != nullptr; }

void PlayPanel::ClickPlay() {
  app().audio().Bt();
  playHint_->OnPress();
  if (Leaving()) return;
  UserData& user = app().user();
  if (user.GetUserLoveCount() <= 0) {
    manager().OpenUI<BuyLovePanelUI>();
    return;
  }
  // The count is compared before and after, because the start may cost nothing: 5 to 4 records a
  // life taken, 5 to 5 records none.
  const int lives = user.GetUserLoveCount();
  user.DelLoveCount(1);
  app().state().play.lifeTakenAtStart = user.GetUserLoveCount() < lives;
  EnterGame();
  // Needs both a running streak and a crown count above zero; the advert way in does not set this.
  if (user.QmbIsInCrownActiveIng() && user.DB_QmbCrownNumber() > 0) {
    app().state().play.playCrown = true;
  }
}

void PlayPanel::ClickPlay_Ads() {
  app().audio().Bt();
  if (Leaving()) return;
  app().pay().ShowVideoAd(kPlacementPLay);
}

void PlayPanel::AdEnterGame() {
  // The answer comes some time after the tap, so the panel may have closed or a transition begun
  // by then; either way it starts nothing.
  if (!isOpenIng || Leaving()) return;
  app().state().dataManager.adPlay = true;
  EnterGame();
}

void PlayPanel::EnterGame() {
  RunState& state = app().state();
  state.SetLevel(selectLevel);
  app().transition().LoadLevel(SceneType::norvikgamein);
  std::vector<PlayPropsSkillType>& chosen = state.dataManager.playUsePropsList;
  // Cleared first, so boosters chosen for an earlier level are not carried into this one.
  chosen.clear();
  for (const auto& item : playPropsItems) {
    if (!item->useIng) continue;
    // The booster leaves the profile here and not at the tap, so selecting one and closing the
    // panel costs nothing.
    app().user().DB_PlayPropsSkill(item->playPropsSkillType, true, -1);
    chosen.push_back(item->playPropsSkillType);
  }
  Close();
}

void PlayPanel::ClickBack() {
  // On the map, or while a transition runs, the button only closes the panel: no scene is loaded,
  // nothing is reported and no advert is asked for.
  if (!Leaving() && app().transition().currentSceneType == SceneType::norvikgamein) {
    app().transition().LoadLevel(SceneType::vqmap);
    const DataManager& played = app().state().dataManager;
    app().bridge().candylogs(played.alreadyMoveStep, played.moveStep(), played.gameTime);
    app().bridge().ShowInterstitialAd(kInterstitialClose);
  }
  Close();
}

}  // namespace sweetfall
