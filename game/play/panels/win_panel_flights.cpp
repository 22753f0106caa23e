// The win panel's timed steps: the star marks appearing, the coin icons flying to the coin
// counter, the stars flying into the star box, and the watch on the game scene.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "game/play/panels/win_panel.h"
#include "game/shell/app.h"

namespace sweetfall {
namespace {

constexpr float kStarIconScale = 1.0f;
// The coin sounds go up with each icon, up to the fourth.
constexpr int kLastCoinSound = 3;

}  // namespace

// The first mark appears at once and the others follow at 0.5 s steps, so three stars show at 0,
// 0.5 and 1.0 s. A count of 0 shows none.
sf::Task qmbWinPanel::ShowStarMarks(int count) {
  for (int i = 0; i < count; ++i) {
    if (i > 0) co_await manager().scheduler().Seconds(kStarMarkSeconds);
    stars[i]->SetActive(true);
    app().audio().PlayME("ui_winStar_" + std::to_string(i + 1));
  }
}

sf::Task qmbWinPanel::FlyCoin(int index, int count) {
  sf::Scheduler& scheduler = manager().scheduler();
  // All flights start together and wait their turn here: icon 0 appears after 0.5 s, icon 1 after
  // 0.7 s. Each lands 0.9 s later (0.4 s pop, 0.5 s flight).
  co_await scheduler.Seconds(kFirstCoinSeconds + kCoinStepSeconds * index);
  app().audio().PlayME("ui_star_fly" + std::to_string(std::min(index, kLastCoinSound)));
  sf::Node& icon = rect->AddChild(coinTemplate->Clone());
  icon.SetName("FlyCoin_" + std::to_string(index));
  icon.SetActive(true);
  const sf::NodeRef coin = icon.Ref();

  co_await PopAndFly(coin, coinTargetObj, kCoinIconScale);
  CountCoins();
  app().audio().PlayME("ui_coin_reward");
  ShrinkAway(coin);
  co_await scheduler.Seconds(kShrinkSeconds);
  if (coin) coin->Destroy();
  // Every coin takes equally long, so the highest index finishes last. With the minimum of 3 icons
  // that is at 0.9 + 0.9 + 0.2 = 2.0 s, while a third star lands at 0.4 + 0.9 = 1.3 s;
  // CoinFlightEnded therefore reads a star count that includes them all.
  if (index == count - 1) CoinFlightEnded();
}

sf::Task qmbWinPanel::FlyStar(int index) {
  sf::Scheduler& scheduler = manager().scheduler();
  if (index > 0) co_await scheduler.Seconds(kFlyStarStepSeconds * index);
  app().audio().PlayME("ui_star_" + std::to_string(index + 1));
  const sf::NodeRef star = flyStars[index];
  // Each star starts from its star mark.
  star->SetPosition(stars[index]->parent()->position());
  star->SetActive(true);

  co_await PopAndFly(star, boxObj, kStarIconScale);
  ShrinkAway(star);
  UserData& user = app().user();
  user.DB_QmbStarBoxCount(user.DB_QmbStarBoxCount() + 1);
  RefreshStarBox();
  app().audio().PlayME("ui_card_end");
  co_await scheduler.Seconds(kShrinkSeconds);
  if (star) star->SetActive(false);
}

sf::Task qmbWinPanel::PopAndFly(sf::NodeRef icon, sf::NodeRef target, float scale) {
  sf::Scheduler& scheduler = manager().scheduler();
  sf::TweenRunner& tweens = manager().tweens();
  icon->SetScale({0.0f, 0.0f, 1.0f});
  tweens.Scale(icon, scale, kPopSeconds).SetEase(sf::Ease::OutBack);
  co_await scheduler.Seconds(kPopSeconds);
  // Either node may have gone during the wait. The target is taken in world space because icon and
  // target can have different parents.
  if (icon && target) {
    tweens.Move(icon, target->worldPosition(), kFlySeconds, sf::Space::World)
        .SetEase(sf::Ease::InOutQuad);
  }
  co_await scheduler.Seconds(kFlySeconds);
}

void qmbWinPanel::ShrinkAway(const sf::NodeRef& icon) {
  if (icon) manager().tweens().Scale(icon, 0.0f, kShrinkSeconds).SetEase(sf::Ease::InQuad);
}

void qmbWinPanel::CountCoins() {
  // Counted in whole coins: a float would round large balances.
  const std::int64_t from = shownCoins_;
  const std::int64_t to = app().user().DB_Coin();
  // Coins land 0.2 s apart but a count lasts 0.5 s, so a landing usually interrupts the previous
  // count. The new one goes on from the number on display: from 100 to 120, stopped halfway, it
  // continues from 110.
  countUp_.Kill();
  countUp_ = manager()
                 .tweens()
                 .Value(0.0f, 1.0f, kCoinCountSeconds,
                        [this, from, to](float done) {
                          shownCoins_ = static_cast<int>(
                              from + std::llround(static_cast<double>(to - from) * done));
                          SetText(*coinText, std::to_string(shownCoins_));
                        })
                 .SetLink(coinText);
}

void qmbWinPanel::CoinFlightEnded() {
  // A full box does not close the panel: it stays until the player taps the box or the close
  // button.
  if (app().user().DB_QmbStarBoxCount() < UserData::openStarCount) {
    Close();
    return;
  }
  closeBtObj->SetActive(true);
  hand->SetActive(true);
}

void qmbWinPanel::RefreshStarBox() {
  SetText(*boxCountText, std::to_string(app().user().DB_QmbStarBoxCount()) + "/" +
                             std::to_string(UserData::openStarCount));
}

sf::Task qmbWinPanel::WatchScene(sf::NodeRef sceneRoot) {
  const auto ended = [sceneRoot] { return !sceneRoot; };
  co_await manager().scheduler().Until(ended);
  // Des stops every task in the list, this one included, so it has to be the last step.
  Des();
}

}  // namespace sweetfall
