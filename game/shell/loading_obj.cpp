#include "game/shell/loading_obj.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/shell/my_ui_manager.h"

namespace sweetfall {
namespace {

// The fill picture is a bar of this many pixels, scaled in x from its left end.
constexpr float kBarPixels = 520.0f;
constexpr float kBarY = -420.0f;
constexpr int kPercentFontSize = 44;

}  // namespace

LoadingObj::LoadingObj(MyUiManager& ui, int pictureIndex) : ui_(ui) {
  sf::Node& root = ui.uILayerDatas().overlay->CreateChild("LoadingObj");
  root.SetOpacity(0.0f);
  // The overlay covers the whole screen and so takes every touch while it exists.
  root.SetSize(MyUiManager::kContentSize);
  root_ = root.Ref();
  root.CreateChild("Picture").SetSprite("loading_bg_" + std::to_string(pictureIndex));
  sf::Node& back = root.CreateChild("BarBack");
  back.SetSprite("loading_bar_back");
  back.SetPosition({0.0f, kBarY, 0.0f});
  // The bar's pivot sits at its left end, so scaling it in x fills it from the left.
  sf::Node& pivot = root.CreateChild("BarPivot");
  pivot.SetPosition({-kBarPixels / 2.0f, kBarY, 0.0f});
  sf::Node& bar = pivot.CreateChild("Bar");
  bar.SetSprite("loading_bar_fill");
  bar_ = bar.Ref();
  sf::Node& text = root.CreateChild("Percent");
  text.SetLabel({"0%", kPercentFontSize, sf::Color{}});
  text.SetPosition({0.0f, kBarY - 60.0f, 0.0f});
  text_ = text.Ref();
  SetFill(0.0f);
}

LoadingObj::~LoadingObj() {
  if (root_) root_->Destroy();
}

void LoadingObj::Init() {
  ui_.tweens().KillTweensOf(*root_);
  currentValue_ = 0;
  SetFill(0.0f);
}

void LoadingObj::ShowHide(float opacity) { ui_.tweens().Fade(root_, opacity, kFadeSeconds); }

void LoadingObj::FillAnim(float fill, double seconds) {
  ui_.tweens()
      .Value(fill_, std::clamp(fill, 0.0f, 1.0f), seconds, [this](float value) { SetFill(value); })
      .SetLink(root_);
}

void LoadingObj::SetFill(float fill) {
  fill_ = fill;
  currentValue_ = static_cast<int>(std::lround(fill * 100.0f));
  if (bar_) {
    bar_->SetScale({fill, 1.0f, 1.0f});
    bar_->SetPosition({kBarPixels * fill / 2.0f, 0.0f, 0.0f});
  }
  if (text_) text_->label()->text = percentText();
}

std::string LoadingObj::percentText() const { return std::to_string(currentValue_) + "%"; }

float LoadingObj::opacity() const { return root_ ? root_->opacity() : 0.0f; }

}  // namespace sweetfall
