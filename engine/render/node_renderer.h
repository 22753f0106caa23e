#pragma once
// Draws a tree of scene nodes into the window through a camera. Every drawable node of the tree
// is drawn in the order CollectDrawList gives (sortingOrder, then tree order):
//   - a sprite at its picture's size, where `unitsPerSpritePixel` world units make one picture
//     pixel, centred on the node and carried by its whole world transform (scale, rotation about
//     its centre, mirroring, and the shear a rotated parent with an uneven scale gives);
//   - a text label the same way, its fontSize counted in picture pixels, in its colour;
//   - opacity (the node's times its ancestors') as alpha, the tint as a colour multiplier.
// Nothing is drawn of a node wholly outside the content area (its rectangle's screen box does not
// meet it); a sprite within a screen of it asks the atlas to make its picture ready
// (SpriteAtlas::Prefetch), so a large picture scrolling into view is not decoded in the frame it
// first shows. Nodes whose sprite the atlas lacks draw nothing (the atlas logs them once); a sprite
// without a key draws nothing silently. A sprite with a variant (an animation's skin) draws the
// picture
// "<key>@<variant>" when the art lists one, and its key's picture otherwise.
//
// Each layer of a frame is one Draw call with its own root and camera: the board under the
// board's camera, interface panels under Camera2D::Pixels, and so on; later calls draw on top.
//
// Lifetime: the window, atlas and text renderer must outlive the NodeRenderer. The tree is only
// read, during Draw. Main thread only.

#include <SDL_rect.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/frame_times.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/text_renderer.h"
#include "engine/render/view.h"
#include "engine/render/window.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/node.h"

namespace sf {

class NodeRenderer {
 public:
  NodeRenderer(Window& window, SpriteAtlas& atlas, TextRenderer& text);

  void Draw(const Node& root, const Camera2D& camera, float unitsPerSpritePixel);
  // Ends the frame for the caches (the text renderer's and the atlas's); call once per frame
  // after drawing. Returns what the frame's drawing did (its draws, fill, texts rasterised and
  // pictures made; the steps and present are not the renderer's to know).
  FrameWork EndFrame();

 private:
  void DrawOne(const DrawItem& item, const View& view, float unitsPerSpritePixel);
  // The atlas key a sprite shows: its skin's picture where the art has one, else its own.
  std::string_view PictureKeyOf(const Sprite& sprite);

  Window& window_;
  SpriteAtlas& atlas_;
  TextRenderer& text_;
  std::vector<DrawItem> items_;  // kept across frames to save reallocating
  std::string skinKey_;          // the "<key>@<variant>" being looked up
  SDL_Rect shownArea_{};         // the screen area the Draw under way draws into
  SDL_Rect clip_{};              // the part of it the item being drawn is clipped to
  FrameWork work_;               // of the frame being drawn
  std::int64_t textsBefore_ = 0;     // the text renderer's count when the frame began
  std::int64_t picturesBefore_ = 0;  // the atlas's
};

}  // namespace sf
