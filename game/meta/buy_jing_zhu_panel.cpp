/*
 * Shows how full the savings bank is, lets the player buy its contents, and empties it once that
 * purchase is reported. Show reads the saved count, and from it chooses the text, the lock button
 * and the animation set. The paid listener is set in the constructor, not in Show, so a purchase
 * that completes while the panel is hidden still reaches Reward. One tween handle, motion_, serves
 * both the pop and the endless bob that follows it.
 */
#include "game/meta/buy_jing_zhu_panel.h"

#include <string>

#include "game/meta/level_scene_ui.h"
#include "game/meta/pack_price.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kRibbonAt{0.0f, 355.0f};
constexpr sf::Vec2 kCloseAt{262.0f, 340.0f};
constexpr sf::Vec2 kCloseSize{110.0f, 110.0f};
constexpr sf::Vec2 kPiggyAt{0.0f, 140.0f};
constexpr sf::Vec2 kBankTextAt{0.0f, -40.0f};
constexpr sf::Vec2 kInfoTextAt{0.0f, -130.0f};
constexpr sf::Vec2 kUnlockAt{-150.0f, -280.0f};
constexpr sf::Vec2 kUnlockSize{96.0f, 96.0f};
constexpr sf::Vec2 kBuyAt{60.0f, -280.0f};
constexpr sf::Vec2 kBuySize{256.0f, 112.0f};
constexpr std::string_view kAnimData = "jinzhu";
// The sentences keep their words; each is set on two lines to fit the panel.
constexpr std::string_view kFullText = "Piggy Bank is full.\nOpen it to collect your earnings!";
constexpr std::string_view kSaveText = "Save at least 4500 coins\nto open your piggy bank.";
constexpr float kBobScale = 1.04f;
constexpr double kBobSeconds = 0.8;

}  // namespace

// anim_ starts without a node, since the piggy picture does not exist until Build replaces it.
BuyJingZhuPanel::BuyJingZhuPanel(App& app) : MyUIBase(app), anim_({}, std::string(kAnimData)) {
  app.pay().SetPaidListener([this](std::string_view id) {
    // The listener is told of other purchases as well, so the key is compared before the bank is
    // emptied.
    if (id == kPayKey) Reward();
  });
}

BuyJingZhuPanel::~BuyJingZhuPanel() {
  // The listener captures this panel, so it is replaced by an empty function before the panel goes
  // away.
  app().pay().SetPaidListener({});
  motion_.Kill();
}

void BuyJingZhuPanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_large");
  sf::Node& ribbon = AddPicture(body, "Title", "panel_ribbon", kRibbonAt);
  AddLabel(ribbon, "TitleText", "Piggy Bank", {0.0f, 6.0f}, 56);
  AddButton(body, "CloseBt", "button_close", kCloseAt, kCloseSize, [this] { Close(); });
  anim_ = NamedAnim(AddPicture(body, "Piggy", {}, kPiggyAt).Ref(), std::string(kAnimData));
  bankText = AddLabel(body, "BankText", {}, kBankTextAt, 48, kBodyTextColour).Ref();
  infoText = AddLabel(body, "InfoText", {}, kInfoTextAt, 30, kBodyTextColour).Ref();
  unlockBt = AddButton(body, "UnlockBt", "icon_lock", kUnlockAt, kUnlockSize, [this] {
               ClickUnlock();
             }).Ref();
  sf::Node& buy = AddButton(
      body, "BuyBt", "button_wide_green", kBuyAt, kBuySize, [this] { ClickBuy(); },
      std::string(kNoPriceText), 40);
  priceText = buy.FindChild("Text")->Ref();
}

void BuyJingZhuPanel::Show(const UiArgs& args) {
  if (!isOpenIng) {
    SetLabelText(priceText, PackPriceText(app(), kPayKey));
    const int bank = app().user().DB_JingZhuCoinCount();
    SetLabelText(bankText, std::to_string(bank) + "/" + std::to_string(kCapacity));
    // Full means the opening threshold, not the capacity: 4499 still shows the saving text, while
    // 4500 shows "4500/6000" together with the full look.
    const bool full = bank >= kOpenThreshold;
    SetLabelText(infoText, std::string(full ? kFullText : kSaveText));
    unlockBt->SetActive(!full);
    PlayBank(full);
  }
  MyUIBase::Show(args);
}

// Plays the appear animation while the node pops up from nothing, then hands over to the standing
// animation and the bob. The suffix selects the matching pair of animations and is copied into the
// callback, which runs after this method has returned.
void BuyJingZhuPanel::PlayBank(bool full) {
  const std::string suffix = full ? "_full" : "";
  anim_.Play("jinzhu_appear" + suffix, false);
  anim_.Queue("jinzhu_stand" + suffix, true);
  // A bob left from an earlier showing would otherwise go on scaling the same node against the new
  // pop.
  motion_.Kill();
  const sf::NodeRef piggy = anim_.node();
  // The pop starts at zero size, and the OutBack ease carries it slightly past full size before it
  // settles at 1.
  piggy->SetScale({0.0f, 0.0f, 1.0f});
  sf::TweenRunner& tweens = manager().tweens();
  motion_ = tweens.Scale(piggy, 1.0f, kAppearSeconds)
                .SetEase(sf::Ease::OutBack)
                .OnComplete([this, &tweens, piggy, suffix] {
                  anim_.Play("jinzhu_stand" + suffix, true);
                  // Keeping the bob in motion_ is what lets Hide and the destructor stop it, as it
                  // loops without end. It swings between 1.0 and 1.04, 0.8 seconds each way, so a
                  // full cycle takes 1.6 seconds.
                  motion_ = tweens.Scale(piggy, kBobScale, kBobSeconds)
                                .SetEase(sf::Ease::InOutSine)
                                .SetLoops(-1, sf::LoopType::Yoyo);
                });
}

void BuyJingZhuPanel::Hide() {
  motion_.Kill();
  MyUIBase::Hide();
}

void BuyJingZhuPanel::ClickBuy() {
  app().audio().Bt();
  app().pay().Pay(kPayKey);
}

void BuyJingZhuPanel::ClickUnlock() { app().audio().Bt(); }

void BuyJingZhuPanel::Reward() {
  // The count is cleared before the map refreshes its boxes, so they are redrawn from the emptied
  // bank. The map pointer is null when there is no map to refresh.
  app().user().DB_JingZhuCoinCount(0);
  if (LevelSceneUI* map = app().state().levelSceneUI) map->RefreshBox();
  Close();
}

}  // namespace sweetfall
