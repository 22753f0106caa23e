#pragma once
// The cat companion's window: the cat figure (`mySkin`, petted by tapping its head, tail or
// chest), its name on the title ribbon (tapping it opens the name page), and two pages that
// slide in turn: `panel1`, the cat's level with its progress bar, the food held with "Feed",
// "Tasks" and "Wardrobe"; `panel2`, the wardrobe with its three tabs (hats, clothes,
// accessories) of items that unlock with the cat's level. Over them come the task page (today's
// five tasks, `taskItems`), the first-visit introductions of the tasks and of the wardrobe, and
// the name page.
//
// Feeding turns every food held into 10 growth points and plays the eating animation; the level
// display moves to the new level over 0.3 s and newly unlocked items show. Petting plays the
// touched part's animation and counts for the first of today's petting tasks until it reaches
// its target. Every click plays the button sound.
//
// Nodes under the body: "Title" ("NameBt" with "NameText"), "CloseBt", "Cat" (the figure) with
// the petting areas "PetHead", "PetTail", "PetChest"; "panel1" ("LevelText", "LevelBar" with
// "Fill" and "Text", "Food" with "FoodText", "FeedBt", "TaskBt", "SkinBt"); "panel2" ("Tab_0" ..
// "Tab_2", "Items_0" .. "Items_2", "SkinBackBt"); "TaskPage" ("Tasks" with "Task_0" ..
// "Task_4", "TaskBackBt"); the pages over the panel, each a "Veil" that dims the panel and takes
// the touches meant for what lies under it, and a "Face": "TaskIntro" ("TaskIntroBt"),
// "SkinIntro" ("SkinIntroBt"), "NamePage" ("NameField", a TextEntryField that takes the keyboard
// when the page opens, "NameDoneBt", "NameBackBt"; enter in the field is "Done"). While no field has the keyboard,
// typing F adds 2 food: the developer key.
//
// Lifetime: a panel of the window manager (layer _nor). Main thread only.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <optional>

#include "engine/scene/node_ref.h"
#include "game/meta/cat_level.h"
#include "game/meta/my_skin.h"
#include "game/meta/skin_item.h"
#include "game/meta/task_item.h"
#include "game/shell/my_ui_base.h"
#include "game/shell/text_entry_field.h"

namespace sweetfall {

class UserData;

class CatPanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "CatPanel";
  static constexpr int kTasks = 5;
  static constexpr int kPointsPerFood = 10;
  static constexpr double kLevelSeconds = 0.3;
  static constexpr double kPageSeconds = 0.5;
  static constexpr float kPageShownY = 265.0f;
  static constexpr float kPageAwayY = -210.0f;
  // The developer key (F) adds this much food while the panel is open.
  static constexpr int kDeveloperFood = 2;
  static constexpr std::size_t kMaxNameLength = 12;

  explicit CatPanel(App& app);
  ~CatPanel() override;

  void Show(const UiArgs& args) override;

  void ClickFood();
  // Petting: j = 0 the head, 1 the tail, anything else the chest.
  void ClickPlay(int j);
  void ClickTask();
  void ClickTaskBack();
  void ClickTask1Back();
  void ClickSkin();
  void ClickSkin1Back();
  void ClickSkinType(int type);
  void ClickName();
  void ClickNameBack();
  void ClickNameDone();
  void ClickBack();
  // The developer key: more food to test feeding with.
  void AddDeveloperFood();
  void DeveloperKey(std::string_view typed) override;

  std::unique_ptr<MySkin> mySkin;
  std::optional<TextEntryField> nameField;
  sf::NodeRef panel1, panel2, taskPage, taskIntro, skinIntro, namePage;
  bool isPanel1 = true;
  std::vector<std::unique_ptr<TaskItem>> taskItems;
  std::array<std::vector<std::unique_ptr<SkinItem>>, 3> skinItems;  // hats, clothes, accessories
  CatLevel level;
  int shownTab = 0;

 protected:
  void Build() override;

 private:
  void BuildPage1(sf::Node& body);
  void BuildPage2(sf::Node& body);
  void BuildTaskPage(sf::Node& body);
  void BuildIntroductions(sf::Node& body);
  // Page `name` over the panel: its veil and its face (`sprite`), which is returned.
  sf::Node& AddOverlayPage(sf::Node& body, const std::string& name, std::string sprite);
  // A first-visit introduction page `name` with its text and an "OK" button (`name` + "Bt").
  sf::NodeRef BuildIntroduction(sf::Node& body, const std::string& name, std::string text,
                                std::function<void()> close);
  void BuildNamePage(sf::Node& body);
  void InitTasks();
  void RefreshTasks();
  void RefreshName();
  void RefreshFood();
  void RefreshLevel(double seconds);
  void RefreshSkins();
  void SelectSkinType(int type);
  void SwitchPages();
  // Shows an introduction `page` the first time ever (the profile's flag says whether it has
  // been shown) and marks it shown; false when it had been.
  bool ShowIntroductionOnce(bool (UserData::*shown)() const, void (UserData::*markShown)(bool),
                            const sf::NodeRef& page);
  void WornChanged();

  sf::NodeRef nameText_, levelText_, levelFill_, levelProgress_, foodText_;
  std::array<sf::NodeRef, 3> tabs_, tabRows_;
  float shownFill_ = 0.0f;
};

}  // namespace sweetfall
