#include "game/match/obj_mq.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "game/match/claimed_piece.h"
#include "game/match/obj.h"
#include "game/match/obj_board.h"
#include "game/match/remove_manager.h"
#include "game/match/skill_removal.h"
#include "game/match/ulti.h"
#include "game/scene/game_scene.h"
#include "game/ui/my_resources.h"

namespace sweetfall {

namespace {

constexpr int kAnyColour = -1;
constexpr double kBeamSeconds = 0.1;
constexpr double kEndDelaySeconds = 1.5;

// Beams draw above the pieces, as thick as a third of a cell.
constexpr int kBeamOrder = 10;
constexpr float kBeamThicknessInCells = 0.3f;

sf::NodeRef MakeBallNode(Obj& ball, sf::Node& parent) {
  GameScene& scene = ball.scene();
  sf::Node& node = parent.CreateChild(scene.resources().obj_MQ());
  const float cell = CellSize(scene);
  node.SetSize({cell, cell});
  return node.Ref();
}

}  // namespace

// The picture is made from the parameter `ball`, because currentAnim is declared before ball_ and
// scene_ and so is initialised before they are bound.
Obj_MQ::Obj_MQ(Obj& ball, sf::Node& parent, std::string animData)
    : currentAnim(MakeBallNode(ball, parent), std::move(animData)),
      ball_(ball),
      scene_(ball.scene()) {}

// The beams hang under the scene root, not under the piece, so they would stay on screen if they
// were not destroyed here.
Obj_MQ::~Obj_MQ() {
  firing_.Stop();
  DestroyBeams();
}

// A firing stopped here does not reach the last lines of End, so the beams and skillIng have to be
// reset by hand; a skillIng left true would make Add refuse hits from then on.
void Obj_MQ::Init(Cell cell) {
  firing_.Stop();
  DestroyBeams();
  number = 0;
  pos = cell;
  skillIng = false;
  currentAnim.Play("st1", true);
}

void Obj_MQ::Restore(int charge, Cell cell) {
  Init(cell);
  number = charge;
  if (number > 0) currentAnim.Play(fmt::format("st{}", number), true);
}

bool Obj_MQ::Add() {
  if (skillIng) return false;
  const int before = number;
  number = before + 1;
  const bool fires = before >= kHitsPerFiring;
  if (fires) {
    number = 1;
    firing_ = scene_.scheduler().Start(TriggerSkill().Named("Obj_MQ::TriggerSkill"));
  }
  currentAnim.Play(fmt::format("up{}", number), false);
  currentAnim.Queue(fmt::format("st{}", number), true);
  return fires;
}

sf::Task Obj_MQ::TriggerSkill() {
  skillIng = true;
  std::vector<Obj*> targets = Ulti::GetObj_C_Skill(scene_, kAnyColour);
  // An area special waiting for its second blast has fired once already: taking it would fire
  // its first blast again and keep it on the board, and specials around the ball would charge
  // it again with every firing, a chain that never ends. It is left for its second blast, as
  // every other effect leaves it.
  std::erase_if(targets, [](const Obj* target) {
    return target->data.waitSkillTwoRemove ||
           target->data.objState() == ObjState::WaitSkillTwoRemove;
  });
  for (Obj* target : targets) target->data.SetObjState(ObjState::WaitRemove);

  // Pieces are pooled: a target taken by another effect during the beams may already be back
  // as a new piece of any type, so only targets still held get a beam, in the colour chosen
  // now. The pause stays the same for every target.
  const int colour = targets.empty() ? kAnyColour : targets.front()->data.type;
  sf::Scheduler& scheduler = scene_.scheduler();
  for (const Obj* target : targets) {
    if (StillClaimed(scene_, *target) && target->data.type == colour) AddBeam(*target, colour);
    co_await scheduler.Seconds(kBeamSeconds);
  }
  PlayBoardSound(scene_, "magic_double");
  co_await End(std::move(targets)).Named("Obj_MQ::End");
}

sf::Task Obj_MQ::End(std::vector<Obj*> objs) {
  sf::Scheduler& scheduler = scene_.scheduler();
  co_await scheduler.Seconds(kEndDelaySeconds);

  // A target may have been taken by another effect meanwhile, and its object may even be back
  // on the board as a new piece: only the ones this firing still holds are removed.
  std::vector<Obj*> claimed;
  for (Obj* target : objs) {
    if (StillClaimed(scene_, *target)) claimed.push_back(target);
  }
  SetDownAffect(claimed);
  SkillRemoval& specials = scene_.skillRemoval();
  for (Obj* target : claimed) {
    if (StillClaimed(scene_, *target)) specials.RemoveObj(*target, nullptr);
  }

  co_await scheduler.NextFrame();
  scene_.removeManager().AddRemobeDes();
  PlayBoardSound(scene_, "magic_self_blast");
  DestroyBeams();
  skillIng = false;
}

void Obj_MQ::SetDownAffect(const std::vector<Obj*>& desObjs) {
  // Without this return, an empty firing would still raise the combo and add 50 points.
  if (desObjs.empty()) return;
  RemoveManager& removal = scene_.removeManager();
  const std::string tag = std::to_string(removal.GetRemoveNumber());
  std::vector<Cell> cells;
  cells.reserve(desObjs.size());
  for (Obj* target : desObjs) {
    target->SetRemoveStr(tag);
    cells.push_back(target->data.cell());
  }
  removal.SetDownAffect(cells, {pos});
}

void Obj_MQ::AddBeam(const Obj& target, int colour) {
  const sf::Vec3 from = ball_.worldPosition();
  const sf::Vec3 to = target.worldPosition();
  const sf::Vec3 along = to - from;
  const float length = std::hypot(along.x, along.y);
  const float degrees = std::atan2(along.y, along.x) * 180.0f / std::numbers::pi_v<float>;

  std::string sprite = scene_.resources().GetFx_HV_Di(colour);
  sf::Node& beam = scene_.root().CreateChild("magic_beam");
  beam.SetPosition((from + to) * 0.5f);
  beam.SetRotation(degrees);
  beam.SetSize({length, CellSize(scene_) * kBeamThicknessInCells});
  beam.SetSortingOrder(kBeamOrder);
  beam.SetSprite(std::move(sprite));
  line_Objs.push_back(beam.Ref());
}

void Obj_MQ::DestroyBeams() {
  for (const sf::NodeRef& beam : line_Objs) {
    if (sf::Node* node = beam.get()) node->Destroy();
  }
  line_Objs.clear();
}

}  // namespace sweetfall
