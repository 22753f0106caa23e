/*
 * Builds the cat's window and keeps it in step with the profile: clicks that change something
 * write to UserData, and the refresh methods read the result back onto labels, bar and items.
 * Build creates the nodes and keeps references to them, so it must run before Show, which resets
 * the pages and fills in what the profile holds. RefreshLevel computes the shared `level` that
 * RefreshSkins hands to the wardrobe items, so it goes first where both are called. SwitchPages
 * slides the two main pages in turn, while the task, introduction and name pages are simply
 * switched on and off.
 */
#include "game/meta/cat_panel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/data/data_cat_task.h"
#include "game/data/table_int.h"
#include "game/profile/stored_encoding.h"
#include "game/profile/user_data.h"
#include "game/shell/app.h"
#include "game/shell/my_ui_manager.h"

namespace sweetfall {
namespace {

// Table cells are compared as text here, so the type is kept as a string and not as a number.
constexpr std::string_view kPettingTaskType = "8";

// --- Layout (content pixels relative to the body; pages relative to their own place) ---
constexpr sf::Vec2 kRibbonAt{0.0f, 365.0f};
// The name on the ribbon is a button; its touch rectangle keeps inside the panel's frame.
constexpr sf::Vec2 kRibbonSize{360.0f, 70.0f};
// The button's left edge, 262 - 55 = 207, stays clear of the ribbon button's right edge at 180, so
// the two touch areas do not overlap.
constexpr sf::Vec2 kCloseAt{262.0f, 350.0f};
constexpr sf::Vec2 kCloseSize{110.0f, 110.0f};
constexpr sf::Vec2 kCatAt{0.0f, 10.0f};
constexpr float kCatScale = 0.8f;
// Petting areas in the figure's own pixels, apart from each other.
constexpr sf::Vec2 kPetHeadAt{0.0f, 245.0f};
constexpr sf::Vec2 kPetHeadSize{220.0f, 150.0f};
// Measured from their centres, the head area ends at y 170 and the tail area starts below it at
// 165; the chest ends at x 65 and the tail begins at 83. Moving or growing one area has to keep
// these gaps, or one tap could meet two areas.
constexpr sf::Vec2 kPetTailAt{118.0f, 110.0f};
constexpr sf::Vec2 kPetTailSize{70.0f, 110.0f};
constexpr sf::Vec2 kPetChestAt{0.0f, 85.0f};
constexpr sf::Vec2 kPetChestSize{130.0f, 120.0f};
constexpr sf::Vec2 kWideButton{256.0f, 112.0f};
// The face of the panel (panel_large without its shadow and frame) below the title ribbon and
// the close button, which a page over it veils.
constexpr sf::Vec2 kVeiledFace{532.0f, 656.0f};
// With a height of 656 the veil reaches from -366 to 290, just under the close button's lower edge
// at 350 - 55 = 295.
constexpr float kVeiledFaceY = -38.0f;
constexpr float kVeilOpacity = 0.35f;
constexpr float kPageButtonScale = 0.8f;
constexpr float kSkinBackScale = 0.7f;

// Page 1, below the cat.
constexpr float kLevelRowY = -55.0f - CatPanel::kPageShownY;
// Taking off kPageShownY lets the first number be read as a height on the body: -150 - 265 = -415
// within the page, which is -150 on the body once the page stands at 265.
constexpr float kFoodRowY = -150.0f - CatPanel::kPageShownY;
constexpr float kButtonRowY = -260.0f - CatPanel::kPageShownY;
// A wide button at scale 0.8 is 204.8 wide, so centres at -110 and 110 leave a gap of 15.2 between
// a pair.
constexpr float kPageButtonX = 110.0f;
constexpr float kBarScale = 0.6f;
constexpr float kBarPixels = 520.0f;

// Page 2: the tabs, one row of items, the way back.
constexpr float kTabsY = -60.0f - CatPanel::kPageShownY;
constexpr float kTabStep = 150.0f;
constexpr sf::Vec2 kTabSize{140.0f, 60.0f};
constexpr float kItemsY = -165.0f - CatPanel::kPageShownY;
constexpr float kItemStep = 150.0f;
constexpr float kSkinBackY = -285.0f - CatPanel::kPageShownY;
constexpr std::array<std::string_view, 3> kTabTexts{"Hats", "Clothes", "Extras"};
// The wardrobe's tabs in order and the slot each dresses, with the cat level that unlocks each
// item of the tab.
struct WardrobeTab {
  CatSkinType slot;
  std::array<int, MySkin::kItems> openLevels;
};
// The order must match kTabTexts, because BuildPage2 reads both with the same tab index.
constexpr std::array<WardrobeTab, 3> kWardrobe{{
    {CatSkinType::Hat, {2, 5, 10}},
    {CatSkinType::Clothes, {3, 6, 12}},
    {CatSkinType::Accessory, {1, 4, 8}},
}};

// Five rows from 210 down in steps of 112 put the last one at -238, which leaves room for the hint
// at -308.
constexpr float kTaskStep = 112.0f;
constexpr float kTaskTopY = 210.0f;

// Items 1 .. 3 of a tab, the middle one at the centre.
float ItemX(int index) { return static_cast<float>(index - 2) * kItemStep; }

}  // namespace

CatPanel::CatPanel(App& app) : MyUIBase(app) {}

CatPanel::~CatPanel() = default;

// Labels that depend on the profile are created empty here; Show fills them each time the panel
// opens.
void CatPanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_large");
  sf::Node& ribbon =
      AddButton(body, "Title", "panel_ribbon", kRibbonAt, kRibbonSize, [this] { ClickName(); });
  nameText_ = AddLabel(ribbon, "NameText", {}, {0.0f, 6.0f}, 52).Ref();
  AddButton(body, "CloseBt", "button_close", kCloseAt, kCloseSize, [this] { ClickBack(); });

  mySkin = std::make_unique<MySkin>(body, kCatAt, manager().animations(), manager().tweens(),
                                    app().user());
  sf::Node& cat = mySkin->root();
  cat.SetScale({kCatScale, kCatScale, 1.0f});
  // The petting areas are children of the figure, so they shrink with its 0.8 scale and stay on
  // the drawn parts. They have no picture of their own.
  AddButton(cat, "PetHead", {}, kPetHeadAt, kPetHeadSize, [this] { ClickPlay(0); });
  AddButton(cat, "PetTail", {}, kPetTailAt, kPetTailSize, [this] { ClickPlay(1); });
  AddButton(cat, "PetChest", {}, kPetChestAt, kPetChestSize, [this] { ClickPlay(2); });

  BuildPage1(body);
  BuildPage2(body);
  BuildTaskPage(body);
  BuildIntroductions(body);
  BuildNamePage(body);
}

void CatPanel::BuildPage1(sf::Node& body) {
  sf::Node& page = body.CreateChild("panel1");
  panel1 = page.Ref();
  levelText_ = AddLabel(page, "LevelText", {}, {-165.0f, kLevelRowY}, 40, kBodyTextColour).Ref();
  sf::Node& bar = page.CreateChild("LevelBar");
  bar.SetPosition({55.0f, kLevelRowY, 0.0f});
  AddPicture(bar, "Back", "loading_bar_back", {}, kBarScale);
  sf::Node& fill = bar.CreateChild("Fill");
  // The node sits at the bar's left end, 520 * 0.6 / 2 = 156 left of the centre, and its picture
  // is shifted back by the same amount. Scaling the node in x therefore grows the fill from the
  // left: at 0.25 it is 78 wide and ends at -78.
  fill.SetPosition({-kBarPixels * kBarScale / 2.0f, 0.0f, 0.0f});
  AddPicture(fill, "Img", "loading_bar_fill", {kBarPixels * kBarScale / 2.0f, 0.0f}, kBarScale);
  levelFill_ = fill.Ref();
  levelProgress_ = AddLabel(bar, "Text", {}, {}, 26).Ref();

  sf::Node& food = AddPicture(page, "Food", "cat_food", {-170.0f, kFoodRowY});
  foodText_ = AddLabel(food, "FoodText", {}, {75.0f, 0.0f}, 44, kBodyTextColour).Ref();
  // Scales the finished button, so its touch size shrinks together with its picture and text.
  const auto pageButton = [this, &page](std::string name, std::string sprite, sf::Vec2 at,
                                        std::function<void()> action, std::string text) {
    AddButton(page, std::move(name), std::move(sprite), at, kWideButton, std::move(action),
              std::move(text))
        .SetScale({kPageButtonScale, kPageButtonScale, 1.0f});
  };
  pageButton(
      "FeedBt", "button_wide_green", {kPageButtonX, kFoodRowY}, [this] { ClickFood(); }, "Feed");
  pageButton(
      "TaskBt", "button_wide_blue", {-kPageButtonX, kButtonRowY}, [this] { ClickTask(); }, "Tasks");
  pageButton(
      "SkinBt", "button_wide_orange", {kPageButtonX, kButtonRowY}, [this] { ClickSkin(); },
      "Wardrobe");
}

void CatPanel::BuildPage2(sf::Node& body) {
  sf::Node& page = body.CreateChild("panel2");
  panel2 = page.Ref();
  UserData& user = app().user();
  for (int tab = 0; tab < 3; ++tab) {
    const auto t = static_cast<std::size_t>(tab);
    tabs_[t] = AddButton(
                   page, "Tab_" + std::to_string(tab), "cat_tab",
                   {static_cast<float>(tab - 1) * kTabStep, kTabsY}, kTabSize,
                   [this, tab] { ClickSkinType(tab); }, std::string(kTabTexts[t]), 28)
                   .Ref();
    sf::Node& row = page.CreateChild("Items_" + std::to_string(tab));
    row.SetPosition({0.0f, kItemsY, 0.0f});
    tabRows_[t] = row.Ref();
    const WardrobeTab& wardrobe = kWardrobe[t];
    for (int index = 1; index <= MySkin::kItems; ++index) {
      // Items count from 1 but openLevels from 0: item 3 of the first tab takes openLevels[2],
      // level 10, and stands at x 150.
      const SkinItem::Item item{static_cast<int>(wardrobe.slot), index,
                                wardrobe.openLevels[static_cast<std::size_t>(index - 1)]};
      // WornChanged is the callback because wearing an item concerns the figure and the other
      // items too, not just the one clicked.
      skinItems[t].push_back(std::make_unique<SkinItem>(item, row, sf::Vec2{ItemX(index), 0.0f},
                                                        manager().buttons(), app().audio(), user,
                                                        [this] { WornChanged(); }));
    }
  }
  // The way back uses ClickSkin as well: SwitchPages toggles, and the introduction's flag is
  // already set by the time this page can be seen.
  sf::Node& back = AddButton(
      page, "SkinBackBt", "button_wide_blue", {0.0f, kSkinBackY}, kWideButton,
      [this] { ClickSkin(); }, "Back");
  back.SetScale({kSkinBackScale, kSkinBackScale, 1.0f});
}

void CatPanel::BuildTaskPage(sf::Node& body) {
  sf::Node& page = AddPicture(body, "TaskPage", "panel_large", {});
  taskPage = page.Ref();
  sf::Node& ribbon = AddPicture(page, "Title", "panel_ribbon", kRibbonAt);
  AddLabel(ribbon, "TitleText", "Cat Tasks", {0.0f, 6.0f}, 52);
  // Stands where the panel's own close button is, so with the task page open this corner leads
  // back to the panel instead of closing it.
  AddButton(page, "TaskBackBt", "button_close", kCloseAt, kCloseSize, [this] { ClickTaskBack(); });
  sf::Node& rows = page.CreateChild("Tasks");
  for (int i = 0; i < kTasks; ++i) {
    // RefreshFood is handed over because the food label belongs to page 1, outside the item's own
    // row.
    taskItems.push_back(std::make_unique<TaskItem>(
        i, rows, sf::Vec2{0.0f, kTaskTopY - static_cast<float>(i) * kTaskStep}, manager().buttons(),
        app().audio(), app().user(), [this] { RefreshFood(); }));
  }
  // The 2 is part of the text and does not follow a table or constant, so a changed reward needs a
  // new text here.
  AddLabel(page, "Hint", "Finished tasks give 2 food each.", {0.0f, -308.0f}, 26, kBodyTextColour);
}

void CatPanel::BuildIntroductions(sf::Node& body) {
  taskIntro = BuildIntroduction(body, "TaskIntro",
                                "Every day your cat has\nfive new tasks. Play levels\nto finish "
                                "them and take\nfood for your cat!",
                                [this] { ClickTask1Back(); });
  skinIntro = BuildIntroduction(body, "SkinIntro",
                                "Feed your cat to make it\ngrow. New hats, clothes\nand extras "
                                "unlock as\nits level rises!",
                                [this] { ClickSkin1Back(); });
}

sf::Node& CatPanel::AddOverlayPage(sf::Node& body, const std::string& name,
                                   std::string sprite) {
  sf::Node& page = body.CreateChild(name);
  // The qualified name picks the free function; a plain AddDim would find the panel's own member,
  // the one Build calls.
  sweetfall::AddDim(page, "Veil", kVeiledFace, kVeilOpacity).SetPosition({0.0f, kVeiledFaceY, 0.0f});
  return AddPicture(page, "Face", std::move(sprite), {});
}

sf::NodeRef CatPanel::BuildIntroduction(sf::Node& body, const std::string& name, std::string text,
                                        std::function<void()> close) {
  sf::Node& face = AddOverlayPage(body, name, "panel_medium");
  AddLabel(face, "Text", std::move(text), {0.0f, 60.0f}, 34, kBodyTextColour);
  AddButton(face, name + "Bt", "button_wide_green", {0.0f, -170.0f}, kWideButton, std::move(close),
            "OK");
  // The face's parent holds both veil and face, so switching this one node shows or hides them
  // together.
  return face.parent()->Ref();
}

void CatPanel::BuildNamePage(sf::Node& body) {
  sf::Node& page = AddOverlayPage(body, "NamePage", "panel_small");
  namePage = page.parent()->Ref();
  AddLabel(page, "Text", "Your cat's name", {0.0f, 90.0f}, 40, kBodyTextColour);
  nameField.emplace(
      manager(), page, "NameField", sf::Vec2{0.0f, 5.0f},
      TextEntryField::Look{
          .size = {400.0f, 90.0f}, .maxLength = kMaxNameLength, .hint = "Tap to type"});
  // The field's confirm action and the "Done" button share one handler, so both store the name in
  // the same way.
  nameField->SetConfirmAction([this] { ClickNameDone(); });
  AddButton(
      page, "NameDoneBt", "button_wide_green", {kPageButtonX, -110.0f}, kWideButton,
      [this] { ClickNameDone(); }, "Done")
      .SetScale({kPageButtonScale, kPageButtonScale, 1.0f});
  AddButton(
      page, "NameBackBt", "button_wide_blue", {-kPageButtonX, -110.0f}, kWideButton,
      [this] { ClickNameBack(); }, "Back")
      .SetScale({kPageButtonScale, kPageButtonScale, 1.0f});
}

// Puts the panel back to page 1 with no page over it, whatever was open when it was last closed.
// Positions are set directly, without a slide.
void CatPanel::Show(const UiArgs& args) {
  MyUIBase::Show(args);
  isPanel1 = true;
  panel1->SetActive(true);
  panel1->SetPosition({0.0f, kPageShownY, 0.0f});
  panel2->SetActive(false);
  panel2->SetPosition({0.0f, kPageAwayY, 0.0f});
  taskPage->SetActive(false);
  taskIntro->SetActive(false);
  skinIntro->SetActive(false);
  namePage->SetActive(false);
  RefreshName();
  InitTasks();
  RefreshFood();
  // Zero seconds sets the bar at once and gives `level` its value before RefreshSkins reads it.
  RefreshLevel(0.0);
  mySkin->Refresh();
  mySkin->Play(CatAnimName::daiji);
  RefreshSkins();
  // Calls SelectSkinType and not ClickSkinType, which would play the button sound on opening.
  SelectSkinType(0);
}

// --- Feeding and petting ---

void CatPanel::ClickFood() {
  app().audio().Bt();
  UserData& user = app().user();
  const int food = user.DB_CatFoodCount();
  if (food <= 0) return;
  // The sum is made in 64 bits so that a large food count cannot overflow an int before
  // SaturatedCount takes it. With 15 points and 3 food the cat gets 15 + 30 = 45 points: level 2,
  // 25 of 40.
  user.DB_CatLevelValue(
      SaturatedCount(std::int64_t{user.DB_CatLevelValue()} + std::int64_t{kPointsPerFood} * food));
  user.DB_CatFoodCount(0);
  RefreshFood();
  // Must come after the new points are stored and before RefreshSkins, which unlocks items by the
  // level found here.
  RefreshLevel(kLevelSeconds);
  mySkin->Play(CatAnimName::weishi);
  RefreshSkins();
}

void CatPanel::ClickPlay(int j) {
  app().audio().Bt();
  mySkin->Play(j == 0 ? CatAnimName::erbu : j == 1 ? CatAnimName::weibu : CatAnimName::xiongbu);
  const DataCatTask& table = app().tables().Instance<DataCatTask>();
  UserData& user = app().user();
  for (const std::string& id : user.DB_ToDayCatTask()) {
    const auto* row = table.dDataObj().Find(id);
    // An id without a table row is skipped like a task of another type, so an outdated id in the
    // profile does no harm to the search.
    if (row == nullptr || (*row)[DataCatTaskType::TaskType] != kPettingTaskType) continue;
    const int target = ParseTableInt((*row)[DataCatTaskType::TaskNum]).value_or(0);
    // A target that cannot be parsed becomes 0, so a task with a count of 0 or more is then left
    // as it is.
    if (user.DB_CatTaskValue(id) < target) user.DB_CatTaskValue(id, 1, true);
    // Ends the search even if this task was already complete; without it, further petting would
    // count for a second petting task.
    break;
  }
  RefreshTasks();
}

void CatPanel::AddDeveloperFood() {
  UserData& user = app().user();
  user.DB_CatFoodCount(SaturatedCount(std::int64_t{user.DB_CatFoodCount()} + kDeveloperFood));
  RefreshFood();
}

// --- Pages ---

bool CatPanel::ShowIntroductionOnce(bool (UserData::*shown)() const,
                                    void (UserData::*markShown)(bool), const sf::NodeRef& page) {
  // The two member pointers select the reading and the writing overload of one profile flag. The
  // flag is set as the page opens, so closing the panel without "OK" does not bring the
  // introduction back.
  UserData& user = app().user();
  if ((user.*shown)()) return false;
  (user.*markShown)(true);
  page->SetActive(true);
  return true;
}

void CatPanel::ClickTask() {
  app().audio().Bt();
  if (ShowIntroductionOnce(&UserData::DB_CatClickTaskOne, &UserData::DB_CatClickTaskOne,
                           taskIntro)) {
    // ClickTask1Back carries on to the task page once the introduction is confirmed.
    return;
  }
  RefreshTasks();
  taskPage->SetActive(true);
}

void CatPanel::ClickTaskBack() {
  app().audio().Bt();
  taskPage->SetActive(false);
}

void CatPanel::ClickTask1Back() {
  app().audio().Bt();
  taskIntro->SetActive(false);
  RefreshTasks();
  taskPage->SetActive(true);
}

void CatPanel::ClickSkin() {
  app().audio().Bt();
  if (ShowIntroductionOnce(&UserData::DB_CatClickSkinOne, &UserData::DB_CatClickSkinOne,
                           skinIntro)) {
    return;
  }
  SwitchPages();
}

void CatPanel::ClickSkin1Back() {
  app().audio().Bt();
  skinIntro->SetActive(false);
  SwitchPages();
}

void CatPanel::SwitchPages() {
  // Flipped before the pages are chosen, and read again when a slide ends, so that a late callback
  // judges by the newest choice.
  isPanel1 = !isPanel1;
  const sf::NodeRef& shown = isPanel1 ? panel1 : panel2;
  const sf::NodeRef& away = isPanel1 ? panel2 : panel1;
  shown->SetActive(true);
  sf::TweenRunner& tweens = manager().tweens();
  tweens.Move(shown, {0.0f, kPageShownY, 0.0f}, kPageSeconds);
  // If page 1 leaves and is called back within the 0.5 s, the first slide's end finds page 1
  // current again and leaves it active.
  tweens.Move(away, {0.0f, kPageAwayY, 0.0f}, kPageSeconds).OnComplete([this, away] {
    // A switch back meanwhile shows this page again: only the page still away is hidden.
    if (away && away != (isPanel1 ? panel1 : panel2)) away->SetActive(false);
  });
}

void CatPanel::ClickSkinType(int type) {
  app().audio().Bt();
  SelectSkinType(type);
}

void CatPanel::SelectSkinType(int type) {
  // Keeps the index inside the three tabs: 7 selects the last, -1 the first.
  shownTab = std::clamp(type, 0, 2);
  for (std::size_t tab = 0; tab < tabs_.size(); ++tab) {
    const bool selected = static_cast<int>(tab) == shownTab;
    tabs_[tab]->SetSprite(selected ? "cat_tab_on" : "cat_tab");
    tabRows_[tab]->SetActive(selected);
  }
}

void CatPanel::ClickName() {
  app().audio().Bt();
  // Filled from the profile at each opening, so text abandoned with "Back" does not turn up again.
  nameField->SetText(app().user().DB_CatName());
  namePage->SetActive(true);
  nameField->Focus();
}

void CatPanel::ClickNameBack() {
  app().audio().Bt();
  nameField->Blur();
  namePage->SetActive(false);
}

void CatPanel::ClickNameDone() {
  app().audio().Bt();
  // An emptied field keeps the name the cat has: a cat without a name shows a bare ribbon.
  if (!nameField->text().empty()) app().user().DB_CatName(nameField->text());
  nameField->Blur();
  RefreshName();
  namePage->SetActive(false);
}

void CatPanel::DeveloperKey(std::string_view typed) {
  if (typed == "f" || typed == "F") AddDeveloperFood();
}

void CatPanel::ClickBack() {
  app().audio().Bt();
  Close();
}

// --- Display ---

void CatPanel::InitTasks() {
  const DataCatTask& table = app().tables().Instance<DataCatTask>();
  const std::vector<std::string> today = app().user().DB_ToDayCatTask();
  for (std::size_t i = 0; i < taskItems.size(); ++i) {
    // Missing tasks get an empty id: with three ids, rows 3 and 4 receive one. Ids beyond the last
    // row are ignored.
    taskItems[i]->Init(i < today.size() ? today[i] : std::string{}, table);
  }
}

void CatPanel::RefreshTasks() {
  for (const auto& item : taskItems) {
    if (item->row->active()) item->Refresh();
  }
}

void CatPanel::RefreshName() { SetLabelText(nameText_, app().user().DB_CatName()); }

void CatPanel::RefreshFood() {
  SetLabelText(foodText_, std::to_string(app().user().DB_CatFoodCount()));
}

// The texts change at once and only the bar moves. It can move backwards on a new level: going
// from 15 to 45 points takes it from 15/20 = 0.75 to 25/40 = 0.625.
void CatPanel::RefreshLevel(double seconds) {
  level = CatLevel::Of(app().user().DB_CatLevelValue());
  SetLabelText(levelText_, "Lv " + std::to_string(level.level));
  SetLabelText(levelProgress_, std::to_string(level.progress) + "/" + std::to_string(level.needed));
  const float fill = level.Fill();
  if (seconds <= 0.0) {
    shownFill_ = fill;
    levelFill_->SetScale({fill, 1.0f, 1.0f});
    return;
  }
  manager()
      .tweens()
      .Value(shownFill_, fill, seconds,
             [this](float value) {
               // Records each step, so a later call starts from where the bar stands and not from
               // the last target.
               shownFill_ = value;
               levelFill_->SetScale({value, 1.0f, 1.0f});
             })
      .SetLink(levelFill_);
}

void CatPanel::RefreshSkins() {
  for (const auto& row : skinItems) {
    for (const auto& item : row) item->Refresh(level.level);
  }
}

void CatPanel::WornChanged() {
  mySkin->Refresh();
  RefreshSkins();
}

}  // namespace sweetfall
