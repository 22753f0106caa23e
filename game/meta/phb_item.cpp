/*
 * Builds a leaderboard row once and lets Init fill it as often as the board is redrawn. The
 * constructor leaves the texts empty; ShownName decides which name Init writes.
 */
#include "game/meta/phb_item.h"

#include "engine/input/text_buffer.h"
#include "game/meta/phb_builtin.h"
#include "game/shell/interface_nodes.h"
#include "game/shell/my_ui_base.h"

namespace sweetfall {
namespace {

constexpr sf::Color kWhite{255, 255, 255, 255};
constexpr float kRankX = -255.0f;
constexpr float kNameX = -30.0f;
constexpr float kLevelX = 245.0f;
constexpr int kFontSize = 36;

// The player's own row keeps the default name, and so does a row whose index lies past the list.
std::string ShownName(std::string_view name, bool isPlay, std::size_t index) {
  if (!isPlay && name == kPhbDefaultName && index < kPhbFirstNames.size()) {
    name = kPhbFirstNames[index];
  }
  // Cleaning and shortening come after the substitution, so built-in names pass through the same
  // limit.
  sf::TextBuffer shown(PhbItem::kShownNameLength);
  shown.Set(name);
  return shown.text();
}

}  // namespace

PhbItem::PhbItem(sf::Node& parent, std::string name, sf::Vec2 at) {
  sf::Node& row = parent.CreateChild(std::move(name));
  row.SetPosition({at.x, at.y, 0.0f});
  node_ = row.Ref();
  bg_ = AddPicture(row, "Bg", "list_row", {}).Ref();
  const sf::Color text = MyUIBase::kBodyTextColour;
  rankText_ = AddLabel(row, "Rank", {}, {kRankX, 2.0f}, kFontSize + 4, text).Ref();
  nameText_ = AddLabel(row, "Name", {}, {kNameX, 2.0f}, kFontSize, text).Ref();
  levelText_ = AddLabel(row, "Level", {}, {kLevelX, 2.0f}, kFontSize, text).Ref();
}

void PhbItem::Init(std::string_view rank, std::string_view name, std::string_view level,
                   bool isPlay, std::size_t index) {
  SetLabelText(rankText_, std::string(rank));
  SetLabelText(nameText_, ShownName(name, isPlay, index));
  SetLabelText(levelText_, std::string(level));
  // Set in both cases, because a reused row may have been the player's in the last fill.
  bg_->SetTint(isPlay ? kPlayerTint : kWhite);
}

std::string PhbItem::rank() const { return LabelText(rankText_); }
std::string PhbItem::name() const { return LabelText(nameText_); }
std::string PhbItem::level() const { return LabelText(levelText_); }
// Before the first Init the plate has no tint, which reads as white.
sf::Color PhbItem::tint() const { return bg_->tint().value_or(kWhite); }

}  // namespace sweetfall
