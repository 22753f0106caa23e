#pragma once
// The leaderboard's name panel: a text-entry field for the name shown on the board and a save
// button. Saving (ClickSave, also enter in the field) does nothing while the field is empty;
// otherwise it stores the name (DB_PhbName: the first letter upper-cased, "," and "|" turned
// into spaces), closes the panel, uploads the player's entry and opens the leaderboard again
// on the map screen, when it is shown. The close button and the back key leave without saving.
//
// Nodes under the body: "Title", "NameField" (TextEntryField), "SaveBt", "CloseBt".
//
// Lifetime: a panel of the window manager (layer _nor). Main thread only.

#include <optional>
#include <string_view>

#include "game/shell/my_ui_base.h"
#include "game/shell/text_entry_field.h"

namespace sweetfall {

class PhbNamePanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "PhbNamePanel";
  static constexpr std::size_t kMaxNameLength = 12;

  explicit PhbNamePanel(App& app);

  void Show(const UiArgs& args) override;
  void ClickSave();

  TextEntryField& field() { return *field_; }

 protected:
  void Build() override;

 private:
  std::optional<TextEntryField> field_;
};

}  // namespace sweetfall
