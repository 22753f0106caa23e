#pragma once
// The base of every pop-up panel. A panel is a node subtree laid out in content pixels (720 x 1280,
// origin at the screen's centre, y up) inside one of the window manager's layers: an optional
// `bg` that dims the screen (and so takes every touch that reaches it) and the body `rect`.
//
// Life of a panel: the manager creates it from its registered template on the first open,
// calls Build() once to make its nodes, then Open(args); later opens call Show(args). Close()
// plays the closing animation and then hides the panel; a hidden panel keeps its nodes and state
// and is shown again by the next open. Des() destroys it.
//
// Overriding: panels override Show to read their arguments and then call MyUIBase::Show; the
// hooks ResetUI, Click and LastClose are empty here. Every operation below is virtual in the
// order the window manager documents.
//
// Building: all interface nodes keep sortingOrder 0 so the drawing order is the tree order
// (layers, then panels, then their children; only the top bar, TopUIPanel, sorts itself); the
// helpers below create pictures, labels and buttons that way. Buttons are registered with the
// manager and die with their nodes.
//
// Lifetime: owned by the MyUiManager of the run; its nodes live in the manager's tree and its
// tasks on the run scheduler, which both outlive it only as long as the App does. Main thread.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"
#include "game/shell/interface_nodes.h"
#include "game/shell/my_ui_layer.h"
#include "game/shell/ui_args.h"

namespace sweetfall {

class App;
class MyUiManager;

class MyUIBase {
 public:
  // --- Timing of the base animations (seconds) ---
  static constexpr double kBgFadeInSeconds = 0.3;
  static constexpr double kBgFadeOutSeconds = 0.2;
  static constexpr double kBodyLeaveSeconds = 0.15;
  static constexpr double kHideAfterSeconds = 0.2;
  // The dimmed background's opacity when shown.
  static constexpr float kBgOpacity = 0.7f;
  // Text on a panel's light face (titles on ribbons and buttons stay white).
  static constexpr sf::Color kBodyTextColour{96, 44, 90, 255};

  explicit MyUIBase(App& app);
  virtual ~MyUIBase();
  MyUIBase(const MyUIBase&) = delete;
  MyUIBase& operator=(const MyUIBase&) = delete;

  // --- Fields ---
  sf::NodeRef bg;    // the dimming background, or empty
  sf::NodeRef rect;  // the panel body
  MyUILayer myUILayer = MyUILayer::_nor;
  bool isOpenIng = false;   // the panel is shown
  bool canEesClose = true;  // the back key may close it

  const std::string& name() const { return name_; }
  // The panel's root node (active while the panel is).
  sf::Node& node() const { return *node_; }
  bool active() const { return node_ && node_->active(); }

  // --- Operations ---
  virtual void Open(const UiArgs& args);
  virtual void Show(const UiArgs& args);
  virtual void ResetUI() {}
  virtual void ShowAnim();
  virtual void Hide();
  virtual void Des();
  virtual void Close();
  virtual void HideAnim();
  virtual void BgAnim();
  virtual void Click() {}
  virtual void LastClose() {}
  // Typing while no text field has the keyboard (developer shortcuts); `typed` is the text one
  // key press produced. Ignored unless a panel has shortcuts of its own.
  virtual void DeveloperKey(std::string_view /*typed*/) {}

  // Called by the manager once, between creation and Open: places the panel under `node` (its
  // own root inside the layer's container), names it and builds its nodes.
  void Attach(MyUiManager& manager, sf::Node& node, std::string name);

 protected:
  // Makes the panel's nodes under node(); sets `rect` (and `bg` when it dims the screen).
  virtual void Build() = 0;

  App& app() const { return app_; }
  MyUiManager& manager() const { return *manager_; }

  // --- Building helpers (content pixels, relative to `parent`; pictures and labels are the
  // free functions of game/shell/interface_nodes.h) ---
  // A full-screen dimming background as the first child of node(), stored in `bg`.
  sf::Node& AddDim();
  // The panel body (an empty group at the centre, or a picture), stored in `rect`.
  sf::Node& AddBody(std::string sprite = {});
  // A picture that runs `action` when tapped; its touch rectangle is `size`. With a text, a
  // label child named "Text" carries it.
  sf::Node& AddButton(sf::Node& parent, std::string name, std::string sprite, sf::Vec2 at,
                      sf::Vec2 size, std::function<void()> action, std::string text = {},
                      int fontSize = 40);
  static void SetText(sf::Node& label, std::string text);

 private:
  sf::Task HideLater();

  App& app_;
  MyUiManager* manager_ = nullptr;
  sf::NodeRef node_;
  std::string name_;
};

}  // namespace sweetfall
