#pragma once
// The crown streak: levels won in a row from level 50 on earn crowns (DB_QmbCrownNumber), and
// the next level starts with a gift that grows with them. The panel shows the progress of the
// crowns last shown (DB_QmbLastCrownNumber) on its bar, at the value of kProgress for that count
// (at most its last entry), and lights the marker of the tier reached (min(count, 3) - 1; none for
// no crown). Half a second after showing it stores the current count as the last shown, fills
// the bar to the new value over 0.3 s and lights the new tier's marker.
//
// Opened by the box guidance (with isOpenPlayUI set, so closing it opens the level-start panel)
// and by the map's crown button.
//
// Nodes under the body: "Title", "InfoText", "Bar" (the back) with "Fill", "Marker_0".."Marker_2"
// (each with its "On" light), "CloseBt".
//
// Lifetime: a panel of the window manager (layer _nor); its task runs on the run scheduler while
// it is shown. Main thread only.

#include <array>
#include <string_view>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/node_ref.h"
#include "engine/tween/tween_handle.h"
#include "game/shell/my_ui_base.h"

namespace sweetfall {

class CrownPanel final : public MyUIBase {
 public:
  static constexpr std::string_view kName = "CrownPanel";
  static constexpr std::array<float, 5> kProgress{0.0f, 0.19f, 0.51f, 0.86f, 1.0f};
  static constexpr int kMarkers = 3;
  static constexpr double kUpdateAfterSeconds = 0.5;
  static constexpr double kFillSeconds = 0.3;

  explicit CrownPanel(App& app);
  ~CrownPanel() override;

  void Show(const UiArgs& args) override;
  void Hide() override;
  void LastClose() override;

  // The bar's value for `crowns`.
  [[nodiscard]] static float ProgressOf(int crowns);
  [[nodiscard]] float progress() const { return progress_; }
  // The lit marker, or -1.
  [[nodiscard]] int litMarker() const;

 protected:
  void Build() override;

 private:
  sf::Task UpdateIE();
  void SetProgress(float value);
  void LightMarker(int crowns);

  sf::NodeRef fill_;
  std::array<sf::NodeRef, kMarkers> markers_;
  float progress_ = 0.0f;
  sf::TaskHandle update_;
  sf::TweenHandle fillTween_;
};

}  // namespace sweetfall
