#pragma once
// A piece: everything that occupies a cell of the board's middle layer (the six candy colours,
// specials, and board objects such as boxes and multi-stage pieces).
//
// Ownership and lifetime. A piece is a pooled object of its scene's PoolManager, which owns it
// for the whole scene; it is never freed while the scene runs, so a pointer to a piece stays
// valid until the scene ends. The piece drives one scene node (its gameObject) that the node
// tree owns. Between uses the piece sits in the pool with its node inactive; Init makes it a
// fresh piece with a new Data. A piece whose object is destroyed (a few goal collections and
// strays do that) keeps its memory but reports exists() false from then on.
//
// The grid ObjGeneration::objArray holds non-owning pointers to the pieces on the board; a
// piece's data.pos and its grid entry always change together.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/vec.h"
#include "game/level/cell.h"
#include "game/level/create_skill_type.h"
#include "game/match/obj_anim_manager.h"
#include "game/match/skill_types.h"

namespace sweetfall {

class GameScene;
class Obj_MQ;
class Obj_Strawberry;

class Obj {
 public:
  // The piece's state, made anew at every Init.
  struct Data {
    std::int32_t type = 0;  // 0..5 candy colours, 6 colour bomb, 7 and above board objects
    std::string key;        // the piece's row in DataGameObj

    // Writes go through the guard: None is ignored while the piece is claimed (WaitRemove or
    // WaitSkillTwoRemove), so only the claiming effect moves such a piece on.
    ObjState objState() const { return objState_; }
    void SetObjState(ObjState state) {
      const bool claimed =
          objState_ == ObjState::WaitRemove || objState_ == ObjState::WaitSkillTwoRemove;
      if (state != ObjState::None || !claimed) objState_ = state;
    }

    sf::Vec2 pos;  // x = row, y = column of the piece's cell; truncated for indexing
    int row() const { return static_cast<int>(pos.x); }
    int col() const { return static_cast<int>(pos.y); }
    Cell cell() const { return {row(), col()}; }

    SkillType skillType = SkillType::None;
    bool isAddQueueC = false;          // queued for a colour-bomb firing
    sf::Vec2 portalPos{-1.0f, -1.0f};  // portal exit it is passing to; negative x = none
    std::string removeStr;             // tag of the removal event that last hit it
    bool buildNotDrop = true;          // exists but not yet placed: never matched or animated
    std::int32_t defOrderLayer = -10;  // drawing order: the larger of the two is used
    std::int32_t guideOrderLayer = -10;
    bool drop = true;                 // falls under gravity
    bool b_ByGroundRemove = false;    // hit when a neighbouring piece is removed
    bool b_Change = false;            // can be swapped and matched
    // The piece table's b_Change for `key`, kept with the key: the board asks it of every piece
    // it scans for swaps and matches.
    bool tableB_Change = false;
    bool can_Des = true;              // leaves the board when destroyed
    bool waitSkillTwoRemove = false;  // an area special that fired its first blast
    bool portalDropIng = false;       // between a portal entrance and its exit
    bool changeSkillMove = false;     // flying into a newly made special
    bool enterGame = true;            // false while a refill piece falls in from above
    std::vector<Cell> portalEnds;     // portal exits already come out of since the last swap

    friend bool operator==(const Data&, const Data&) = default;

   private:
    ObjState objState_ = ObjState::None;
  };

  // Which drawing order SetOrderLayer sets.
  enum class OrderLayer { Default, Guide };

  // Builds the piece's node structure (sprite, highlight, attachment container) on
  // `gameObject`, which the node tree owns. `scene` must outlive the piece.
  Obj(GameScene& scene, sf::Node& gameObject);
  ~Obj();
  Obj(const Obj&) = delete;
  Obj& operator=(const Obj&) = delete;

  // --- The scene object ---
  // The piece's node, or null once it has been destroyed.
  sf::Node* gameObject() const { return gameObject_.get(); }
  // False once the object has been destroyed.
  bool exists() const { return static_cast<bool>(gameObject_); }
  // Exists and is active (on the board or handed out, not waiting in the pool).
  bool activeSelf() const;
  void SetActive(bool active);
  // Destroys the scene object for good (goal collections, strays); the piece stays in memory.
  void DestroyObject();
  // The node's position in the world.
  sf::Vec3 worldPosition() const;

  // --- Life of a piece ---
  // Binds the animation manager to this piece and makes a fresh Data.
  void InitData();
  // Makes this a fresh piece of `key` at (row, col), born with the special `iCreateSkillType`.
  // The piece generator places it in that cell first (ObjGeneration::PlaceObj).
  void Init(int row, int col, std::string_view key, CreateSkillType iCreateSkillType);
  // Sets the key and re-reads the type; nothing else changes.
  void RefreshType(std::string_view key);
  // Turns the piece into its next stage `key` in place.
  void RefreshKeyImg(std::string_view key);
  // Makes the piece show a special; newSkill None keeps the skillType already set. With
  // `sound` the piece plays "magic_compose".
  void ChangeToSkill(SkillType newSkill, bool sound);
  void SetRemoveStr(std::string tag) { data.removeStr = std::move(tag); }

  // --- Moves ---
  // Swap move to `NewPos` (state MoveIng), linear over (distance / 5) x 0.78 s; clears
  // portalEnds. MoveEnd follows at the end.
  void MoveTo(Cell NewPos);
  void MoveEnd();
  // The glove booster's move: a curve through a point beside the straight line, 0.6 s.
  void PropsMoveTo(Cell NewPos);
  void PropsMoveEnd();
  // Draw the piece enlarged while the glove holds it, and back to normal.
  void PropsChangeSize();
  void ClearSize();
  // The swap-back of a refused swap toward `partner`'s place and back, with the scale pulse
  // and the rocking; SwithOutEnd follows the rocking.
  void SetBackAnimation(const Obj& partner);
  void SwithOutEnd();
  // Flies into the new special at cell (x = row, y = column): 0.2 s move, 0.25 s shrink
  // ("candy_compose"); the end of the shrink is ChangeSkillMoveEnd, which marks the piece
  // ReMoveIng, removes it with neighbour damage and asks gravity to run.
  void ChangeSkillMove(int x, int y);
  void ChangeSkillMoveEnd();

  // Sets one of the two drawing orders and draws the piece at the larger.
  void SetOrderLayer(OrderLayer which, std::int32_t order);

  // --- Line scans ---
  // Pieces of `type` in a line from `position` (which need not be this piece's own cell: for a
  // swap test it is the partner's cell), nearest first. With `typeY` only pieces at rest count.
  // A scan never reaches into this piece's own row (GetTop, GetBot) or column (GetLeft,
  // GetRight), so the cell it is leaving stays out of the line.
  std::vector<Obj*> GetLeft(Cell position, int type, bool typeY) const;
  std::vector<Obj*> GetRight(Cell position, int type, bool typeY) const;
  std::vector<Obj*> GetTop(Cell position, int type, bool typeY) const;
  std::vector<Obj*> GetBot(Cell position, int type, bool typeY) const;
  // Both halves in one list, without a list per half. Left (farthest first), then `bonus` if not
  // null, then right (nearest first): ascending columns. Empty when both halves are.
  std::vector<Obj*> GetRow(Cell position, int type, Obj* bonus, bool typeY) const;
  // Top (farthest first), then `bonus`, then bottom (nearest first): descending rows.
  std::vector<Obj*> GetCol(Cell position, int type, Obj* bonus, bool typeY) const;

  // --- Gravity and portals (game/match/obj_drop.cpp) ---
  // Finds and writes into the grid the cells this piece falls to in this pass; true when it
  // got a new cell.
  bool FindAllDropPath();
  bool FindDrop();
  bool RightDownMove();
  bool LeftDownMove();
  // The searches: the lowest cell of a straight fall, and the last target of a diagonal slide.
  std::optional<Cell> FindDownObj() const;
  std::optional<Cell> FindDownRightObj() const;
  std::optional<Cell> FindDownLeftObj() const;
  // True when the diagonal move from (row, col) must wait for a piece coming from above.
  bool PdUpCanRightDownMove(int row, int col) const;
  bool PdUpCanLeftDownMove(int row, int col) const;
  // Appends (row, col) to dropPath and moves the piece there in the grid.
  void RefreshPos(int row, int col);
  // Sends the piece through a portal if it rests on an entrance with an open exit.
  bool IsPortal();
  // Starts the fall along dropPath.
  void DropPath();
  void DropEnd();
  // Goal type 4: an "H" piece resting in row 0 or 1 is collected.
  void TriggerH();
  // TriggerH 0.3 s later.
  void TriggerHIe();

  // --- Shuffle (game/match/shuffle.cpp) ---
  // Flies to `centre` in 0.5 s, spinning twice.
  void ShuffleAnim(sf::Vec3 centre);
  // Moves from wherever it is to its cell (data.pos) in 0.5 s.
  void CloseShuffleAnim();

  // --- Strawberry box and magic ball (game/match/obj_special_pieces.cpp) ---
  // The anchor cell of the strawberry box this "CM" piece belongs to, from part 1 of the
  // level's obj cell text at the piece's cell: "1" its own cell, "2" the cell to the left, "3"
  // the cell above, "4" above and to the left; anything else its own cell.
  Cell GetStrawberryObjPos() const;
  // Takes one strawberry out of this piece's box; nothing without an overlay.
  void RemoveCM();
  // An emptied box goes at once: "obj_berrybox", and the box's pieces on this anchor's block
  // are destroyed (not pooled) and their cells emptied. Nothing without an overlay or while
  // strawberries remain.
  void DP_RemoveCMCount();
  // A hit on a magic ball: charges it, and may start its firing; nothing on other pieces.
  void RemoveMQ();

  GameScene& scene() const { return scene_; }

  // --- Parts of the piece ---
  ObjAnimManager animManager;  // moves, falls, portal passages and the swap-back
  sf::NodeRef img;             // the sprite that shows the piece (its transform is imgTr)
  sf::NodeRef lightObj;        // highlight, hidden at creation
  sf::NodeRef otherObj;        // attached visuals; emptied at creation
  std::unique_ptr<Obj_Strawberry> strawberryObj;  // the box overlay of an anchor "CM" piece
  std::unique_ptr<Obj_MQ> obj_MQ;                 // the magic ball of an "MQ" piece
  sf::NodeRef currentAnim;  // a persistent animation shown instead of the sprite ("S1".."S4")
  Data data;
  std::vector<sf::Vec3> dropPath;  // (row, column, depth) points of the next fall

 private:
  // The next cell's piece if a scan from this piece may take it, else null.
  Obj* ScanPiece(int row, int col, int type, bool typeY) const;
  // Appends to `line` the pieces from `position` outward in steps of `step`, nearest first;
  // nothing when a top blocker at `position` keeps it out of lines.
  void Scan(std::vector<Obj*>& line, Cell position, int type, bool typeY, Cell step) const;
  // The same in a list of its own.
  std::vector<Obj*> Half(Cell position, int type, bool typeY, Cell step) const;
  // The line through `position`: the half toward -`step` farthest first, `bonus`, the half
  // toward `step` nearest first; empty when both halves are.
  std::vector<Obj*> Line(Cell position, int type, Obj* bonus, bool typeY, Cell step) const;
  // Takes `key` (of piece type `type`) with what the board asks of it from the piece table.
  void SetKey(std::string_view key, std::int32_t type);
  void ShowSprite(std::string key);
  void PlayOneShot(sf::Node& parent, std::string animation, double seconds);
  // Draws the sprite (and the overlay) at the larger drawing order.
  void ApplyOrderLayer();

  GameScene& scene_;
  sf::NodeRef gameObject_;
};

}  // namespace sweetfall
