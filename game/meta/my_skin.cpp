/*
 * Builds the cat from separate picture nodes, dresses it and moves its parts in code. The
 * constructor makes the node tree, attaches the animation player, loads the worn items and starts
 * an endless tween that calls Pose. Play changes only what the player is playing; Pose then reads
 * the current animation and its progress and turns them into offsets, turns and scales. Refresh is
 * independent of both and has to be called again after the stored items change.
 */
#include "game/meta/my_skin.h"

#include <cmath>
#include <numbers>
#include <span>
#include <string>

#include "engine/anim/animation_data.h"
#include "game/profile/user_data.h"
#include "game/shell/interface_nodes.h"

namespace sweetfall {
namespace {

// The figure's animations and their lengths, and its two looks.
constexpr std::string_view kCatAnimation =
    R"({"animations": {"daiji": 2.0, "erbu": 0.9, "weibu": 1.0, "weishi": 1.4, "xiongbu": 0.9},
        "skins": ["default", "my custom skin"]})";

// The order must match CatAnimName: Play indexes this list with the enum value, and Pose picks its
// movement by position in it.
constexpr std::array<std::string_view, 5> kAnimNames{"daiji", "erbu", "weibu", "weishi", "xiongbu"};
constexpr std::string_view kIdle = kAnimNames[0];
constexpr int kTrack = 0;
constexpr int kClownHat = 2;

// Part places relative to the cat's feet, in content pixels.
constexpr sf::Vec2 kTailAt{88.0f, 110.0f};
constexpr sf::Vec2 kBodyAt{0.0f, 95.0f};
constexpr sf::Vec2 kCollarAt{0.0f, 125.0f};
constexpr sf::Vec2 kHeadAt{0.0f, 240.0f};
// Same order as legs_: youTui, zuoTui, then the hind leg.
constexpr std::array<sf::Vec2, 3> kLegAt{{{42.0f, 38.0f}, {-28.0f, 38.0f}, {-70.0f, 48.0f}}};
constexpr sf::Vec2 kNoseAt{0.0f, -30.0f};
constexpr sf::Vec2 kHatAt{0.0f, 88.0f};
constexpr sf::Vec2 kAccessoryAt{70.0f, 70.0f};

std::shared_ptr<const sf::AnimationData> CatData() {
  // Parsed on the first call and shared by every figure after that.
  static const auto data =
      std::make_shared<const sf::AnimationData>(sf::AnimationData::Parse("cat", kCatAnimation));
  return data;
}

std::string_view Art(std::span<const std::string_view> art, int index) {
  // A stored index outside the list counts as nothing worn: with four names, 3 gives the last one,
  // while -1 and 4 give an empty name.
  return index >= 0 && static_cast<std::size_t>(index) < art.size()
             ? art[static_cast<std::size_t>(index)]
             : std::string_view{};
}

void Wear(const sf::NodeRef& point, std::string_view sprite) {
  if (sf::Node* node = point.get()) node->SetSprite(std::string(sprite));
}

}  // namespace

MySkin::MySkin(sf::Node& parent, sf::Vec2 at, sf::AnimationRunner& runner, sf::TweenRunner& tweens,
               UserData& user)
    : user_(user) {
  sf::Node& root = AddPicture(parent, "Cat", "cat_shadow", at);
  root_ = root.Ref();
  tail_ = AddPicture(root, "Tail", "cat_tail", kTailAt).Ref();
  sf::Node& hind = root.CreateChild("zuoTui2Leg");
  // The hind leg is created before the body and the front legs after it, because creation order
  // decides what covers what.
  hind.SetPosition({kLegAt[2].x, kLegAt[2].y, 0.0f});
  AddPicture(hind, "Leg", "cat_leg", {});
  zuoTui2_ = AddPicture(hind, "zuoTui2", "", {}).Ref();
  sf::Node& body = AddPicture(root, "Body", "cat_body", kBodyAt);
  body_ = body.Ref();
  yiFu_ = AddPicture(body, "yiFu", "", {}).Ref();
  yiling_ = AddPicture(root, "yiling", "", kCollarAt).Ref();
  for (std::size_t leg = 0; leg < 2; ++leg) {
    sf::Node& front = root.CreateChild(leg == 0 ? "youTuiLeg" : "zuoTuiLeg");
    front.SetPosition({kLegAt[leg].x, kLegAt[leg].y, 0.0f});
    // Leg and sleeve hang under one node, so moving that node in Pose carries both.
    AddPicture(front, "Leg", "cat_leg", {});
    (leg == 0 ? youTui_ : zuoTui_) =
        AddPicture(front, leg == 0 ? "youTui" : "zuoTui", "", {}).Ref();
    legs_[leg] = front.Ref();
  }
  legs_[2] = hind.Ref();
  sf::Node& head = AddPicture(root, "Head", "cat_head", kHeadAt);
  head_ = head.Ref();
  bizi_ = AddPicture(head, "bizi", "", kNoseAt).Ref();
  maoZi_ = AddPicture(head, "maoZi", "", kHatAt).Ref();
  shipin_ = AddPicture(head, "shipin", "", kAccessoryAt).Ref();

  // The player must exist before Refresh, which sets its skin, and before Pose, which reads its
  // time.
  player_ = runner.Attach(root, CatData());
  player_->SetAnimation(kTrack, kIdle, true);
  Refresh();
  // The tween's value is ignored; it runs only to call Pose each frame. The link to the root node
  // ends it with the figure.
  tweens.Value(0.0f, 1.0f, 1.0, [this](float) { Pose(); }).SetLoops(-1).SetLink(root_);
  Pose();
}

MySkin::~MySkin() = default;

void MySkin::Refresh() {
  for (int slot = 0; slot < 3; ++slot)
    worn[static_cast<std::size_t>(slot)] = user_.DB_CatSkin(slot);
  const int hat = worn[static_cast<std::size_t>(CatSkinType::Hat)];
  const int clothes = worn[static_cast<std::size_t>(CatSkinType::Clothes)];
  // The hat and the accessory each fill one point, while the clothes index dresses the collar, the
  // coat and all three sleeves.
  Wear(maoZi_, Art(maozis, hat));
  Wear(shipin_, Art(weijings, worn[static_cast<std::size_t>(CatSkinType::Accessory)]));
  Wear(yiling_, Art(yilings, clothes));
  Wear(yiFu_, Art(yifus, clothes));
  Wear(youTui_, Art(youtuis, clothes));
  Wear(zuoTui_, Art(zuoTui, clothes));
  Wear(zuoTui2_, Art(youtui1s, clothes));
  // The nose always has a picture, unlike the other points, and depends on the hat.
  Wear(bizi_, bizis[hat == kClownHat ? 1 : 0]);
  player_->SetSkin(kCustomSkin);
}

void MySkin::Play(CatAnimName animation) {
  const std::string_view name = kAnimNames[static_cast<std::size_t>(animation)];
  if (animation == CatAnimName::daiji) {
    player_->SetAnimation(kTrack, kIdle, true);
    return;
  }
  // The one-shot replaces whatever is playing, and the idle loop is queued behind it.
  player_->SetAnimation(kTrack, name, false);
  player_->AddAnimation(kTrack, kIdle, true);
}

void MySkin::Pose() {
  // The nodes belong to the parent's tree and can be gone before this object.
  if (!root_) return;
  const std::string_view playing = player_->CurrentAnimation(kTrack);
  const float t = static_cast<float>(player_->NormalizedTime(kTrack));
  // A full cycle: t = 0.25 gives 1, t = 0.75 gives -1, and both ends give 0, so the idle loop
  // closes without a jump.
  const float wave = std::sin(2.0f * std::numbers::pi_v<float> * t);
  const float once = std::sin(std::numbers::pi_v<float> * t);  // up and back down
  float headY = 3.0f * wave, headTurn = 0.0f, tailTurn = 8.0f * wave,
        bodyScale = 1.0f + 0.02f * wave;
  float legLift = 0.0f;
  if (playing == kAnimNames[1]) {  // erbu: the head leans into the hand
    // Two swings, faded in and out by `once` so that the head starts and ends straight.
    headTurn = 16.0f * std::sin(4.0f * std::numbers::pi_v<float> * t) * once;
  } else if (playing == kAnimNames[2]) {  // weibu: the tail swishes
    tailTurn = 28.0f * std::sin(4.0f * std::numbers::pi_v<float> * t);
  } else if (playing == kAnimNames[3]) {  // weishi: the head dips to eat, twice
    // The absolute value turns both half waves downward: t = 0.25 and t = 0.75 each give -26.
    headY = -26.0f * std::abs(std::sin(2.0f * std::numbers::pi_v<float> * t));
    legLift = 6.0f * once;
  } else if (playing == kAnimNames[4]) {  // xiongbu: the chest puffs up, the head lifts
    bodyScale = 1.0f + 0.09f * once;
    headY = 14.0f * once;
  }
  // Written on every call, so a part returns to its idle movement once its own animation is over.
  head_->SetPosition({kHeadAt.x, kHeadAt.y + headY, 0.0f});
  head_->SetRotation(headTurn);
  tail_->SetRotation(tailTurn);
  body_->SetScale({bodyScale, bodyScale, 1.0f});
  legs_[0]->SetPosition({kLegAt[0].x, kLegAt[0].y + legLift, 0.0f});
}

}  // namespace sweetfall
