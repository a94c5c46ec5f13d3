#pragma once
// An owner with no body, motion or drops: every question about them is answered with "nothing".
// The owners of the fight tests and benchmarks start from it and override only what they are about
// (their action state, their statuses, the pose they claim to show).
#include <string_view>

#include "fight/owner/owner.h"

namespace fight::testing {

class InertOwner : public Owner {
 public:
  using Owner::Owner;
  Owner* initialHost() override { return this; }
  bool hasHost() const override { return false; }
  OwnerProvider* ggetProvider() const override { return provider; }
  bool motionIsEnd() const override { return false; }
  bool matchPose(std::string_view) const override { return false; }
  bool motionChangedAndMatchPose(std::string_view) const override { return false; }
  bool hitLabelChangedAndMatch(std::string_view) const override { return false; }
  const ActionType& actionType() const override { return ActionType::PLANE; }
  const body::SolvedPose* pose() const override { return nullptr; }
  const body::BodyType* bodyType() const override { return nullptr; }
  const body::BodySize* bodySize() const override { return nullptr; }
  const DropItemPack* ggetDownDropItemPack() const override { return nullptr; }
  const DropItemPack* ggetDeadDropItemPack() const override { return nullptr; }
  double formerMentalValue() const override { return 0; }
};

}  // namespace fight::testing
