/*
 * Plays the change in the win streak since the panel last showed it. Show draws the stored last
 * count and starts UpdateIE, which waits, stores the current count as shown and runs the fill from
 * the old value to the new one. SetProgress is the one place that moves the bar, so `progress_`
 * matches what is drawn. Hide and the destructor stop both the task and the tween, since each
 * works on this panel.
 */
#include "game/meta/crown_panel.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "game/meta/play_panel.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kRibbonAt{0.0f, 235.0f};
constexpr sf::Vec2 kCloseAt{240.0f, 225.0f};
constexpr sf::Vec2 kCloseSize{110.0f, 110.0f};
constexpr sf::Vec2 kInfoAt{0.0f, 130.0f};
constexpr sf::Vec2 kBarAt{0.0f, -130.0f};
constexpr float kBarScale = 1.6f;
constexpr float kBarWidth = 256.0f * kBarScale;
constexpr float kMarkerY = 150.0f;
constexpr float kMarkerScale = 0.75f;
constexpr float kMarkerOffOpacity = 0.35f;
constexpr std::string_view kInfoText =
    "Win levels in a row for crowns:\nmore crowns, a bigger gift!";

}  // namespace

CrownPanel::CrownPanel(App& app) : MyUIBase(app) {}

CrownPanel::~CrownPanel() {
  update_.Stop();
  fillTween_.Kill();
}

void CrownPanel::Build() {
  AddDim();
  sf::Node& body = AddBody("panel_medium");
  sf::Node& ribbon = AddPicture(body, "Title", "panel_ribbon", kRibbonAt);
  AddLabel(ribbon, "TitleText", "Win Streak", {0.0f, 6.0f}, 56);
  AddButton(body, "CloseBt", "button_close", kCloseAt, kCloseSize, [this] { Close(); });
  AddLabel(body, "InfoText", std::string(kInfoText), kInfoAt, 28, kBodyTextColour);
  sf::Node& bar = AddPicture(body, "Bar", "star_bar_back", kBarAt);
  bar.SetScale({kBarScale, kBarScale, 1.0f});
  fill_ = AddPicture(bar, "Fill", "star_bar_fill", {}).Ref();
  for (int i = 0; i < kMarkers; ++i) {
    // Each tier's marker stands over its crowns' place on the bar.
    const float share = kProgress[static_cast<std::size_t>(i) + 1];
    // The bar's width here is 256 * 1.6 = 409.6, so the first marker, at share 0.19, stands at x =
    // -0.31 * 409.6, about -127.
    const sf::Vec2 at{kBarAt.x + (share - 0.5f) * kBarWidth, kBarAt.y + kMarkerY};
    sf::Node& marker = body.CreateChild("Marker_" + std::to_string(i));
    marker.SetPosition({at.x, at.y, 0.0f});
    AddPicture(marker, "Off", "crown", {}, kMarkerScale).SetOpacity(kMarkerOffOpacity);
    sf::Node& on = AddPicture(marker, "On", "crown", {}, kMarkerScale);
    AddPicture(on, "Glow", "fx_sparkle", {40.0f, 40.0f}, 0.8f);
    AddLabel(marker, "Count", std::to_string(i + 1), {0.0f, -70.0f}, 34, kBodyTextColour);
    markers_[static_cast<std::size_t>(i)] = on.Ref();
  }
}

float CrownPanel::ProgressOf(int crowns) {
  // Counts past the table stay at its ends: 3 crowns give 0.86, 4 or more give 1.
  const int index = std::clamp(crowns, 0, static_cast<int>(kProgress.size()) - 1);
  return kProgress[static_cast<std::size_t>(index)];
}

void CrownPanel::Show(const UiArgs& args) {
  // With isOpenIng set, a further Show leaves the bar and a running update alone instead of
  // rewinding them.
  if (!isOpenIng) {
    const int shown = app().user().DB_QmbLastCrownNumber();
    fillTween_.Kill();
    SetProgress(ProgressOf(shown));
    LightMarker(shown);
    update_.Stop();
    update_ = manager().scheduler().Start(UpdateIE().Named("CrownPanel::UpdateIE"));
  }
  MyUIBase::Show(args);
}

sf::Task CrownPanel::UpdateIE() {
  co_await manager().scheduler().Seconds(kUpdateAfterSeconds);
  UserData& user = app().user();
  const int crowns = user.DB_QmbCrownNumber();
  // Stored after the wait and before the fill: closing during the wait keeps the change for the
  // next opening, closing during the fill does not replay it.
  user.DB_QmbLastCrownNumber(crowns);
  fillTween_.Kill();
  fillTween_ = manager().tweens().Value(progress_, ProgressOf(crowns), kFillSeconds,
                                        [this](float value) { SetProgress(value); });
  LightMarker(crowns);
}

void CrownPanel::SetProgress(float value) {
  progress_ = value;
  // The fill grows from the bar's left end.
  fill_->SetScale({value, 1.0f, 1.0f});
  // The picture is 256 wide and scales about its centre, so it is moved left by half of what it
  // lost: at 0.5 it is 128 wide, moves by -64 and spans -128 to 0.
  fill_->SetPosition({(value - 1.0f) * 128.0f, 0.0f, 0.0f});
}

void CrownPanel::LightMarker(int crowns) {
  // No crowns give -1, which matches no marker; 4 crowns still light the third.
  const int lit = std::min(crowns, kMarkers) - 1;
  for (int i = 0; i < kMarkers; ++i) markers_[static_cast<std::size_t>(i)]->SetActive(i == lit);
}

int CrownPanel::litMarker() const {
  for (int i = 0; i < kMarkers; ++i) {
    if (markers_[static_cast<std::size_t>(i)]->active()) return i;
  }
  return -1;
}

void CrownPanel::Hide() {
  update_.Stop();
  fillTween_.Kill();
  MyUIBase::Hide();
}

void CrownPanel::LastClose() {
  RunState& state = app().state();
  if (!state.isOpenPlayUI) return;
  // Cleared before the play panel opens, so a later close of this panel does not open it again.
  state.isOpenPlayUI = false;
  manager().OpenUI<PlayPanel>();
}

}  // namespace sweetfall
