/*
 * Builds the settings panel and keeps its two switches in step with the audio state. The panel
 * stores no on or off value of its own: a tap changes the state in the audio object, then
 * RefreshMarks reads it back and sets the marks and pictures. The contact button only passes a
 * link to the host.
 */
#include "game/meta/setting_panel.h"

#include "game/meta/contact_mail.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kRibbonAt{0.0f, 175.0f};
constexpr sf::Vec2 kCloseAt{240.0f, 165.0f};
constexpr sf::Vec2 kCloseSize{110.0f, 110.0f};
constexpr sf::Vec2 kSwitchSize{120.0f, 120.0f};
constexpr sf::Vec2 kMusicAt{-100.0f, 40.0f};
constexpr sf::Vec2 kEffectAt{100.0f, 40.0f};
constexpr sf::Vec2 kOffAt{36.0f, 36.0f};
constexpr sf::Vec2 kContactAt{0.0f, -110.0f};
constexpr sf::Vec2 kContactSize{256.0f, 112.0f};

}  // namespace

SettingPanel::SettingPanel(App& app) : MyUIBase(app) {}

void SettingPanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_small");
  sf::Node& ribbon = AddPicture(body, "Title", "panel_ribbon", kRibbonAt);
  AddLabel(ribbon, "TitleText", "Settings", {0.0f, 6.0f}, 56);
  AddButton(body, "CloseBt", "button_close", kCloseAt, kCloseSize, [this] { Close(); });
  sf::Node& music = AddButton(body, "MusicBt", "button_music_on", kMusicAt, kSwitchSize,
                              [this] { ClickMusic(); });
  musicOff = AddPicture(music, "Off", "red_dot", kOffAt).Ref();
  sf::Node& effect = AddButton(body, "EffectBt", "button_sound_on", kEffectAt, kSwitchSize,
                               [this] { ClickEffect(); });
  effectOff = AddPicture(effect, "Off", "red_dot", kOffAt).Ref();
  AddButton(
      body, "ContactBt", "button_wide_blue", kContactAt, kContactSize, [this] { ClickContact(); },
      "Contact", 40);
}

// The marks are set again at each showing, because Build gives both buttons their "on" pictures
// whatever the stored state is.
void SettingPanel::Show(const UiArgs& args) {
  MyUIBase::Show(args);
  RefreshMarks();
}

void SettingPanel::ClickMusic() {
  // No separate Bt() call here or in ClickEffect, because the audio object's own switch methods
  // play the button sound.
  app().audio().ClickMusic();
  RefreshMarks();
}

void SettingPanel::ClickEffect() {
  app().audio().ClickMusicEffect();
  RefreshMarks();
}

void SettingPanel::ClickContact() {
  app().audio().Bt();
  app().bridge().OpenURL(ContactMailLink(app().pay().settings().supportMail));
}

// Must follow each change of a switch, as nothing else here updates the nodes. A switch that is on
// hides its red mark and takes the "on" picture; off does the reverse.
void SettingPanel::RefreshMarks() {
  const AudioManage& audio = app().audio();
  musicOff->SetActive(!audio.orMusic());
  effectOff->SetActive(!audio.orMusicEffect());
  // The path repeats the button name given in Build; renaming the button there without changing it
  // here would make the lookup miss.
  node().Find("Rect/MusicBt")->SetSprite(audio.orMusic() ? "button_music_on" : "button_music_off");
  node()
      .Find("Rect/EffectBt")
      ->SetSprite(audio.orMusicEffect() ? "button_sound_on" : "button_sound_off");
}

}  // namespace sweetfall
