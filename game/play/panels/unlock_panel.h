#pragma once
// The booster-unlock announcement: an in-level booster is reached for the first time. Showing it
// unlocks the booster (its two unlock flags stored as 1) and gives five of it; the panel names
// the booster, says what it does and shows its reward picture. Closing it in the game scene
// leads on to the level-start panel (or, with the store's `inmap` setting, to the map); in the
// map scene nothing further happens.
//
// Shown with args[0] = the booster (PropsSkillType 0 to 2); another value is logged as an error
// and nothing is shown or given. Nodes under the body: "Title" (its "Text"), "Image",
// "Description", "OkBt".
//
// Lifetime: a panel of the window manager (layer _nor). Main thread only.

#include <string_view>

#include "engine/scene/node_ref.h"
#include "game/profile/props_types.h"
#include "game/shell/my_ui_base.h"
#include "game/ui/my_resources.h"

namespace sweetfall {

class UnlockPanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "UnlockPanel";
  // Boosters given with the announcement.
  static constexpr int kGift = 5;

  explicit UnlockPanel(App& app);

  void Show(const UiArgs& args) override;
  // The way on after the closing animation (see above).
  void LastClose() override;

  // The announcement's text of booster `t` (its title is the booster's name).
  static std::string_view Description(PropsSkillType t);

  PropsSkillType props = PropsSkillType::PropsSkill_0;
  sf::NodeRef titleText, descriptionText, image;

 protected:
  void Build() override;

 private:
  MyResources resources_;
};

}  // namespace sweetfall
