#pragma once
// The lines of one colour bomb's firing, one per target. A line's head starts at the bomb and
// moves every frame toward its target by ten times the frame time of the remaining distance;
// when it is within 0.2 world units the target becomes the special the line carries (None keeps
// the target's kind: a plain candy stays plain) with the conversion sound, and shakes, and the
// line fades from full to nothing by 0.05 every 0.1 s. A line whose target leaves the board (or
// is no longer claimed) first is dropped without converting anything.
//
// Lifetime. Owned by the bomb's firing task; destroying it stops every flight and removes every
// line node. The scene must outlive it; the bomb and the targets are pool pieces of the scene.

#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/task_handle.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"
#include "game/match/skill_types.h"

namespace sweetfall {

class GameScene;
class Obj;

class ColourBombEffect {
 public:
  // A head closer to its target than this (world units) has arrived.
  static constexpr float kArriveDistance = 0.2f;

  ColourBombEffect(GameScene& scene, const Obj& bomb);
  ~ColourBombEffect();
  ColourBombEffect(const ColourBombEffect&) = delete;
  ColourBombEffect& operator=(const ColourBombEffect&) = delete;

  // Launches a line from the bomb to `target` carrying `skillType` (sound "magic_blast").
  void Launch(Obj& target, SkillType skillType);

 private:
  struct FX_C_Skill_Line {
    Obj* targetGame = nullptr;
    SkillType skillType = SkillType::None;
    sf::Vec3 head;
    sf::NodeRef node;
    sf::TaskHandle flight;
  };

  sf::Task Fly(FX_C_Skill_Line* line);
  // Stretches the line's node from the bomb to its head.
  void Draw(FX_C_Skill_Line& line) const;
  void Shake(Obj& target) const;

  GameScene& scene_;
  sf::Vec3 origin_;  // the bomb's place when it fired
  std::vector<std::unique_ptr<FX_C_Skill_Line>> lines_;
};

}  // namespace sweetfall
