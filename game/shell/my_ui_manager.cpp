/*
 * Holds the run's panels and routes opening, closing, touches, typing and the back key to them.
 * OpenUI resolves a template, then shows an existing instance or has Create build one under its
 * layer's container and file it in _meun, _1, _2 or _3, the lists the lookups search. Closing a
 * panel by reference and destroying one both end in ResetUI, which calls the hook of the shown _1
 * panels. Destroyed panels wait in destroyed_ until BeginFrame, so pointers held during a call
 * stay valid.
 */
#include "game/shell/my_ui_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/draw_list.h"
#include "game/shell/app.h"
#include "game/shell/notice_panel.h"
#include "game/shell/text_entry_field.h"
#include "game/shell/top_ui_panel.h"

namespace sweetfall {
namespace {

constexpr std::string_view kExitGamePanel = "ExitGamePanel";
constexpr std::string_view kExitPanel = "ExitPanel";

}  // namespace

MyUiManager::MyUiManager(App& app) : app_(app), root_(std::make_unique<sf::Node>("UiRoot")) {
  uILayerDatas_._Camera = sf::Camera2D::Pixels(kContentSize);
  // Siblings are drawn in creation order, so this sequence is the stacking of the layers, with the
  // overlay on top.
  uILayerDatas_._meun = root_->CreateChild("_meun").Ref();
  uILayerDatas_._nor = root_->CreateChild("_nor").Ref();
  uILayerDatas_._multiple = root_->CreateChild("_multiple").Ref();
  uILayerDatas_._mul = root_->CreateChild("_mul").Ref();
  uILayerDatas_.overlay = root_->CreateChild("Overlay").Ref();
  Register<NoticePanel>(MyUILayer::_nor);
  Register<TopUIPanel>(MyUILayer::_meun);
}

// Members are destroyed in reverse order of declaration, so the panels go before the buttons, the
// tweens and the node tree they refer to.
MyUiManager::~MyUiManager() = default;

// Changes the camera only; screen dims and closing animations still go by kContentSize.
void MyUiManager::SetCamSize(sf::Vec2 size) { uILayerDatas_._Camera = sf::Camera2D::Pixels(size); }

sf::Scheduler& MyUiManager::scheduler() { return app_.runScheduler(); }

// --- Templates ---

void MyUiManager::RegisterTemplate(std::string_view name, PanelTemplate panelTemplate) {
  // A second registration replaces the first, but a name already in gameUIPool keeps the template
  // it was first opened with.
  templates_.insert_or_assign(std::string(name), std::move(panelTemplate));
}

std::vector<std::string> MyUiManager::TemplateNames() const {
  std::vector<std::string> names;
  for (const auto& [name, panelTemplate] : templates_) names.push_back(name);
  return names;
}

bool MyUiManager::HasTemplate(std::string_view name) const { return templates_.contains(name); }

const PanelTemplate& MyUiManager::TemplateOf(std::string_view name) {
  const auto found = templates_.find(name);
  if (found == templates_.end()) {
    throw std::out_of_range("no panel template at \"" + std::string(kPanelTemplatePrefix) +
                            std::string(name) + "\"");
  }
  // _Mul names bypass the pool and so follow the latest registration.
  if (found->second.layer == MyUILayer::_Mul) return found->second;
  // The first template loaded for a name stays the one its panels are made from.
  return gameUIPool.try_emplace(std::string(name), found->second).first->second;
}

sf::Node& MyUiManager::ContainerOf(MyUILayer layer) {
  switch (layer) {
    case MyUILayer::_meun:
      return *uILayerDatas_._meun;
    case MyUILayer::_nor:
      return *uILayerDatas_._nor;
    case MyUILayer::_Multiple:
      return *uILayerDatas_._multiple;
    case MyUILayer::_Mul:
      break;
  }
  return *uILayerDatas_._mul;
}

MyUiManager::Instances& MyUiManager::InstancesOf(MyUILayer layer) {
  switch (layer) {
    case MyUILayer::_meun:
      return _meun;
    case MyUILayer::_Multiple:
      return _2;
    case MyUILayer::_nor:
    case MyUILayer::_Mul:
      break;
  }
  // This is the list of _nor. _Mul does not get this far, because OpenUI and Create branch off for
  // it before asking for a list.
  return _1;
}

MyUIBase& MyUiManager::Create(const PanelTemplate& panelTemplate, std::string_view name) {
  std::unique_ptr<MyUIBase> panel = panelTemplate.create(app_);
  panel->myUILayer = panelTemplate.layer;
  sf::Node& node = ContainerOf(panelTemplate.layer).CreateChild(std::string(name));
  node.SetActive(false);
  panel->Attach(*this, node, std::string(name));
  // The panel stays at its heap address when ownership moves into the list, so this reference
  // remains good even if the vector grows later.
  MyUIBase& created = *panel;
  if (panelTemplate.layer == MyUILayer::_Mul) {
    _3[std::string(name)].push_back(std::move(panel));
  } else {
    InstancesOf(panelTemplate.layer).emplace_back(std::string(name), std::move(panel));
  }
  return created;
}

// --- Opening and closing ---

MyUIBase& MyUiManager::OpenUI(std::string_view name, const UiArgs& args) {
  const PanelTemplate& panelTemplate = TemplateOf(name);
  app_.log().Debug("ui: open " + std::string(name));
  MyUIBase* result = nullptr;
  if (panelTemplate.layer == MyUILayer::_Mul) {
    if (const auto list = _3.find(name); list != _3.end()) {
      // The first inactive instance is reused. With three instances, a fourth is created only when
      // all three are active.
      const auto idle = std::ranges::find_if(
          list->second, [](const std::unique_ptr<MyUIBase>& panel) { return !panel->active(); });
      if (idle != list->second.end()) {
        (*idle)->Show(args);
        return **idle;
      }
    }
    result = &Create(panelTemplate, name);
    result->Open(args);
    return *result;
  }

  Instances& instances = InstancesOf(panelTemplate.layer);
  const auto existing =
      std::ranges::find_if(instances, [name](const auto& entry) { return entry.first == name; });
  if (existing != instances.end()) {
    result = existing->second.get();
    result->Show(args);
  } else {
    result = &Create(panelTemplate, name);
    result->Open(args);
  }
  // Panels on _meun and _Mul are not tracked, and GetLastUi returns null for those layers.
  if (panelTemplate.layer == MyUILayer::_nor) lastUIBase_1 = result;
  if (panelTemplate.layer == MyUILayer::_Multiple) lastUIBase_2 = result;
  return *result;
}

void MyUiManager::CloseUI(std::string_view name) {
  // For a _Mul name this reaches just the newest instance; a name without a panel is ignored.
  if (MyUIBase* panel = GetUI(name)) panel->Hide();
}

void MyUiManager::CloseUI(MyUIBase& panel) {
  // Typing must not go on reaching a field on a hidden panel, so the focus is released first.
  if (textFocus_ != nullptr && textFocus_->IsBelow(panel.node())) textFocus_->Blur();
  panel.Hide();
  // Runs after Hide, so the closed panel normally no longer counts as shown and gets no hook call.
  ResetUI();
}

void MyUiManager::DesUI(MyUIBase& panel) {
  std::unique_ptr<MyUIBase> taken;
  for (Instances* instances : {&_meun, &_1, &_2}) {
    const auto found = std::ranges::find_if(
        *instances, [&panel](const auto& entry) { return entry.second.get() == &panel; });
    if (found == instances->end()) continue;
    taken = std::move(found->second);
    instances->erase(found);
  }
  for (auto& [name, list] : _3) {
    const auto found = std::ranges::find_if(
        list, [&panel](const std::unique_ptr<MyUIBase>& held) { return held.get() == &panel; });
    if (found == list.end()) continue;
    taken = std::move(*found);
    list.erase(found);
  }
  // The panel is in none of the lists, for example because it was already destroyed, so a repeated
  // call changes nothing.
  if (!taken) return;
  if (lastUIBase_1 == &panel) lastUIBase_1 = nullptr;
  if (lastUIBase_2 == &panel) lastUIBase_2 = nullptr;
  taken->isOpenIng = false;
  taken->node().Destroy();
  // Keeping the object also protects a ResetUI walk in progress, whose copied pointers would
  // dangle if a hook destroyed a panel.
  destroyed_.push_back(std::move(taken));
  ResetUI();
}

// --- Looking up ---

MyUIBase* MyUiManager::GetUI(std::string_view name) const {
  for (const Instances* instances : {&_meun, &_1, &_2}) {
    for (const auto& [panelName, panel] : *instances) {
      if (panelName == name) return panel.get();
    }
  }
  if (const auto list = _3.find(name); list != _3.end() && !list->second.empty()) {
    return list->second.back().get();
  }
  return nullptr;
}

MyUIBase* MyUiManager::GetLastUi(MyUILayer layer) const {
  if (layer == MyUILayer::_nor) return lastUIBase_1;
  if (layer == MyUILayer::_Multiple) return lastUIBase_2;
  return nullptr;
}

int MyUiManager::GetUICount() const {
  // Only shown panels of _1 count; the top bar on _meun, for instance, does not.
  return static_cast<int>(
      std::ranges::count_if(_1, [](const auto& entry) { return entry.second->isOpenIng; }));
}

std::vector<std::string> MyUiManager::ShownNames() const {
  std::vector<std::string> names;
  for (const Instances* layer : {&_meun, &_1, &_2}) {
    for (const auto& [name, panel] : *layer) {
      if (panel->isOpenIng) names.push_back(name);
    }
  }
  return names;
}

bool MyUiManager::IsShown(std::string_view name) const {
  const MyUIBase* panel = GetUI(name);
  return panel != nullptr && panel->isOpenIng;
}

void MyUiManager::ResetUI() {
  // A hook may open or hide panels: walk a copy.
  std::vector<MyUIBase*> shown;
  for (const auto& [name, panel] : _1) {
    if (panel->isOpenIng) shown.push_back(panel.get());
  }
  for (MyUIBase* panel : shown) panel->ResetUI();
}

// --- Frames and input ---

void MyUiManager::BeginFrame() { destroyed_.clear(); }

void MyUiManager::AdvanceTweens(sf::Ticks delta) {
  tweens_.Advance(delta);
  animations_.Advance(delta);
}

void MyUiManager::EndFrame() {
  tweens_.EndFrame();
  animations_.EndFrame();
}

bool MyUiManager::TakeTouch(const sf::TouchEvent& touch, sf::Vec2 point) {
  // Done before the buttons see the touch: a tap on the focused field keeps the focus, while a tap
  // on another button removes it before that button acts.
  if (touch.phase == sf::TouchPhase::Began && textFocus_ != nullptr &&
      buttons_.ButtonAt(*root_, point) != textFocus_->node()) {
    textFocus_->Blur();
  }
  if (buttons_.Touch(*root_, touch, point)) return true;
  // A touch that began on a panel stays the interface's until it lifts.
  const auto swallowed = std::ranges::find(swallowed_, touch.id);
  switch (touch.phase) {
    case sf::TouchPhase::Began:
      // Nothing touchable lies under the point, so the scene may have the touch. Its id is not
      // recorded, and dragging it over a panel later does not make it swallowed.
      if (sf::TopmostHit(*root_, point) == nullptr) return false;
      // An id is listed once at most, so the single erase on Ended clears it.
      if (swallowed == swallowed_.end()) swallowed_.push_back(touch.id);
      return true;
    case sf::TouchPhase::Moved:
      return swallowed != swallowed_.end();
    case sf::TouchPhase::Ended:
      if (swallowed == swallowed_.end()) return false;
      swallowed_.erase(swallowed);
      return true;
  }
  return false;
}

bool MyUiManager::TakeText(const sf::TextEvent& event) {
  // Blur resets the manager's focus through SetTextFocus, which is why textFocus_ is tested again
  // on the next step.
  if (textFocus_ != nullptr && !textFocus_->shown()) textFocus_->Blur();
  if (textFocus_ == nullptr) {
    if (event.kind == sf::TextEvent::Kind::Typed) {
      // ShownNames returns a copy, so a shortcut that opens a panel does not disturb this loop.
      for (const std::string& name : ShownNames()) GetUI(name)->DeveloperKey(event.text);
    }
    return false;
  }
  textFocus_->Take(event);
  return true;
}

// --- Back key ---

void MyUiManager::OnBackKey() {
  if (app_.transition().canvasObject() != nullptr) return;
  for (const auto& [name, panel] : _1) {
    if (!panel->isOpenIng || name == kExitGamePanel || name == kExitPanel) continue;
    // A shown panel that may not be closed still uses up the key, so nothing behind it reacts.
    if (panel->canEesClose) panel->Close();
    return;
  }
  if (app_.transition().currentSceneType == SceneType::vqmap) {
    // Null until the question has been opened once. HasTemplate is asked before opening because
    // OpenUI throws for an unregistered name.
    MyUIBase* quit = GetUI(kExitGamePanel);
    if (quit != nullptr && quit->isOpenIng) {
      quit->Close();
    } else if (HasTemplate(kExitGamePanel)) {
      OpenUI(kExitGamePanel);
    }
    return;
  }
  if (pauseToggle_) pauseToggle_();
}

}  // namespace sweetfall
