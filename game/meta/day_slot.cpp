/*
 * Builds one slot of the sign-in calendar, shows it as open or claimed, and pays out its rewards.
 * Make reads three parallel lists from the table and picks the class by their length; the
 * constructor then lays out the nodes, and InitSignDay has to run before the counts carry any
 * text. Reward and RewardAds both go through Grant, which stores the amounts in the profile before
 * paying, so that a later InitSignDay can show what was given. The claimed-day count is only read
 * here, not advanced.
 */
#include "game/meta/day_slot.h"

#include <fmt/core.h>

#include <string>

#include "engine/core/data_error.h"
#include "engine/tween/sequence_handle.h"
#include "engine/tween/tween_runner.h"
#include "game/data/data_sign.h"
#include "game/data/table_int.h"
#include "game/shell/app.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

constexpr float kRewardStep = 90.0f;
constexpr float kIconScale = 0.45f;
constexpr int kCountFontSize = 26;
constexpr float kSlotScale = 1.05f;
// A slot of several rewards is a plate this much wider, its rewards closer together and a little
// higher with their counts nearer, so the outer counts stay inside where the oval narrows.
constexpr float kWideSlot = 2.0f;
constexpr float kWideRewardStep = 80.0f;
constexpr float kWideRowRaise = 6.0f;
constexpr float kWideCountBelow = -40.0f;
constexpr sf::Vec2 kTitleAt{0.0f, 50.0f};
constexpr int kTitleFontSize = 24;
constexpr float kCountBelow = -48.0f;
// The plate is light blue: its title and counts are written in a deep blue, which reads on it
// where white did not.
constexpr sf::Color kTextColour{24, 58, 112, 255};
// The claimed mark's pop: scale 1.4, then 1, 1.2 and 1, a step every 0.2 s.
constexpr std::array<float, 4> kPopScales = {1.4f, 1.0f, 1.2f, 1.0f};
constexpr double kPopStepSeconds = 0.2;

// Splits one table cell at its commas and skips empty pieces, so "5,,7" gives 5 and 7, and an
// empty cell gives an empty list. A piece that does not parse throws with its row, column and
// text.
std::vector<std::int32_t> ReadList(const DataSign& table, std::string_view key,
                                   DataSignType column) {
  std::vector<std::int32_t> values;
  const std::string& text = table.GetKeyAndType(key, column);
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further comma find returns npos, which min cuts to the text's length; the last
    // piece then runs to the end and start becomes size + 1, which ends the loop. For "10,20"
    // start goes 0, 3, 6.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view piece = std::string_view(text).substr(start, comma - start);
    if (!piece.empty()) {
      const std::optional<std::int32_t> value = ParseTableInt(piece);
      if (!value) {
        throw sf::DataError(std::string(DataSign::kName),
                            fmt::format("row \"{}\", column {}: \"{}\" is not a number", key,
                                        DataSign::ColumnName(column), piece));
      }
      values.push_back(*value);
    }
    start = comma + 1;
  }
  return values;
}

}  // namespace

std::unique_ptr<DayObjInit> DayObjInit::Make(App& app, int index, sf::Node& parent, sf::Vec2 at,
                                             sf::TweenRunner& tweens) {
  const DataSign& table = app.tables().Instance<DataSign>();
  // The index counts from 0 and the rows from 1: index 0 reads "Day1".
  const std::string key = "Day" + std::to_string(index + 1);
  std::vector<std::int32_t> types = ReadList(table, key, DataSignType::RewardId);
  std::vector<std::int32_t> counts = ReadList(table, key, DataSignType::RewardCount);
  std::vector<std::int32_t> adsCounts = ReadList(table, key, DataSignType::AdsCount);
  // Later loops index all three lists by the positions in types_, so unequal lengths have to stop
  // here. An empty list would also make types_.size() - 1 wrap round in the constructor.
  if (types.empty() || counts.size() != types.size() || adsCounts.size() != types.size()) {
    throw sf::DataError(std::string(DataSign::kName),
                        fmt::format("row \"{}\": {} reward types, {} amounts and {} advert amounts",
                                    key, types.size(), counts.size(), adsCounts.size()));
  }
  if (types.size() == 1) {
    // The constructor is protected, so std::make_unique could not call it.
    return std::unique_ptr<DayObjInit>(
        new DayObjInit(app, index, parent, at, tweens, types, counts, adsCounts));
  }
  return std::unique_ptr<DayObjInit>(
      new DayObjInit_Mul(app, index, parent, at, tweens, types, counts, adsCounts));
}

// Creates the nodes but leaves the count labels empty and does not choose between rewards and
// claimed mark; InitSignDay does both. The body reads types_ because the parameter types has
// already been moved from.
DayObjInit::DayObjInit(App& app, int index, sf::Node& parent, sf::Vec2 at, sf::TweenRunner& tweens,
                       std::vector<std::int32_t> types, std::vector<std::int32_t> counts,
                       std::vector<std::int32_t> adsCounts)
    : app_(app),
      index_(index),
      tweens_(tweens),
      types_(std::move(types)),
      counts_(std::move(counts)),
      adsCounts_(std::move(adsCounts)) {
  // The plate is scaled on its own so that the texts and icons keep their proportions.
  sf::Node& slot = parent.CreateChild("Day_" + std::to_string(index));
  slot.SetPosition({at.x, at.y, 0.0f});
  sf::Node& plate = AddPicture(slot, "Plate", "booster_slot", {}, kSlotScale);
  if (types_.size() > 1) plate.SetScale({kSlotScale * kWideSlot, kSlotScale, 1.0f});
  AddLabel(slot, "Title", "Day " + std::to_string(index + 1), kTitleAt, kTitleFontSize,
           kTextColour);
  sf::Node& icons = slot.CreateChild("Rewards");
  icons_ = icons.Ref();
  const bool wide = types_.size() > 1;
  const float step = wide ? kWideRewardStep : kRewardStep;
  const float rowY = wide ? kWideRowRaise : 0.0f;
  const float countBelow = wide ? kWideCountBelow : kCountBelow;
  // Centres the row on x = 0: three rewards give middle 1 and x = -80, 0, 80; two give 0.5 and x =
  // -40, 40; a single one sits at 0.
  const float middle = static_cast<float>(types_.size() - 1) / 2.0f;
  for (std::size_t i = 0; i < types_.size(); ++i) {
    sf::Node& icon =
        AddPicture(icons, "Reward_" + std::to_string(i), "reward_" + std::to_string(types_[i]),
                   {(static_cast<float>(i) - middle) * step, rowY}, kIconScale);
    // The label is a child of the scaled icon, so offset and font size are divided by the icon's
    // scale to come out as meant in the slot: -40 / 0.45 is about -88.9, and 26 / 0.45 is cut to
    // 57.
    AddLabel(icon, "Count", {}, {0.0f, countBelow / kIconScale},
             static_cast<int>(kCountFontSize / kIconScale), kTextColour);
  }
  sf::Node& ok = slot.CreateChild("OKobj");
  okObj_ = ok.Ref();
  okImg_ = AddPicture(ok, "Img", "mark_in_use", {0.0f, -5.0f}, 1.2f).Ref();
}

void DayObjInit::InitSignDay(int index) {
  // Set before the loops below, because StoreCount and StoredCount address the profile by index_.
  index_ = index;
  UserData& user = app_.user();
  const int claimed = user.DB_QmbSignNumber();
  // With 3 days claimed, index 2 is claimed (3 < 3 fails) and index 3 is open (3 < 4).
  bool open = claimed < index + 1;
  // All seven days are claimed but DB_SignOk is not set: the slot forgets its stored amounts and
  // opens again, so the counts below fall back to the table's.
  if (claimed == kDays && !user.DB_SignOk()) {
    for (std::size_t i = 0; i < types_.size(); ++i) StoreCount(i, 0);
    open = true;
  }
  icons_->SetActive(open);
  okObj_->SetActive(!open);
  std::vector<std::int32_t> shown = counts_;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // A stored amount above 0 is what was last granted, perhaps the advert amount, and replaces
    // the table's; 0 keeps the plain amount.
    if (const int stored = StoredCount(i); stored > 0) shown[i] = stored;
  }
  ShowCounts(shown);
}

// Relies on the children of "Rewards" being the reward icons alone, in list order, as the
// constructor made them.
void DayObjInit::ShowCounts(const std::vector<std::int32_t>& amounts) {
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    SetLabelText(icons_->child(i).FindChild("Count")->Ref(), "x" + std::to_string(amounts[i]));
  }
}

// Changes only what is shown; the profile is written by Grant.
void DayObjInit::CheckIsSign() {
  icons_->SetActive(false);
  okObj_->SetActive(true);
  // Starts the pop from scale 1 instead of the 1.2 the picture was built with; the four steps then
  // take 0.8 s.
  okImg_->SetScale({1.0f, 1.0f, 1.0f});
  sf::SequenceHandle pop = tweens_.CreateSequence();
  for (const float scale : kPopScales) pop.Append(tweens_.Scale(okImg_, scale, kPopStepSeconds));
}

RewardControl DayObjInit::Reward() { return Grant(counts_); }

RewardControl DayObjInit::RewardAds() {
  RewardControl granted = Grant(adsCounts_);
  // The labels still hold the amounts InitSignDay chose, so they are rewritten to match the advert
  // grant.
  ShowCounts(adsCounts_);
  return granted;
}

// The amounts need one entry per reward type, which Make has checked for both lists.
RewardControl DayObjInit::Grant(const std::vector<std::int32_t>& amounts) {
  app_.audio().PlayME("ui_sign7");
  RewardControl list;
  for (std::size_t i = 0; i < types_.size(); ++i) {
    StoreCount(i, amounts[i]);
    list.Add(types_[i], amounts[i]);
  }
  app_.pay().Reward(list, false);
  return list;
}

// A slot with one reward keeps a single amount per day, so the reward's position plays no part in
// the key.
int DayObjInit::StoredCount(std::size_t /*reward*/) const {
  return app_.user().DB_QmbSignLastGetCount(index_);
}

void DayObjInit::StoreCount(std::size_t /*reward*/, int value) const {
  app_.user().DB_QmbSignLastGetCount(index_, value, true);
}

// Keyed by day and by the reward's position, so the amounts of one slot do not overwrite each
// other.
int DayObjInit_Mul::StoredCount(std::size_t reward) const {
  return app_.user().DB_QmbSignLastGetCount_7(index(), static_cast<int>(reward));
}

void DayObjInit_Mul::StoreCount(std::size_t reward, int value) const {
  app_.user().DB_QmbSignLastGetCount_7(index(), static_cast<int>(reward), value, true);
}

}  // namespace sweetfall
