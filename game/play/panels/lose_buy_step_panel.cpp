/*
 * Offers extra moves once per showing and passes the answer to the running level. Show prices the
 * offer, picks the button group and registers for the advert's reward. Paying and the advert both
 * end in Reward, declining ends in ClickClose, and TakeAnswer lets just the first of them through.
 */
#include "game/play/panels/lose_buy_step_panel.h"

#include <string>

#include "game/play/game_ui.h"
#include "game/play/panels/level_routes.h"
#include "game/scene/game_scene.h"
#include "game/shell/app.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kTitleAt{0.0f, 255.0f};
constexpr sf::Vec2 kTextAt{0.0f, 95.0f};
constexpr sf::Vec2 kCloseAt{262.0f, 240.0f};
constexpr sf::Vec2 kCloseSize{110.0f, 110.0f};
constexpr sf::Vec2 kBuyAt{0.0f, -60.0f};
constexpr sf::Vec2 kBuySize{340.0f, 120.0f};
constexpr sf::Vec2 kAdAt{0.0f, -190.0f};
constexpr sf::Vec2 kAdSize{256.0f, 112.0f};

}  // namespace

LoseBuyStepPanel::LoseBuyStepPanel(App& app) : MyUIBase(app) {}

void LoseBuyStepPanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_medium");
  sf::Node& title = AddPicture(body, "Title", "panel_ribbon", kTitleAt);
  AddLabel(title, "Text", "Out of moves!", {0.0f, 6.0f}, 52);
  AddLabel(body, "Text", "+" + std::to_string(kExtraMoves) + " moves", kTextAt, 64,
           kBodyTextColour);
  AddButton(body, "CloseBt", "button_close", kCloseAt, kCloseSize, [this] { ClickClose(); });

  sf::Node& withAdvert = body.CreateChild("Bt1");
  BuildCoinButton(withAdvert, kBuyAt);
  sf::Node& advert = AddButton(
      withAdvert, "AdBt", "button_wide_blue", kAdAt, kAdSize, [this] { ClickLookStepAds(); },
      "Free", 40);
  AddButtonIcon(advert, "Advert", "icon_advert", kAdvertIconWidth);
  bt1 = withAdvert.Ref();

  sf::Node& coinsOnly = body.CreateChild("Bt2");
  // Without the advert button the coin button sits midway between the two places: (-60 - 190) / 2
  // = -125.
  BuildCoinButton(coinsOnly, {kBuyAt.x, (kBuyAt.y + kAdAt.y) / 2.0f});
  bt2 = coinsOnly.Ref();
}

void LoseBuyStepPanel::BuildCoinButton(sf::Node& group, sf::Vec2 at) {
  sf::Node& buy = AddButton(
      group, "BuyBt", "button_big_green", at, kBuySize, [this] { ClickBuyStep(); }, "0", 52);
  AddPicture(buy, "Coin", "coin", {-110.0f, 0.0f}, 0.6f);
  // Both groups have their own price label; Show writes the same price into each one collected
  // here.
  coinTexts.push_back(buy.FindChild("Text")->Ref());
}

int LoseBuyStepPanel::showCount() const { return app().state().play.loseBuyStepShowCount; }

void LoseBuyStepPanel::Show(const UiArgs& args) {
  // Showing an open offer again must not count it as a new one, which would raise the price and
  // reopen the answer.
  if (!isOpenIng) {
    answered_ = false;
    // Incremented before use, so the count starts at 1; the third offer of an attempt costs 3 *
    // 100 + 500 = 800.
    const int offer = ++app().state().play.loseBuyStepShowCount;
    coin = PriceOf(offer);
    const bool advert = app().pay().PD_CanShowVideoAd();
    bt1->SetActive(advert);
    bt2->SetActive(!advert);
    for (const sf::NodeRef& text : coinTexts) SetText(*text, std::to_string(coin));
    advert_ = app().pay().adverts().Register(AdvertRoute::LoseBuyStep,
                                             [this](std::string_view) { Reward(); });
  }
  MyUIBase::Show(args);
}

void LoseBuyStepPanel::Hide() {
  // The receiver captures this panel, so its registration is given up when the panel hides.
  advert_ = {};
  MyUIBase::Hide();
}

bool LoseBuyStepPanel::TakeAnswer() {
  if (answered_ || !isOpenIng) return false;
  answered_ = true;
  return true;
}

void LoseBuyStepPanel::ClickBuyStep() {
  // Tests the conditions of TakeAnswer without taking the answer, because the offer must stay open
  // when the coins fall short. The scene test keeps coins from being spent with no level to
  // receive the moves.
  if (answered_ || !isOpenIng || app().gameScene() == nullptr) return;
  UserData& user = app().user();
  if (user.DB_Coin() < coin) {
    app().audio().Bt();
    OpenPanelByName(app(), kBuyGoldPanel);
    return;
  }
  // The checks above ensure that Reward accepts this answer, so the coins are not taken for
  // nothing.
  user.DB_Coin(user.DB_Coin() - coin);
  Reward();
}

void LoseBuyStepPanel::ClickLookStepAds() {
  // The answer is not taken yet: an advert that brings no reward leaves the player free to pay or
  // decline.
  if (answered_ || !isOpenIng) return;
  app().audio().Bt();
  app().pay().ShowVideoAd(kPlacementLoseBuyStep);
}

void LoseBuyStepPanel::Reward() {
  if (!TakeAnswer()) return;
  // The base version is called by name because this class's Close leads to ClickClose, which would
  // find the answer taken and leave the panel open.
  MyUIBase::Close();
  if (GameScene* scene = app().gameScene()) scene->gameUI().AcceptExtraMoves(kExtraMoves);
}

void LoseBuyStepPanel::ClickClose() {
  if (!TakeAnswer()) return;
  MyUIBase::Close();
  if (GameScene* scene = app().gameScene()) scene->gameUI().DeclineExtraMoves();
}

void LoseBuyStepPanel::Close() { ClickClose(); }

}  // namespace sweetfall
