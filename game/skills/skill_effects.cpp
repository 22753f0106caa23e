// The pictures and sounds of the specials' effects and the camera shake. They carry no logic:
// every effect node removes itself after 2 s, whatever the logic does meanwhile.

#include <cmath>
#include <string>

#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "game/board/board_effects.h"
#include "game/level/level_manager.h"
#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/match/skill_area.h"
#include "game/scene/game_scene.h"
#include "game/skills/skill_manager.h"
#include "game/ui/my_resources.h"

namespace sweetfall {

namespace {

constexpr double kEffectSeconds = 2.0;
// Effects draw above the pieces and the board's own effects.
constexpr int kEffectOrder = 20;
constexpr const char* kBlastSprite = "fx_blast";
constexpr float kAreaBlastScale = 1.5f;
constexpr float kSquareBlastScale = 2.5f;
// The beam pictures span two cells.
constexpr float kBeamSpanCells = 2.0f;
constexpr float kColumnDegrees = 90.0f;

// How far and how fast the pieces around a blast are pushed away and come back.
constexpr float kNudgeDistance = 0.1f;
constexpr double kNudgeSeconds = 0.08;

// What BuildSkillFx needs to show one effect. The scales multiply the picture's own size, and
// `sound` points at a string literal, so nothing has to own it.
struct FxLook {
  std::string sprite;
  const char* sound;
  float rotation = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
};

FxLook LookOf(GameScene& scene, AllSkillType type, int colour) {
  const MyResources& pictures = scene.resources();
  const Size board = scene.levelManager().GetSize();
  // Turns a length in cells into a scale for the two-cell picture: a board 9 cells wide gives 4.5.
  const float rowSpan = static_cast<float>(board.width) / kBeamSpanCells;
  const float columnSpan = static_cast<float>(board.height) / kBeamSpanCells;
  switch (type) {
    case AllSkillType::H_SKILL:
      return {pictures.GetFx_HV_Di(colour), "line_blast1", 0.0f, rowSpan, 1.0f};
    case AllSkillType::V_SKILL:
      // A column beam is the row picture turned by 90 degrees, so its length is still the X scale,
      // here taken from the board's height.
      return {pictures.GetFx_HV_Di(colour), "line_blast1", kColumnDegrees, columnSpan, 1.0f};
    case AllSkillType::HH_Skill:
      return {pictures.GetFx_HH_Img(colour), "line_blast2", 0.0f, rowSpan, 1.0f};
    case AllSkillType::VV_Skill:
      return {pictures.GetFx_HH_Img(colour), "line_blast2", kColumnDegrees, columnSpan, 1.0f};
    case AllSkillType::TT_Skill:
      return {kBlastSprite, "wrapped_explosion5", 0.0f, kSquareBlastScale, kSquareBlastScale};
    // These kinds share the area blast returned below the switch. They are named instead of
    // covered by a default, so a compiler can warn when a new kind is not handled.
    case AllSkillType::X_SKILL:
    case AllSkillType::L_SKILL:
    case AllSkillType::T_SKILL:
    case AllSkillType::None:
    case AllSkillType::C_SKILL:
      break;
  }
  return {kBlastSprite, "wrapped_explosion3", 0.0f, kAreaBlastScale, kAreaBlastScale};
}

sf::Vec3 Direction(sf::Vec3 from, sf::Vec3 to) {
  const sf::Vec3 d = to - from;
  const float length = std::hypot(d.x, d.y);
  // Two points at the same place give a zero vector instead of a division by zero, so such a piece
  // is not pushed.
  return length > 0.0f ? sf::Vec3{d.x / length, d.y / length, 0.0f} : sf::Vec3{};
}

}  // namespace

// Keeps picture lookups within the candy types: a type of -1 or one above kLastCandyType gets the
// pictures of colour 0.
int SkillManager::EffectColour(int type) { return type >= 0 && type <= kLastCandyType ? type : 0; }

void SkillManager::BuildSkillFx(sf::Vec3 world, Cell cell, AllSkillType type, int colour) {
  const FxLook look = LookOf(scene_, type, EffectColour(colour));
  const sf::NodeRef effect = PlayBoardEffect(scene_.scheduler(), scene_.root(), "SkillFx",
                                             look.sprite, world, kEffectOrder, kEffectSeconds);
  effect->SetRotation(look.rotation);
  effect->SetScale({look.scaleX, look.scaleY, 1.0f});
  PlaySound(look.sound);
  // The nudge is purely visual and skipped when the scene is not seen. The shake below is fired
  // regardless, so the trigger counts are the same either way.
  if (scene_.seen()) NudgeRing(world, cell);
  ShakeCamera();
}

void SkillManager::NudgeRing(sf::Vec3 world, Cell cell) {
  sf::TweenRunner& tweens = scene_.tweens();
  for (const Cell around : RingCells(cell, scene_.levelManager().GetSize())) {
    Obj* piece = scene_.objGeneration().GetObj(around.row, around.column);
    if (piece == nullptr || !piece->img) continue;
    // The push applies to the picture inside the piece, not to the piece's own node, so its world
    // position stays put. A neighbour straight to the right moves to (0.1, 0) and returns to its
    // rest offset of zero, 0.16 s in all.
    const sf::Vec3 push = Direction(world, piece->worldPosition()) * kNudgeDistance;
    tweens.CreateSequence()
        .Append(tweens.Move(piece->img, push, kNudgeSeconds))
        .Append(tweens.Move(piece->img, {}, kNudgeSeconds))
        .SetLink(piece->img);
  }
}

void SkillManager::ShakeCamera() {
  // Fire counts the trigger even while no listener is installed.
  camera_.Fire(CameraTriggers::kShake);
  PlaySound("skill_shake");
}

void SkillManager::ShowPairLine(const Obj& first, const Obj& second) {
  // The three times belong together: shrinking starts at 0.5 s and takes 0.5 s, so the line
  // reaches nothing just as its 1 s of life ends. In LinePairOpening the shrinking begins when the
  // pieces start their approach.
  constexpr double kLineSeconds = 1.0;
  constexpr double kShrinkAt = 0.5;
  constexpr double kShrinkSeconds = 0.5;
  constexpr float kRadiansToDegrees = 57.29578f;
  // The ends are read once, so the line stays where the pieces stood and does not follow them.
  const sf::Vec3 from = first.worldPosition();
  const sf::Vec3 to = second.worldPosition();
  const sf::Vec3 d = to - from;
  const sf::NodeRef line =
      PlayBoardEffect(scene_.scheduler(), scene_.root(), "PairLine",
                      scene_.resources().GetFx_HV_DiLight(EffectColour(first.data.type)),
                      (from + to) * 0.5f, kEffectOrder, kLineSeconds);
  line->SetRotation(std::atan2(d.y, d.x) * kRadiansToDegrees);
  scene_.tweens().Scale(line, 0.0f, kShrinkSeconds).SetDelay(kShrinkAt);
}

}  // namespace sweetfall
