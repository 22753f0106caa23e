#pragma once
// The loading overlay of a transition: a full-screen picture, a fill bar and a percentage text,
// in the window manager's overlay place (above every panel). It survives the scene change it
// covers; the transition that made it destroys it.
//
// Main thread only; its tweens run on the window manager's tween runner.

#include <string>

#include "engine/scene/node_ref.h"

namespace sweetfall {

class MyUiManager;

class LoadingObj {
 public:
  static constexpr double kFadeSeconds = 0.2;
  // How many overlay pictures there are ("loading_bg_0" ..).
  static constexpr int kPictureCount = 3;

  // Creates the overlay's nodes, transparent, with picture `pictureIndex`.
  LoadingObj(MyUiManager& ui, int pictureIndex);
  ~LoadingObj();
  LoadingObj(const LoadingObj&) = delete;
  LoadingObj& operator=(const LoadingObj&) = delete;

  // Text "0%", bar empty.
  void Init();
  // Fades the whole overlay to `opacity` over 0.2 s.
  void ShowHide(float opacity);
  // Fills the bar to `fill` (0..1) over `seconds`, counting the text up to fill x 100.
  void FillAnim(float fill, double seconds);

  int currentValue() const { return currentValue_; }
  std::string percentText() const;
  float fill() const { return fill_; }
  float opacity() const;

 private:
  void SetFill(float fill);

  MyUiManager& ui_;
  sf::NodeRef root_, bar_, text_;
  int currentValue_ = 0;
  float fill_ = 0.0f;
};

}  // namespace sweetfall
