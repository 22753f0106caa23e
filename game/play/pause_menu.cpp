// The pause menu: while it is open the board takes no touches. It leads to the quit-level panel
// and holds the music and sound switches.
//
// It is drawn over everything of the level: a dark veil over the whole view that takes every
// touch (so nothing under the menu is pressed), the panel with its title, the two switches with
// their off marks, and the continue and quit buttons.

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/node.h"
#include "game/play/end_of_level_flow.h"
#include "game/play/game_ui.h"
#include "game/play/hud_nodes.h"
#include "game/scene/game_scene.h"
#include "game/ui/audio_manage.h"

namespace sweetfall {
namespace {

// Content pixels from the screen's centre.
constexpr sf::Vec2 kPanelAt{0.0f, 10.0f};
constexpr sf::Vec2 kTitleAt{0.0f, 282.0f};
constexpr sf::Vec2 kMusicAt{-96.0f, 140.0f};
constexpr sf::Vec2 kSoundAt{96.0f, 140.0f};
constexpr sf::Vec2 kCaptionBelow{0.0f, -84.0f};
constexpr sf::Vec2 kContinueAt{0.0f, -48.0f};
constexpr sf::Vec2 kQuitAt{0.0f, -170.0f};
constexpr sf::Vec2 kSwitchTouch{128.0f, 128.0f};
constexpr sf::Vec2 kBigButtonTouch{340.0f, 120.0f};

// The veil: a 16 x 16 white picture, tinted, stretched a little beyond the screen.
constexpr float kDimPixels = 16.0f;
constexpr float kDimMargin = 1.1f;
constexpr sf::Color kDimColour{0, 0, 0, 255};
constexpr float kDimOpacity = 0.6f;

// Above the flying goal icons and every effect of the board.
constexpr int kDimOrder = 1000;
constexpr int kPanelOrder = 1001;
constexpr int kButtonOrder = 1002;
constexpr int kMarkOrder = 1003;
constexpr int kTextOrder = 1005;  // its shadow at 1004

constexpr HudText kTitleLook{60};
constexpr HudText kCaptionLook{28, {96, 40, 84, 255}, false};  // dark on the cream panel
constexpr HudText kButtonLook{44};

}  // namespace

void GameUI::BuildPauseMenu(sf::Node& root) {
  sf::Node& menu = root.CreateChild("PauseMenu");
  menu.SetActive(false);
  pauseMenu_ = menu.Ref();

  sf::Node& dim = AddHudPicture(menu, units_, "Dim", "ui_dim", {}, 1.0f, kDimOrder);
  dim.SetScale({HudUnits::kContentWidth * kDimMargin / kDimPixels,
                HudUnits::kContentHeight * kDimMargin / kDimPixels, 1.0f});
  dim.SetTint(kDimColour);
  dim.SetOpacity(kDimOpacity);
  AddButton(dim, {kDimPixels, kDimPixels}, [] {});

  AddHudPicture(menu, units_, "Panel", "panel_medium", kPanelAt, 1.0f, kPanelOrder);
  AddHudPicture(menu, units_, "TitleRibbon", "panel_ribbon", kTitleAt, 1.0f, kButtonOrder);
  AddHudLabel(menu, units_, "Title", "Paused", kTitleAt, kTitleLook, kTextOrder);

  // A switch "Music" shows "button_music_on", its off mark "MusicOff" "button_music_off" over it.
  const auto addSwitch = [&](const std::string& name, const std::string& sprite, sf::Vec2 at,
                             std::function<void()> click) -> sf::NodeRef {
    sf::Node& button = AddHudPicture(menu, units_, name, sprite + "_on", at, 1.0f, kButtonOrder);
    AddButton(button, kSwitchTouch, std::move(click));
    // The caption is written on the panel under the switch, not on the switch.
    AddHudLabel(menu, units_, name + "Caption", name,
                {at.x + kCaptionBelow.x, at.y + kCaptionBelow.y}, kCaptionLook, kTextOrder);
    return AddHudPicture(button, units_, name + "Off", sprite + "_off", {}, 1.0f, kMarkOrder).Ref();
  };
  // The click sounds after the switch, so switching the sound on is heard.
  musicOff_ = addSwitch("Music", "button_music", kMusicAt, [this] {
    ClickE();
    scene_.audio().Bt();
  });
  soundOff_ = addSwitch("Sound", "button_sound", kSoundAt, [this] {
    ClickS();
    scene_.audio().Bt();
  });

  const auto addBigButton = [&](std::string name, std::string sprite, sf::Vec2 at, std::string text,
                                std::function<void()> click) {
    sf::Node& button =
        AddHudPicture(menu, units_, std::move(name), std::move(sprite), at, 1.0f, kButtonOrder);
    AddHudLabel(button, units_, "Text", std::move(text), {}, kButtonLook, kTextOrder);
    AddButton(button, kBigButtonTouch, std::move(click));
  };
  addBigButton("Continue", "button_big_green", kContinueAt, "Continue", [this] {
    scene_.audio().Bt();
    ClickPaused();
  });
  addBigButton("Quit", "button_big_orange", kQuitAt, "Quit level", [this] {
    scene_.audio().Bt();
    ClickBack();
  });
}

void GameUI::ClickPaused() {
  isPaused = !isPaused;
  pauseMenu_->SetActive(isPaused);
}

void GameUI::ClickBack() {
  flow().ShowExitPanel();
  ClickPaused();
}

void GameUI::ClickE() {
  scene_.audio().ClickMusic();
  ShowToggleMarks();
}

void GameUI::ClickS() {
  scene_.audio().ClickMusicEffect();
  ShowToggleMarks();
}

void GameUI::ShowToggleMarks() {
  musicOff_->SetActive(!scene_.audio().orMusic());
  soundOff_->SetActive(!scene_.audio().orMusicEffect());
}

}  // namespace sweetfall
