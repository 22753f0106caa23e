/*
 * Carries one pooled piece through its lives: its record, its nodes and its movement. Init clears
 * what the last life left and sets up picture, special and table flags; key changes and
 * ChangeToSkill then alter the piece in place. Moves set a state, hand the node to animManager and
 * finish in a callback that frees the piece or removes it and asks for gravity. The line scans
 * only read the grid, so they can test a cell the piece does not stand in.
 */
#include "game/match/obj.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/tween/tween_runner.h"
#include "game/board/board_effects.h"
#include "game/data/board_keys.h"
#include "game/level/level_manager.h"
#include "game/match/drop_manager.h"
#include "game/match/obj_board.h"
#include "game/match/obj_generation.h"
#include "game/match/obj_mq.h"
#include "game/match/obj_strawberry.h"
#include "game/match/remove_manager.h"
#include "game/scene/game_scene.h"
#include "game/ui/my_resources.h"

namespace sweetfall {

namespace {

bool IsPersistentAnimKey(std::string_view key) {
  // Pieces with these keys keep an animation node as their picture until the next key change or
  // Init; the animations of other keys play once and go.
  return std::ranges::find(kCakeKeys, key) != kCakeKeys.end();
}

// The picture of a special of `skill` in the colour `type`; empty for a piece without a
// colour (a board object), which keeps its own picture.
std::string SkillImg(const MyResources& resources, SkillType skill, int type) {
  // The colour bomb's picture needs no colour, so it is chosen before the range test: a type of -1
  // still gets a picture with C_SKILL but empty text with H_SKILL.
  if (skill == SkillType::C_SKILL) return resources.GetSkillImg_C();
  if (type < 0 || type > kLastCandyType) return {};
  switch (skill) {
    case SkillType::X_SKILL:
      return resources.GetSkillImg_X(type);
    case SkillType::H_SKILL:
      return resources.GetSkillImg_H(type);
    case SkillType::V_SKILL:
      return resources.GetSkillImg_V(type);
    case SkillType::L_SKILL:
      return resources.GetSkillImg_L(type);
    case SkillType::T_SKILL:
      return resources.GetSkillImg_T(type);
    case SkillType::C_SKILL:
    case SkillType::None:
      break;
  }
  return {};
}

constexpr double kOneShotSeconds = 1.0;
constexpr double kColourBombEffectSeconds = 2.0;
constexpr double kPropsMoveSeconds = 0.6;
constexpr float kPropsHeldScale = 1.2f;

}  // namespace

// Creates the child nodes once; every later Init reuses them. They are held as Refs and tested
// before use, because a node can be destroyed while the piece object remains.
Obj::Obj(GameScene& scene, sf::Node& gameObject)
    : animManager(scene.tweens()), scene_(scene), gameObject_(gameObject.Ref()) {
  img = gameObject.CreateChild("img").Ref();
  sf::Node& light = gameObject.CreateChild("lightObj");
  light.SetActive(false);
  lightObj = light.Ref();
  otherObj = gameObject.CreateChild("otherObj").Ref();
}

// Defined here because the owned Obj_Strawberry and Obj_MQ must be complete types where they are
// deleted.
Obj::~Obj() = default;

bool Obj::activeSelf() const { return exists() && gameObject_->active(); }

void Obj::SetActive(bool active) {
  if (exists()) gameObject_->SetActive(active);
}

void Obj::DestroyObject() {
  animManager.Stop();
  if (sf::Node* node = gameObject_.get()) node->Destroy();
}

sf::Vec3 Obj::worldPosition() const { return exists() ? gameObject_->worldPosition() : sf::Vec3{}; }

// --- Life of a piece ---

void Obj::InitData() {
  // A movement left from the former life has to stop before the record is cleared, or it would go
  // on driving the node of the new piece.
  animManager.Stop();
  animManager.Bind(gameObject_);
  data = Data{};
}

void Obj::Init(int row, int col, std::string_view key, CreateSkillType iCreateSkillType) {
  InitData();
  SetOrderLayer(OrderLayer::Default, -10);

  const std::int32_t type = ObjType(scene_, key);
  if (exists()) {
    const float cell = CellSize(scene_);
    gameObject_->SetPosition(CellPosition(scene_, row, col));
    gameObject_->SetSize({cell, cell});
  }
  if (lightObj) lightObj->SetActive(false);
  if (img) img->SetScale({1.0f, 1.0f, 1.0f});
  if (otherObj) otherObj->DestroyChildren();
  strawberryObj.reset();
  obj_MQ.reset();

  SetKey(key, type);
  data.SetObjState(ObjState::None);
  // InitData cleared the whole record; the piece stands in the cell it was placed in.
  data.pos = {static_cast<float>(row), static_cast<float>(col)};
  dropPath.clear();
  if (sf::Node* anim = currentAnim.get()) anim->Destroy();
  currentAnim = {};

  if (key == kStrawberryBoxKey) {
    // Only the cell whose level key marks the top-left corner builds the box display. Every cell
    // of the box, corner or not, shows no sprite of its own.
    if (scene_.levelManager().GetObjKey_1(row, col) == kBoxTopLeftCorner && otherObj) {
      strawberryObj =
          std::make_unique<Obj_Strawberry>(scene_, *otherObj, scene_.resources().GetObjImg(type));
    }
    ShowSprite({});
  } else if (key == kMagicBallKey) {
    if (otherObj) {
      obj_MQ = std::make_unique<Obj_MQ>(*this, *otherObj, scene_.resources().GetObjImg(type));
      obj_MQ->Init({row, col});
    }
    ShowSprite({});
  } else {
    ShowSprite(scene_.resources().GetObjImg(type));
  }

  // Has to follow SetKey, since the special's picture depends on data.type, and ShowSprite, which
  // would otherwise put the plain picture over it.
  const SkillType born = SkillTypeForCreate(iCreateSkillType);
  if (born != SkillType::None) ChangeToSkill(born, false);
  // A colour bomb is a special by its type, even when no special was asked for. The field is set
  // directly, so no change effect plays.
  if (data.type == kColourBombType) data.skillType = SkillType::C_SKILL;

  data.drop = ObjFlag(scene_, key, DataGameObjType::b_Drop);
  data.b_ByGroundRemove = ObjFlag(scene_, key, DataGameObjType::b_ByGroundRemove);
  data.b_Change = data.tableB_Change;
  data.can_Des = ObjFlag(scene_, key, DataGameObjType::can_Des);
}

// Changes what the piece is without touching its picture or playing an animation, unlike
// RefreshKeyImg.
void Obj::RefreshType(std::string_view key) { SetKey(key, ObjType(scene_, key)); }

void Obj::SetKey(std::string_view key, std::int32_t type) {
  data.key = std::string(key);
  data.type = type;
  // Of the table flags only this one follows a key change made here; drop, b_ByGroundRemove,
  // b_Change and can_Des keep the values they had.
  data.tableB_Change = ObjFlag(scene_, key, DataGameObjType::b_Change);
}

void Obj::RefreshKeyImg(std::string_view key) {
  bool madePersistent = false;
  // The animation belongs to the stage being left, so it is looked up with the old key and type,
  // before SetKey below replaces them.
  if (!ObjColumn(scene_, data.key, DataGameObjType::s_Anim).empty() && exists()) {
    if (IsPersistentAnimKey(data.key)) {
      if (sf::Node* old = currentAnim.get()) old->Destroy();
      sf::Node& anim = gameObject_->CreateChild("currentAnim");
      anim.SetSprite(scene_.resources().GetObj_Anim(data.type));
      // The cake's stages share one bite animation; the stage it has come to is its skin, so
      // the picture shows the slices left.
      anim.sprite()->variant = std::string(key);
      currentAnim = anim.Ref();
      madePersistent = true;
    } else if (otherObj) {
      PlayOneShot(*otherObj, scene_.resources().GetObj_Anim(data.type), kOneShotSeconds);
    }
  }

  SetKey(key, ObjType(scene_, key));
  if (data.skillType != SkillType::None) {
    scene_.log().Debug("data.skillType != SkillType.None________________");
  }

  // The magic ball and the persistent animation have their own display, and a sprite under it
  // would show twice.
  if (key == kMagicBallKey || madePersistent) {
    ShowSprite({});
  } else {
    ShowSprite(scene_.resources().GetObjImg(data.type));
  }
}

void Obj::ChangeToSkill(SkillType newSkill, bool sound) {
  data.SetObjState(ObjState::None);  // the guard keeps a claimed piece claimed
  // None keeps the special the piece already has, and its picture is then simply shown again.
  if (newSkill != SkillType::None) data.skillType = newSkill;

  if (data.skillType != SkillType::None) {
    std::string picture = SkillImg(scene_.resources(), data.skillType, data.type);
    if (!picture.empty()) ShowSprite(std::move(picture));
    if (data.skillType == SkillType::C_SKILL && otherObj) {
      PlayOneShot(*otherObj, scene_.resources().C_ChangeAnimObj(), kColourBombEffectSeconds);
    }
  }
  if (sound) PlayBoardSound(scene_, "magic_compose");
}

// --- Moves ---

void Obj::MoveTo(Cell NewPos) {
  // Only the node travels: the grid and data.pos are not changed here, so the caller has to keep
  // them in step with NewPos.
  data.SetObjState(ObjState::MoveIng);
  data.portalEnds.clear();
  animManager.MoveTo(CellPosition(scene_, NewPos.row, NewPos.column), [this] { MoveEnd(); });
}

void Obj::MoveEnd() {
  data.SetObjState(ObjState::None);
  SetOrderLayer(OrderLayer::Default, -10);
}

void Obj::PropsMoveTo(Cell NewPos) {
  data.SetObjState(ObjState::MoveIng);
  const sf::Vec3 from = exists() ? gameObject_->position() : sf::Vec3{};
  const sf::Vec3 to = CellPosition(scene_, NewPos.row, NewPos.column);
  // The curve bends through a point half a cell beside the middle of the straight line.
  const sf::Vec3 middle = (from + to) * 0.5f;
  const sf::Vec3 along = to - from;
  const float length = std::hypot(along.x, along.y);
  const float bend = CellSize(scene_) * 0.5f;
  // The direction turned by a quarter and scaled to half a cell: with a cell size of 1, a move
  // along (3, 4) has length 5 and gives (-0.4, 0.3). The opposite move gets the opposite side, so
  // two pieces trading places curve apart. A move of zero length gets no bend, which avoids
  // dividing by zero.
  const sf::Vec3 side = length > 0.0f
                            ? sf::Vec3{-along.y / length * bend, along.x / length * bend, 0.0f}
                            : sf::Vec3{};
  animManager.MovePath({middle + side, to}, kPropsMoveSeconds, sf::PathType::CatmullRom,
                       sf::Ease::Linear, [this] { PropsMoveEnd(); });
}

void Obj::PropsMoveEnd() {
  data.SetObjState(ObjState::None);
  SetOrderLayer(OrderLayer::Default, -10);
}

void Obj::PropsChangeSize() {
  if (img) img->SetScale({kPropsHeldScale, kPropsHeldScale, 1.0f});
}

void Obj::ClearSize() {
  if (img) img->SetScale({1.0f, 1.0f, 1.0f});
}

void Obj::SetBackAnimation(const Obj& partner) {
  // Both cells come from the records, so data.pos of this piece and of the partner must be right
  // when this is called. The order layer is left as it is at the end.
  data.SetObjState(ObjState::MoveIng);
  animManager.SwapBack(CellPosition(scene_, data.row(), data.col()),
                       CellPosition(scene_, partner.data.row(), partner.data.col()),
                       [this] { SwithOutEnd(); });
}

void Obj::SwithOutEnd() { data.SetObjState(ObjState::None); }

void Obj::ChangeSkillMove(int x, int y) {
  // Here x is the row and y the column, in the order CellPosition takes them.
  data.changeSkillMove = true;
  PlayBoardSound(scene_, "candy_compose");
  animManager.FlyInto(CellPosition(scene_, x, y), [this] { ChangeSkillMoveEnd(); });
}

void Obj::ChangeSkillMoveEnd() {
  data.SetObjState(ObjState::ReMoveIng);
  scene_.removeManager().Remove(this, true);
  // Comes after the removal because the first gravity search may run inside this call, and it
  // should see the board without this piece.
  scene_.dropManager().StartDetectDrop(false);
}

void Obj::SetOrderLayer(OrderLayer which, std::int32_t order) {
  (which == OrderLayer::Default ? data.defOrderLayer : data.guideOrderLayer) = order;
  ApplyOrderLayer();
}

void Obj::ApplyOrderLayer() {
  // The higher of the two orders wins: with default -10 and guide 5 the piece is drawn at 5, and
  // it falls back to -10 only once the guide order is lowered to that or less.
  const int order = std::max(data.defOrderLayer, data.guideOrderLayer);
  if (img) img->SetSortingOrder(order);
  if (strawberryObj) strawberryObj->SetSortingOrder(order);
}

// --- Line scans ---

Obj* Obj::ScanPiece(int row, int col, int type, bool typeY) const {
  // A null result ends the line being scanned. With typeY the piece must also be idle, so one that
  // is moving or already claimed breaks the line; without it the state is ignored.
  Obj* piece = scene_.objGeneration().GetObj(row, col);
  if (piece == nullptr || piece->data.type != type) return nullptr;
  if (!HasFloor(scene_, row, col)) return nullptr;
  if (typeY && piece->data.objState() != ObjState::None) return nullptr;
  if (TopCutsLines(scene_, row, col)) return nullptr;
  return piece;
}

void Obj::Scan(std::vector<Obj*>& line, Cell position, int type, bool typeY, Cell step) const {
  // A cover on the starting cell rules out every line through it. The piece standing there is not
  // looked at, so the cell may be one this piece would be swapped into.
  if (TopCutsLines(scene_, position.row, position.column)) return;
  const ObjGeneration& generation = scene_.objGeneration();
  for (Cell cell{position.row + step.row, position.column + step.column};
       generation.OnBoard(cell.row, cell.column);
       cell = {cell.row + step.row, cell.column + step.column}) {
    // A horizontal scan never enters this piece's own column, a vertical one its own row: a
    // virtual swap must not count the cell this piece is leaving.
    if (step.row == 0 ? cell.column == data.col() : cell.row == data.row()) break;
    // For a piece in column 2 tested at row 3, column 4, the scan to the left looks at column 3
    // and stops before column 2. Tested at its own cell, the piece never meets that stop, as the
    // scan moves away from it.
    Obj* piece = ScanPiece(cell.row, cell.column, type, typeY);
    if (piece == nullptr) break;
    line.push_back(piece);
  }
}

std::vector<Obj*> Obj::Half(Cell position, int type, bool typeY, Cell step) const {
  std::vector<Obj*> line;
  Scan(line, position, type, typeY, step);
  return line;
}

std::vector<Obj*> Obj::GetLeft(Cell position, int type, bool typeY) const {
  return Half(position, type, typeY, {0, -1});
}

std::vector<Obj*> Obj::GetRight(Cell position, int type, bool typeY) const {
  return Half(position, type, typeY, {0, 1});
}

std::vector<Obj*> Obj::GetTop(Cell position, int type, bool typeY) const {
  return Half(position, type, typeY, {1, 0});
}

std::vector<Obj*> Obj::GetBot(Cell position, int type, bool typeY) const {
  return Half(position, type, typeY, {-1, 0});
}

std::vector<Obj*> Obj::Line(Cell position, int type, Obj* bonus, bool typeY, Cell step) const {
  std::vector<Obj*> line;
  // The first half is found nearest cell first and then reversed, so the line runs in the
  // direction of step. For a row tested at column 4 the scan yields columns 3, 2, reversed to 2,
  // 3; the bonus follows, then 5, 6.
  Scan(line, position, type, typeY, {-step.row, -step.column});
  const std::size_t farHalf = line.size();
  std::reverse(line.begin(), line.end());
  if (bonus != nullptr) line.push_back(bonus);
  const std::size_t beforeNearHalf = line.size();
  Scan(line, position, type, typeY, step);
  // A bonus piece without neighbours is no line. Any longer result is returned as it is, even if
  // it is too short for a match, so the caller has to check the length.
  if (farHalf == 0 && line.size() == beforeNearHalf) line.clear();
  return line;
}

std::vector<Obj*> Obj::GetRow(Cell position, int type, Obj* bonus, bool typeY) const {
  return Line(position, type, bonus, typeY, {0, 1});
}

std::vector<Obj*> Obj::GetCol(Cell position, int type, Obj* bonus, bool typeY) const {
  // Stepping toward row 0 makes the column run from the top of the board down.
  return Line(position, type, bonus, typeY, {-1, 0});
}

// --- Presentation ---

void Obj::ShowSprite(std::string key) {
  sf::Node* sprite = img.get();
  if (sprite == nullptr) return;
  if (key.empty()) {
    sprite->ClearVisual();
  } else {
    sprite->SetSprite(std::move(key));
  }
  // Puts the picture back on the centre of the piece, whether or not it has a sprite.
  sprite->SetPosition({});
}

void Obj::PlayOneShot(sf::Node& parent, std::string animation, double seconds) {
  // The text names the node before it is moved into the sprite, so these two lines cannot trade
  // places.
  sf::Node& shot = parent.CreateChild(animation);
  shot.SetSprite(std::move(animation));
  // Init may clear the children of otherObj before the time is up, so the timer is given a Ref and
  // not a plain pointer.
  DestroyLater(scene_.scheduler(), shot.Ref(), seconds);
}

}  // namespace sweetfall
