#pragma once
// How a piece's own effect (the magic ball) removes its targets: by the specials manager's rule,
// so a target that carries a special fires instead of only going. The scene provides it
// (GameScene::skillRemoval()).

namespace sweetfall {

class Obj;

class SkillRemoval {
 public:
  virtual ~SkillRemoval() = default;
  // One target of an effect whose source is `source` (null for the magic ball and boosters).
  virtual void RemoveObj(Obj& target, const Obj* source) = 0;
};

}  // namespace sweetfall
