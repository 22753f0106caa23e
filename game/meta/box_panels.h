#pragma once
// The three reward-box panels (box_panel_base.h): the star box (20 stars to open, emptied by an
// opening), the level box (opens when DB_PassLevel reaches its target; an opening raises the
// target by 10, to 200 at most) and the key box (10 keys during the key event, whose time left
// it counts down once a second; an opening ends the event).
//
// Texts: the progress line says how many stars or which level is still missing; the key box's
// time left shows as hours:mm:ss ("72:00:00"). The count highlight of the progress line (its
// colour markup) waits for the text renderer to draw marked-up colours; until then the line is
// shown plain.
//
// Lifetime: panels of the window manager (layer _nor). Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/node_ref.h"
#include "game/meta/box_panel_base.h"

namespace sweetfall {

class StarBoxPanel final : public BoxPanelBase {
 public:
  static constexpr std::string_view kName = "StarBoxPanel";
  explicit StarBoxPanel(App& app);

 protected:
  void ShowProgress() override;
  std::array<BoxReward, 3> DrawRewards() override;
  void ResetCounter() override;
  void AfterClose() override;
};

class LevelBoxPanel final : public BoxPanelBase {
 public:
  static constexpr std::string_view kName = "LevelBoxPanel";
  static constexpr int kTargetStep = 10;
  static constexpr int kLastTarget = 200;
  explicit LevelBoxPanel(App& app);

 protected:
  void ShowProgress() override;
  std::array<BoxReward, 3> DrawRewards() override;
  void ResetCounter() override;
};

class KeyBoxPanel final : public BoxPanelBase {
 public:
  static constexpr std::string_view kName = "KeyBoxPanel";
  explicit KeyBoxPanel(App& app);
  ~KeyBoxPanel() override;

  void Hide() override;
  // The event's time left as whole hours, ":" and "mm:ss"; empty when it is over.
  static std::string TimeLeftText(std::int64_t seconds);

 protected:
  void Build() override;
  void ShowProgress() override;
  std::array<BoxReward, 3> DrawRewards() override;
  void ResetCounter() override;

 private:
  sf::Task CountDownIE();

  sf::NodeRef timeText_;
  sf::TaskHandle countDown_;
};

}  // namespace sweetfall
