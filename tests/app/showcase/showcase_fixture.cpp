#include "tests/app/showcase/showcase_fixture.h"

#include <string_view>
#include <unordered_map>

#include "app/common/data_root.h"
#include "app/showcase/showcase.h"
#include "engine/render/text_measure.h"
#include "engine/scene/draw_list.h"

namespace sweetfall::app::testing {
namespace {

// Whether `node` is `ancestor` or lies below it.
bool IsWithin(const sf::Node* node, const sf::Node* ancestor) {
  for (; node != nullptr; node = node->parent()) {
    if (node == ancestor) return true;
  }
  return false;
}

// The picture a label is written on (see SeenBox::holder), or null: the nearest picture above
// it, or else a picture child backing it, that holds the label's middle. A caption under an
// icon lies beside that icon, so it is written on what holds the icon.
const DrawnBox* HolderOf(const DrawnBox& label,
                         const std::unordered_map<const sf::Node*, const DrawnBox*>& pictures) {
  const float x = 0.5f * (label.rect.left + label.rect.right);
  const float y = 0.5f * (label.rect.bottom + label.rect.top);
  const ScreenRect middle{x, y, x, y};
  const auto holds = [&](const sf::Node* node) -> const DrawnBox* {
    const auto found = pictures.find(node);
    return found != pictures.end() && found->second->rect.Holds(middle) ? found->second : nullptr;
  };
  for (const sf::Node* up = label.node->parent(); up != nullptr; up = up->parent()) {
    if (const DrawnBox* holder = holds(up)) return holder;
  }
  for (const auto& child : label.node->children()) {
    if (const DrawnBox* holder = holds(child.get())) return holder;
  }
  return nullptr;
}

// Rounding of measured text and of placed pictures.
constexpr float kSlack = 1.0f;

// The panel pictures (tools/art: DrawPanelBody) leave a shadow margin of 12 pixels beside a
// frame 22 pixels wide; inside the frame is the panel's face. A button's picture has a clear
// edge of its own of about 6 pixels, so its touch rectangle may reach that far onto the frame.
constexpr std::string_view kPanelPicture = "panel_";
constexpr float kPanelSide = 12.0f + 22.0f - 6.0f;

// The face of the panel body a button sits on: its nearest ancestor that is a panel picture.
const DrawnBox* PanelOf(const DrawnBox& button,
                        const std::unordered_map<const sf::Node*, const DrawnBox*>& pictures) {
  for (const sf::Node* up = button.node->parent(); up != nullptr; up = up->parent()) {
    const auto found = pictures.find(up);
    if (found != pictures.end() && found->second->what.starts_with(kPanelPicture)) {
      return found->second;
    }
  }
  return nullptr;
}

// Where `box` lies in the drawing order: a label's own place; a touch rectangle (listed after
// what is drawn) at the first picture or label drawn inside its node, or inside its nearest
// ancestor that draws something (a bare touch area on a figure goes with the figure).
std::size_t DrawnAt(const std::vector<DrawnBox>& boxes, std::size_t index) {
  if (boxes[index].kind != DrawnBox::Kind::Button) return index;
  for (const sf::Node* node = boxes[index].node; node != nullptr; node = node->parent()) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].kind != DrawnBox::Kind::Button && IsWithin(boxes[i].node, node)) return i;
    }
  }
  return index;
}

// Whether a picture drawn later than `box`, and not part of it, holds it whole: a page opened
// over a panel hides the panel's labels and takes the touches of its buttons (the topmost hit).
bool Hidden(const std::vector<DrawnBox>& boxes, std::size_t index) {
  const DrawnBox& box = boxes[index];
  for (std::size_t i = DrawnAt(boxes, index) + 1; i < boxes.size(); ++i) {
    const DrawnBox& other = boxes[i];
    if (other.kind == DrawnBox::Kind::Picture && !IsWithin(box.node, other.node) &&
        !IsWithin(other.node, box.node) && other.rect.Holds(box.rect, kSlack)) {
      return true;
    }
  }
  return false;
}

SeenShot See(const Shot& shot, sf::TextMeasure& text) {
  SeenShot seen{shot.name, shot.error, {}};
  const std::vector<DrawnBox> boxes = DrawnBoxes(shot, Art(), text);
  std::unordered_map<const sf::Node*, const DrawnBox*> pictures;
  for (const DrawnBox& box : boxes) {
    if (box.kind == DrawnBox::Kind::Picture) pictures[box.node] = &box;
  }
  for (const DrawnBox& box : boxes) {
    if (box.kind != DrawnBox::Kind::Picture && Hidden(boxes, &box - boxes.data())) continue;
    SeenBox kept{box.kind, box.path, box.rect, box.what, std::nullopt, {}, {}, std::nullopt, {}};
    if (box.kind == DrawnBox::Kind::Button) {
      if (const DrawnBox* panel = PanelOf(box, pictures)) {
        const ScreenRect& body = panel->rect;
        kept.panelFace =
            ScreenRect{body.left + kPanelSide, body.bottom, body.right - kPanelSide, body.top};
        kept.panelPath = panel->path;
      }
    }
    const DrawnBox* holder = box.kind == DrawnBox::Kind::Label ? HolderOf(box, pictures) : nullptr;
    if (holder != nullptr) {
      kept.holder = holder->rect;
      kept.holderPath = holder->path;
      // Only what is drawn after the label covers it; what is drawn before is its backing.
      for (auto other = boxes.begin() + (&box - boxes.data()) + 1; other != boxes.end(); ++other) {
        if (other->kind == DrawnBox::Kind::Picture && other->node != holder->node &&
            IsWithin(other->node, holder->node) && !IsWithin(box.node, other->node) &&
            other->rect.Overlaps(box.rect, kSlack)) {
          kept.coveredBy.push_back(other->path + " (" + other->what + ")");
        }
      }
    }
    seen.boxes.push_back(std::move(kept));
  }
  return seen;
}

void NoteKeys(const Shot& shot, std::map<std::string, std::string>& keys) {
  std::vector<sf::DrawItem> items;
  for (const ShotLayer& layer : shot.layers) {
    sf::CollectDrawList(*layer.root, items);
    for (const sf::DrawItem& item : items) {
      const sf::Sprite* sprite = item.node->sprite();
      if (sprite == nullptr || sprite->key.empty()) continue;
      const std::string key =
          sprite->variant.empty() ? sprite->key : sprite->key + "@" + sprite->variant;
      if (!keys.contains(key)) keys[key] = Art().Resolve(*sprite);
    }
  }
}

}  // namespace

const ArtManifest& Art() {
  static const ArtManifest art(ResolveDataRoot(std::nullopt) / "art");
  return art;
}

const ShowcaseRecord& Record() {
  static const ShowcaseRecord record = [] {
    ShowcaseRecord made;
    sf::TextMeasure text;
    const Showcase showcase({ResolveDataRoot(std::nullopt), Art().pixelsPerCell()});
    showcase.Run(
        [&](const Shot& shot) {
          made.shots.push_back(See(shot, text));
          NoteKeys(shot, made.keysDrawn);
        },
        [&](const Shot& shot) { NoteKeys(shot, made.keysDrawn); });
    return made;
  }();
  return record;
}

}  // namespace sweetfall::app::testing
