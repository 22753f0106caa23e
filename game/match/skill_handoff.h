#pragma once
// Where an accepted swap of two specials (or of a colour bomb with anything) goes: the specials
// manager's combination entry points. The swap only hands the pair over; the effects belong to
// the implementation. The scene installs one (ObjGeneration::SetSkillHandoff), which must
// outlive every swap that uses it.

#include "game/match/skill_types.h"

namespace sweetfall {

class Obj;

// One queued colour-bomb firing.
struct SkillQueueData {
  Obj* obj = nullptr;                     // the bomb
  int type = -1;                          // the colour to clear, -1 = let the colour finder choose
  SkillType skillType = SkillType::None;  // the special to hand out (None for a plain partner)
  Obj* targetObj = nullptr;               // the partner, or none
};

class SkillHandoff {
 public:
  virtual ~SkillHandoff() = default;
  // Queues one colour-bomb firing.
  virtual void AddC_SkillQueue(const SkillQueueData& data) = 0;
  // Two colour bombs; `first` is the piece the player dragged.
  virtual void AddBigC_Skill(Obj& first, Obj& second) = 0;
  // The pair combos of classes 4, 5 and 6; `first` is the piece the player dragged.
  virtual void TriggerSkill_4(Obj& first, Obj& second) = 0;
  virtual void TriggerSkill_5(Obj& first, Obj& second) = 0;
  virtual void TriggerSkill_6(Obj& first, Obj& second) = 0;
  // Marks a special's effect as playing (the scene's skillPlayIng).
  virtual void TriggerStateStart() = 0;
  // Fires one special that a match took in: its area, claimed and removed by its own task.
  virtual void Skill_Trigger(Obj& piece) = 0;
  // True while match detection is suspended (a colour bomb + colour bomb combo runs).
  virtual bool SuspendsMatches() const { return false; }
};

}  // namespace sweetfall
