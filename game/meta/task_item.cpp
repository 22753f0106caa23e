/*
 * Draws one row of the task page and pays out its reward. The constructor builds every node once,
 * Init binds the row to a task key and its table texts, and Refresh derives the state from the
 * stored progress and the stored taken mark. Click acts on that cached state, so Refresh must
 * follow any change of progress made elsewhere.
 */
#include "game/meta/task_item.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "game/data/data_cat_task.h"
#include "game/data/table_int.h"
#include "game/profile/stored_encoding.h"
#include "game/profile/user_data.h"
#include "game/shell/interface_nodes.h"
#include "game/shell/my_ui_base.h"
#include "game/ui/audio_manage.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kContentAt{-62.0f, 22.0f};
constexpr sf::Vec2 kBarAt{-145.0f, -24.0f};
constexpr float kBarScale = 0.47f;
// The count beside the bar, in the row's dark text where it reads on the cream plate.
constexpr sf::Vec2 kProgressAt{-46.0f, -24.0f};
constexpr float kBarPixels = 256.0f;
constexpr sf::Vec2 kRewardAt{52.0f, -24.0f};
constexpr sf::Vec2 kMarkAt{160.0f, 0.0f};
constexpr sf::Vec2 kMarkSize{256.0f, 112.0f};
constexpr float kMarkScale = 0.5f;

}  // namespace

TaskItem::TaskItem(int index, sf::Node& parent, sf::Vec2 at, sf::ButtonSet& buttons,
                   AudioManage& audio, UserData& user, std::function<void()> onFoodChanged)
    : i(index), audio_(audio), user_(user), onFoodChanged_(std::move(onFoodChanged)) {
  sf::Node& node = AddPicture(parent, "Task_" + std::to_string(i), "cat_task_row", at);
  row = node.Ref();
  content = AddLabel(node, "Content", {}, kContentAt, 24, MyUIBase::kBodyTextColour).Ref();
  sf::Node& bar = node.CreateChild("Progress");
  bar.SetPosition({kBarAt.x, kBarAt.y, 0.0f});
  AddPicture(bar, "Back", "star_bar_back", {}, kBarScale);
  sf::Node& fill = bar.CreateChild("Fill");
  // The fill node sits at the bar's left edge, 256 * 0.47 / 2 = 60.16 left of the centre, and its
  // picture is shifted back by the same amount. Scaling the node in x therefore shortens the bar
  // towards its left end.
  fill.SetPosition({-kBarPixels * kBarScale / 2.0f, 0.0f, 0.0f});
  AddPicture(fill, "Img", "star_bar_fill", {kBarPixels * kBarScale / 2.0f, 0.0f}, kBarScale);
  progressFill = fill.Ref();
  // The label is a child of the bar, so its row position is converted: -46 - (-145) = 99.
  progressText = AddLabel(bar, "Text", {}, {kProgressAt.x - kBarAt.x, 0.0f}, 24,
                          MyUIBase::kBodyTextColour)
                     .Ref();
  reward = AddLabel(node, "Reward", {}, kRewardAt, 24, MyUIBase::kBodyTextColour).Ref();
  noBt = AddButton(
             buttons, node, "NoBt", "button_wide_blue", kMarkAt, kMarkSize, [this] { ClickNo(); },
             "Go", 40)
             .Ref();
  noBt->SetScale({kMarkScale, kMarkScale, 1.0f});
  getBt = AddButton(
              buttons, node, "GetBt", "button_wide_green", kMarkAt, kMarkSize, [this] { Click(); },
              "Take", 40)
              .Ref();
  getBt->SetScale({kMarkScale, kMarkScale, 1.0f});
  yesObj = AddPicture(node, "yesObj", "mark_in_use", kMarkAt).Ref();
}

// An unknown key hides the row and returns early, leaving the target and state of the previous
// task in place.
void TaskItem::Init(const std::string& taskKey, const DataCatTask& table) {
  key = taskKey;
  const auto* taskRow = table.dDataObj().Find(key);
  row->SetActive(taskRow != nullptr);
  if (taskRow == nullptr) return;
  SetLabelText(content, (*taskRow)[DataCatTaskType::TaskInfo]);
  SetLabelText(reward, (*taskRow)[DataCatTaskType::TaskReward]);
  // A number that does not parse counts as 1, and so does anything below 1, which keeps Refresh
  // from dividing by zero.
  target_ = std::max(1, ParseTableInt((*taskRow)[DataCatTaskType::TaskNum]).value_or(1));
  Refresh();
}

void TaskItem::Refresh() {
  const int value = user_.DB_CatTaskValue(key);
  SetLabelText(progressText, std::to_string(value) + "/" + std::to_string(target_));
  // Progress 3 of 5 fills 0.6 of the bar. Progress 7 of 5 stops at a full bar, while the text
  // still reads "7/5".
  const float fill =
      std::clamp(static_cast<float>(value) / static_cast<float>(target_), 0.0f, 1.0f);
  progressFill->SetScale({fill, 1.0f, 1.0f});
  if (value < target_) {
    state_ = State::NotDone;
  } else {
    state_ = user_.DB_CatTaskGet(key) ? State::Taken : State::Ready;
  }
  noBt->SetActive(state_ == State::NotDone);
  getBt->SetActive(state_ == State::Ready);
  yesObj->SetActive(state_ == State::Taken);
}

void TaskItem::Click() {
  audio_.Bt();
  if (state_ != State::Ready) return;
  // The taken mark is stored and Refresh run before the food is paid, so the state is already
  // Taken and a second tap stops at the check above.
  user_.DB_CatTaskGet(key, true, true);
  Refresh();
  // The sum is formed in 64 bits, so adding the reward to a very large count cannot overflow an
  // int before SaturatedCount gets it.
  user_.DB_CatFoodCount(SaturatedCount(std::int64_t{user_.DB_CatFoodCount()} + kRewardFood));
  onFoodChanged_();
}

void TaskItem::ClickNo() { audio_.Bt(); }

}  // namespace sweetfall
