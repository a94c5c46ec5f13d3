#pragma once
// Fighter: the concrete owner behind every character on stage, made from a person (an ally of the
// player's party or an enemy of a pack). It is steered through the controller its controller kind
// gives, acts through the actions of its body's action table (with motions), and keeps its
// in-fight statuses in the status pack its info made.
//
// Making one: the owner's construction (info with status pack and action maps, space state at a
// random spot, the start action, the host and draw keys), then the controller kind, which makes
// the key state, then the team type. Setting the kind again in a fight makes a fresh controller
// and key state, so a key held at that moment reads as a new push. The controllers come from the
// system object's suppliers; a fight without them (no system object behind it) gives its
// fighters no key state of their own, and they read as holding nothing unless one is laid over.
#include <memory>
#include <string>
#include <string_view>

#include "fight/seams/fight_action.h"
#include "fight/seams/fighter_action_state_view.h"
#include "fight/owner/fighter_info.h"
#include "fight/owner/owner.h"
#include "fight/base/team_type.h"
#include "input/fight_controller_type.h"

namespace fight {

class FighterServices;
class UserPerson;

class Fighter : public Owner {
 public:
  Fighter(Fight* am, std::string name, UserPerson* provider, const ActionAlias* aliasOfStartAction,
          const input::FightControllerType& fightControllerType, const TeamType* teamType);

  // ------------------------------------------------------------ the fighter's own
  const input::FightControllerType& fightControllerType() const { return *_fightControllerType; }
  void ssetFightControllerType(const input::FightControllerType& type);
  // The provider as a user's person (null for any other provider), cast once per provider.
  UserPerson* userPerson() const;
  FighterInfo* fighterInfo() const { return static_cast<FighterInfo*>(ownerInfo.get()); }
  // Null until the first action has started.
  FighterActionStateView* fighterActionState() const { return fighterActionState_; }
  const FightAction* fighterAction() const;
  const motion::Motion* motion() const;
  const motion::MotionSnap* motionSnap() const;
  bool motionChanged() const;
  bool hitLabelChanged() const;
  const FighterServices* services() const;

  // ------------------------------------------------------------ the owner's abstract operations
  std::unique_ptr<SpaceState> initialSpaceState() override;
  std::unique_ptr<OwnerInfo> createOwnerInfo(OwnerProvider* provider) override;
  void actReset(Owner& owner, const ActionAlias* alias, const ActionWithAas& candidate) override;
  using Owner::actReset;
  void switchAction(std::string_view actionKey) override;
  Owner* initialHost() override { return this; }
  bool hasHost() const override { return host != this; }
  OwnerProvider* ggetProvider() const override { return ownerInfo ? ownerInfo->provider : provider; }
  bool motionIsEnd() const override;
  bool matchPose(std::string_view poseName) const override;
  bool motionChangedAndMatchPose(std::string_view poseName) const override;
  bool hitLabelChangedAndMatch(std::string_view hitLabel) const override;
  const ActionType& actionType() const override { return ActionType::PLANE; }
  bool isFighter() const override { return true; }
  const Fighter* asFighter() const override { return this; }
  std::string_view teamTypeName() const override { return teamType ? teamType->name() : std::string_view(); }
  // The solved pose of the current motion unit; null without an action, a motion or a unit
  // (a motion that has ended).
  const body::SolvedPose* pose() const override;
  const body::BodyType* bodyType() const override;
  const body::BodySize* bodySize() const override;
  const DropItemPack* ggetDownDropItemPack() const override;
  const DropItemPack* ggetDeadDropItemPack() const override;
  double changedValueOf(OwnerStatus status) const override;
  double defaultValueOf(OwnerStatus status) const override;
  double formerMentalValue() const override;
  std::optional<double> commandChargeOf(const ActionAlias* alias) const override;
  const sys::KelvaneSoundFP* hitSe() const override;
  // The person's: its master record's elements, and the tutorial's plus reset (the host's
  // statuses computed again from the person).
  const PersonElements* personElements() const override;
  bool clearPlusValues() override;

  const TeamType* teamType = nullptr;

 private:
  const input::FightControllerType* _fightControllerType = &input::FightControllerType::AUTO;
  // The fighter's view of actionState, taken when its services made it.
  FighterActionStateView* fighterActionState_ = nullptr;
 private:
  mutable const OwnerProvider* userPersonOf_ = nullptr;
  mutable UserPerson* userPerson_ = nullptr;
};

}  // namespace fight
