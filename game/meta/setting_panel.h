#pragma once
// The settings panel: the music and sound-effect switches, each with a red "off" mark while it
// is off, and the contact button, which hands the support mail link (contact_mail.h) to the
// host to open.
//
// Nodes under the body: "MusicBt" and "EffectBt" (each with its mark "Off"), "ContactBt",
// "CloseBt".
//
// Lifetime: a panel of the window manager (layer _nor). Main thread only.

#include <string_view>

#include "engine/scene/node_ref.h"
#include "game/shell/my_ui_base.h"

namespace sweetfall {

class SettingPanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "SettingPanel";

  explicit SettingPanel(App& app);

  void Show(const UiArgs& args) override;

  // The button sound, the switch flipped, the music stopped or resumed.
  void ClickMusic();
  // The switch flipped, then the button sound (heard when the effects come on).
  void ClickEffect();
  void ClickContact();

  sf::NodeRef musicOff, effectOff;

 protected:
  void Build() override;

 private:
  void RefreshMarks();
};

}  // namespace sweetfall
