/*
 * Takes a panel through showing and closing. Show raises isOpenIng, activates the nodes and starts
 * the animations; Close plays HideAnim and leaves the hiding to the HideLater task, which goes
 * through the manager's CloseUI to Hide. Attach has to come before all of this, because node_ and
 * manager_ are empty until then.
 */
#include "game/shell/my_ui_base.h"

#include "engine/core/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "game/shell/app.h"
#include "game/shell/my_ui_manager.h"

namespace sweetfall {
MyUIBase::MyUIBase(App& app) : app_(app) {}

MyUIBase::~MyUIBase() = default;

void MyUIBase::Attach(MyUiManager& manager, sf::Node& node, std::string name) {
  manager_ = &manager;
  node_ = node.Ref();
  name_ = std::move(name);
  node.SetName(name_);
  // Comes last, since Build reaches the tree and the buttons through node() and manager().
  Build();
}

// --- Operations ---

void MyUIBase::Open(const UiArgs& args) { Show(args); }

void MyUIBase::Show(const UiArgs& /*args*/) {
  if (isOpenIng) return;
  isOpenIng = true;
  node_->SetActive(true);
  if (rect) rect->SetActive(true);
  // Moves the panel to the end of its layer, so it is drawn over panels shown earlier.
  node_->SetSiblingIndex(node_->parent()->childCount());
  BgAnim();
  ShowAnim();
}

void MyUIBase::BgAnim() {
  if (!bg) return;
  bg->SetOpacity(0.0f);
  manager().tweens().Fade(bg, kBgOpacity, kBgFadeInSeconds);
}

void MyUIBase::ShowAnim() {
  if (!rect) return;
  manager().tweens().KillTweensOf(*rect);
  // HideAnim leaves the body 2560 pixels down, so a reopened panel has to be put back at the
  // centre. Killing the tweens first stops a leftover move from carrying it off again.
  rect->SetPosition({});
  rect->SetScale({1.0f, 1.0f, 1.0f});
  sf::TweenRunner& tweens = manager().tweens();
  sf::SequenceHandle pop = tweens.CreateSequence();
  pop.Append(tweens.Scale(rect, 1.005f, 0.1));
  pop.Append(tweens.Scale(rect, 0.995f, 0.08));
  pop.Append(tweens.Scale(rect, 1.0f, 0.06));
}

void MyUIBase::Hide() {
  isOpenIng = false;
  node_->SetActive(false);
}

void MyUIBase::Des() { manager().DesUI(*this); }

void MyUIBase::Close() {
  if (!active()) return;
  app().audio().Bt();
  HideAnim();
  manager().scheduler().Start(HideLater());
}

void MyUIBase::HideAnim() {
  sf::TweenRunner& tweens = manager().tweens();
  if (bg) tweens.Fade(bg, 0.0f, kBgFadeOutSeconds);
  if (rect) {
    const sf::Vec3 below{0.0f, -2.0f * MyUiManager::kContentSize.y, 0.0f};
    tweens.Move(rect, below, kBodyLeaveSeconds).SetEase(sf::Ease::OutQuad);
  }
}

sf::Task MyUIBase::HideLater() {
  // The panel may be destroyed while the animation runs: hold it by its node.
  const sf::NodeRef panel = node_;
  // Fetched before the first wait: after it, no member may be used until the node check has shown
  // that the panel still exists.
  sf::Scheduler& scheduler = manager().scheduler();
  co_await scheduler.Seconds(kHideAfterSeconds);
  co_await scheduler.EndOfFrame();
  if (!panel) co_return;
  LastClose();
  manager().CloseUI(*this);
}

// --- Building helpers ---

sf::Node& MyUIBase::AddDim() {
  sf::Node& dim = AddScreenDim(node(), "Bg", kBgOpacity);
  // As first child it is drawn beneath the body, even if Build made the body earlier.
  dim.SetSiblingIndex(0);
  bg = dim.Ref();
  return dim;
}

sf::Node& MyUIBase::AddBody(std::string sprite) {
  sf::Node& body = node().CreateChild("Rect");
  if (!sprite.empty()) body.SetSprite(std::move(sprite));
  rect = body.Ref();
  return body;
}

sf::Node& MyUIBase::AddButton(sf::Node& parent, std::string name, std::string sprite, sf::Vec2 at,
                              sf::Vec2 size, std::function<void()> action, std::string text,
                              int fontSize) {
  // Qualified because this member hides the free function of the same name.
  return sweetfall::AddButton(manager().buttons(), parent, std::move(name), std::move(sprite), at,
                              size, std::move(action), std::move(text), fontSize);
}

void MyUIBase::SetText(sf::Node& label, std::string text) {
  if (sf::TextLabel* shown = label.label()) shown->text = std::move(text);
}

}  // namespace sweetfall
