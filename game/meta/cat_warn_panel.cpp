/*
 * Shows a fixed notice with the level at which the cat arrives; both of its buttons run the same
 * handler, which plays the click sound and closes the panel.
 */
#include "game/meta/cat_warn_panel.h"

#include <fmt/format.h>

#include "game/profile/user_data.h"
#include "game/shell/app.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kButtonSize{256.0f, 112.0f};
constexpr sf::Vec2 kCloseAt{232.0f, 155.0f};
constexpr sf::Vec2 kCloseSize{110.0f, 110.0f};

}  // namespace

CatWarnPanel::CatWarnPanel(App& app) : MyUIBase(app) {}

void CatWarnPanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_small");
  sf::Node& ribbon = AddPicture(body, "Title", "panel_ribbon", {0.0f, 175.0f});
  AddLabel(ribbon, "TitleText", "Your Cat", {0.0f, 6.0f}, 56);
  // The level comes from UserData, so the notice keeps to the profile's rule if that changes; it
  // is read when the panel is built.
  AddLabel(body, "Text",
           fmt::format("A kitten is waiting\nfor you at level {}!", UserData::CatOpenLevel()),
           {0.0f, 30.0f}, 36, kBodyTextColour);
  AddButton(
      body, "OkBt", "button_wide_green", {0.0f, -110.0f}, kButtonSize, [this] { ClickBack(); },
      "OK");
  AddButton(body, "CloseBt", "button_close", kCloseAt, kCloseSize, [this] { ClickBack(); });
}

void CatWarnPanel::ClickBack() {
  app().audio().Bt();
  Close();
}

}  // namespace sweetfall
