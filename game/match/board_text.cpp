/*
 * Turns the piece grid of a scene into printable rows. Grid row 0 is the bottom of the board, so
 * the walk starts at the last row and goes down to put the top of the board first.
 */
#include "game/match/board_text.h"

#include "game/match/obj.h"
#include "game/match/obj_generation.h"
#include "game/match/skill_types.h"
#include "game/scene/game_scene.h"

namespace sweetfall {
namespace {

const char* SpecialSuffix(SkillType skill) {
  switch (skill) {
    case SkillType::None:
      return "";
    case SkillType::X_SKILL:
      return "+X";
    case SkillType::H_SKILL:
      return "+H";
    case SkillType::V_SKILL:
      return "+V";
    case SkillType::L_SKILL:
      return "+L";
    case SkillType::T_SKILL:
      return "+T";
    case SkillType::C_SKILL:
      return "+C";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "+?";
}

}  // namespace

std::vector<std::string> BoardRows(GameScene& scene) {
  const auto& grid = scene.objGeneration().objArray();
  std::vector<std::string> rows;
  for (int row = grid.rows() - 1; row >= 0; --row) {
    std::string text;
    for (int column = 0; column < grid.columns(); ++column) {
      if (column > 0) text += ' ';
      const Obj* piece = grid.at(row, column);
      if (piece == nullptr) {
        text += '.';
      } else {
        text += piece->data.key;
        // Obj::Init gives a colour bomb C_SKILL as well, so without this test its key would be
        // followed by "+C".
        if (piece->data.type != kColourBombType) text += SpecialSuffix(piece->data.skillType);
      }
    }
    rows.push_back(std::move(text));
  }
  return rows;
}

}  // namespace sweetfall
