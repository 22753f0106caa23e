/*
 * Grants a booster and announces it in one step: the argument of Show picks the booster, the
 * profile gets its flags and the gift, and the nodes made by Build are filled. All this happens
 * before the base class opens the panel, so a rejected argument leaves profile and screen as they
 * were. Once the panel has closed, LastClose moves a player in the game scene on to the map or the
 * level-start panel.
 */
#include "game/play/panels/unlock_panel.h"

#include <string>

#include "game/play/panels/level_routes.h"
#include "game/shell/app.h"
#include "game/ui/sprite_naming.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kTitleAt{0.0f, 255.0f};
constexpr sf::Vec2 kImageAt{0.0f, 80.0f};
constexpr sf::Vec2 kDescriptionAt{0.0f, -70.0f};
constexpr sf::Vec2 kOkAt{0.0f, -190.0f};
constexpr sf::Vec2 kOkSize{340.0f, 120.0f};
constexpr float kImageScale = 1.5f;

}  // namespace

UnlockPanel::UnlockPanel(App& app) : MyUIBase(app), resources_(BuildSpriteLists(app.tables())) {}

std::string_view UnlockPanel::Description(PropsSkillType t) {
  switch (t) {
    case PropsSkillType::PropsSkill_0:
      return "Remove any candy or obstacle!";
    case PropsSkillType::PropsSkill_1:
      return "Remove everything in a cross!";
    case PropsSkillType::PropsSkill_2:
      return "Switch the positions of any two candies!";
  }
  // A value outside the three cases gives an empty text; Show rejects such values before it asks.
  return {};
}

void UnlockPanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_medium");
  sf::Node& title = AddPicture(body, "Title", "panel_ribbon", kTitleAt);
  titleText = AddLabel(title, "Text", {}, {0.0f, 6.0f}, 56).Ref();
  image = AddPicture(body, "Image", {}, kImageAt, kImageScale).Ref();
  descriptionText = AddLabel(body, "Description", {}, kDescriptionAt, 34, kBodyTextColour).Ref();
  AddButton(
      body, "OkBt", "button_big_green", kOkAt, kOkSize, [this] { Close(); }, "Great!", 52);
}

void UnlockPanel::Show(const UiArgs& args) {
  // A repeated Show while isOpenIng is set skips this block, so the gift is not given a second
  // time.
  if (!isOpenIng) {
    // The fallback -1 fails the range check, so a call without an argument ends in the error
    // instead of unlocking booster 0.
    const int type = IntArg(args, 0, -1);
    if (type < 0 || type > static_cast<int>(PropsSkillType::PropsSkill_2)) {
      app().log().Error("UnlockPanel: no booster " + std::to_string(type));
      return;
    }
    props = static_cast<PropsSkillType>(type);
    UserData& user = app().user();
    user.DB_PropsSkill_OpenState_UI(props, true, true);
    user.DB_PropsSkill_OpenState(props, true, true);
    user.DB_PropsSkill(props, true, kGift);
    SetText(*titleText, std::string(BoosterName(props)));
    SetText(*descriptionText, std::string(Description(props)));
    image->SetSprite(resources_.GetRewardPropsSkillSprite(props));
  }
  MyUIBase::Show(args);
}

void UnlockPanel::LastClose() {
  if (app().gameScene() == nullptr) return;
  if (ExitsToMap(app())) {
    LeaveForMap(app());
  } else {
    OpenPlayPanel(app());
  }
}

}  // namespace sweetfall
