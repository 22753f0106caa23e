/*
 * Builds the map scene's interface, three pages side by side with buttons, reward boxes and tabs,
 * and runs what follows a finished level. The constructor creates the nodes and registers the
 * object in the run state; Start then has to hand over the map, which the mask and the play button
 * use without a check. StartIE waits for the loading screen and calls Payout, which books the
 * rewards, lets icons fly for them and ends in AnimEnd, where the next panel or box guide is
 * chosen. The flags isAnimIng and isMaskIng make several click handlers do nothing but play their
 * sound while icons fly or a guide covers the map.
 */
#include "game/meta/level_scene_ui.h"

#include <fmt/core.h>

#include <string>
#include <utility>

#include "engine/core/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "game/meta/cat_panel.h"
#include "game/meta/cat_warn_panel.h"
#include "game/meta/crown_panel.h"
#include "game/meta/free_reward_panel.h"
#include "game/meta/hao_ping_panel.h"
#include "game/meta/level_map_manager.h"
#include "game/meta/map_page_title.h"
#include "game/meta/map_side_columns.h"
#include "game/meta/phb_ui.h"
#include "game/meta/play_panel.h"
#include "game/meta/setting_panel.h"
#include "game/meta/sign_day_panel.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"
#include "game/shell/top_ui_panel.h"

namespace sweetfall {
namespace {

// --- Layout (content pixels, origin at the centre, y up) ---
constexpr float kPageWidth = 720.0f;
// "Level N" is written on a dark pill so it reads over every page's scenery.
constexpr sf::Vec2 kLevelPlateAt{0.0f, 480.0f};
constexpr int kLevelTextFontSize = 44;
constexpr sf::Vec2 kSettingAt = MapSideColumns::TopRight();
constexpr float kSettingPixels = 128.0f;
constexpr sf::Vec2 kSignAt = MapSideColumns::TopLeft();
constexpr float kSignPixels = 110.0f;
constexpr sf::Vec2 kRedPointAt{36.0f, 36.0f};
constexpr sf::Vec2 kStarBoxAt = MapSideColumns::Left(0);
constexpr sf::Vec2 kLevelBoxAt = MapSideColumns::Right(0);
constexpr sf::Vec2 kKeyBoxAt = MapSideColumns::Left(1);
constexpr sf::Vec2 kCatAt = MapSideColumns::Left(3);
constexpr float kCatPixels = 112.0f;
constexpr sf::Vec2 kPlayAt{0.0f, -430.0f};
constexpr sf::Vec2 kPlaySize{340.0f, 120.0f};
constexpr float kTabsY = -570.0f;  // the selected tab stands on the screen's lower edge
constexpr float kTabStep = 240.0f;
constexpr sf::Vec2 kTabSize{230.0f, 120.0f};
// Measured from the tab's centre: the chosen tab's label rises from -150 to -30.
constexpr float kTabLabelShownY = -90.0f + 60.0f;
constexpr float kTabLabelHiddenY = -200.0f + 50.0f;
// Multiplies the icons' resting scale of 0.5, so the selected icon grows to 0.6.
constexpr float kTabIconScale = 1.2f;
constexpr sf::Vec2 kFlyFrom{0.0f, 0.0f};
constexpr sf::Vec2 kFingerOffset{40.0f, -70.0f};

// Texts and sprites share the tab index, which is also the page's child index under "Pages": 0
// left, 1 map, 2 right.
constexpr std::array<std::string_view, LevelSceneUI::kTabs> kTabTexts = {"Rewards", "Map",
                                                                         "Ranking"};
constexpr std::array<std::string_view, LevelSceneUI::kTabs> kTabSprites = {
    "star_box", "level_button_current", "star_mark_full"};

// Coin icons of a payout: three for a small one, otherwise one per ten coins.
// The key event lasts three days.
constexpr std::int64_t kKeyEventSeconds = 259200;

// The division drops the remainder: 39 coins fly as 3 icons, 40 and 45 as 4. No coins means no
// icons, and the flight then has none to wait for.
int CoinIcons(int coins) {
  if (coins <= 0) return 0;
  return coins < 40 ? 3 : coins / 10;
}

}  // namespace

LevelSceneUI::LevelSceneUI(App& app, MapSceneParts scene) : app_(app), scene_(scene) {
  Build();
  app_.state().levelSceneUI = this;
}

LevelSceneUI::~LevelSceneUI() {
  // Cleared only if it still points here, so a scene that has registered itself in the meantime
  // keeps its entry.
  if (app_.state().levelSceneUI == this) app_.state().levelSceneUI = nullptr;
  // The three tasks resume inside this object and must not outlive it.
  start_.Stop();
  flight_.Stop();
  rating_.Stop();
}

void LevelSceneUI::Build() {
  // The three pages have to be created in the order left, map, right, because DownBtClick compares
  // the child index with the tab index. They stand 720 apart and the parent is moved to turn the
  // view.
  pages_ = &scene_.parent.CreateChild("Pages");
  sf::Node& left = pages_->CreateChild("LeftPage");
  left.SetPosition({-kPageWidth, 0.0f, 0.0f});
  AddPicture(left, "Bg", "home_bg", {});
  AddMapPageTitle(left, "Rewards");
  mapPage_ = &pages_->CreateChild("MapPage");
  sf::Node& right = pages_->CreateChild("RightPage");
  right.SetPosition({kPageWidth, 0.0f, 0.0f});
  AddPicture(right, "Bg", "home_bg", {});
  phbUI_ = std::make_unique<PhbUI>(
      app_, MapSceneParts{right, scene_.buttons, scene_.scheduler, scene_.tweens});
  left.SetActive(false);
  right.SetActive(false);

  UserData& user = app_.user();
  ui_ = &scene_.parent.CreateChild("UI");
  sf::Node& ui = *ui_;
  sf::Node& levelPlate = AddPicture(ui, "LevelPlate", "hud_counter", kLevelPlateAt);
  levelText = AddLabel(levelPlate, "LevelText", {}, {0.0f, 2.0f}, kLevelTextFontSize).Ref();
  sf::Node& sign = AddSideIcon(scene_.buttons, ui, "SignBt", "sign_button", kSignPixels, kSignAt,
                               [this] { ClickSignUI(); });
  redPoint_SignObj = AddPicture(sign, "RedPoint", "red_dot", kRedPointAt).Ref();
  AddSideIcon(scene_.buttons, ui, "SettingBt", "button_settings", kSettingPixels, kSettingAt,
              [this] { SettingClick(); });
  const MapSceneParts boxScene{ui, scene_.buttons, scene_.scheduler, scene_.tweens};
  // Marks the first child that belongs to the map page alone. What is added to `ui` from here to
  // the loop below is taken away on the other tabs, while the level plate, sign and setting
  // buttons made earlier stay. A new widget goes before or after this line accordingly.
  mapWidgetsAt_ = ui.childCount();
  AddSideIcon(scene_.buttons, ui, "CatBt", "cat_button", kCatPixels, kCatAt,
              [this] { ClickCat(); });
  // The click handler reads starBox_ when it runs, not here, where the member is still null. The
  // other two boxes work the same way.
  starBox_ = std::make_unique<BoxWidget>(BoxKind::Star, user, boxScene, kStarBoxAt,
                                         [this] { ClickBox(*starBox_, "StarBoxPanel"); });
  levelBox_ = std::make_unique<BoxWidget>(BoxKind::Level, user, boxScene, kLevelBoxAt,
                                          [this] { ClickBox(*levelBox_, "LevelBoxPanel"); });
  keyBox_ = std::make_unique<BoxWidget>(BoxKind::Key, user, boxScene, kKeyBoxAt,
                                        [this] { ClickBox(*keyBox_, "KeyBoxPanel"); });
  shopIcons_ = std::make_unique<MapShopIcons>(
      app_, boxScene, MapShopIcons::Clicks{[this] { ClickFreeUI(); }, [this] { ClickCrownUI(); }});
  levelBtAnim = AddButton(
                    scene_.buttons, ui, "PlayBt", "button_big_green", kPlayAt, kPlaySize,
                    [this] { ClcikOpenPlayUI(); }, "Play", 60)
                    .Ref();
  for (std::size_t i = mapWidgetsAt_; i < ui.childCount(); ++i)
    mapWidgets_.push_back(ui.child(i).Ref());
  // Built after the widgets were collected, so the tabs stay on every page.
  BuildTabs(ui);
  mask = AddScreenDim(ui, "Mask", 0.6f).Ref();
  mask->SetActive(false);
  fingerObj = AddPicture(ui, "Finger", "hand_pointer", {}).Ref();
  fingerObj->SetActive(false);
  // An inactive parent that takes the map's widgets while another tab is open.
  offMapPage_ = ui.CreateChild("OffMapPage").Ref();
  offMapPage_->SetActive(false);
}

void LevelSceneUI::BuildTabs(sf::Node& ui) {
  sf::Node& tabs = ui.CreateChild("DownBts");
  tabs.SetPosition({0.0f, kTabsY, 0.0f});
  AddPicture(tabs, "Bg", "map_tab_bar", {});
  for (int i = 0; i < kTabs; ++i) {
    const auto index = static_cast<std::size_t>(i);
    // The offsets from the middle tab are -240, 0 and 240.
    sf::Node& tab = AddButton(scene_.buttons, tabs, "Tab_" + std::to_string(i), {},
                              {static_cast<float>(i - 1) * kTabStep, 0.0f}, kTabSize,
                              [this, i] { DownBtClick(i); });
    tabIcons_[index] =
        AddPicture(tab, "Icon", std::string(kTabSprites[index]), {0.0f, 10.0f}, 0.5f).Ref();
    tabLabels_[index] =
        AddLabel(tab, "Label", std::string(kTabTexts[index]), {0.0f, kTabLabelHiddenY}, 30).Ref();
  }
  // Needs the icon and label arrays complete, since it goes through all tabs.
  SelectBtn(lastIndex);
}

void LevelSceneUI::Start(LevelMapManager& map) {
  map_ = &map;
  // The map holds a callback into this object, so no level may be clicked once this object is
  // gone.
  map.openPlayUI = [this] { OpenPlayUI(); };
  start_ = scene_.scheduler.Start(StartIE().Named("LevelSceneUI::StartIE"));
}

sf::Task LevelSceneUI::StartIE() {
  app_.audio().BG_PlayLevel();
  TopUIPanel::OpenIfNone(app_.ui()).ShowTop();
  RefreshSignRedPoint();
  RefreshBox();
  shopIcons_->Start();
  SetLabelText(levelText, "Level " + std::to_string(app_.user().DB_PassLevel()));
  RunState& state = app_.state();
  // The flag is cleared on the first pass, so the sign panel opens by itself once per load and not
  // on each return to the map.
  if (state.isLoadInThis) {
    if (!app_.user().DB_SignOk()) ClickSignUI();
    state.isLoadInThis = false;
  }
  sf::Scheduler& waits = scene_.scheduler;
  // The wait is bounded: after kLoadingChecks checks the payout starts even if the loading screen
  // is still up.
  for (int check = 0; check < kLoadingChecks && app_.transition().canvasObject() != nullptr;
       ++check) {
    co_await waits.Seconds(kLoadingCheckSeconds);
  }
  Payout();
}

// Reached from StartIE and again when FlyProp's icons arrive; does nothing unless the last game
// was won.
void LevelSceneUI::Payout() {
  PlayRunState& play = app_.state().play;
  if (play.gameEndState != GameEndState::Win) return;
  JumpCro();
  UserData& user = app_.user();
  // Read before PayLevelEnd books the rewards, so that the boxes can count up from their old
  // values during the flight.
  const int starsBefore = user.DB_QmbStarBoxCount();
  const int keysBefore = user.DB_QmbKeyBoxCount();
  const std::optional<LevelEndPayout> paid = PayLevelEnd(play, user);
  if (paid && paid->paysAnything()) {
    app_.log().Debug(fmt::format("map: payout flight of {} coins, {} stars, {} keys", paid->coin,
                                 paid->star, paid->key));
    flight_ = scene_.scheduler.Start(
        PayoutFlightIE(*paid, starsBefore, keysBefore).Named("LevelSceneUI::PayoutFlightIE"));
    return;
  }
  // Nothing flies, so the displays are brought up to date at once and the flow goes on to AnimEnd.
  keyBox_->Refresh();
  topBar().Refresh();
  AnimEnd();
}

// The rewards are booked already; just the displays are set back and run up as icons land. Coins
// and stars fly first, keys once those are in.
sf::Task LevelSceneUI::PayoutFlightIE(LevelEndPayout paid, int starsBefore, int keysBefore) {
  isAnimIng = true;
  sf::Scheduler& waits = scene_.scheduler;
  const int coinIcons = CoinIcons(paid.coin);
  int coinsLanded = 0, starsLanded = 0, keysLanded = 0;
  TopUIPanel& bar = topBar();
  bar.HoldCoins(paid.coinsBefore);
  starBox_->Refresh(starsBefore);
  keyBox_->Refresh(keysBefore);
  for (int i = 0; i < coinIcons; ++i) {
    FlyIcon("coin", bar.GetCoinTargetPos(), [&, this] {
      ++coinsLanded;
      // Multiplied before dividing, so the last icon brings the exact total: 45 coins on 4 icons
      // show as +11, +22, +33, +45.
      bar.HoldCoins(paid.coinsBefore + paid.coin * coinsLanded / coinIcons);
      app_.audio().PlayME("ui_coin_reward");
    });
    co_await waits.Seconds(kCoinEverySeconds);
  }
  for (int i = 0; i < paid.star; ++i) {
    FlyIcon("star_full", starBox_->targetTr(), [&, this] {
      ++starsLanded;
      starBox_->Refresh(starsBefore + starsLanded);
      app_.audio().PlayME("ui_star_fly");
    });
    co_await waits.Seconds(kStarEverySeconds);
  }
  std::function<bool()> coinsAndStarsLanded = [&] {
    return coinsLanded == coinIcons && starsLanded == paid.star;
  };
  // Waits for landings instead of a fixed time; with no coins and no stars the condition holds at
  // once.
  co_await waits.Until(coinsAndStarsLanded);
  for (int i = 0; i < paid.key; ++i) {
    FlyIcon("reward_9", keyBox_->targetTr(), [&, this] {
      ++keysLanded;
      keyBox_->Refresh(keysBefore + keysLanded);
      app_.audio().PlayME("ui_key_fly");
    });
    co_await waits.Seconds(kKeyEverySeconds);
  }
  std::function<bool()> keysHaveLanded = [&] { return keysLanded == paid.key; };
  // The landing callbacks write to this coroutine's locals, so it must not finish before the last
  // icon is in.
  co_await waits.Until(keysHaveLanded);
  bar.RefreshAnim(0.0);
  RefreshBox();
  AnimEnd();
}

// The target is a world position because it lies in other parts of the interface, while the start
// is relative to `ui_`. `landed` runs even if the icon has been destroyed on the way, so the
// counts in PayoutFlightIE still come out.
void LevelSceneUI::FlyIcon(std::string sprite, sf::Vec3 to, std::function<void()> landed) {
  sf::Node& icon = AddPicture(*ui_, "FlyIcon", std::move(sprite), kFlyFrom, 0.6f);
  sf::NodeRef ref = icon.Ref();
  scene_.tweens.Move(ref, to, kIconFlightSeconds, sf::Space::World)
      .SetEase(sf::Ease::InQuad)
      .OnComplete([ref, landed = std::move(landed)] {
        landed();
        if (ref) ref->Destroy();
      });
}

// Chooses one follow-up in order of rank: nothing if the play panel is already up, then the crown
// panel, the star box guide, the level box guide and last the play panel. Each branch returns, so
// two never open together.
void LevelSceneUI::AnimEnd() {
  isAnimIng = false;
  MyUiManager& ui = app_.ui();
  if (ui.IsShown(PlayPanel::kName)) return;
  UserData& user = app_.user();
  if (user.QmbIsCanOpenCrownState()) {
    // Notes that the play panel is still to come; OpenPlayUI clears the flag.
    app_.state().isOpenPlayUI = true;
    ui.OpenUI<CrownPanel>();
    return;
  }
  // Shaking the key box does not end the flow, unlike a guide.
  if (keyBox_->canOpen()) keyBox_->Shake();
  if (GuideBox(*starBox_, user.DB_QmbStarBoxGuide())) {
    // Stored as soon as the guide appears, so from then on a full box merely shakes.
    user.DB_QmbStarBoxGuide(true);
    return;
  }
  if (GuideBox(*levelBox_, user.DB_QmbLevelBoxGuide())) {
    user.DB_QmbLevelBoxGuide(true);
    return;
  }
  OpenPlayUI();
}

// Returns true only when the mask has been put up, which tells AnimEnd to stop there. A box that
// was guided before shakes and lets AnimEnd go on.
bool LevelSceneUI::GuideBox(BoxWidget& box, bool guidedBefore) {
  if (!box.canOpen()) return false;
  if (guidedBefore) {
    box.Shake();
    return false;
  }
  ShowMask(box);
  return true;
}

void LevelSceneUI::ShowMask(BoxWidget& box) {
  mask->SetActive(true);
  // Mask first and finger last: each goes to the end of the children, so the finger ends up behind
  // neither the mask nor the tabs.
  mask->SetSiblingIndex(ui_->childCount());
  box.SetLight();
  const sf::Vec3 at = box.node().position();
  fingerObj->SetPosition({at.x + kFingerOffset.x, at.y + kFingerOffset.y, 0.0f});
  fingerObj->SetActive(true);
  fingerObj->SetSiblingIndex(ui_->childCount());
  topBar().HideTop();
  isMaskIng = true;
  // The map has to stay still under the mask; CloseMask turns scrolling on again.
  map_->SetScrollEnabled(false);
}

void LevelSceneUI::CloseMask() {
  // ClickBox calls this on ordinary clicks as well, and without a mask the top bar and the
  // scrolling must be left as they are.
  if (!isMaskIng) return;
  mask->SetActive(false);
  fingerObj->SetActive(false);
  // Which box was lit is not recorded, so both that can be guided are reset.
  starBox_->CloseLight();
  levelBox_->CloseLight();
  topBar().ShowTop();
  isMaskIng = false;
  map_->SetScrollEnabled(true);
}

void LevelSceneUI::ClickBox(BoxWidget& box, std::string_view panel) {
  app_.audio().Bt();
  if (isAnimIng) return;
  // The key box is never guided, so clicking it leaves a mask alone.
  if (box.kind() != BoxKind::Key) CloseMask();
  app_.ui().OpenUI(panel);
}

void LevelSceneUI::ClcikOpenPlayUI() {
  app_.audio().Bt();
  UserData& user = app_.user();
  user.DB_SelectLevel(user.DB_PassLevel());
  // Passing `click` as true leaves the map where it is when the level is already in place. The
  // panel opens without waiting for the glide.
  map_->MoveLevelBtPos(user.DB_PassLevel(), true);
  OpenPlayUI();
}

void LevelSceneUI::OpenPlayUI() {
  // Cleared before the check, so the request is dropped and not kept when a loading screen blocks
  // the panel.
  app_.state().isOpenPlayUI = false;
  if (app_.transition().canvasObject() != nullptr) return;
  app_.ui().OpenUI<PlayPanel>();
}

void LevelSceneUI::SettingClick() {
  app_.audio().Bt();
  if (isAnimIng) return;
  app_.ui().OpenUI<SettingPanel>();
}

void LevelSceneUI::HaoPing(int SignCount) {
  // Goes on just for a count of exactly 1, and not once the user data says the panel is done.
  if (SignCount != 1 || app_.user().DB_qmbHaoPing1Pane2()) return;
  rating_ = scene_.scheduler.Start(HaoPingIE().Named("LevelSceneUI::HaoPingIE"));
}

sf::Task LevelSceneUI::HaoPingIE() {
  // The delay runs as a task held in rating_, so leaving the scene cancels the panel.
  co_await scene_.scheduler.Seconds(kRatingDelaySeconds);
  app_.ui().OpenUI<HaoPing1Pane>();
}

void LevelSceneUI::ClickSignUI() {
  app_.audio().Bt();
  if (isAnimIng || isMaskIng) return;
  app_.ui().OpenUI<SignDayPanel>();
}

void LevelSceneUI::ClickCat() {
  app_.audio().Bt();
  if (app_.user().DB_PassLevel() < UserData::CatOpenLevel()) {
    app_.ui().OpenUI<CatWarnPanel>();
  } else {
    app_.ui().OpenUI<CatPanel>();
  }
}

void LevelSceneUI::ClickFreeUI() {
  app_.audio().Bt();
  if (isAnimIng || isMaskIng) return;
  app_.ui().OpenUI<FreeRewardPanel>();
}

void LevelSceneUI::ClickCrownUI() {
  app_.audio().Bt();
  if (isAnimIng || isMaskIng) return;
  app_.ui().OpenUI<CrownPanel>();
}

void LevelSceneUI::DownBtClick(int i) {
  app_.audio().Bt();
  if (isAnimIng || isMaskIng) return;
  SelectBtn(i);
  ShowMapWidgets(i == 1);
  if (i == 2) {
    phbUI_->ClickInPhb();
  } else {
    phbUI_->Close();
  }
  // All three pages show while the view turns; then only the one turned to is drawn.
  for (const auto& page : pages_->children()) page->SetActive(true);
  scene_.tweens
      .Move(pages_->Ref(), {static_cast<float>(1 - i) * kPageWidth, 0.0f, 0.0f}, kPageTurnSeconds)
      .OnComplete([this, i] {
        for (std::size_t page = 0; page < pages_->childCount(); ++page) {
          pages_->child(page).SetActive(static_cast<int>(page) == i);
        }
      });
}

void LevelSceneUI::ShowMapWidgets(bool shown) {
  // The widgets wait in an inactive holder rather than being hidden, so each keeps its own shown
  // or hidden state (and what updates it meanwhile) for when the map comes back.
  for (std::size_t i = 0; i < mapWidgets_.size(); ++i) {
    sf::Node* widget = mapWidgets_[i].get();
    if (widget == nullptr) continue;
    // Checking the parent makes repeated calls harmless, as when the open tab is tapped again, and
    // leaves alone a widget that has been moved elsewhere.
    if (shown && widget->parent() == offMapPage_.get()) {
      widget->SetParent(*ui_);
      // Going through the list in order puts each widget back at its old index, so it stays below
      // the tabs, mask and finger.
      widget->SetSiblingIndex(mapWidgetsAt_ + i);
    } else if (!shown && widget->parent() == ui_) {
      widget->SetParent(*offMapPage_);
    }
  }
}

void LevelSceneUI::SelectBtn(int i) {
  lastIndex = i;
  for (int tab = 0; tab < kTabs; ++tab) {
    const auto index = static_cast<std::size_t>(tab);
    const bool selected = tab == i;
    sf::Node& plate = *tabIcons_[index]->parent();
    if (selected) {
      plate.SetSprite("map_tab_selected");
    } else {
      // A tab that is not selected keeps its node, and so its clicks, but shows no plate.
      plate.ClearVisual();
    }
    scene_.tweens.Scale(tabIcons_[index], selected ? kTabIconScale * 0.5f : 0.5f, kTabSeconds);
    const sf::Vec3 at = tabLabels_[index]->position();
    scene_.tweens.Move(tabLabels_[index],
                       {at.x, selected ? kTabLabelShownY : kTabLabelHiddenY, at.z},
                       kTabLabelSeconds);
    tabLabels_[index]->SetActive(selected);
  }
}

void LevelSceneUI::FlyProp(const RewardControl& rewardControl) {
  sf::Node& group = ui_->CreateChild("FlyProp");
  // Centres the row: three icons stand at -110, 0 and 110, two at -55 and 55. An empty list gives
  // an empty group, and Payout still follows.
  const float middle = static_cast<float>(rewardControl.ltype.size()) / 2.0f - 0.5f;
  for (std::size_t i = 0; i < rewardControl.ltype.size(); ++i) {
    AddPicture(group, "Icon_" + std::to_string(i),
               "reward_" + std::to_string(rewardControl.ltype[i]),
               {(static_cast<float>(i) - middle) * 110.0f, 0.0f});
  }
  const sf::NodeRef flying = group.Ref();
  scene_.tweens.Move(flying, levelBtAnim->position(), kFlyPropSeconds).SetEase(sf::Ease::InBack);
  // Both tweens last kFlyPropSeconds, and the completion hangs on this one alone so that Payout is
  // called once.
  scene_.tweens.Scale(flying, 0.0f, kFlyPropSeconds)
      .SetEase(sf::Ease::InExpo)
      .OnComplete([this, flying] {
        if (flying) flying->Destroy();
        Payout();
      });
  JumpCro();
}

void LevelSceneUI::RefreshBox() {
  UserData& user = app_.user();
  // Comes before the key box is shown or hidden, so an event that starts now is visible in the
  // same refresh.
  if (user.DB_QmbKeyWinCount() >= 10) OpenKeyActive();
  keyBox_->node().SetActive(user.QmbIsInKeyBoxActiveIng());
  keyBox_->Refresh();
  starBox_->Refresh();
  levelBox_->Refresh();
  shopIcons_->Refresh();
}

void LevelSceneUI::OpenKeyActive() {
  UserData& user = app_.user();
  // Back to 0, or every later RefreshBox would start the event again and push its end further
  // away.
  user.DB_QmbKeyWinCount(0);
  user.DB_QmbKeyBoxLastTime(user.clock().GetCurrentSecond() + kKeyEventSeconds);
  user.DB_QmbKeyBoxCount(1);
}

TopUIPanel& LevelSceneUI::topBar() const { return TopUIPanel::OpenIfNone(app_.ui()); }

// The dot shows for as long as the user data reports the sign-in as not done.
void LevelSceneUI::RefreshSignRedPoint() { redPoint_SignObj->SetActive(!app_.user().DB_SignOk()); }

void LevelSceneUI::JumpCro() {
  app_.audio().PlayME("ui_win_crown");
  sf::NodeRef play = levelBtAnim;
  // The shrink starts when the growth ends, and the reference is checked because the button may be
  // gone by then.
  scene_.tweens.Scale(play, 1.15f, 0.15f).OnComplete([this, play] {
    if (play) scene_.tweens.Scale(play, 1.0f, 0.15f);
  });
}

}  // namespace sweetfall
