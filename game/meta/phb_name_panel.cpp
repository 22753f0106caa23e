/*
 * Lets the player type a board name, stores it and sends it on. Build creates the field and the
 * buttons, Show loads the stored name, and ClickSave is the shared end of the save button and the
 * field's confirm action.
 */
#include "game/meta/phb_name_panel.h"

#include "game/meta/level_scene_ui.h"
#include "game/meta/phb_ui.h"
#include "game/shell/app.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kFieldAt{0.0f, 20.0f};
constexpr sf::Vec2 kSaveAt{0.0f, -120.0f};
constexpr sf::Vec2 kSaveSize{256.0f, 112.0f};
constexpr sf::Vec2 kCloseAt{250.0f, 170.0f};
constexpr sf::Vec2 kCloseSize{96.0f, 96.0f};

}  // namespace

PhbNamePanel::PhbNamePanel(App& app) : MyUIBase(app) {}

void PhbNamePanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_small");
  sf::Node& ribbon = AddPicture(body, "Title", "panel_ribbon", {0.0f, 175.0f});
  AddLabel(ribbon, "TitleText", "Your name", {0.0f, 6.0f}, 56);
  field_.emplace(manager(), body, "NameField", kFieldAt,
                 TextEntryField::Look{.maxLength = kMaxNameLength, .hint = "Tap to type"});
  field_->SetConfirmAction([this] { ClickSave(); });
  AddButton(
      body, "SaveBt", "button_wide_green", kSaveAt, kSaveSize, [this] { ClickSave(); }, "Save");
  AddButton(body, "CloseBt", "button_close", kCloseAt, kCloseSize, [this] {
    app().audio().Bt();
    Close();
  });
}

void PhbNamePanel::Show(const UiArgs& args) {
  // Loaded at each showing, so an abandoned edit does not come back.
  field_->SetText(app().user().DB_PhbName());
  MyUIBase::Show(args);
}

void PhbNamePanel::ClickSave() {
  app().audio().Bt();
  if (field_->text().empty()) return;
  UserData& user = app().user();
  user.DB_PhbName(field_->text());
  field_->Blur();
  Close();
  // Reads the name back from the profile, because storing it may have changed it.
  app().bridge().UpDB(user.DB_PassLevel(), user.DB_PhbName(), "");
  // The name must be stored by now: ClickInPhb opens this panel again when it finds none.
  if (LevelSceneUI* map = app().state().levelSceneUI) map->phbUI().ClickInPhb();
}

}  // namespace sweetfall
