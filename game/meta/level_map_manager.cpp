/*
 * Builds the map's nodes once and then keeps five page objects placed and filled around the page
 * under the scroll position. Drags, the wheel, flings and glides change the scroller and then go
 * through RefreshMapPos, which moves the content and calls RefreshMap when the page changes; that
 * fills pages button by button. FillButton also notes the buttons of the newest level and the one
 * before it, which the marker task waits for after a win. Start has to run before any other call
 * that touches the nodes, since the constructor creates none.
 */
#include "game/meta/level_map_manager.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "game/meta/map_levels.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

// Each page's art comes in tiles stacked up the page, in one of a few looks that take turns.
constexpr int kPageTiles = 4;
constexpr int kPageLooks = 3;
constexpr float kTileHeight = LevelMapGeometry::kPageHeight / kPageTiles;

constexpr sf::Vec2 kButtonSize{140.0f, 140.0f};
constexpr int kLevelFontSize = 52;
constexpr sf::Vec2 kNumberAt{0.0f, 10.0f};
constexpr float kStarY = -50.0f;
constexpr float kStarStep = 40.0f;
constexpr float kStarScale = 0.32f;
// The marker floats above the button it stands on.
constexpr float kBalloonAbove = 120.0f;

std::string PageTileSprite(int globalPage, int tile) {
  // RefreshMap also fills pages below 0, so the look is brought back into 0..2: page -1 gets look
  // 2.
  const int look = ((globalPage % kPageLooks) + kPageLooks) % kPageLooks;
  return "map_page_" + std::to_string(look) + "_" + std::to_string(tile);
}

// Adds the button's place to its page's. This gives content coordinates because pages are direct
// children of the content, as are the highlight and balloon that are placed with the result.
sf::Vec3 ContentPosition(const sf::Node& button) {
  const sf::Vec3 page = button.parent()->position();
  const sf::Vec3 own = button.position();
  return {page.x + own.x, page.y + own.y, 0.0f};
}

}  // namespace

LevelMapManager::LevelMapManager(App& app, MapSceneParts scene, float viewportHeight)
    : app_(app), scene_(scene), viewportHeight_(viewportHeight) {}

// The marker task and the glide's callbacks use this object, so both are ended before its members
// go.
LevelMapManager::~LevelMapManager() {
  marker_.Stop();
  move_.Kill();
}

// The order matters: BuildPages fills `vs`, the page count comes from it, the scroll range from
// the resulting height, and the first layout needs shippedLevels. Meant to run once, as BuildPages
// adds nodes and appends to `vs`. For pass level 1, 17 pages give a height of 17 * 3304 + 545 =
// 56713.
void LevelMapManager::Start(bool won) {
  isWin = won;
  passLevel = app_.user().DB_PassLevel();
  BuildPages();
  totalGapPanelCount = TotalGapPanelCount(passLevel, vs.empty() ? 1 : vs.front());
  totalPanelHight = TotalPanelHight(totalGapPanelCount);
  shippedLevels = ShippedLevelCount(app_.data(), totalGapPanelCount * LevelsPerPage());
  scroller_.SetRange(totalPanelHight - viewportHeight_);
  // The first layout, so the map is never shown without pages while it glides to the level.
  RefreshMapPos();
  MoveLevelBtPos(passLevel, false);
  if (isWin) marker_ = scene_.scheduler.Start(MarkerIE().Named("LevelMapManager::MarkerIE"));
}

// Tiles are created before the buttons, so a page's children are 4 tiles followed by its buttons.
// FillPage finds the buttons by that index, because their names change with each fill.
void LevelMapManager::BuildPages() {
  sf::Node& map = scene_.parent.CreateChild("Map");
  content_ = &map.CreateChild("Content");
  AddPicture(*content_, "Base", "map_base", {0.0f, LevelMapGeometry::kBaseHeight / 2.0f});
  const std::vector<sf::Vec2>& places = PageButtonPositions();
  for (int object = 0; object < LevelMapGeometry::kPageObjects; ++object) {
    sf::Node& page = content_->CreateChild("Page_" + std::to_string(object));
    for (int tile = 0; tile < kPageTiles; ++tile) {
      AddPicture(page, "Tile_" + std::to_string(tile), PageTileSprite(object, tile),
                 {0.0f, (static_cast<float>(tile) + 0.5f) * kTileHeight});
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
      sf::Node& button = AddButton(scene_.buttons, page, "Bt_" + std::to_string(i),
                                   "level_button_locked", places[i], kButtonSize, {});
      AddLabel(button, "Text", "", kNumberAt, kLevelFontSize);
      sf::Node& stars = button.CreateChild("Stars");
      for (int s = 0; s < 3; ++s) {
        AddPicture(stars, "Star_" + std::to_string(s), "star_full",
                   {static_cast<float>(s - 1) * kStarStep, kStarY}, kStarScale);
      }
    }
    pages_[static_cast<std::size_t>(object)] = &page;
    vs.push_back(static_cast<int>(places.size()));
  }
  highlight_ = &AddPicture(*content_, "Highlight", "map_highlight", {});
  balloon_ = &AddPicture(*content_, "Balloon", "map_balloon", {});
  highlight_->SetActive(false);
  balloon_->SetActive(false);
}

// Moves all five objects but refills them selectively. Going down from page 8 to 7, object 4
// changes from page 9 to page 4 at offset -3 and keeps its old buttons while hidden; one page
// further down it reaches offset -2 and is refilled, still before it is shown.
void LevelMapManager::RefreshMap(int c, bool all) {
  currentMapValue = c;
  for (const PageSlot& slot : RecycleSlots(c)) {
    sf::Node& page = *pages_[static_cast<std::size_t>(slot.pageObject)];
    const int globalPage = c + slot.offset;
    page.SetPosition({0.0f, static_cast<float>(PageBottom(globalPage)), 0.0f});
    if (all || SlotRefilledOnScroll(slot.offset)) FillPage(page, globalPage);
    // Pages outside the content are laid out like the others but stay hidden.
    page.SetActive(SlotShown(slot.offset) && globalPage >= 0 && globalPage < totalGapPanelCount);
  }
}

void LevelMapManager::FillPage(sf::Node& page, int globalPage) {
  for (int tile = 0; tile < kPageTiles; ++tile) {
    page.FindChild("Tile_" + std::to_string(tile))->SetSprite(PageTileSprite(globalPage, tile));
  }
  // Levels count from 1, so page 2 starts at level 25 with 12 a page. A negative page yields
  // levels below 1, which FillButton hides.
  const int first = globalPage * LevelsPerPage() + 1;
  const std::vector<sf::Vec2>& places = PageButtonPositions();
  for (std::size_t i = 0; i < places.size(); ++i) {
    sf::Node& button = *page.children()[kPageTiles + i];
    FillButton(button, first + static_cast<int>(i));
  }
}

void LevelMapManager::FillButton(sf::Node& button, int level) {
  button.SetName("Level_" + std::to_string(level));
  // The handler captures the level by value, so it is given again whenever the button takes on
  // another level.
  scene_.buttons.Add(button, [this, level] { ClickLevel(level); });
  button.SetActive(level >= 1 && level <= shippedLevels);
  const LevelButtonState state = LevelButtonStateOf(level, passLevel);
  button.SetSprite(std::string(LevelButtonSprite(state)));
  sf::Node& number = *button.FindChild("Text");
  sf::Node& stars = *button.FindChild("Stars");
  const bool reached = state != LevelButtonState::Locked;
  number.SetActive(reached);
  stars.SetActive(reached);
  if (reached) {
    SetLabelText(number.Ref(), std::to_string(level));
    const int best = app_.user().DB_LevelStar(level);
    // With a best of 2, Star_0 and Star_1 show and Star_2 is hidden.
    for (int s = 0; s < 3; ++s) stars.child(static_cast<std::size_t>(s)).SetActive(s < best);
  }
  if (level == passLevel - 1) mapLastPassButton = {button.Ref(), true};
  if (level == passLevel) {
    mapPassButton = {button.Ref(), true};
    highlight_->SetPosition(ContentPosition(button));
    highlight_->SetActive(true);
    // After a win the balloon is left to MarkerIE, which starts it from the previous level's
    // button.
    if (!isWin && !markerMoving_) {
      const sf::Vec3 at = ContentPosition(button);
      balloon_->SetPosition({at.x, at.y + kBalloonAbove, 0.0f});
      balloon_->SetActive(true);
    }
  }
}

void LevelMapManager::ClickLevel(int num) {
  app_.audio().Bt();
  if (num > passLevel) return;
  app_.user().DB_SelectLevel(num);
  // LevelSceneUI::Start sets this callback; until then a click just stores the level.
  if (openPlayUI) openPlayUI();
}

void LevelMapManager::MoveLevelBtPos(int level, bool click) {
  const LevelPlace place = FindLevelPlace(vs, level);
  const std::vector<sf::Vec2>& places = PageButtonPositions();
  // With an empty `vs` FindLevelPlace returns an index that may exceed the page, and the modulo
  // keeps the lookup in bounds.
  const double y = places[static_cast<std::size_t>(place.index) % places.size()].y;
  const double target =
      ScrollTargetFor(PageBottom(place.page) + y, totalPanelHight, viewportHeight_);
  const double from = scroller_.value();
  switch (DecideScrollMove(from, target, click)) {
    case ScrollMove::Stay:
      return;
    case ScrollMove::Jump:
      move_.Kill();
      scroller_.SetValue(target);
      ApplyScroll();
      // A jump can land anywhere, so no object's old content can be relied on and all are
      // refilled.
      RefreshMap(PageUnderScroll(scroller_.value(), totalGapPanelCount), true);
      return;
    case ScrollMove::Animate:
      move_.Kill();
      // Ends a running fling, which would otherwise pull the scroll position against the glide.
      scroller_.Stop();
      move_ = scene_.tweens
                  .Value(static_cast<float>(from), static_cast<float>(target), kMoveSeconds,
                         [this](float value) {
                           scroller_.SetValue(value);
                           RefreshMapPos();
                         })
                  .OnComplete([this] {
                    // During the glide pages are refilled only when the page under the scroll
                    // changes, so a full refill follows at the end.
                    RefreshMap(PageUnderScroll(scroller_.value(), totalGapPanelCount), true);
                  });
      return;
  }
}

void LevelMapManager::RefreshMapPos() {
  ApplyScroll();
  const int c = PageUnderScroll(scroller_.value(), totalGapPanelCount);
  // The content has moved already; the pages hang on it and need new work only when another page
  // comes under the scroll.
  if (c == currentMapValue) return;
  // A change of more than one page at once is a jump: every page is refilled.
  RefreshMap(c, currentMapValue < 0 || std::abs(c - currentMapValue) > 1);
}

void LevelMapManager::ApplyScroll() {
  // The content's origin is its bottom end. With a viewport of 1280, offset 0 puts it at -640, the
  // screen's lower edge, and offset 100 at -740.
  content_->SetPosition(
      {0.0f, static_cast<float>(-viewportHeight_ / 2.0 - scroller_.offset()), 0.0f});
}

void LevelMapManager::Touch(const sf::TouchEvent& touch, sf::Vec2 point) {
  if (!scrollEnabled_) return;
  // A finger on the map takes over from a running glide.
  if (touch.phase == sf::TouchPhase::Began) move_.Kill();
  if (scroller_.Follow(touch, point.y)) scene_.buttons.CancelTouch();
  if (touch.phase == sf::TouchPhase::Moved && scroller_.dragging()) RefreshMapPos();
}

void LevelMapManager::Wheel(float notches) {
  if (!scrollEnabled_) return;
  move_.Kill();
  scroller_.Wheel(notches);
  RefreshMapPos();
}

void LevelMapManager::Step(double seconds) {
  // Read before the scroller steps: the step that ends a fling may still move the position, and
  // that last move has to reach the content too.
  const bool flinging = scroller_.moving() && !scroller_.dragging();
  scroller_.Step(seconds);
  if (flinging) RefreshMapPos();
}

void LevelMapManager::SetScrollEnabled(bool enabled) {
  scrollEnabled_ = enabled;
  // Stops a fling, but a glide begun by MoveLevelBtPos runs on to its target.
  if (!enabled) scroller_.Stop();
}

sf::Node* LevelMapManager::FindLevelButton(int level) const {
  const std::string name = "Level_" + std::to_string(level);
  for (sf::Node* page : pages_) {
    // A hidden page may still carry the level names of an earlier fill, so it is not searched.
    if (!page->active()) continue;
    if (sf::Node* button = page->FindChild(name); button != nullptr && button->active()) {
      return button;
    }
  }
  return nullptr;
}

sf::Task LevelMapManager::MarkerIE() {
  sf::Scheduler& waits = scene_.scheduler;
  // Waits at most 20 * 0.2 = 4 seconds, then goes on with whatever buttons have been noted.
  for (int check = 0; check < kMarkerChecks; ++check) {
    const bool loading = app_.transition().canvasObject() != nullptr;
    if (!loading && mapPassButton.seen && mapLastPassButton.seen) break;
    co_await waits.Seconds(kMarkerCheckSeconds);
  }
  sf::Node* current = mapPassButton.node.get();
  sf::Node* last = mapLastPassButton.node.get();
  if (current == nullptr) co_return;
  const sf::Vec3 to = ContentPosition(*current);
  balloon_->SetActive(true);
  // Without a button to start from, the balloon is put straight on the new level.
  if (last == nullptr || !mapLastPassButton.seen) {
    balloon_->SetPosition({to.x, to.y + kBalloonAbove, 0.0f});
    co_return;
  }
  const sf::Vec3 from = ContentPosition(*last);
  balloon_->SetPosition({from.x, from.y + kBalloonAbove, 0.0f});
  markerMoving_ = true;
  scene_.tweens.Move(balloon_->Ref(), {to.x, to.y + kBalloonAbove, 0.0f}, kMarkerFlightSeconds)
      .OnComplete([this] { markerMoving_ = false; });
}

}  // namespace sweetfall
