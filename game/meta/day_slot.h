#pragma once
// One day slot of the sign-in calendar: its title "Day N", the reward icons with their counts,
// and the claimed mark. A slot's rewards come from its row of the sign-in table ("Day" + N):
// reward types, plain amounts and advert amounts, one integer each or comma lists of equal
// length (empty pieces ignored). DayObjInit holds one reward, DayObjInit_Mul several; the two
// keep the amounts claimed under different profile keys.
//
// Nodes under the parent: "Day_<index>" with "Plate", "Title", "Rewards" ("Reward_<i>", each
// with its "Count"), and "OKobj" (its picture "Img" pops when the slot is claimed).
//
// Lifetime: its panel's nodes and tweens must outlive it. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "game/profile/rewards.h"

namespace sf {
class TweenRunner;
}  // namespace sf

namespace sweetfall {

class App;

class DayObjInit {
 public:
  static constexpr int kDays = 7;

  // Reads the slot's row; throws sf::DataError when its lists are malformed or of unequal length.
  static std::unique_ptr<DayObjInit> Make(App& app, int index, sf::Node& parent, sf::Vec2 at,
                                          sf::TweenRunner& tweens);
  virtual ~DayObjInit() = default;

  void InitSignDay(int index);
  void CheckIsSign();
  // Grants the plain or the advert amounts and returns what was granted.
  RewardControl Reward();
  RewardControl RewardAds();

  int index() const { return index_; }
  bool claimedShown() const { return okObj_->active(); }
  const std::vector<std::int32_t>& rewardTypes() const { return types_; }

 protected:
  DayObjInit(App& app, int index, sf::Node& parent, sf::Vec2 at, sf::TweenRunner& tweens,
             std::vector<std::int32_t> types, std::vector<std::int32_t> counts,
             std::vector<std::int32_t> adsCounts);
  // The amount stored as claimed for reward `reward` of the slot, and storing it.
  virtual int StoredCount(std::size_t reward) const;
  virtual void StoreCount(std::size_t reward, int value) const;

  App& app_;

 private:
  RewardControl Grant(const std::vector<std::int32_t>& amounts);
  void ShowCounts(const std::vector<std::int32_t>& amounts);

  int index_;
  sf::TweenRunner& tweens_;
  std::vector<std::int32_t> types_, counts_, adsCounts_;
  sf::NodeRef icons_, okObj_, okImg_;
};

class DayObjInit_Mul final : public DayObjInit {
 public:
  using DayObjInit::DayObjInit;

 protected:
  int StoredCount(std::size_t reward) const override;
  void StoreCount(std::size_t reward, int value) const override;

  friend class DayObjInit;
};

}  // namespace sweetfall
