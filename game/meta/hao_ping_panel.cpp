/*
 * Shows a rating request and turns a tap on its button into one of two calls to the host. A
 * profile flag set by the first tap decides which call is made, so the choice outlasts the panel.
 */
#include "game/meta/hao_ping_panel.h"

#include "game/shell/app.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kRibbonAt{0.0f, 175.0f};
constexpr sf::Vec2 kCloseAt{240.0f, 165.0f};
constexpr sf::Vec2 kCloseSize{110.0f, 110.0f};
constexpr sf::Vec2 kRateAt{0.0f, -110.0f};
constexpr sf::Vec2 kRateSize{256.0f, 112.0f};

}  // namespace

HaoPing1Pane::HaoPing1Pane(App& app) : MyUIBase(app) {}

void HaoPing1Pane::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_small");
  sf::Node& ribbon = AddPicture(body, "Title", "panel_ribbon", kRibbonAt);
  AddLabel(ribbon, "TitleText", "Enjoying it?", {0.0f, 6.0f}, 50);
  AddLabel(body, "Text", "Rate Sweetfall", {0.0f, 60.0f}, 36, kBodyTextColour);
  for (int i = 0; i < 5; ++i) {
    // The middle star, i = 2, is at x = 0; the five stand at -160, -80, 0, 80 and 160.
    AddPicture(body, "Star_" + std::to_string(i), "star_mark_full",
               {static_cast<float>(i - 2) * 80.0f, -10.0f}, 0.45f);
  }
  AddButton(body, "CloseBt", "button_close", kCloseAt, kCloseSize, [this] { Close(); });
  AddButton(
      body, "RateBt", "button_wide_green", kRateAt, kRateSize, [this] { ClickRate(); }, "Rate", 40);
}

void HaoPing1Pane::Show(const UiArgs& args) {
  MyUIBase::Show(args);
  app().bridge().clog("HaoPingPane", "show");
}

void HaoPing1Pane::ClickRate() {
  UserData& user = app().user();
  norvikcandysdk& bridge = app().bridge();
  // The first tap finds the flag unset, sets it and asks for the first request; later taps find it
  // set and ask for the second.
  if (user.DB_qmbHaoPing1Pane()) {
    user.DB_qmbHaoPing1Pane2(true);
    bridge.haoping2();
    bridge.clog("HaoPingPane", "CLick2");
  } else {
    user.DB_qmbHaoPing1Pane(true);
    bridge.haoping1();
    bridge.clog("HaoPingPane", "CLick1");
  }
  // Closes after either request, without waiting for an answer from the host.
  Close();
}

}  // namespace sweetfall
