/*
 * Draws one reward box's state from the user data, with the kind deciding the pictures, the count
 * and the target. Both Refresh forms end in Show, which sets the text, switches between bar and
 * open badge, and starts the fill tween. Show then picks the animation through Play, which
 * remembers the current one by name. The widget keeps no count of its own, so a number passed to
 * Refresh changes the display and not the stored value.
 */
#include "game/meta/box_widget.h"

#include <algorithm>
#include <string>

#include "engine/tween/tween_runner.h"
#include "game/meta/map_icon_caption.h"
#include "game/profile/user_data.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

constexpr sf::Vec2 kBoxSize{150.0f, 150.0f};
// The box pictures leave a margin round the box, so they are drawn a little past the side
// columns' icon width.
constexpr float kBoxScale = 0.52f;
// The fill bar lies on the box's foot (box pixels), the count's pill just under it (content
// pixels).
constexpr sf::Vec2 kFillAt{0.0f, -70.0f};
constexpr float kCountBelow = 58.0f;
constexpr sf::Vec2 kOpenAt{0.0f, 40.0f};
// The sway of a full box: degrees each way and seconds a swing.
constexpr float kSwayDegrees = 8.0f;
constexpr double kSwaySeconds = 0.25;

std::string BoxSprite(BoxKind kind) {
  switch (kind) {
    case BoxKind::Star:
      return "star_box";
    case BoxKind::Key:
      return "key_box";
    case BoxKind::Level:
      break;
  }
  return "level_box";
}

std::string BoxName(BoxKind kind) {
  switch (kind) {
    case BoxKind::Star:
      return "StarBox";
    case BoxKind::Key:
      return "KeyBox";
    case BoxKind::Level:
      break;
  }
  return "LevelBox";
}

}  // namespace

BoxWidget::BoxWidget(BoxKind kind, UserData& user, const MapSceneParts& scene, sf::Vec2 at,
                     std::function<void()> click)
    : kind_(kind), user_(user), tweens_(scene.tweens) {
  sf::Node& box = AddButton(scene.buttons, scene.parent, BoxName(kind), BoxSprite(kind), at,
                            kBoxSize, std::move(click));
  box.SetScale({kBoxScale, kBoxScale, 1.0f});
  box_ = box.Ref();
  sf::Node& fill = AddPicture(box, "Fill", "loading_bar_back", kFillAt, 0.3f);
  bar_ = AddPicture(fill, "Bar", "loading_bar_fill", {}).Ref();
  countText_ = AddMapIconCaption(box, kCountBelow).Ref();
  openBt_ = AddPicture(box, "OpenBt", "badge_count", kOpenAt, 0.8f).Ref();
  target_ = box.CreateChild("Target").Ref();
}

BoxWidget::~BoxWidget() {
  // The sway loops without end, so it has to be stopped here with the fill.
  fill_.Kill();
  sway_.Kill();
}

int BoxWidget::count() const {
  switch (kind_) {
    case BoxKind::Star:
      return user_.DB_QmbStarBoxCount();
    case BoxKind::Key:
      return user_.DB_QmbKeyBoxCount();
    case BoxKind::Level:
      break;
  }
  return user_.DB_QmbLevelBoxNumber();
}

int BoxWidget::target() const {
  switch (kind_) {
    case BoxKind::Star:
      return openStarCount;
    case BoxKind::Key:
      return openKeyCount;
    case BoxKind::Level:
      break;
  }
  return user_.DB_QmbLevelBoxPassNumber();
}

bool BoxWidget::canOpen() const {
  // Ten keys are not enough once the key event is over. Show does not ask this; the badge and the
  // sway follow the shown number alone.
  if (kind_ == BoxKind::Key && !user_.QmbIsInKeyBoxActiveIng()) return false;
  return count() >= target();
}

void BoxWidget::Refresh() {
  // Stored first, so that count() below reads the new progress back.
  if (kind_ == BoxKind::Level) user_.DB_QmbLevelBoxNumber(user_.DB_PassLevel());
  Show(count());
}

void BoxWidget::Refresh(int shown) { Show(shown); }

std::string BoxWidget::countText() const { return LabelText(countText_); }

void BoxWidget::Show(int shown) {
  const int goal = target();
  const std::string progress = std::to_string(shown) + "/" + std::to_string(goal);
  SetLabelText(countText_, kind_ == BoxKind::Level ? "Lv " + progress : progress);
  const bool full = shown >= goal;
  openBt_->SetActive(full);
  // The bar's parent is the "Fill" picture, so a full box hides the whole bar with its background.
  bar_->parent()->SetActive(!full);
  countText_->SetActive(true);
  const float share =
      goal > 0 ? std::clamp(static_cast<float>(shown) / static_cast<float>(goal), 0.0f, 1.0f)
               : 1.0f;
  // Refresh can come again within the 0.2 seconds of a fill; ending the old tween keeps two from
  // pulling at the same bar.
  fill_.Kill();
  fill_ = tweens_.Scale(bar_, {share, 1.0f, 1.0f}, kFillSeconds);
  Play(full ? "doudong" : "jingzhi");
}

void BoxWidget::Play(std::string animation) {
  // Repeated refreshes of a full box end here, so its sway runs on without a jump.
  if (animation == animation_) return;
  animation_ = std::move(animation);
  sway_.Kill();
  // A stopped sway leaves the box at whatever angle it had reached.
  box_->SetRotation(0.0f);
  if (animation_ != "doudong") return;
  // Starting at -8 and swinging to 8 makes the sway even on both sides; there and back takes 0.5
  // seconds.
  box_->SetRotation(-kSwayDegrees);
  sway_ = tweens_.Rotate(box_, kSwayDegrees, kSwaySeconds).SetLoops(-1, sf::LoopType::Yoyo);
}

void BoxWidget::Shake() {
  // Clears the remembered name, without which Play would ignore the second call for a box already
  // swaying. A box that is not full sways until the next refresh.
  Play("");
  Play("doudong");
}

void BoxWidget::SetLight() {
  // A second call would save the raised place as the old one, and CloseLight could not put the box
  // back.
  if (Guide) return;
  Guide = true;
  placeBeforeLight_ = box_->siblingIndex();
  box_->SetSiblingIndex(box_->parent()->childCount());
}

void BoxWidget::CloseLight() {
  if (!Guide) return;
  Guide = false;
  box_->SetSiblingIndex(placeBeforeLight_);
}

}  // namespace sweetfall
