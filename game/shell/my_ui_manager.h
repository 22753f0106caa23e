#pragma once
// The window manager: opens every pop-up panel by its class name, keeps one instance per name
// on the one-instance layers (any number on `_Mul`), shows a hidden panel again when it is asked
// for again, and answers the device back key. One per run, owned by the App; its node tree (the
// four layer containers and, above them, the loading overlay's place) survives scene changes and
// is drawn over the scene with the interface camera (content pixels, origin at the centre, y up).
//
// Templates. A panel template is a C++ class registered under the resource path
// "qmbPanel/qmb" + its name, with its layer: Register<T>(layer) for a class with a static
// `kName` and a constructor taking the App. Opening a name without a template throws
// std::out_of_range naming the path. The manager registers the shell's own NoticePanel and the
// run's top bar (TopUIPanel, on _meun).
//
// Touches. TakeTouch gets each touch (in interface units) before the scene does: a button of a
// shown panel takes it, and so does any panel node with a touch rectangle under it (a dimming
// background covers the screen), so nothing behind a modal panel is touched.
//
// Typing. The window hands every step of typing to TakeText, which gives it to the text-entry
// field that has the focus (the one last tapped) while that field is shown. A touch that begins
// anywhere but on that field takes the focus away first, and so does closing its panel. Typing
// that no field takes reaches the shown panels as developer keys.
//
// Back key. OnBackKey applies the rules: the first shown `_nor` panel in first-opening order,
// other than the two quit panels, is closed (if it allows); else on the map the quit question is
// toggled; else in the game scene the level's pause menu is toggled (the toggle the running level
// installs). Nothing happens while a loading overlay is present.
//
// Destroying. DesUI forgets a panel at once; its nodes go at once, the object itself at the start
// of the next run frame, so a panel may destroy itself from its own button.
//
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animation_runner.h"
#include "engine/input/button_set.h"
#include "engine/input/text_event.h"
#include "engine/input/touch_event.h"
#include "engine/render/view.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/shell/my_ui_base.h"
#include "game/shell/my_ui_layer.h"
#include "game/shell/ui_args.h"

namespace sf {
class Scheduler;
}  // namespace sf

namespace sweetfall {

class App;
class TextEntryField;

// The resource path prefix of panel templates.
inline constexpr std::string_view kPanelTemplatePrefix = "qmbPanel/qmb";

struct PanelTemplate {
  MyUILayer layer = MyUILayer::_nor;
  std::function<std::unique_ptr<MyUIBase>(App&)> create;
};

// The interface camera and the four layer containers.
struct UILayerstruct {
  sf::Camera2D _Camera;
  sf::NodeRef _meun, _nor, _multiple, _mul;
  // Above every layer: the loading overlay of a running transition.
  sf::NodeRef overlay;
};

class MyUiManager {
 public:
  // The content area the interface is laid out in.
  static constexpr sf::Vec2 kContentSize{720.0f, 1280.0f};

  explicit MyUiManager(App& app);
  ~MyUiManager();
  MyUiManager(const MyUiManager&) = delete;
  MyUiManager& operator=(const MyUiManager&) = delete;

  // --- Templates ---
  void RegisterTemplate(std::string_view name, PanelTemplate panelTemplate);
  template <class T>
  void Register(MyUILayer layer = MyUILayer::_nor) {
    RegisterTemplate(T::kName, {layer, [](App& app) { return std::make_unique<T>(app); }});
  }
  bool HasTemplate(std::string_view name) const;
  // The names of every registered template, in name order.
  std::vector<std::string> TemplateNames() const;

  // --- Opening and closing ---
  MyUIBase& OpenUI(std::string_view name, const UiArgs& args = {});
  template <class T>
  T& OpenUI(const UiArgs& args = {}) {
    return dynamic_cast<T&>(OpenUI(T::kName, args));
  }
  void CloseUI(std::string_view name);
  template <class T>
  void CloseUI() {
    CloseUI(T::kName);
  }
  void CloseUI(MyUIBase& panel);
  void DesUI(MyUIBase& panel);

  // --- Looking up ---
  MyUIBase* GetUI(std::string_view name) const;
  template <class T>
  T* GetUI() const {
    return dynamic_cast<T*>(GetUI(T::kName));
  }
  MyUIBase* GetLastUi(MyUILayer layer) const;
  int GetUICount() const;
  // Whether a panel of that name exists and is shown.
  bool IsShown(std::string_view name) const;
  // The names of the shown panels of the single-instance layers, in each layer's order.
  std::vector<std::string> ShownNames() const;
  void ResetUI();

  // --- Frames, input, drawing ---
  // The interface tree (drawn over the scene) and the camera it is drawn with.
  sf::Node& root() { return *root_; }
  const UILayerstruct& uILayerDatas() const { return uILayerDatas_; }
  void SetCamSize(sf::Vec2 size);
  sf::TweenRunner& tweens() { return tweens_; }
  // The named animations of panel figures (the cat), advanced with the panel tweens.
  sf::AnimationRunner& animations() { return animations_; }
  sf::Scheduler& scheduler();
  sf::ButtonSet& buttons() { return buttons_; }
  // One run frame: drops destroyed panels (before the tasks), advances the panel tweens and
  // animations (after).
  void BeginFrame();
  void AdvanceTweens(sf::Ticks delta);
  void EndFrame();
  // Returns true when the interface takes the touch (`point` in interface units): every step of
  // a touch that began on a button or on any panel node with a touch rectangle.
  bool TakeTouch(const sf::TouchEvent& touch, sf::Vec2 point);

  // --- Typing ---
  // The field typing goes to; set by the fields themselves (TextEntryField::Focus and Blur).
  void SetTextFocus(TextEntryField* field) { textFocus_ = field; }
  [[nodiscard]] TextEntryField* textFocus() const { return textFocus_; }
  // Hands one step of typing to the field with the focus; false when no shown field has it, and
  // then typed text goes to every shown panel as a developer key (MyUIBase::DeveloperKey).
  bool TakeText(const sf::TextEvent& event);

  // --- Quitting ---
  // The quit question's confirm button asks the application to end; the window ends the run.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // --- Back key ---
  void OnBackKey();
  // The running level's pause-menu toggle; empty outside the game scene.
  void SetPauseMenuToggle(std::function<void()> toggle) { pauseToggle_ = std::move(toggle); }

 private:
  using Instances = std::vector<std::pair<std::string, std::unique_ptr<MyUIBase>>>;

  const PanelTemplate& TemplateOf(std::string_view name);
  sf::Node& ContainerOf(MyUILayer layer);
  Instances& InstancesOf(MyUILayer layer);
  MyUIBase& Create(const PanelTemplate& panelTemplate, std::string_view name);

  App& app_;
  std::unique_ptr<sf::Node> root_;
  UILayerstruct uILayerDatas_;
  sf::TweenRunner tweens_;
  sf::AnimationRunner animations_;
  sf::ButtonSet buttons_;
  std::function<void()> pauseToggle_;
  bool quitRequested_ = false;
  std::vector<std::int64_t> swallowed_;  // touch ids that began on a panel
  TextEntryField* textFocus_ = nullptr;

  std::map<std::string, PanelTemplate, std::less<>> templates_;
  std::map<std::string, PanelTemplate, std::less<>> gameUIPool;
  Instances _meun, _1, _2;
  std::map<std::string, std::vector<std::unique_ptr<MyUIBase>>, std::less<>> _3;
  MyUIBase* lastUIBase_1 = nullptr;
  MyUIBase* lastUIBase_2 = nullptr;
  std::vector<std::unique_ptr<MyUIBase>> destroyed_;
};

}  // namespace sweetfall
