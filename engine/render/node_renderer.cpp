#include "engine/render/node_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace sf {
namespace {

std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  return static_cast<std::uint8_t>((a * b + 127) / 255);
}

Color Multiply(Color a, Color b) {
  return {Multiply(a.r, b.r), Multiply(a.g, b.g), Multiply(a.b, b.b), Multiply(a.a, b.a)};
}

// What one node puts on screen: a texture and the half size of its rectangle in the node's
// local units, before the node's world transform.
struct Quad {
  const Texture* texture = nullptr;
  Vec2 half;
};

// Whether the transform's axes are no longer at right angles, as under a rotated child of an
// unevenly scaled parent.
bool HasShear(const Transform2D& world) {
  const float dot = world.a * world.c + world.b * world.d;
  const float lengths = std::hypot(world.a, world.b) * std::hypot(world.c, world.d);
  return std::fabs(dot) > 1e-4f * lengths;
}

// Lays the texture on the rectangle of `half` size carried through `world` and the view. Each
// triangle is its own call: SDL's software renderer guesses rectangles from pairs of triangles
// within one call and draws some sheared pairs wrongly.
void DrawSheared(SDL_Renderer* renderer, const Texture& picture, Vec2 half,
                 const Transform2D& world, const View& view, SDL_Color colour) {
  const Vec2 corners[4] = {{-half.x, half.y},    // top left (y is up in the node)
                           {half.x, half.y},     // top right
                           {half.x, -half.y},    // bottom right
                           {-half.x, -half.y}};  // bottom left
  int textureWidth = 0;
  int textureHeight = 0;
  SDL_QueryTexture(picture.texture, nullptr, nullptr, &textureWidth, &textureHeight);
  const float left = static_cast<float>(picture.x) / static_cast<float>(textureWidth);
  const float top = static_cast<float>(picture.y) / static_cast<float>(textureHeight);
  const float right =
      static_cast<float>(picture.x + picture.width) / static_cast<float>(textureWidth);
  const float bottom =
      static_cast<float>(picture.y + picture.height) / static_cast<float>(textureHeight);
  const SDL_FPoint texels[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 screen = view.WorldToScreen(world.Apply(corners[i]));
    vertices[i] = {{screen.x, screen.y}, colour, texels[i]};
  }
  static constexpr int kTriangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
  for (const auto& triangle : kTriangles)
    SDL_RenderGeometry(renderer, picture.texture, vertices, 4, triangle, 3);
}

// The screen box around a node's rectangle of `half` size carried through `world` and the view.
SDL_FRect ScreenBox(Vec2 half, const Transform2D& world, const View& view) {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  const Vec2 corners[4] = {
      {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
  for (int i = 0; i < 4; ++i) {
    const Vec2 screen = view.WorldToScreen(world.Apply(corners[i]));
    left = i == 0 ? screen.x : std::min(left, screen.x);
    right = i == 0 ? screen.x : std::max(right, screen.x);
    top = i == 0 ? screen.y : std::min(top, screen.y);
    bottom = i == 0 ? screen.y : std::max(bottom, screen.y);
  }
  return {left, top, right - left, bottom - top};
}

// Whether a box meets `area` (anything of it shows), or lies within one area's height or width of
// it (it may scroll into view soon), or is farther away.
enum class Placement { kShown, kNear, kFar };

Placement PlacementOf(const SDL_FRect& box, const SDL_Rect& area) {
  const auto meets = [&box](float left, float top, float right, float bottom) {
    return box.x < right && box.x + box.w > left && box.y < bottom && box.y + box.h > top;
  };
  const auto x = static_cast<float>(area.x);
  const auto y = static_cast<float>(area.y);
  const auto w = static_cast<float>(area.w);
  const auto h = static_cast<float>(area.h);
  if (meets(x, y, x + w, y + h)) return Placement::kShown;
  if (meets(x - w, y - h, x + 2 * w, y + 2 * h)) return Placement::kNear;
  return Placement::kFar;
}

// The screen pixels a rectangle of `half` size carried through `world` and the view covers within
// `clip`, taking the part of its screen box inside the clip as the part of it inside.
std::int64_t FilledPixels(Vec2 half, const Transform2D& world, const View& view,
                          const SDL_Rect& clip) {
  const SDL_FRect box = ScreenBox(half, world, view);
  const float boxArea = box.w * box.h;
  if (!(boxArea > 0.0f)) return 0;
  const float width = std::fmin(box.x + box.w, static_cast<float>(clip.x + clip.w)) -
                      std::fmax(box.x, static_cast<float>(clip.x));
  const float height = std::fmin(box.y + box.h, static_cast<float>(clip.y + clip.h)) -
                       std::fmax(box.y, static_cast<float>(clip.y));
  if (width <= 0.0f || height <= 0.0f) return 0;
  const float ppu = view.pixelsPerUnit();
  const float area =
      4.0f * half.x * half.y * std::fabs(world.a * world.d - world.b * world.c) * ppu * ppu;
  return std::llround(area * width * height / boxArea);
}

// The alpha a node shows with (0 when it shows nothing).
std::uint8_t ShownAlpha(float opacity, Color colour) {
  const float alpha = std::round(opacity * static_cast<float>(colour.a));
  return alpha < 1.0f ? 0 : static_cast<std::uint8_t>(std::fmin(alpha, 255.0f));
}

// The screen rectangle of a world clip, within the content area `area` (empty when they do not
// meet).
SDL_Rect ScreenClip(const std::pair<Vec2, Vec2>& clip, const View& view, const SDL_Rect& area) {
  const Vec2 a = view.WorldToScreen(clip.first);
  const Vec2 b = view.WorldToScreen(clip.second);
  const int left = static_cast<int>(std::floor(std::min(a.x, b.x)));
  const int top = static_cast<int>(std::floor(std::min(a.y, b.y)));
  const SDL_Rect wanted{left, top, static_cast<int>(std::ceil(std::max(a.x, b.x))) - left,
                        static_cast<int>(std::ceil(std::max(a.y, b.y))) - top};
  SDL_Rect shown{0, 0, 0, 0};
  if (SDL_RectEmpty(&area)) return wanted;
  SDL_IntersectRect(&wanted, &area, &shown);
  return shown;
}

}  // namespace

NodeRenderer::NodeRenderer(Window& window, SpriteAtlas& atlas, TextRenderer& text)
    : window_(window), atlas_(atlas), text_(text) {}

void NodeRenderer::Draw(const Node& root, const Camera2D& camera, float unitsPerSpritePixel) {
  const View view = window_.ViewOf(camera);
  if (view.pixelsPerUnit() <= 0.0f) return;  // a minimised window shows nothing
  CollectDrawList(root, items_);
  // Clipped items narrow the content area's clip while they draw; runs of items with the same
  // clip share one change, so batches stay long.
  SDL_Renderer* renderer = window_.renderer();
  SDL_Rect area{0, 0, 0, 0};
  SDL_RenderGetClipRect(renderer, &area);
  const Vec2 output = window_.outputSize();
  shownArea_ = SDL_RectEmpty(&area)
                   ? SDL_Rect{0, 0, static_cast<int>(output.x), static_cast<int>(output.y)}
                   : area;
  clip_ = shownArea_;
  const std::pair<Vec2, Vec2>* current = nullptr;
  bool hidden = false;  // the current clip shows nothing
  for (const DrawItem& item : items_) {
    const std::pair<Vec2, Vec2>* clip = item.clip ? &*item.clip : nullptr;
    const bool same = clip == current || (clip && current && *clip == *current);
    if (!same) {
      if (clip) {
        const SDL_Rect shown = ScreenClip(*clip, view, area);
        hidden = SDL_RectEmpty(&shown);
        SDL_RenderSetClipRect(renderer, &shown);
        clip_ = shown;
      } else {
        hidden = false;
        SDL_RenderSetClipRect(renderer, SDL_RectEmpty(&area) ? nullptr : &area);
        clip_ = shownArea_;
      }
      current = clip;
    }
    if (!hidden) DrawOne(item, view, unitsPerSpritePixel);
  }
  if (current) SDL_RenderSetClipRect(renderer, SDL_RectEmpty(&area) ? nullptr : &area);
}

FrameWork NodeRenderer::EndFrame() {
  text_.EndFrame();
  atlas_.EndFrame();
  FrameWork done = work_;
  done.textsRendered = static_cast<int>(text_.renderedCount() - textsBefore_);
  done.picturesMade = static_cast<int>(atlas_.picturesMade() - picturesBefore_);
  work_ = {};
  textsBefore_ = text_.renderedCount();
  picturesBefore_ = atlas_.picturesMade();
  return done;
}

std::string_view NodeRenderer::PictureKeyOf(const Sprite& sprite) {
  if (!sprite.variant.empty()) {
    skinKey_.assign(sprite.key).append("@").append(sprite.variant);
    if (atlas_.Lists(skinKey_)) return skinKey_;
  }
  return sprite.key;
}

void NodeRenderer::DrawOne(const DrawItem& item, const View& view, float unitsPerSpritePixel) {
  if (!item.world.IsInvertible()) return;  // scaled to nothing
  Color colour = item.node->tint().value_or(Color{});
  Quad quad;
  if (const Sprite* sprite = item.node->sprite()) {
    // A sprite without a key (a picture not chosen yet) draws nothing and is no error.
    if (sprite->key.empty() || ShownAlpha(item.opacity, colour) == 0) return;
    const std::string_view key = PictureKeyOf(*sprite);
    const std::optional<PictureSize> size = atlas_.SizeOf(key);
    if (!size) {
      atlas_.Find(key);  // says once why it is not drawn
      return;
    }
    quad.half = {static_cast<float>(size->width) * unitsPerSpritePixel * 0.5f,
                 static_cast<float>(size->height) * unitsPerSpritePixel * 0.5f};
    // Only what shows is drawn; a large picture about to scroll into view is made ready ahead.
    const Placement placement = PlacementOf(ScreenBox(quad.half, item.world, view), shownArea_);
    if (placement == Placement::kNear) atlas_.Prefetch(key);
    if (placement != Placement::kShown) return;
    quad.texture = atlas_.Find(key);
    if (quad.texture == nullptr) return;
  } else if (const TextLabel* label = item.node->label()) {
    // The text is rasterised at the height it shows on screen, so it stays sharp at any scale;
    // beyond the largest size the renderer makes, the texture is stretched.
    const float fontUnits = static_cast<float>(label->fontSize) * unitsPerSpritePixel;
    const float fontPixels = fontUnits * std::fabs(item.world.AxisScale().y) * view.pixelsPerUnit();
    if (!(fontPixels >= 0.5f)) return;
    const int rasterSize = static_cast<int>(std::lround(std::fmin(fontPixels, 1e6f)));
    quad.texture = text_.Render(label->text, rasterSize);
    if (quad.texture == nullptr) return;
    const float unitsPerTexel =
        fontUnits / static_cast<float>(std::min(rasterSize, TextRenderer::kMaxPixelSize));
    quad.half = {static_cast<float>(quad.texture->width) * unitsPerTexel * 0.5f,
                 static_cast<float>(quad.texture->height) * unitsPerTexel * 0.5f};
    colour = Multiply(colour, label->color);
    if (PlacementOf(ScreenBox(quad.half, item.world, view), shownArea_) != Placement::kShown) {
      return;
    }
  } else {
    return;
  }
  const std::uint8_t shownAlpha = ShownAlpha(item.opacity, colour);
  if (shownAlpha == 0) return;
  ++work_.draws;
  work_.filledPixels += FilledPixels(quad.half, item.world, view, clip_);
  // An opaque picture shown at full opacity hides what is below it, so it is drawn without
  // blending: the same pixels, without llvmpipe reading and mixing the ones below.
  if (quad.texture->opaque) {
    SDL_SetTextureBlendMode(quad.texture->texture,
                            shownAlpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }

  if (HasShear(item.world)) {
    DrawSheared(window_.renderer(), *quad.texture, quad.half, item.world, view,
                {colour.r, colour.g, colour.b, shownAlpha});
    return;
  }
  // An upright, turned or mirrored rectangle: SDL's turned copy, which the OpenGL renderer draws
  // faster than triangles.
  const Vec2 axes = item.world.AxisScale();  // y is negative for a mirrored node
  const float width = 2.0f * quad.half.x * axes.x * view.pixelsPerUnit();
  const float height = 2.0f * quad.half.y * std::fabs(axes.y) * view.pixelsPerUnit();
  const Vec2 centre = view.WorldToScreen({item.world.tx, item.world.ty});
  const SDL_FRect target{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
  // World rotation is counter-clockwise with y up; SDL turns clockwise with y down.
  const double angle = -static_cast<double>(item.world.RotationDegrees());
  SDL_Texture* texture = quad.texture->texture;
  SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(texture, shownAlpha);
  const SDL_Rect source{quad.texture->x, quad.texture->y, quad.texture->width,
                        quad.texture->height};
  SDL_RenderCopyExF(window_.renderer(), texture, &source, &target, angle, nullptr,
                    axes.y < 0.0f ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace sf
