/*
 * Works out which screen rectangles the sprites, labels and buttons of a shot cover, in content
 * pixels with the camera's centre as the origin. For each layer, DrawnBoxes takes sprites and
 * labels from the draw list, then AddButtonBoxes walks the node tree for buttons. Both use Around
 * to turn a node's local size into a rectangle.
 */
#include "app/showcase/drawn_boxes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/draw_list.h"
#include "game/shell/my_ui_manager.h"

namespace sweetfall::app {
namespace {

// Content pixels per world unit of a layer drawn through `camera`.
float PixelsPerUnit(const sf::Camera2D& camera) {
  // Half the content height spans halfHeight world units: a height of 1000 pixels and a halfHeight
  // of 5 would give 100 pixels per unit.
  return MyUiManager::kContentSize.y * 0.5f / camera.halfHeight;
}

// The screen rectangle around a local rectangle of `half` extents centred on the origin.
ScreenRect Around(const sf::Transform2D& world, sf::Vec2 half, const sf::Camera2D& camera) {
  const float scale = PixelsPerUnit(camera);
  // The rectangle starts inside out, so the first corner sets all four edges. Every corner is
  // tried because a rotation can make any of them the outermost; the result is the upright box
  // around the turned shape.
  ScreenRect rect{1e30f, 1e30f, -1e30f, -1e30f};
  for (const sf::Vec2 corner : std::array<sf::Vec2, 4>{
           {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}}) {
    const sf::Vec2 at = world.Apply(corner);
    const float x = (at.x - camera.centre.x) * scale;
    const float y = (at.y - camera.centre.y) * scale;
    rect = {std::min(rect.left, x), std::min(rect.bottom, y), std::max(rect.right, x),
            std::max(rect.top, y)};
  }
  return rect;
}

void AddButtonBoxes(const sf::Node& node, const ShotLayer& layer, std::vector<DrawnBox>& out) {
  // Returning here drops the whole subtree, so an active child of an inactive node gets no box.
  if (!node.active()) return;
  const sf::Vec2 size = node.size();
  if (layer.buttons != nullptr && layer.buttons->Has(node)) {
    out.push_back({DrawnBox::Kind::Button,
                   &node,
                   PathOf(node, layer.root),
                   Around(node.WorldTransform(), {size.x * 0.5f, size.y * 0.5f}, layer.camera),
                   {}});
  }
  for (const auto& child : node.children()) AddButtonBoxes(*child, layer, out);
}

}  // namespace

bool ScreenRect::Holds(const ScreenRect& inner, float slack) const {
  // An inner edge may stick out by up to slack and still count as held.
  return inner.left >= left - slack && inner.right <= right + slack &&
         inner.bottom >= bottom - slack && inner.top <= top + slack;
}

bool ScreenRect::Overlaps(const ScreenRect& other, float slack) const {
  // The shared part must be larger than slack in both directions. With a slack of 0, rectangles
  // that merely touch do not overlap.
  return std::min(right, other.right) - std::max(left, other.left) > slack &&
         std::min(top, other.top) - std::max(bottom, other.bottom) > slack;
}

ScreenRect ScreenRect::Inset(float fraction) const {
  // The margin is a fraction of the shorter side and the same all round: 100 x 40 with 0.1 loses 4
  // on each side and becomes 92 x 32.
  const float dx = std::min(width(), height()) * fraction;
  const float dy = dx;
  return {left + dx, bottom + dy, right - dx, top - dy};
}

std::string PathOf(const sf::Node& node, const sf::Node* root) {
  std::string path = node.name();
  // The walk stops below root, so root's own name is left out. A null root takes it up to the
  // topmost node.
  for (const sf::Node* up = node.parent(); up != nullptr && up != root; up = up->parent()) {
    path = up->name() + "/" + path;
  }
  return path;
}

std::vector<DrawnBox> DrawnBoxes(const Shot& shot, const ArtManifest& art, sf::TextMeasure& text) {
  std::vector<DrawnBox> boxes;
  std::vector<sf::DrawItem> items;
  for (const ShotLayer& layer : shot.layers) {
    sf::CollectDrawList(*layer.root, items);
    for (const sf::DrawItem& item : items) {
      // Skips items fainter than one step of an 8-bit alpha, and those whose transform flattens
      // them, such as a scale of 0.
      if (item.opacity * 255.0f < 1.0f || !item.world.IsInvertible()) continue;
      DrawnBox box;
      box.node = item.node;
      box.path = PathOf(*item.node, layer.root);
      sf::Vec2 pixels;
      // The sprite is tested first, so a node with both a sprite and a label is measured by its
      // sprite.
      if (const sf::Sprite* sprite = item.node->sprite()) {
        box.what = art.Resolve(*sprite);
        // This check also protects the dereference below: a name that is not empty is always one
        // SizeOf knows.
        if (box.what.empty()) continue;
        pixels = *art.SizeOf(box.what);
      } else if (const sf::TextLabel* label = item.node->label()) {
        if (label->text.empty() || label->color.a == 0) continue;
        box.kind = DrawnBox::Kind::Label;
        box.what = label->text;
        pixels = text.Size(label->text, label->fontSize);
      } else {
        continue;
      }
      // The factor 0.5 turns full sizes into the half extents Around expects: 80 pixels at 0.01
      // units each reach 0.4 units to either side.
      const float half = 0.5f * layer.unitsPerSpritePixel;
      box.rect = Around(item.world, {pixels.x * half, pixels.y * half}, layer.camera);
      boxes.push_back(std::move(box));
    }
    AddButtonBoxes(*layer.root, layer, boxes);
  }
  return boxes;
}

}  // namespace sweetfall::app
